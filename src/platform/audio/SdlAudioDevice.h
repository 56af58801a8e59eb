#pragma once
// The desktop output: SDL's default audio device in 32-bit float at SAMPLE_RATE, its callback pulling
// from an AudioMixer. The device starts SDL's audio subsystem itself and stops it when closed.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Result.h"

namespace inkleap {

// How to open the SDL output; the defaults suit the game.
struct SdlAudioOptions {
  std::string driver;       // an SDL audio driver name ("pulseaudio", "dummy" …); empty: SDL's choice
  int channels = 2;         // asked for; the device may give mono or stereo instead
  int bufferFrames = 512;   // per callback: about 12 ms at 44.1 kHz
};

// The SDL output; closing it (destruction) waits for a callback in progress to finish.
class SdlAudioDevice final : public AudioDevice {
 public:
  // Opens the output and starts pulling from `mixer`, which must outlive the device.
  static Result<std::unique_ptr<SdlAudioDevice>> Open(AudioMixer& mixer, const SdlAudioOptions& options = {});
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  bool IsAudible() const override { return true; }
  int Channels() const override { return channels_; }

 private:
  SdlAudioDevice(AudioMixer& mixer) : mixer_(mixer) {}
  static void Callback(void* self, uint8_t* stream, int bytes);

  AudioMixer& mixer_;
  uint32_t device_ = 0;
  int channels_ = 0;
};

}  // namespace inkleap
