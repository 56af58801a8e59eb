/*
 * Picks the output once: a headless run does not try SDL, and a failed open falls back to the null
 * device, so the caller gets a device either way.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/SdlAudioDevice.h"
#include "platform/core/Log.h"

namespace inkleap {

std::unique_ptr<AudioDevice> OpenAudioOutput(AudioMixer& mixer, bool headless) {
  if (headless) return std::make_unique<NullAudioDevice>();
  auto opened = SdlAudioDevice::Open(mixer);
  if (!opened) {
    DebugLog(opened.ErrorMessage() + "; playing silent");
    return std::make_unique<NullAudioDevice>();
  }
  return std::move(opened).Value();
}

}  // namespace inkleap
