/*
 * Converts calendar fields to milliseconds counted from 1970-01-01 and back, and does arithmetic,
 * ordering and intervals on that count instead of on the fields. The conversions apply no time
 * zone, so callers carry the kind tag along or assert it. The parsers check the shape of the text,
 * then its digits, then the field ranges, and report bad input through their return value.
 * Out-of-range fields handed to the arithmetic or the formatters trip an assert instead.
 */
#include "platform/services/DateTime.h"

#include <array>
#include <cassert>
#include <cmath>
#include <cstdio>

namespace inkleap {

namespace {

constexpr int64_t MS_PER_SECOND = 1000;
constexpr int64_t MS_PER_DAY = 86400 * MS_PER_SECOND;

// Indexed by DayOfWeek() and by month - 1. Reading and writing HTTP dates share both tables, so
// the order and the exact spelling matter.
constexpr std::array<std::string_view, 7> WEEKDAY_NAMES = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> MONTH_NAMES = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// `month` must be 1..12, as it indexes the table directly. February has 29 days in 2000 but 28 in
// 1900.
int DaysInMonth(int year, int month) {
  static constexpr int DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

// Days from 1970-01-01 to the civil date (proleptic Gregorian), after H. Hinnant's algorithm.
int64_t DaysFromCivil(int year, int month, int day) {
  // Years are counted from March, so the leap day falls at the end and January and February belong
  // to the year before: 1970-01-01 has y = 1969 and dayOfYear = 306.
  const int64_t y = year - (month <= 2 ? 1 : 0);
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yearOfEra = y - era * 400;
  // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 0 for March, 31
  // for April, 61 for May.
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era of 400 years has 146097 days. The last constant makes 1970-01-01 day 0: 4 * 146097 +
  // 135080 - 719468 = 0.
  return era * 146097 + dayOfEra - 719468;
}

// The inverse of DaysFromCivil.
void CivilFromDays(int64_t days, int& year, int& month, int& day) {
  days += 719468;
  // Division truncates toward zero, so negative counts are shifted first to round down; dayOfEra
  // then stays in 0..146096.
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t dayOfEra = days - era * 146097;
  // Takes the leap days out before dividing by 365. The last term matters on the era's final day:
  // 146096 gives 145999 / 365 = 399, where leaving it out would give year 400.
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Inverts the month formula of DaysFromCivil: day 306 gives index 10, which is January, and the
  // year then moves on by one.
  const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

// The fields read as milliseconds since 1970-01-01T00:00:00 of the same kind.
int64_t FieldMilliseconds(const DateTime& t) {
  assert(t.IsValid() && "DateTime fields out of range");
  const int64_t seconds = t.hour * 3600 + t.minute * 60 + t.second;
  return DaysFromCivil(t.year, t.month, t.day) * MS_PER_DAY + seconds * MS_PER_SECOND + t.millisecond;
}

DateTime FromFieldMilliseconds(int64_t ms, DateTimeKind kind) {
  int64_t days = ms / MS_PER_DAY;
  int64_t rest = ms % MS_PER_DAY;
  // A negative remainder borrows a day, so times before 1970 keep a time of day in range: -1 ms
  // becomes day -1 with rest 86399999, which is 1969-12-31 23:59:59.999.
  if (rest < 0) {
    rest += MS_PER_DAY;
    days -= 1;
  }
  DateTime t;
  t.kind = kind;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600000);
  t.minute = static_cast<int>(rest / 60000 % 60);
  t.second = static_cast<int>(rest / 1000 % 60);
  t.millisecond = static_cast<int>(rest % 1000);
  // Only the year can leave its range here; the other fields are in range by construction.
  // AddSeconds and the Unix factories rely on this check for their results.
  assert(t.year >= DateTime::MIN_YEAR && t.year <= DateTime::MAX_YEAR && "DateTime out of the years 1..9999");
  return t;
}

// Reads exactly `count` decimal digits at `pos`; false when any of them is not a digit.
bool ReadDigits(std::string_view text, size_t pos, size_t count, int& value) {
  if (pos + count > text.size()) return false;
  // On failure `value` may be left holding the digits read so far, so a caller must discard it.
  value = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// True when `text` has the characters of `pattern` wherever the pattern is not '#'; the '#'
// positions are checked by ReadDigits.
bool MatchesShape(std::string_view text, std::string_view pattern) {
  if (text.size() != pattern.size()) return false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '#' && pattern[i] != text[i]) return false;
  }
  return true;
}

DateTime Make(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
  DateTime t{year, month, day, hour, minute, second, 0, kind};
  assert(t.IsValid() && "DateTime fields out of range");
  return t;
}

}  // namespace

DateTime DateTime::Utc(int year, int month, int day, int hour, int minute, int second) {
  return Make(year, month, day, hour, minute, second, DateTimeKind::Utc);
}

DateTime DateTime::Local(int year, int month, int day, int hour, int minute, int second) {
  return Make(year, month, day, hour, minute, second, DateTimeKind::Local);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  return FromFieldMilliseconds(seconds * MS_PER_SECOND, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  return FromFieldMilliseconds(milliseconds, DateTimeKind::Utc);
}

int64_t DateTime::ToUnixSeconds() const {
  const int64_t ms = ToUnixMilliseconds();
  // Plain division would round negative values up toward zero. Here -1 ms gives -1, -1000 ms gives
  // -1 and -1001 ms gives -2.
  return ms >= 0 ? ms / MS_PER_SECOND : -((-ms + MS_PER_SECOND - 1) / MS_PER_SECOND);
}

int64_t DateTime::ToUnixMilliseconds() const {
  assert(kind == DateTimeKind::Utc && "only a UTC DateTime has a Unix time; convert it with a clock");
  return FieldMilliseconds(*this);
}

bool DateTime::IsValid() const {
  // The month test must precede DaysInMonth: short-circuiting keeps its table index in bounds.
  return year >= MIN_YEAR && year <= MAX_YEAR && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
         second >= 0 && second <= 59 && millisecond >= 0 && millisecond <= 999;
}

DateTime DateTime::AddSeconds(double seconds) const {
  assert(std::isfinite(seconds) && "AddSeconds needs a finite number of seconds");
  // The shift is rounded to whole milliseconds before it is added, so 0.0004 s changes nothing and
  // 0.0006 s adds 1 ms. Repeated tiny steps therefore do not add up.
  return FromFieldMilliseconds(FieldMilliseconds(*this) + std::llround(seconds * 1000.0), kind);
}

int DateTime::DayOfWeek() const {
  assert(IsValid() && "DateTime fields out of range");
  // The remainder is negative for some dates before 1970. Adding 11 (Thursday's 4 plus a full
  // week) keeps the sum positive: day -1 gives 10 % 7 = 3, a Wednesday.
  const int64_t days = DaysFromCivil(year, month, day);
  // 1970-01-01 was a Thursday.
  return static_cast<int>((days % 7 + 11) % 7);
}

double DateTime::SecondsBetween(const DateTime& from, const DateTime& to) {
  assert(from.kind == to.kind && "SecondsBetween needs two DateTimes of the same kind");
  return static_cast<double>(FieldMilliseconds(to) - FieldMilliseconds(from)) / 1000.0;
}

std::string DateTime::ToStoredText() const {
  assert(IsValid() && "DateTime fields out of range");
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", month, day, year, hour, minute, second);
  return text;
}

Result<DateTime> DateTime::ParseStored(std::string_view text, DateTimeKind kind) {
  // The shape check fixes the length and separators, which makes the fixed offsets valid; IsValid
  // then rejects dates such as 02/30. The error quotes at most 40 characters of the input.
  DateTime t;
  t.kind = kind;
  if (MatchesShape(text, "##/##/#### ##:##:##") && ReadDigits(text, 0, 2, t.month) &&
      ReadDigits(text, 3, 2, t.day) && ReadDigits(text, 6, 4, t.year) && ReadDigits(text, 11, 2, t.hour) &&
      ReadDigits(text, 14, 2, t.minute) && ReadDigits(text, 17, 2, t.second) && t.IsValid()) {
    return t;
  }
  return Error{"not a date-time of the form MM/dd/yyyy HH:mm:ss: \"" + std::string(text.substr(0, 40)) + "\""};
}

std::string DateTime::ToIsoText() const {
  assert(IsValid() && "DateTime fields out of range");
  char text[40];
  int length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute,
                             second);
  // `length` follows the end of the text, so the "Z" lands after the milliseconds when there are
  // some and after the seconds otherwise.
  if (millisecond != 0) length += std::snprintf(text + length, sizeof text - length, ".%03d", millisecond);
  if (kind == DateTimeKind::Utc) std::snprintf(text + length, sizeof text - length, "Z");
  return text;
}

std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
  assert(a.kind == b.kind && "comparing a local DateTime with a UTC one");
  // Valid fields and counts map one to one, so for a single kind "equal" here agrees with the
  // field-wise operator==.
  return FieldMilliseconds(a) <=> FieldMilliseconds(b);
}

