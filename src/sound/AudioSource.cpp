/*
 * Carries out each call on the scene's shared mixer or on the source's own fields, choosing by
 * output_ after looking the mixer up afresh. With a mixer present, music sources hold no state
 * themselves, so two of them in a scene read and change the same clip and volume. Effects sources
 * keep clip_ and volume_ and hand them over when Play runs.
 */
#include "sound/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Scene.h"

namespace inkleap {

AudioMixer* AudioSource::Mixer() const { return GetScene().Services().Find<AudioMixer>(); }

void AudioSource::PlayOneShot(ClipPtr clip, float volumeScale) {
  // The scale is clamped before the multiplication, so 1.5 at volume 0.5 plays at 0.5, not 0.75.
  if (AudioMixer* mixer = Mixer()) mixer->PlayEffect(std::move(clip), std::clamp(volumeScale, 0.0f, 1.0f) * Volume());
}

ClipPtr AudioSource::Clip() const {
  AudioMixer* mixer = Mixer();
  return output_ == Output::Music && mixer ? mixer->MusicClip() : clip_;
}

void AudioSource::SetClip(ClipPtr clip) {
  AudioMixer* mixer = Mixer();
  if (output_ == Output::Music && mixer) {
    mixer->SetMusicClip(std::move(clip));
  } else {
    clip_ = std::move(clip);
  }
}

void AudioSource::Play() {
  AudioMixer* mixer = Mixer();
  if (!mixer) return;
  if (output_ == Output::Music) {
    mixer->PlayMusic(mixer->MusicClip());
  } else {
    mixer->PlayEffect(clip_, volume_);
  }
}

void AudioSource::Pause() {
  AudioMixer* mixer = Mixer();
  if (output_ == Output::Music && mixer) mixer->PauseMusic();
}

void AudioSource::UnPause() {
  AudioMixer* mixer = Mixer();
  if (output_ == Output::Music && mixer) mixer->ResumeMusic();
}

void AudioSource::Stop() {
  AudioMixer* mixer = Mixer();
  if (!mixer) return;
  if (output_ == Output::Music) {
    mixer->StopMusic();
  } else {
    mixer->StopEffects();
  }
}

bool AudioSource::IsPlaying() const {
  AudioMixer* mixer = Mixer();
  if (!mixer) return false;
  // The effect count covers the whole mixer, so this is also true while another source's effect
  // sounds.
  return output_ == Output::Music ? mixer->IsMusicPlaying() : mixer->ActiveEffectCount() > 0;
}

float AudioSource::Volume() const {
  AudioMixer* mixer = Mixer();
  return output_ == Output::Music && mixer ? mixer->MusicVolume() : volume_;
}

void AudioSource::SetVolume(float volume) {
  volume = std::clamp(volume, 0.0f, 1.0f);
  AudioMixer* mixer = Mixer();
  if (output_ == Output::Music && mixer) {
    mixer->SetMusicVolume(volume);
  } else {
    volume_ = volume;
  }
}

}  // namespace inkleap
