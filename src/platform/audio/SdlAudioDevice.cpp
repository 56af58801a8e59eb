#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <string>


namespace inkleap {

Result<std::unique_ptr<SdlAudioDevice>> SdlAudioDevice::Open(AudioMixer& mixer, const SdlAudioOptions& options) {
  if (!options.driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, options.driver.c_str());
  const int started = SDL_InitSubSystem(SDL_INIT_AUDIO);
  if (!options.driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (started != 0) return Error{std::string("audio: cannot start SDL audio: ") + SDL_GetError()};

  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(mixer));
  SDL_AudioSpec wanted{};
  wanted.freq = SAMPLE_RATE;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = static_cast<Uint8>(options.channels);
  wanted.samples = static_cast<Uint16>(options.bufferFrames);
  wanted.callback = &SdlAudioDevice::Callback;
  wanted.userdata = device.get();
  SDL_AudioSpec obtained{};
  // Rate and format are fixed (SDL converts if the hardware differs); mono or stereo are both fine.
  device->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device->device_ == 0) {
    Error error{std::string("audio: no output device: ") + SDL_GetError()};
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return error;
  }
  device->channels_ = obtained.channels;
  SDL_PauseAudioDevice(device->device_, 0);
  return device;
}

SdlAudioDevice::~SdlAudioDevice() {
  // Closing waits for a callback in progress, so the mixer is never touched after this.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Callback(void* self, uint8_t* stream, int bytes) {
  auto* device = static_cast<SdlAudioDevice*>(self);
  const int frames = bytes / static_cast<int>(sizeof(float) * static_cast<size_t>(device->channels_));
  device->mixer_.MixInto(reinterpret_cast<float*>(stream), frames, device->channels_);
}

}  // namespace inkleap
