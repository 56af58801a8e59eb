#pragma once
// The device clock: the current local and UTC date-time, and conversions between the two through
// the device's time zone. The desktop reads the system clock; tests and headless runs set a
// scripted one.
//
// Beside the wall clock, which the player can set, a device has a steady clock the player cannot
// set: seconds since the device started, counting time asleep. Its readings compare only within
// one boot (BootId), so a game can tell time that passed from a clock that was moved.

#include <string>

#include <cstdint>

#include "platform/services/DateTime.h"

namespace inkleap {

// The span of time any clock hands the game: 1970-01-01T00:00:00Z to 9899-12-31T23:59:59Z. A
// device clock outside it (a dead battery, a hand-set year 10000) reads as the nearest end, so
// every date the game derives (a day later, a month later) stays a four-digit-year date.
inline constexpr int64_t EARLIEST_CLOCK_UNIX_SECONDS = 0;
inline constexpr int64_t LATEST_CLOCK_UNIX_SECONDS = 250246627199;

// Unix milliseconds held inside the clocks' span.
constexpr int64_t ClampToClockRange(int64_t unixMilliseconds) {
  return unixMilliseconds < EARLIEST_CLOCK_UNIX_SECONDS * 1000   ? EARLIEST_CLOCK_UNIX_SECONDS * 1000
         : unixMilliseconds > LATEST_CLOCK_UNIX_SECONDS * 1000 ? LATEST_CLOCK_UNIX_SECONDS * 1000
                                                                 : unixMilliseconds;
}

class IClock {
 public:
  virtual ~IClock() = default;

  // The device's current wall-clock time (kind Local), within the clocks' span.
  virtual DateTime LocalNow() const = 0;
  // The device's current time as UTC (kind Utc), within the clocks' span.
  virtual DateTime UtcNow() const = 0;
  // A local reading as UTC; asserts the argument is Local.
  virtual DateTime ToUtc(const DateTime& local) const = 0;
  // A UTC instant as the local reading; asserts the argument is Utc.
  virtual DateTime ToLocal(const DateTime& utc) const = 0;

  // Seconds on the steady clock: never set by the player, never going back, counting time the
  // device slept.
  virtual double SteadySeconds() const = 0;
  // Names the current boot of the device; steady readings of two runs compare only when their
  // boot ids are equal and not empty (empty: runs cannot be compared).
  virtual std::string BootId() const = 0;
};

}  // namespace inkleap
