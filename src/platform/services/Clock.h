#pragma once
// The device clock: the current local and UTC date-time, and conversions between the two through
// the device's time zone. The desktop reads the system clock; tests and headless runs set a
// scripted one.
//
// Beside the wall clock, which the player can set, a device has a steady clock the player cannot
// set: seconds since the device started, counting time asleep. Its readings compare only within
// one boot (BootId), so a game can tell time that passed from a clock that was moved.

#include <string>

#include "platform/services/DateTime.h"

namespace inkleap {

class IClock {
 public:
  virtual ~IClock() = default;

  // The device's current wall-clock time (kind Local).
  virtual DateTime LocalNow() const = 0;
  // The device's current time as UTC (kind Utc).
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
