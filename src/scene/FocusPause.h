#pragma once
// The desktop's manners: while the window has lost focus or is minimised the game holds still
// (time scale 0, the music paused) and resumes where it was when it comes back. A time scale the
// game sets meanwhile (a level's start pause ending) is kept for the return instead.

#include "platform/core/Component.h"

namespace inkleap {

class FocusPause : public Component {
 public:
  // The game is held because the window is away.
  bool Paused() const { return paused_; }

 protected:
  void OnApplicationFocus(bool hasFocus) override;
  void LateUpdate() override;

 private:
  bool paused_ = false;
  float resumeScale_ = 1.0f;
  bool musicWasPlaying_ = false;
};

}  // namespace inkleap
