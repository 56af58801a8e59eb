#pragma once
// Reminders while the game is closed: a closed game cannot post, so a timer of the desktop starts
// `inkleap --notify-due` every quarter of an hour to post what has come due. The timer ships
// disabled; the player turns it on and off from the settings. Turning it on or off never blocks
// a frame: the work runs in the background and Poll() collects its end.

#include <string>

namespace inkleap {

class IClosedGameTimer {
 public:
  virtual ~IClosedGameTimer() = default;

  // Asks for the timer on or off.
  virtual void SetEnabled(bool enabled) = 0;
  // What was last asked for (off until asked).
  virtual bool Enabled() const = 0;
  // Collects the background work; call it once a frame.
  virtual void Poll() = 0;
};

// Headless runs and tests: remembers what was asked for and does nothing else.
class RecordingClosedGameTimer final : public IClosedGameTimer {
 public:
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool Enabled() const override { return enabled_; }
  void Poll() override {}

 private:
  bool enabled_ = false;
};

}  // namespace inkleap
