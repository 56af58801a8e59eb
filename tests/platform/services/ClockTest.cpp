/*
 * Tests two clocks against fixed DateTime values: the system clock, which reads the machine's time
 * and zone, and the scripted clock, which moves when a test tells it to. The system tests pin the
 * TZ variable for their own duration, so results don't depend on the machine's zone. The scripted
 * tests separate three readings: the device clock that can be set, the true time, and the steady
 * seconds. They also cover rounding over many small steps, a fixed UTC offset and the limits of
 * the clock's range.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/services/DateTimePrinter.h"
#include "platform/services/ScriptedClock.h"
#include "platform/services/SystemClock.h"

namespace inkleap {
namespace {

// Sets the process's time zone for one test and restores it after.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    // The old value is copied into a string before setenv runs, since the pointer from getenv may
    // not survive a change to the variable.
    if (const char* old = std::getenv("TZ")) previous_ = old;
    setenv("TZ", zone, 1);
    // The C library caches the zone rules; tzset makes it read the new TZ.
    tzset();
  }
  ~ScopedTimeZone() {
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      // A TZ that was unset is removed again, because an empty TZ is not the same as none.
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> previous_;
};

TEST(SystemClock, ConvertsThroughTheSystemTimeZone) {
  struct Case {
    const char* zone;  // POSIX zone rules, so no time zone database is needed
    DateTime utc;
    DateTime local;
  };
  // POSIX offsets count westward, so XXX-3 is three hours ahead of UTC: 22:30 on 31 December
  // becomes 01:30 on 1 January of the next year. The EST5EDT rule switches in March and November,
  // so local noon is 17:00 UTC in January but 16:00 UTC in July.
  const Case cases[] = {
      {"XXX-3", DateTime::Utc(2026, 12, 23, 17, 0, 0), DateTime::Local(2026, 12, 23, 20, 0, 0)},
      {"XXX-3", DateTime::Utc(2026, 12, 31, 22, 30, 0), DateTime::Local(2027, 1, 1, 1, 30, 0)},
      {"EST5EDT,M3.2.0,M11.1.0", DateTime::Utc(2026, 1, 15, 17, 0, 0), DateTime::Local(2026, 1, 15, 12, 0, 0)},
      {"EST5EDT,M3.2.0,M11.1.0", DateTime::Utc(2026, 7, 15, 16, 0, 0), DateTime::Local(2026, 7, 15, 12, 0, 0)},
      {"UTC0", DateTime::Utc(2026, 1, 1), DateTime::Local(2026, 1, 1)},
  };
  const SystemClock clock;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + c.utc.ToIsoText());
    // The zone changes on each pass while the clock was built once before the loop, so conversions
    // must use the zone in force at the call.
    ScopedTimeZone zone(c.zone);
    EXPECT_EQ(clock.ToLocal(c.utc), c.local);
    EXPECT_EQ(clock.ToUtc(c.local), c.utc);
  }
}

TEST(SystemClock, ReadsTheSystemTime) {
  ScopedTimeZone zone("XXX-3");
  const SystemClock clock;
  const int64_t before = static_cast<int64_t>(std::time(nullptr));
  const DateTime utc = clock.UtcNow();
  const DateTime local = clock.LocalNow();
  const int64_t after = static_cast<int64_t>(std::time(nullptr));
  EXPECT_EQ(utc.kind, DateTimeKind::Utc);
  EXPECT_EQ(local.kind, DateTimeKind::Local);
  // std::time reads the coarse real-time clock, which may lag the fine one by a tick across a
  // second boundary: allow one second either way.
  EXPECT_GE(utc.ToUnixSeconds(), before - 1);
  EXPECT_LE(utc.ToUnixSeconds(), after + 1);
  // Shifts UTC by the zone's 10800 seconds and relabels it as local, so both values share a kind.
  // The two readings were taken separately, hence the tolerance of two seconds.
  DateTime utcPlusThreeHours = utc.AddSeconds(3 * 3600.0);
  utcPlusThreeHours.kind = DateTimeKind::Local;
  EXPECT_NEAR(DateTime::SecondsBetween(utcPlusThreeHours, local), 0.0, 2.0);
}

TEST(SystemClock, SteadyClockRunsForwardWithinOneBoot) {
  const SystemClock clock;
  const double first = clock.SteadySeconds();
  const double second = clock.SteadySeconds();
  EXPECT_GT(first, 0.0);
  // Two quick readings may be equal, so the second need not be greater.
  EXPECT_GE(second, first);
  // Linux names its boot; the id is the same for every reading of this boot.
  EXPECT_EQ(clock.BootId(), clock.BootId());
}

TEST(ScriptedClock, StartsAtNoonOnNewYearsDayAndStandsStill) {
  const ScriptedClock clock;
  EXPECT_EQ(clock.LocalNow(), DateTime::Local(2026, 1, 1, 12, 0, 0));
  EXPECT_EQ(clock.UtcNow(), DateTime::Utc(2026, 1, 1, 12, 0, 0));
  EXPECT_EQ(clock.LocalNow(), DateTime::Local(2026, 1, 1, 12, 0, 0));
}

TEST(ScriptedClock, SetAndAdvance) {
  ScriptedClock clock;
  clock.Set(ParseIsoLocal("2026-12-23T20:00:00").Value());
  EXPECT_EQ(clock.LocalNow(), DateTime::Local(2026, 12, 23, 20, 0, 0));
  // 1/60 has no exact binary form, yet sixty such steps must land on the whole second and not a
  // millisecond short of it.
  for (int frame = 0; frame < 60; ++frame) clock.AdvanceSeconds(1.0 / 60.0);
  EXPECT_EQ(clock.LocalNow(), DateTime::Local(2026, 12, 23, 20, 0, 1));
  // 20:00:01 plus 14399 seconds is exactly midnight, which rolls the date over.
  clock.AdvanceSeconds(4 * 3600.0 - 1.0);
  EXPECT_EQ(clock.LocalNow(), DateTime::Local(2026, 12, 24, 0, 0, 0));
  clock.AdvanceSeconds(-0.5);
  // The extra parentheses keep the macro from splitting the braced value at its commas.
  EXPECT_EQ(clock.LocalNow(), (DateTime{2026, 12, 23, 23, 59, 59, 500, DateTimeKind::Local}));
}

TEST(ScriptedClock, SettingTheDeviceClockMovesNeitherTheTrueTimeNorTheSteadyClock) {
  ScriptedClock clock(DateTime::Local(2026, 12, 23, 20, 0, 0));
  clock.AdvanceSeconds(90);
  clock.Set(DateTime::Local(2026, 12, 26, 8, 0, 0));
  // A negative step acts like setting the device clock: it goes from 08:00 to 07:00, while true
  // time stays at 20:01:30 and steady time at 90. The later step of 10 moves the steady clock to
  // 100.
  clock.AdvanceSeconds(-3600);
  EXPECT_EQ(clock.LocalNow(), DateTime::Local(2026, 12, 26, 7, 0, 0));
  EXPECT_EQ(clock.TrueUtcNow(), DateTime::Utc(2026, 12, 23, 20, 1, 30));
  EXPECT_DOUBLE_EQ(clock.SteadySeconds(), 90.0);
  clock.AdvanceSeconds(10);
  EXPECT_EQ(clock.LocalNow(), DateTime::Local(2026, 12, 26, 7, 0, 10));
  EXPECT_DOUBLE_EQ(clock.SteadySeconds(), 100.0);
  EXPECT_EQ(clock.BootId(), "scripted");
}

TEST(ScriptedClock, HoursOfFramesStayExact) {
  ScriptedClock clock(DateTime::Local(2026, 12, 23, 20, 0, 0));
  // This makes 216,000 steps, one hour at 60 frames a second, so even a tiny error per step would
  // add up and show.
  for (int frame = 0; frame < 60 * 60 * 60; ++frame) clock.AdvanceSeconds(1.0 / 60.0);
  EXPECT_EQ(clock.LocalNow(), DateTime::Local(2026, 12, 23, 21, 0, 0));
}

TEST(ScriptedClock, FixedUtcOffset) {
  // The offset is in seconds ahead of UTC: 01:30 less two hours is 23:30 on the day before.
  ScriptedClock clock(DateTime::Local(2026, 12, 23, 1, 30, 0), 2 * 3600);
  EXPECT_EQ(clock.UtcNow(), DateTime::Utc(2026, 12, 22, 23, 30, 0));
  EXPECT_EQ(clock.ToLocal(DateTime::Utc(2026, 12, 22, 23, 30, 0)), DateTime::Local(2026, 12, 23, 1, 30, 0));
  // Changing the zone keeps the instant and moves the local reading.
  clock.SetUtcOffsetSeconds(-5 * 3600);
  EXPECT_EQ(clock.UtcNow(), DateTime::Utc(2026, 12, 22, 23, 30, 0));
  EXPECT_EQ(clock.LocalNow(), DateTime::Local(2026, 12, 22, 18, 30, 0));
}

TEST(ScriptedClock, ReadsStayInsideTheClocksSpan) {
  struct SpanCase {
    const char* name;
    DateTime set;
    double advanceSeconds;
    int utcOffsetSeconds;
    DateTime utc;  // what the clock reads after
  };
  // The span runs from the start of 1970 to the last second of 9899, and readings outside it stop
  // at the nearer end. In the second case the offset puts the start at 22:59:59 UTC, and the added
  // day would pass the end.
  const SpanCase cases[] = {
      {"past the year 9999", DateTime::Local(9999, 12, 31, 23, 0, 0), 7200, 0, DateTime::Utc(9899, 12, 31, 23, 59, 59)},
      {"a day after the last second", DateTime::Local(9899, 12, 31, 23, 59, 59), 86400, 3600,
       DateTime::Utc(9899, 12, 31, 23, 59, 59)},
      {"before 1970", DateTime::Local(1900, 1, 1, 0, 0, 0), 0, 0, DateTime::Utc(1970, 1, 1, 0, 0, 0)},
  };
  for (const SpanCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedClock clock(c.set, c.utcOffsetSeconds);
    clock.AdvanceSeconds(c.advanceSeconds);
    EXPECT_EQ(clock.UtcNow(), c.utc);
    EXPECT_EQ(clock.LocalNow(), clock.ToLocal(c.utc));
    // The span ends well before MAX_YEAR so that date arithmetic on a reading still gives a valid
    // year.
    EXPECT_LE(clock.LocalNow().AddSeconds(30 * 86400.0).year, DateTime::MAX_YEAR) << "a month later is a date";
  }
}

}  // namespace
}  // namespace inkleap
