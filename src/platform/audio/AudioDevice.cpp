/*
 * Picks the output for the mixer and falls back to a silent device when the real one fails to
 * open, so callers get a usable device either way. The background variant is a wrapper that
 * answers as silent until its thread hands over the real device under the mutex.
 */
#include "platform/audio/AudioDevice.h"

#include <mutex>
#include <system_error>
#include <thread>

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

namespace {

class BackgroundAudioDevice final : public AudioDevice {
 public:
  explicit BackgroundAudioDevice(AudioMixer& mixer) {
    try {
      opening_ = std::thread([this, &mixer] {
        // Opened before taking the lock, so IsAudible() and Channels() don't block during a slow
        // opening.
        std::unique_ptr<AudioDevice> device = OpenAudioOutput(mixer, false);
        std::lock_guard lock(mutex_);
        device_ = std::move(device);
      });
    } catch (const std::system_error&) {
      device_ = OpenAudioOutput(mixer, false);  // no thread to spare: open it here
    }
  }
  ~BackgroundAudioDevice() override {
    // Destroying a thread that is still joinable would terminate the program; it is not joinable
    // when the fallback opened the device.
    if (opening_.joinable()) opening_.join();
  }
  bool IsAudible() const override {
    std::lock_guard lock(mutex_);
    return device_ && device_->IsAudible();
  }
  int Channels() const override {
    std::lock_guard lock(mutex_);
    return device_ ? device_->Channels() : 0;
  }

 private:
  mutable std::mutex mutex_;
  std::unique_ptr<AudioDevice> device_;
  std::thread opening_;  // last: joined before the device goes
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioOutputInBackground(AudioMixer& mixer) {
  return std::make_unique<BackgroundAudioDevice>(mixer);
}

}  // namespace inkleap
