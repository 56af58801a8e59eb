#pragma once
// Where the mixer's sound goes. The SDL device plays it on the default output; the null device is for
// headless runs and machines without sound: nothing pulls samples, while the mixer's state still changes.

#include <memory>

#include "platform/audio/AudioMixer.h"

namespace inkleap {

// An output the mixer plays through; destroying it stops the pulling.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // True when a real output pulls samples from the mixer.
  virtual bool IsAudible() const = 0;
  // Samples per frame the output takes (1 mono, 2 stereo); 0 for the null device.
  virtual int Channels() const = 0;
};

// A device that plays nothing.
class NullAudioDevice final : public AudioDevice {
 public:
  bool IsAudible() const override { return false; }
  int Channels() const override { return 0; }
};

// Opens the default output for `mixer` (which must outlive the device), or, when there is none or
// `headless` is set, a null device (with one log line saying why when opening failed).
std::unique_ptr<AudioDevice> OpenAudioOutput(AudioMixer& mixer, bool headless);
// The same on a worker thread, so that start-up never waits for a sound server or for the probing
// of a missing sound card: the device is silent (not audible) until it opens, while the mixer's
// state changes as usual. Destroying it waits for the opening to finish.
std::unique_ptr<AudioDevice> OpenAudioOutputInBackground(AudioMixer& mixer);

}  // namespace inkleap