Result<DateTime> ParseIsoLocal(std::string_view text) {
  DateTime t;
  t.kind = DateTimeKind::Local;
  if (MatchesShape(text, "####-##-##T##:##:##") && ReadDigits(text, 0, 4, t.year) &&
      ReadDigits(text, 5, 2, t.month) && ReadDigits(text, 8, 2, t.day) && ReadDigits(text, 11, 2, t.hour) &&
      ReadDigits(text, 14, 2, t.minute) && ReadDigits(text, 17, 2, t.second) && t.IsValid()) {
    return t;
  }
  return Error{"not a date-time of the form YYYY-MM-DDTHH:MM:SS: \"" + std::string(text.substr(0, 40)) + "\""};
}

std::optional<DateTime> ParseHttpDate(std::string_view text) {
  // "Wed, 23 Dec 2026 20:00:00 GMT"
  if (!MatchesShape(text, "###, ## ### #### ##:##:## GMT")) return std::nullopt;
  DateTime t;
  t.kind = DateTimeKind::Utc;
  int weekday = 0;
  while (weekday < 7 && text.substr(0, 3) != WEEKDAY_NAMES[weekday]) ++weekday;
  t.month = 1;
  while (t.month <= 12 && text.substr(8, 3) != MONTH_NAMES[t.month - 1]) ++t.month;
  // Running off the end of a table means the name was not found. Names match by exact case, so
  // "wed" is refused.
  if (weekday == 7 || t.month == 13) return std::nullopt;
  if (!ReadDigits(text, 5, 2, t.day) || !ReadDigits(text, 12, 4, t.year) || !ReadDigits(text, 17, 2, t.hour) ||
      !ReadDigits(text, 20, 2, t.minute) || !ReadDigits(text, 23, 2, t.second)) {
    return std::nullopt;
  }
  // IsValid comes first because DayOfWeek asserts on bad fields. 23 Dec 2026 passes only with
  // "Wed".
  if (!t.IsValid() || t.DayOfWeek() != weekday) return std::nullopt;
  return t;
}

std::string FormatHttpDate(const DateTime& utc) {
  assert(utc.kind == DateTimeKind::Utc && "an HTTP date is a UTC time");
  assert(utc.IsValid() && "DateTime fields out of range");
  char text[40];
  // A string_view promises no terminator, so %.3s bounds each read to the three letters of the
  // name.
  std::snprintf(text, sizeof text, "%.3s, %02d %.3s %04d %02d:%02d:%02d GMT", WEEKDAY_NAMES[utc.DayOfWeek()].data(),
                utc.day, MONTH_NAMES[utc.month - 1].data(), utc.year, utc.hour, utc.minute, utc.second);
  return text;
}

}  // namespace inkleap
