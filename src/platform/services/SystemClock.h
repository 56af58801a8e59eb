#pragma once
// The desktop clock: the system's real-time clock and its time zone (TZ or /etc/localtime); the
// steady clock is the kernel's boot clock (CLOCK_BOOTTIME, which counts suspend) and the boot id
// the kernel's /proc/sys/kernel/random/boot_id.

#include "platform/services/Clock.h"

namespace inkleap {

class SystemClock final : public IClock {
 public:
  DateTime LocalNow() const override;
  DateTime UtcNow() const override;
  // A local time that a daylight-saving change skips or repeats resolves as the C library's
  // mktime resolves it.
  DateTime ToUtc(const DateTime& local) const override;
  DateTime ToLocal(const DateTime& utc) const override;
  double SteadySeconds() const override;
  // Empty when the kernel does not tell (no /proc).
  std::string BootId() const override;
};

}  // namespace inkleap
