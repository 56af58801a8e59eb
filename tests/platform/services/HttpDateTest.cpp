/*
 * Checks that HTTP date headers are read strictly and written back identically. Accepted texts go
 * through parser and formatter, so both must agree on each character; refused ones must produce an
 * empty optional, which leaves the caller to choose a fallback.
 */
#include <gtest/gtest.h>

#include "platform/services/DateTime.h"
#include "platform/services/DateTimePrinter.h"

namespace inkleap {
namespace {

TEST(HttpDate, ParsesImfFixdate) {
  struct Case {
    const char* text;
    DateTime utc;
  };
  // The weekday is part of the text and has to fit the date, so the formatter must work it out: 29
  // February 2028 is a Tuesday. Days below ten keep a leading zero, as in "06 Nov".
  const Case cases[] = {
      {"Wed, 23 Dec 2026 20:00:00 GMT", DateTime::Utc(2026, 12, 23, 20, 0, 0)},
      {"Thu, 01 Jan 1970 00:00:00 GMT", DateTime::Utc(1970, 1, 1)},
      {"Tue, 29 Feb 2028 23:59:59 GMT", DateTime::Utc(2028, 2, 29, 23, 59, 59)},
      {"Sun, 06 Nov 1994 08:49:37 GMT", DateTime::Utc(1994, 11, 6, 8, 49, 37)},
      {"Fri, 31 Dec 9999 23:59:59 GMT", DateTime::Utc(9999, 12, 31, 23, 59, 59)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<DateTime> parsed = ParseHttpDate(c.text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, c.utc);
    EXPECT_EQ(FormatHttpDate(c.utc), c.text);
  }
}

TEST(HttpDate, RejectsAnythingElse) {
  // Many rows change one detail of the accepted "Wed, 23 Dec 2026 20:00:00 GMT", so a failure
  // points at the rule that was loosened: letter case, field width, range, zone name or
  // surrounding space.
  const char* invalid[] = {
      "",
      "garbage",
      "Thu, 23 Dec 2026 20:00:00 GMT",   // 23 Dec 2026 is a Wednesday
      "Wod, 23 Dec 2026 20:00:00 GMT",   // no such weekday
      "wed, 23 Dec 2026 20:00:00 GMT",   // names are case-sensitive
      "Wednesday, 23 Dec 2026 20:00:00 GMT",
      "Wed, 23 Dek 2026 20:00:00 GMT",   // no such month
      "Wed, 23 DEC 2026 20:00:00 GMT",
      "Thu, 30 Feb 2026 20:00:00 GMT",   // no such day
      "Wed, 00 Dec 2026 20:00:00 GMT",
      "Wed, 32 Dec 2026 20:00:00 GMT",
      "Wed, 23 Dec 2026 24:00:00 GMT",
      "Wed, 23 Dec 2026 20:60:00 GMT",
      "Wed, 23 Dec 2026 20:00:60 GMT",
      "Wed, 23 Dec 2026 20:00:00 UTC",
      "Wed, 23 Dec 2026 20:00:00 +0000",
      "Wed, 23 Dec 2026 20:00:00",
      "Wed, 23 Dec 2026 20:00:00 GMT ",  // trailing junk
      "Wed, 23 Dec 2026 20:00:00 GMTx",
      " Wed, 23 Dec 2026 20:00:00 GMT",
      "Wed, 3 Dec 2026 20:00:00 GMT",
      "Wed,23 Dec 2026 20:00:00 GMT ",
      "Wed, 23 Dec 26 20:00:00 GMT",
      "Wed, 23 Dec 2026 20:0a:00 GMT",
      "Wednesday, 23-Dec-26 20:00:00 GMT",  // the obsolete RFC 850 form
      "Wed Dec 23 20:00:00 2026",           // the obsolete asctime form
  };
  for (const char* text : invalid) {
    EXPECT_FALSE(ParseHttpDate(text).has_value()) << "accepted \"" << text << "\"";
  }
}

}  // namespace
}  // namespace inkleap
