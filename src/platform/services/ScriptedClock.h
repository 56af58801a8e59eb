#pragma once
// A virtual device clock for tests and headless runs: it stands still until told to move. The
// headless driver advances it by each frame's time and by `clock +SECONDS`, and sets it with
// `clock set YYYY-MM-DDTHH:MM:SS`. The time zone is a fixed offset from UTC.

#include <cstdint>

#include "platform/services/Clock.h"

namespace inkleap {

class ScriptedClock final : public IClock {
 public:
  // Starts at 2026-01-01T12:00:00 local, UTC offset 0.
  ScriptedClock();
  // Starts at `local` with the local time `utcOffsetSeconds` ahead of UTC.
  explicit ScriptedClock(const DateTime& local, int utcOffsetSeconds = 0);

  DateTime LocalNow() const override;
  DateTime UtcNow() const override;
  DateTime ToUtc(const DateTime& local) const override;
  DateTime ToLocal(const DateTime& utc) const override;

  // Sets the local clock reading; asserts the argument is Local.
  void Set(const DateTime& local);
  // Moves the clock by `seconds` (fractions accumulate exactly, so 60 frames of 1/60 s make 1 s).
  void AdvanceSeconds(double seconds);
  // Changes the time zone, keeping the UTC instant (the local reading moves by the change).
  void SetUtcOffsetSeconds(int utcOffsetSeconds);
  // Seconds the local time is ahead of UTC.
  int UtcOffsetSeconds() const { return utcOffsetSeconds_; }

 private:
  // The current instant in whole Unix milliseconds, and the part of a millisecond that frame
  // times have added beyond it, in [0, 1).
  int64_t unixMilliseconds_ = 0;
  double fractionMilliseconds_ = 0.0;
  int utcOffsetSeconds_ = 0;
};

}  // namespace inkleap
