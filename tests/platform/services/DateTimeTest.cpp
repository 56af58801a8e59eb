/*
 * Checks calendar arithmetic, ordering and the text forms of the date-time value, mostly with
 * tables of fixed expectations. Conversions and parsers are run in both directions where an
 * inverse exists, so a mistake in one half cannot be hidden by the other. The rows gather at the
 * edges: the epoch, leap days, century years, and the first and last supported year. The kind, UTC
 * or local, counts as part of the value in the equality checks.
 */
#include "platform/services/DateTime.h"

#include <gtest/gtest.h>

#include "platform/services/DateTimePrinter.h"

namespace inkleap {
namespace {

TEST(DateTime, UnixSecondsRoundTrip) {
  struct Case {
    DateTime utc;
    int64_t seconds;
    // Monday counts as 1, so 1 January 1970, a Thursday, gives 4.
    int dayOfWeek;
  };
  // The rows cover negative counts, a leap day in a year divisible by 400, the day after 28
  // February 1900 (not a leap year), and 2147483648, the first count that no longer fits a signed
  // 32-bit integer. Years 1 and 9999 are the ends of the valid range.
  const Case cases[] = {
      {DateTime::Utc(1970, 1, 1), 0, 4},
      {DateTime::Utc(1969, 12, 31, 23, 59, 59), -1, 3},
      {DateTime::Utc(2000, 2, 29, 12, 0, 0), 951825600, 2},
      {DateTime::Utc(1900, 3, 1), -2203891200, 4},
      {DateTime::Utc(2024, 12, 31, 23, 59, 59), 1735689599, 2},
      {DateTime::Utc(2026, 12, 23, 20, 0, 0), 1798056000, 3},
      {DateTime::Utc(2038, 1, 19, 3, 14, 8), 2147483648, 2},
      {DateTime::Utc(1, 1, 1), -62135596800, 1},
      {DateTime::Utc(9999, 12, 31, 23, 59, 59), 253402300799, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utc.ToIsoText());
    EXPECT_EQ(c.utc.ToUnixSeconds(), c.seconds);
    EXPECT_EQ(DateTime::FromUnixSeconds(c.seconds), c.utc);
    EXPECT_EQ(c.utc.DayOfWeek(), c.dayOfWeek);
  }
}

// One millisecond before the epoch belongs to second -1 with 999 ms, since -1 * 1000 + 999 = -1.
// Integer division that truncates toward zero would put it in second 0 with a negative remainder.
TEST(DateTime, MillisecondsBeforeTheEpochRoundDown) {
  const DateTime t = DateTime::FromUnixMilliseconds(-1);
  EXPECT_EQ(t, (DateTime{1969, 12, 31, 23, 59, 59, 999, DateTimeKind::Utc}));
  EXPECT_EQ(t.ToUnixSeconds(), -1);
  EXPECT_EQ(t.ToUnixMilliseconds(), -1);
}

TEST(DateTime, AddSecondsCrossesDaysMonthsAndLeapDays) {
  struct Case {
    DateTime from;
    double seconds;
    DateTime to;
  };
  // Adding 86400 seconds to 28 February gives the 29th in 2028 but 1 March in 2027, and also in
  // 2100, which is divisible by 100 but not by 400. The row with -1 steps back over a month end,
  // and 0.25 must survive as 250 ms.
  const Case cases[] = {
      {DateTime::Local(2026, 12, 31, 23, 59, 59), 1, DateTime::Local(2027, 1, 1, 0, 0, 0)},
      {DateTime::Local(2028, 2, 28, 20, 0, 0), 86400, DateTime::Local(2028, 2, 29, 20, 0, 0)},
      {DateTime::Local(2027, 2, 28, 20, 0, 0), 86400, DateTime::Local(2027, 3, 1, 20, 0, 0)},
      {DateTime::Local(2100, 2, 28, 0, 0, 0), 86400, DateTime::Local(2100, 3, 1, 0, 0, 0)},
      {DateTime::Local(2026, 3, 1, 0, 0, 0), -1, DateTime::Local(2026, 2, 28, 23, 59, 59)},
      {DateTime::Local(2026, 1, 1, 1, 30, 0), 24 * 3600.0, DateTime::Local(2026, 1, 2, 1, 30, 0)},
      {DateTime::Local(2026, 1, 1, 0, 0, 0), 0.25, DateTime{2026, 1, 1, 0, 0, 0, 250, DateTimeKind::Local}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from.ToIsoText() + " + " + std::to_string(c.seconds));
    EXPECT_EQ(c.from.AddSeconds(c.seconds), c.to);
    // The difference is second argument minus first, so it returns the seconds that were added,
    // sign included.
    EXPECT_DOUBLE_EQ(DateTime::SecondsBetween(c.from, c.to), c.seconds);
  }
}

TEST(DateTime, OrdersByInstantWithinOneKind) {
  const DateTime a = DateTime::Utc(2026, 12, 23, 20, 0, 0);
  // One millisecond is the finest step the type stores, so this is the closest pair that must
  // still compare as different.
  const DateTime b = a.AddSeconds(0.001);
  EXPECT_LT(a, b);
  EXPECT_GT(DateTime::Utc(2027, 1, 1), DateTime::Utc(2026, 12, 31, 23, 59, 59));
  EXPECT_EQ(a, DateTime::Utc(2026, 12, 23, 20, 0, 0));
  EXPECT_NE(a, DateTime::Local(2026, 12, 23, 20, 0, 0));  // same fields, different kind
  EXPECT_DOUBLE_EQ(DateTime::SecondsBetween(b, a), -0.001);
}

TEST(DateTime, RejectsImpossibleFields) {
  // Takes each time field at its highest allowed value, on a leap day that exists.
  EXPECT_TRUE((DateTime{2028, 2, 29, 23, 59, 59, 999, DateTimeKind::Local}).IsValid());
  // Goes just past the limits: 29 February in a common year, 31 April, months 13 and 0, years 0
  // and 10000, hour 24, minute 60, second 60 and millisecond 1000. A leap second is therefore not
  // representable.
  for (const DateTime& t : {DateTime{2027, 2, 29}, DateTime{2026, 4, 31}, DateTime{2026, 13, 1}, DateTime{2026, 0, 1},
                            DateTime{0, 1, 1}, DateTime{10000, 1, 1}, DateTime{2026, 1, 1, 24},
                            DateTime{2026, 1, 1, 0, 60}, DateTime{2026, 1, 1, 0, 0, 60}, DateTime{2026, 1, 1, 0, 0, 0, 1000}}) {
    // Prints the raw fields, because text formatting is meant for valid values; the printer helper
    // makes the same check first.
    EXPECT_FALSE(t.IsValid()) << t.year << "-" << t.month << "-" << t.day << " " << t.hour << ":" << t.minute << ":"
                              << t.second << "." << t.millisecond;
  }
}

TEST(DateTime, StoredFormRoundTrips) {
  struct Case {
    const char* text;
    DateTime local;
  };
  // The month comes first: 01/02/2027 is 2 January. Small numbers keep their leading zeros, and
  // the year always has four digits, which is what lets the text round-trip exactly.
  const Case cases[] = {
      {"12/23/2026 20:00:00", DateTime::Local(2026, 12, 23, 20, 0, 0)},
      {"01/02/2027 03:04:05", DateTime::Local(2027, 1, 2, 3, 4, 5)},
      {"02/29/2028 23:59:59", DateTime::Local(2028, 2, 29, 23, 59, 59)},
      {"01/01/0001 00:00:00", DateTime::Local(1, 1, 1, 0, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Result<DateTime> parsed = DateTime::ParseStored(c.text);
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    EXPECT_EQ(parsed.Value(), c.local);
    EXPECT_EQ(c.local.ToStoredText(), c.text);
  }
  EXPECT_EQ(DateTime::ParseStored("12/23/2026 20:00:00", DateTimeKind::Utc).Value().kind, DateTimeKind::Utc);
  // Milliseconds are not part of the stored form.
  EXPECT_EQ(DateTime::Local(2026, 12, 23, 20, 0, 0).AddSeconds(0.75).ToStoredText(), "12/23/2026 20:00:00");
}

TEST(DateTime, StoredFormRejectsEverythingElse) {
  // The form has a fixed width, so missing zeros, surrounding spaces and other separators are
  // refused, as are dates that do not exist. "2a" and "+2" are there because lenient number
  // parsing would accept a leading digit or a sign.
  const char* invalid[] = {
      "",
      "12/23/2026",
      "12/23/2026 20:00",
      "12/23/2026 20:00:00 ",
      " 12/23/2026 20:00:00",
      "1/23/2026 20:00:00",
      "12/3/2026 20:00:00",
      "12/23/26 20:00:00",
      "12-23-2026 20:00:00",
      "12/23/2026T20:00:00",
      "2026-12-23 20:00:00",
      "12/23/2026 8:00:00 PM",
      "13/01/2026 00:00:00",
      "00/10/2026 00:00:00",
      "02/29/2027 00:00:00",
      "04/31/2026 00:00:00",
      "12/00/2026 00:00:00",
      "12/23/0000 00:00:00",
      "12/23/2026 24:00:00",
      "12/23/2026 23:60:00",
      "12/23/2026 23:59:60",
      "12/23/2026 2a:00:00",
      "+2/23/2026 20:00:00",
  };
  for (const char* text : invalid) {
    Result<DateTime> parsed = DateTime::ParseStored(text);
    EXPECT_FALSE(parsed.Ok()) << "accepted \"" << text << "\"";
    if (!parsed.Ok()) {
      // The message must name the expected format, so whoever reads the error can see what the
      // text should have looked like.
      EXPECT_NE(parsed.ErrorMessage().find("MM/dd/yyyy HH:mm:ss"), std::string::npos);
    }
  }
}

// This form carries no zone, so the parser yields a local value and refuses a trailing Z. Writing
// adds Z for UTC values only, and a fraction only when there are milliseconds.
TEST(DateTime, IsoLocalForTheClockCommand) {
  Result<DateTime> parsed = ParseIsoLocal("2026-12-23T20:00:00");
  ASSERT_TRUE(parsed.Ok());
  EXPECT_EQ(parsed.Value(), DateTime::Local(2026, 12, 23, 20, 0, 0));
  EXPECT_EQ(parsed.Value().ToIsoText(), "2026-12-23T20:00:00");
  EXPECT_EQ(DateTime::Utc(2026, 12, 23, 20, 0, 0).AddSeconds(0.5).ToIsoText(), "2026-12-23T20:00:00.500Z");
  for (const char* text : {"2026-12-23 20:00:00", "2026-12-23T20:00", "2026-12-23T20:00:00Z", "2026-02-30T00:00:00",
                           "2026-12-23T25:00:00", "26-12-23T20:00:00", "2026-1-23T20:00:00"}) {
    EXPECT_FALSE(ParseIsoLocal(text).Ok()) << "accepted \"" << text << "\"";
  }
}

}  // namespace
}  // namespace inkleap
