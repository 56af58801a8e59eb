/*
 * Mixes a fixed set of effect voices and one music track into the output buffer. The game's calls
 * change voices and music under mutex_, and MixInto() holds the same mutex while it renders, so
 * each change falls between two buffers. MixChunk() adds up raw samples and advances positions,
 * then MixInto() applies the gliding gains. Clips still being made keep their place and stay
 * silent until their samples exist.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace inkleap {

namespace {

float ClampVolume(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

void AudioMixer::PlayEffect(ClipPtr clip, float volume) {
  if (!clip || clip->Empty()) return;
  AudioClip::MakeSoon(clip);  // a jingle still to make (music's own kind of clip)
  ClipPtr released;  // freed after the lock, never while the audio thread waits
  std::lock_guard lock(mutex_);
  Voice* slot = nullptr;
  for (Voice& voice : voices_) {
    if (!voice.active) { slot = &voice; break; }
  }
  if (!slot) {
    // With all voices busy the one started longest ago gives way, its clip cut off.
    slot = &*std::min_element(voices_.begin(), voices_.end(),
                              [](const Voice& a, const Voice& b) { return a.startOrder < b.startOrder; });
  }
  released = std::exchange(slot->clip, std::move(clip));
  slot->position = 0;
  slot->volume = ClampVolume(volume);
  slot->startOrder = nextStartOrder_++;
  slot->active = true;
}

void AudioMixer::StopEffects() {
  // Declared before the lock, so the clips are let go after it is released.
  std::array<ClipPtr, VOICE_COUNT> released;
  std::lock_guard lock(mutex_);
  for (int i = 0; i < VOICE_COUNT; ++i) {
    voices_[i].active = false;
    released[i] = std::move(voices_[i].clip);
  }
}

int AudioMixer::ActiveEffectCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

// Starts from the beginning even if the same clip is already playing; a null clip ends the music.
void AudioMixer::PlayMusic(ClipPtr clip) {
  AudioClip::MakeSoon(clip);  // a tune still to make sounds once made, silent until then
  ClipPtr released;
  std::lock_guard lock(mutex_);
  released = std::exchange(music_, std::move(clip));
  musicPosition_ = 0;
  musicPlaying_ = music_ != nullptr && !music_->Empty();
}

// Loads the clip without starting it; ResumeMusic() then plays it from the start.
void AudioMixer::SetMusicClip(ClipPtr clip) {
  AudioClip::MakeSoon(clip);
  ClipPtr released;
  std::lock_guard lock(mutex_);
  released = std::exchange(music_, std::move(clip));
  musicPosition_ = 0;
  musicPlaying_ = false;
}

void AudioMixer::PauseMusic() {
  std::lock_guard lock(mutex_);
  musicPlaying_ = false;
}

void AudioMixer::ResumeMusic() {
  std::lock_guard lock(mutex_);
  musicPlaying_ = music_ != nullptr && !music_->Empty();
}

// Keeps the clip, unlike a null PlayMusic(), so ResumeMusic() starts it over, whereas after
// PauseMusic() it continues where it was.
void AudioMixer::StopMusic() {
  std::lock_guard lock(mutex_);
  musicPlaying_ = false;
  musicPosition_ = 0;
}

// Also true while the clip is still being made and nothing is heard yet.
bool AudioMixer::IsMusicPlaying() const {
  std::lock_guard lock(mutex_);
  return musicPlaying_;
}

ClipPtr AudioMixer::MusicClip() const {
  std::lock_guard lock(mutex_);
  return music_;
}

float AudioMixer::MusicVolume() const {
  std::lock_guard lock(mutex_);
  return musicVolume_;
}

void AudioMixer::SetMusicVolume(float volume) {
  std::lock_guard lock(mutex_);
  musicVolume_ = ClampVolume(volume);
}

size_t AudioMixer::MusicPositionFrames() const {
  std::lock_guard lock(mutex_);
  return musicPosition_;
}

float AudioMixer::MasterVolume() const {
  std::lock_guard lock(mutex_);
  return masterVolume_;
}

void AudioMixer::SetMasterVolume(float volume) {
  std::lock_guard lock(mutex_);
  masterVolume_ = ClampVolume(volume);
}

// Overwrites `out` with the same value on each channel of a frame. Work goes in chunks of at most
// GAIN_RAMP_FRAMES, the size of the two stack buffers and the longest a gain glide lasts.
void AudioMixer::MixInto(float* out, int frames, int channels) {
  assert(out && frames >= 0 && channels >= 1 && "MixInto needs a buffer of frames x channels floats");
  float effects[GAIN_RAMP_FRAMES];
  float music[GAIN_RAMP_FRAMES];
  std::lock_guard lock(mutex_);
  for (int done = 0; done < frames;) {
    const int count = std::min(GAIN_RAMP_FRAMES, frames - done);
    std::fill_n(effects, count, 0.0f);
    std::fill_n(music, count, 0.0f);
    // Read before MixChunk(), which clears these flags when a sound ends inside the chunk; asked
    // afterwards, its last samples would jump to the new gain instead of gliding.
    const bool anyEffect = std::any_of(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; });
    const bool musicSounds = musicPlaying_;
    MixChunk(effects, music, count);

    // Gains glide from what was last heard to the current setting; with nothing sounding they jump.
    const float effectsTarget = masterVolume_;
    const float musicTarget = masterVolume_ * musicVolume_;
    if (!anyEffect) appliedEffectsGain_ = effectsTarget;
    if (!musicSounds) appliedMusicGain_ = musicTarget;
    const float effectsStep = (effectsTarget - appliedEffectsGain_) / static_cast<float>(count);
    const float musicStep = (musicTarget - appliedMusicGain_) / static_cast<float>(count);
    float* frame = out + static_cast<size_t>(done) * static_cast<size_t>(channels);
    for (int i = 0; i < count; ++i) {
      // i + 1 makes the last frame reach the target: from 1 to 0.5 over 100 frames the step is
      // -0.005, giving 0.995 first and 0.5 last.
      const float effectsGain = appliedEffectsGain_ + effectsStep * static_cast<float>(i + 1);
      const float musicGain = appliedMusicGain_ + musicStep * static_cast<float>(i + 1);
      // Voices add up freely, so two at 0.8 make 1.6 and are cut to 1 here, after the gains.
      const float value = std::clamp(effects[i] * effectsGain + music[i] * musicGain, -1.0f, 1.0f);
      for (int c = 0; c < channels; ++c) *frame++ = value;
    }
    // Takes the target itself rather than the last computed gain, so rounding does not build up.
    appliedEffectsGain_ = effectsTarget;
    appliedMusicGain_ = musicTarget;
    done += count;
  }
}

// Expects zeroed buffers: effects are added to what is there, and frames past the end of a sound
// are left untouched.
void AudioMixer::MixChunk(float* effects, float* music, int frames) {
  for (Voice& voice : voices_) {
    if (!voice.active) continue;
    const std::vector<int16_t>* made = voice.clip->SamplesIfMade();
    if (made == nullptr) continue;  // starts once made
    const std::vector<int16_t>& samples = *made;
    // A 1000-sample effect at position 900 gives 100 samples to a 256-frame chunk and then frees
    // its voice.
    const size_t count = std::min<size_t>(frames, samples.size() - voice.position);
    const int16_t* source = samples.data() + voice.position;
    for (size_t i = 0; i < count; ++i) effects[i] += static_cast<float>(source[i]) * AudioClip::SAMPLE_SCALE * voice.volume;
    voice.position += count;
    if (voice.position >= samples.size()) voice.active = false;
  }
  if (!musicPlaying_) return;
  const std::vector<int16_t>* made = music_->SamplesIfMade();
  if (made == nullptr) return;  // silent until the worker has made it
  const std::vector<int16_t>& samples = *made;
  for (int i = 0; i < frames;) {
    // Each pass copies up to the end of the tune. A looping one of 1000 samples at position 900,
    // asked for 256 frames, gives 100, wraps to 0 and gives 156 more. The clip must not be empty,
    // or a looping tune would never move `i` forward.
    const size_t count = std::min<size_t>(frames - i, samples.size() - musicPosition_);
    const int16_t* source = samples.data() + musicPosition_;
    for (size_t k = 0; k < count; ++k) music[i + static_cast<int>(k)] = static_cast<float>(source[k]) * AudioClip::SAMPLE_SCALE;
    i += static_cast<int>(count);
    musicPosition_ += count;
    if (musicPosition_ < samples.size()) continue;
    // Rewound even when the tune does not loop, so a later ResumeMusic() plays it again from the
    // start.
    musicPosition_ = 0;
    if (!music_->loops) {
      musicPlaying_ = false;
      return;
    }
  }
}

}  // namespace inkleap
