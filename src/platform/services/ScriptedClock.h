#pragma once
// A virtual device clock for tests and headless runs: it stands still until told to move. The
// headless driver advances it by each frame's time and by `clock +SECONDS` (time passes), and sets
// it with `clock set YYYY-MM-DDTHH:MM:SS` (the player sets the device clock). The time zone is a
// fixed offset from UTC.
//
// It also keeps the true time, what a time server would say: it starts with the device clock and
// moves only as time passes, so setting the device clock never moves it, nor the steady clock.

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
  // Seconds that passed since the clock was made.
  double SteadySeconds() const override;
  // One boot for every scripted run: a restart in a scenario is a restart of the game, not of
  // the device (a later run that started its steady clock afresh reads as a reboot).
  std::string BootId() const override { return "scripted"; }

  // The true current time (kind Utc), which a time server would give.
  DateTime TrueUtcNow() const;

  // Sets the device's local clock reading, as a player does; the true time and the steady clock
  // stay. Asserts the argument is Local.
  void Set(const DateTime& local);
  // Time passes: the device clock, the true time and the steady clock move by `seconds`
  // (fractions accumulate exactly, so 60 frames of 1/60 s make 1 s). A negative amount only moves
  // the device clock back, as a player would set it.
  void AdvanceSeconds(double seconds);
  // Changes the time zone, keeping the UTC instant (the local reading moves by the change).
  void SetUtcOffsetSeconds(int utcOffsetSeconds);
  // Seconds the local time is ahead of UTC.
  int UtcOffsetSeconds() const { return utcOffsetSeconds_; }

 private:
  // The true instant in whole Unix milliseconds, and the part of a millisecond that frame times
  // have added beyond it, in [0, 1); the device clock's lead over it; the true instant at start.
  int64_t trueMilliseconds_ = 0;
  double fractionMilliseconds_ = 0.0;
  int64_t deviceLeadMilliseconds_ = 0;
  int64_t startMilliseconds_ = 0;
  int utcOffsetSeconds_ = 0;
};

}  // namespace inkleap
