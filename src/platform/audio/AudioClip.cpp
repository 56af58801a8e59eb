#include "platform/audio/AudioClip.h"

#include <cassert>
#include <utility>

namespace inkleap {

AudioClip::AudioClip(std::string clipName, std::vector<float> made, bool loop)
    : name(std::move(clipName)), loops(loop), samples_(std::move(made)) {}

AudioClip::AudioClip(std::string clipName, Recipe recipe, bool loop)
    : name(std::move(clipName)), loops(loop), recipe_(std::move(recipe)), made_(false) {}

void AudioClip::Make() const {
  if (made_.load(std::memory_order_acquire)) return;
  std::call_once(making_, [this] {
    samples_ = recipe_();
    assert(!samples_.empty() && "a clip's recipe makes samples");
    recipe_ = nullptr;
    made_.store(true, std::memory_order_release);
  });
}

const std::vector<float>& AudioClip::Samples() const {
  Make();
  return samples_;
}

const std::vector<float>* AudioClip::SamplesIfMade() const {
  return made_.load(std::memory_order_acquire) ? &samples_ : nullptr;
}

bool AudioClip::Empty() const { return made_.load(std::memory_order_acquire) && samples_.empty(); }

ClipPtr MakeClip(std::string name, std::vector<float> samples, bool loops) {
  return std::make_shared<AudioClip>(std::move(name), std::move(samples), loops);
}

ClipPtr MakeLaterClip(std::string name, AudioClip::Recipe recipe, bool loops) {
  return std::make_shared<AudioClip>(std::move(name), std::move(recipe), loops);
}

}  // namespace inkleap
