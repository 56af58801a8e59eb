#pragma once
// A player of clips on a scene object, in front of the engine's one mixer. The mixer has two
// outputs, so a source speaks for one of them: `Effects` (one-shots that overlap on the mixer's
// voices) or `Music` (the single music source: its clip, play, pause, volume).
//
// The source reaches the mixer through the scene's services at every call. In a scene without
// a mixer (tests of other parts, tools) it keeps its clip and volume itself and never plays.

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace inkleap {

class AudioMixer;

// A mixer output on a scene object; see the top of this file.
class AudioSource : public Component {
 public:
  // Which output of the mixer the source drives.
  enum class Output { Effects, Music };

  explicit AudioSource(Output output) : output_(output) {}

  Output GetOutput() const { return output_; }

  // Plays `clip` once from its start over whatever sounds, at `volumeScale` × Volume() (0..1).
  void PlayOneShot(ClipPtr clip, float volumeScale = 1.0f);

  // The clip Play starts (the music source: the mixer's music clip). Null when none.
  ClipPtr Clip() const;
  // Replaces the clip; music stops, rewound, until Play or UnPause.
  void SetClip(ClipPtr clip);
  // Music: plays the clip from its start. Effects: plays the clip once, like PlayOneShot.
  void Play();
  // Music: holds it where it is. Effects cannot be held: nothing.
  void Pause();
  // Music: plays on from where it was paused or stopped. Effects: nothing.
  void UnPause();
  // Music: stops and rewinds. Effects: silences every effect voice.
  void Stop();
  // Music: it sounds. Effects: at least one effect still sounds.
  bool IsPlaying() const;

  // Volume in [0, 1] (the music source: the mixer's music volume).
  float Volume() const;
  // Sets the volume, clamped to [0, 1]; the mixer glides to it so steps never click.
  void SetVolume(float volume);

 private:
  AudioMixer* Mixer() const;

  Output output_;
  // Without a mixer (and always for effects) the clip and volume live here.
  ClipPtr clip_;
  float volume_ = 1.0f;
};

}  // namespace inkleap
