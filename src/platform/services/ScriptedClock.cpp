/*
 * Keeps one UTC instant in milliseconds and derives the local reading from it with a fixed offset.
 * Setting and advancing change the instant; changing the offset leaves it alone.
 */
#include "platform/services/ScriptedClock.h"

#include <cassert>
#include <cmath>

namespace inkleap {

ScriptedClock::ScriptedClock() : ScriptedClock(DateTime::Local(2026, 1, 1, 12, 0, 0)) {}

// Set converts through utcOffsetSeconds_, so the offset must be initialised before it is called.
ScriptedClock::ScriptedClock(const DateTime& local, int utcOffsetSeconds) : utcOffsetSeconds_(utcOffsetSeconds) {
  Set(local);
}

DateTime ScriptedClock::LocalNow() const { return ToLocal(UtcNow()); }

DateTime ScriptedClock::UtcNow() const {
  return DateTime::FromUnixMilliseconds(unixMilliseconds_);
}

DateTime ScriptedClock::ToUtc(const DateTime& local) const {
  assert(local.kind == DateTimeKind::Local && "ToUtc takes a local DateTime");
  DateTime utc = local.AddSeconds(-utcOffsetSeconds_);
  // AddSeconds keeps the kind, so the shifted fields have to be retagged.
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
  unixMilliseconds_ = ToUtc(local).ToUnixMilliseconds();
  fractionMilliseconds_ = 0.0;
}

void ScriptedClock::AdvanceSeconds(double seconds) {
  assert(std::isfinite(seconds) && "AdvanceSeconds needs a finite number of seconds");
  // Rounding errors of the summed fractions stay far below this, so 60 frames of 1/60 s land on
  // exactly one second instead of 999 ms.
  constexpr double ROUNDING_SLACK_MS = 1e-6;
  // Three frames of 1/60 s add 16, 17 and 17 ms, carrying about 0.667, 0.333 and 0: 50 ms in all.
  const double total = fractionMilliseconds_ + seconds * 1000.0;
  const double whole = std::floor(total + ROUNDING_SLACK_MS);
  unixMilliseconds_ += static_cast<int64_t>(whole);
  // The slack can lift `whole` just above `total`; clamping keeps the carried fraction from going
  // negative.
  fractionMilliseconds_ = total - whole < 0.0 ? 0.0 : total - whole;
}

void ScriptedClock::SetUtcOffsetSeconds(int utcOffsetSeconds) { utcOffsetSeconds_ = utcOffsetSeconds; }

}  // namespace inkleap
