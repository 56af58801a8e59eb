#pragma once
// One record of the sound library: a clip and the sound name it answers to.

#include "platform/audio/AudioClip.h"
#include "sound/SFX.h"

namespace inkleap {

// A clip filed under a sound name; data only.
struct Sound {
  ClipPtr clip;
  SFX name = SFX::clickSFX;
};

}  // namespace inkleap
