#pragma once
// A calendar date and time of day, to the millisecond, tagged local or UTC. The tag is explicit
// so that a local reading is never compared with or stored as a UTC one by accident; converting
// between the two needs a time zone and so belongs to a clock (IClock::ToUtc / ToLocal).

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Result.h"

namespace inkleap {

// Whether a DateTime is a wall-clock reading of the device's time zone or a UTC instant.
enum class DateTimeKind : uint8_t { Local, Utc };

struct DateTime {
  // Earliest and latest years a DateTime holds (four-digit years).
  static constexpr int MIN_YEAR = 1;
  static constexpr int MAX_YEAR = 9999;

  int year = 1970;
  int month = 1;        // 1..12
  int day = 1;          // 1..days in the month
  int hour = 0;         // 0..23
  int minute = 0;       // 0..59
  int second = 0;       // 0..59 (no leap seconds)
  int millisecond = 0;  // 0..999
  DateTimeKind kind = DateTimeKind::Utc;

  // A UTC date-time; asserts the fields are a real date and time.
  static DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // A local date-time; asserts the fields are a real date and time.
  static DateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  // The UTC date-time `seconds` after 1970-01-01T00:00:00Z (negative is before).
  static DateTime FromUnixSeconds(int64_t seconds);
  // The UTC date-time `milliseconds` after 1970-01-01T00:00:00Z.
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  // Whole seconds since the Unix epoch, rounded down; asserts the kind is UTC.
  int64_t ToUnixSeconds() const;
  // Milliseconds since the Unix epoch; asserts the kind is UTC.
  int64_t ToUnixMilliseconds() const;

  // True when every field is in range (the day exists in its month and year).
  bool IsValid() const;
  // This date-time moved by `seconds` (negative goes back), to the nearest millisecond; same kind.
  DateTime AddSeconds(double seconds) const;
  // Day of the week: 0 Sunday .. 6 Saturday.
  int DayOfWeek() const;

  // `to` minus `from` in seconds (milliseconds as the fraction); asserts both have the same kind.
  static double SecondsBetween(const DateTime& from, const DateTime& to);

  // The stored form "MM/dd/yyyy HH:mm:ss" (milliseconds dropped), e.g. "12/23/2026 20:00:00".
  std::string ToStoredText() const;
  // Reads the stored form exactly (two-digit fields, four-digit year, 24-hour clock).
  static Result<DateTime> ParseStored(std::string_view text, DateTimeKind kind = DateTimeKind::Local);

  // "2026-12-23T20:00:00" (".250" when there are milliseconds, "Z" when UTC): for logs and dumps.
  std::string ToIsoText() const;

  // Same fields and same kind.
  friend bool operator==(const DateTime&, const DateTime&) = default;
  // Earlier is less; asserts both have the same kind.
  friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b);
};

// Reads "YYYY-MM-DDTHH:MM:SS" as a local date-time (the scenario command `clock set`).
Result<DateTime> ParseIsoLocal(std::string_view text);

// Reads an HTTP Date header in the IMF-fixdate form "Wed, 23 Dec 2026 20:00:00 GMT" as UTC;
// nothing unless the text is exactly that form, the weekday matches the date and every field
// is in range.
std::optional<DateTime> ParseHttpDate(std::string_view text);
// The IMF-fixdate form of a UTC date-time; asserts the kind is UTC.
std::string FormatHttpDate(const DateTime& utc);

}  // namespace inkleap
