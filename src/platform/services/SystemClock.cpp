/*
 * Reads the time from the operating system and converts between UTC and local time with the C
 * library's zone rules. UTC is the base reading, and LocalNow is derived from it through ToLocal.
 * SteadySeconds uses a separate clock, so changes to the real-time clock do not move it.
 */
#include "platform/services/SystemClock.h"

#include <cassert>
#include <chrono>
#include <ctime>
#include <fstream>
#include <time.h>

namespace inkleap {

DateTime SystemClock::LocalNow() const { return ToLocal(UtcNow()); }

DateTime SystemClock::UtcNow() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  const int64_t milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
  return DateTime::FromUnixMilliseconds(ClampToClockRange(milliseconds));
}

DateTime SystemClock::ToUtc(const DateTime& local) const {
  assert(local.kind == DateTimeKind::Local && "ToUtc takes a local DateTime");
  assert(local.IsValid() && "DateTime fields out of range");
  std::tm fields{};
  // std::tm counts years from 1900 and months from 0, so January 2026 is 126 and 0.
  fields.tm_year = local.year - 1900;
  fields.tm_mon = local.month - 1;
  fields.tm_mday = local.day;
  fields.tm_hour = local.hour;
  fields.tm_min = local.minute;
  fields.tm_sec = local.second;
  fields.tm_isdst = -1;  // let the zone's rules decide whether daylight saving applies
  const std::time_t seconds = std::mktime(&fields);
  // mktime works in whole seconds, so the milliseconds are added back afterwards.
  return DateTime::FromUnixMilliseconds(static_cast<int64_t>(seconds) * 1000 + local.millisecond);
}

DateTime SystemClock::ToLocal(const DateTime& utc) const {
  assert(utc.kind == DateTimeKind::Utc && "ToLocal takes a UTC DateTime");
  const int64_t unixSeconds = utc.ToUnixSeconds();
  const std::time_t seconds = static_cast<std::time_t>(unixSeconds);
  std::tm fields{};
  // localtime_r fills the caller's struct rather than the shared buffer that localtime uses.
  localtime_r(&seconds, &fields);
  // A leap second's 60 reads as 59, and the milliseconds come from `utc`, as time_t holds none.
  DateTime local{fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min,
                 fields.tm_sec == 60 ? 59 : fields.tm_sec, utc.millisecond, DateTimeKind::Local};
  return local;
}

double SystemClock::SteadySeconds() const {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string SystemClock::BootId() const {
  std::ifstream file("/proc/sys/kernel/random/boot_id");
  std::string id;
  // If the file did not open, the read fails and leaves `id` empty.
  std::getline(file, id);
  return id;
}

}  // namespace inkleap
