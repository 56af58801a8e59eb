/*
 * Checks how the clock picks its starting time from the device clock and the last run's record,
 * and how a network time then replaces it. Start or SetNetworkTime ties a time to a steady-clock
 * reading, and Now adds the steady seconds since. Record and its text form carry that pair, with
 * the boot id, to the next run.
 */
#include <gtest/gtest.h>

#include "retention/TrustedClock.h"

namespace inkleap {
namespace {

constexpr int64_t DAY_MS = 86400000;
const DateTime NOON = DateTime::Utc(2026, 3, 10, 12, 0, 0);

TEST(TrustedClock, StartsFromTheLastRunWhereItCanTellTheTimeThatPassed) {
  const int64_t noon = NOON.ToUnixMilliseconds();
  // With the same boot id the steady readings can be compared: 3650 - 50 = 3600 s, so 3600000 ms
  // are added to the recorded noon. After a reboot the later of device clock and record is taken.
  // An empty boot id matches nothing, not even another empty one, so the 8950 s between the last
  // row's readings are not added.
  const struct {
    const char* why;
    DateTime device;
    double steady;
    std::string boot;
    std::optional<TrustedClockRecord> last;
    int64_t expected;
  } cases[] = {
      {"first run: the device clock", NOON, 50.0, "b1", std::nullopt, noon},
      {"same boot, clock moved three days ahead: the steady clock says an hour passed",
       DateTime::FromUnixMilliseconds(noon + 3 * DAY_MS), 3650.0, "b1", TrustedClockRecord{noon, 50.0, "b1"},
       noon + 3600000},
      {"same boot, clock set back a day: an hour still passed",
       DateTime::FromUnixMilliseconds(noon - DAY_MS), 3650.0, "b1", TrustedClockRecord{noon, 50.0, "b1"},
       noon + 3600000},
      {"after a reboot: the device clock when it is later", DateTime::FromUnixMilliseconds(noon + DAY_MS), 20.0, "b2",
       TrustedClockRecord{noon, 50.0, "b1"}, noon + DAY_MS},
      {"after a reboot, a clock that went back is clamped", DateTime::FromUnixMilliseconds(noon - DAY_MS), 20.0, "b2",
       TrustedClockRecord{noon, 50.0, "b1"}, noon},
      {"runs that cannot be compared (no boot id): never earlier than the last trusted time",
       DateTime::FromUnixMilliseconds(noon - DAY_MS), 9000.0, "", TrustedClockRecord{noon, 50.0, ""}, noon},
  };
  for (const auto& c : cases) {
    TrustedClock clock;
    clock.Start(c.device, c.steady, c.boot, c.last);
    // Asking with the same steady reading as Start means no time has passed, so this is the
    // starting point itself.
    EXPECT_EQ(clock.Now(c.steady).ToUnixMilliseconds(), c.expected) << c.why;
    // Whatever the device clock does next, the trusted time moves with the steady clock only.
    EXPECT_EQ(clock.Now(c.steady + 10.0).ToUnixMilliseconds(), c.expected + 10000) << c.why;
  }
}

TEST(TrustedClock, ANetworkTimeIsTheTruthFromThenOnAndIsKept) {
  TrustedClock clock;
  clock.Start(DateTime::Utc(2030, 1, 1), 10.0, "b1", std::nullopt);
  // The network may move the time back, here from 2030 to 2026. The reading 12.0 belongs to NOON,
  // so at 72.0 a minute has passed.
  clock.SetNetworkTime(NOON, 12.0);
  EXPECT_TRUE(clock.FromNetwork());
  EXPECT_EQ(clock.Now(72.0), DateTime::Utc(2026, 3, 10, 12, 1, 0));
  const TrustedClockRecord record = clock.Record(72.0);
  EXPECT_EQ(TrustedClockRecord::FromText(record.ToText()), record);
  // An empty text, an array, a time that is not a number and a record without its boot id must
  // each be refused as a whole.
  for (const char* bad : {"", "[]", "{\"utc\":\"noon\",\"steady\":1,\"boot\":\"\"}", "{\"utc\":1,\"steady\":1}"}) {
    EXPECT_FALSE(TrustedClockRecord::FromText(bad)) << bad;
  }
}

}  // namespace
}  // namespace inkleap
