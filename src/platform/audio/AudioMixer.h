#pragma once
// The mixer: a fixed pool of one-shot effect voices that overlap, one music source, a master volume.
// The game thread calls the controls; an audio device's callback (or a test) pulls samples with
// MixInto. Both sides take one mutex for a short time; mixing never allocates or frees memory.

#include <array>
#include <cstdint>
#include <mutex>

#include "platform/audio/AudioClip.h"

namespace inkleap {

// The one mixer of the game; see the top of this file for its threading rules.
class AudioMixer {
 public:
  // Effects that can sound at once; a new one replaces the oldest when all are busy.
  static constexpr int VOICE_COUNT = 24;
  // Volume changes glide over this many frames (about 6 ms), so a fade in steps never crackles.
  static constexpr int GAIN_RAMP_FRAMES = 256;

  AudioMixer() = default;
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // Plays `clip` once from its start at `volume` (0..1), over whatever already sounds. Null plays nothing.
  void PlayEffect(ClipPtr clip, float volume = 1.0f);
  // Silences every effect at once.
  void StopEffects();
  // Effects still sounding.
  int ActiveEffectCount() const;

  // Sets the music clip and plays it from its start (null: no music).
  void PlayMusic(ClipPtr clip);
  // Sets the music clip, stopped at its start; ResumeMusic starts it.
  void SetMusicClip(ClipPtr clip);
  // Holds the music where it is.
  void PauseMusic();
  // Plays the music on from where it was paused or stopped; nothing without a clip.
  void ResumeMusic();
  // Stops the music and rewinds it to its start; the clip stays set.
  void StopMusic();
  // True while the music sounds (not paused, stopped or at the end of a one-shot clip).
  bool IsMusicPlaying() const;
  // The current music clip, or null.
  ClipPtr MusicClip() const;
  // Music volume in [0, 1].
  float MusicVolume() const;
  void SetMusicVolume(float volume);
  // Where the music is, in frames from its start.
  size_t MusicPositionFrames() const;

  // Volume of everything, in [0, 1].
  float MasterVolume() const;
  void SetMasterVolume(float volume);

  // Writes the next `frames` frames of the mix to `out` (overwriting it), `channels` equal samples per frame,
  // each in [-1, 1]. Safe to call from the audio thread.
  void MixInto(float* out, int frames, int channels = 1);

 private:
  struct Voice {
    // Kept after the voice ends, so the audio thread never frees a clip; the game thread replaces it.
    ClipPtr clip;
    size_t position = 0;
    float volume = 0.0f;
    uint64_t startOrder = 0;
    bool active = false;
  };

  void MixChunk(float* effects, float* music, int frames);

  mutable std::mutex mutex_;
  std::array<Voice, VOICE_COUNT> voices_{};
  uint64_t nextStartOrder_ = 1;

  ClipPtr music_;
  size_t musicPosition_ = 0;
  bool musicPlaying_ = false;
  float musicVolume_ = 1.0f;
  float masterVolume_ = 1.0f;

  // The gains the last mixed frame used; the next chunk glides from them to the current targets.
  float appliedMusicGain_ = 1.0f;
  float appliedEffectsGain_ = 1.0f;
};

}  // namespace inkleap
