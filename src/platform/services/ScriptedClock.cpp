/*
 * Keeps virtual time as millisecond counts and derives every reading from them on demand. The true
 * instant moves forward as time passes, while the device clock is stored only as a lead over it,
 * which Set replaces. Local readings are the UTC ones shifted by the zone offset.
 */
#include "platform/services/ScriptedClock.h"

#include <cassert>
#include <cmath>

namespace inkleap {

ScriptedClock::ScriptedClock() : ScriptedClock(DateTime::Local(2026, 1, 1, 12, 0, 0)) {}

ScriptedClock::ScriptedClock(const DateTime& local, int utcOffsetSeconds) : utcOffsetSeconds_(utcOffsetSeconds) {
  // ToUtc reads utcOffsetSeconds_, so the offset must already be set, as the initializer list
  // does.
  trueMilliseconds_ = ToUtc(local).ToUnixMilliseconds();
  startMilliseconds_ = trueMilliseconds_;
}

DateTime ScriptedClock::LocalNow() const { return ToLocal(UtcNow()); }

DateTime ScriptedClock::UtcNow() const {
  return DateTime::FromUnixMilliseconds(ClampToClockRange(trueMilliseconds_ + deviceLeadMilliseconds_));
}

DateTime ScriptedClock::TrueUtcNow() const { return DateTime::FromUnixMilliseconds(ClampToClockRange(trueMilliseconds_)); }

double ScriptedClock::SteadySeconds() const {
  return (static_cast<double>(trueMilliseconds_ - startMilliseconds_) + fractionMilliseconds_) / 1000.0;
}

DateTime ScriptedClock::ToUtc(const DateTime& local) const {
  assert(local.kind == DateTimeKind::Local && "ToUtc takes a local DateTime");
  // With an offset of 3600, 12:00 local becomes 11:00 UTC.
  DateTime utc = local.AddSeconds(-utcOffsetSeconds_);
  utc.kind = DateTimeKind::Utc;
  return utc;
}

DateTime ScriptedClock::ToLocal(const DateTime& utc) const {
  assert(utc.kind == DateTimeKind::Utc && "ToLocal takes a UTC DateTime");
  DateTime local = utc.AddSeconds(utcOffsetSeconds_);
  local.kind = DateTimeKind::Local;
  return local;
}

void ScriptedClock::Set(const DateTime& local) {
  // If the true time is 12:00 UTC at offset 0, setting 15:00 stores a lead of 10,800,000 ms;
  // setting again replaces the lead rather than adding to it.
  deviceLeadMilliseconds_ = ToUtc(local).ToUnixMilliseconds() - trueMilliseconds_;
}

void ScriptedClock::AdvanceSeconds(double seconds) {
  assert(std::isfinite(seconds) && "AdvanceSeconds needs a finite number of seconds");
  if (seconds < 0.0) {
    deviceLeadMilliseconds_ += static_cast<int64_t>(std::llround(seconds * 1000.0));
    return;
  }
  // Rounding errors of the summed fractions stay far below this, so 60 frames of 1/60 s land on
  // exactly one second instead of 999 ms.
  constexpr double ROUNDING_SLACK_MS = 1e-6;
  // The part below a millisecond is carried over: three steps of 1/60 s add 16, 17 and 17 ms,
  // leaving about 0.667, 0.333 and 0.
  const double total = fractionMilliseconds_ + seconds * 1000.0;
  const double whole = std::floor(total + ROUNDING_SLACK_MS);
  trueMilliseconds_ += static_cast<int64_t>(whole);
  // The slack can round up to a whole just above the total; the tiny negative rest becomes 0, so
  // the fraction never falls below zero.
  fractionMilliseconds_ = total - whole < 0.0 ? 0.0 : total - whole;
}

void ScriptedClock::SetUtcOffsetSeconds(int utcOffsetSeconds) { utcOffsetSeconds_ = utcOffsetSeconds; }

}  // namespace inkleap
