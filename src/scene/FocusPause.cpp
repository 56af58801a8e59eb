/*
 * Freezes and restores the clock across focus changes: the focus callback acts once per loss or
 * return because paused_ filters out repeats, and LateUpdate absorbs scale changes made in between
 * through the shared resumeScale_.
 */
#include "scene/FocusPause.h"

#include "platform/core/Time.h"
#include "sound/SoundManager.h"

namespace inkleap {

void FocusPause::OnApplicationFocus(bool hasFocus) {
  SoundManager* sound = SoundManager::Instance;
  if (!hasFocus && !paused_) {
    paused_ = true;
    resumeScale_ = GetTime().TimeScale();
    GetTime().SetTimeScale(0.0f);
    musicWasPlaying_ = sound && sound->IsMusicPlaying();
    if (musicWasPlaying_) sound->PauseMusic();
  } else if (hasFocus && paused_) {
    paused_ = false;
    GetTime().SetTimeScale(resumeScale_);
    if (musicWasPlaying_ && sound) sound->ContinueMusic();
  }
}

void FocusPause::LateUpdate() {
  if (!paused_ || GetTime().TimeScale() == 0.0f) return;
  // A scale of 1 set during the hold is stored here, then the clock goes back to 0.
  resumeScale_ = GetTime().TimeScale();
  GetTime().SetTimeScale(0.0f);
}

}  // namespace inkleap
