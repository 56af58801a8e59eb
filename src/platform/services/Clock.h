#pragma once
// The device clock: the current local and UTC date-time, and conversions between the two through
// the device's time zone. The desktop reads the system clock; tests and headless runs set a
// scripted one.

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
};

}  // namespace inkleap
