/*
 * Plays the row's sound effect, or nothing without a sound manager.
 */
#include "results/Reward.h"

#include "sound/SoundManager.h"

namespace inkleap {

void Reward::PlaySound() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(SFX::button3, SOUND_VOLUME);
}

}  // namespace inkleap
