/*
 * Stores sound as 16-bit samples, either converted at construction or produced by a recipe on
 * first need. made_ is the gate between threads: Make() fills samples_ and then sets it with
 * release order, so a reader that sees it true with acquire order also sees the complete samples.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace inkleap {

namespace {

std::vector<int16_t> Quantized(const std::vector<float>& samples) {
  std::vector<int16_t> out(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // NaN is the one value unequal to itself and would pass through clamp, so it becomes silence.
    // 1.5 is stored as 32767, 0.5 as 16384.
    const float s = samples[i] == samples[i] ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
    out[i] = static_cast<int16_t>(std::lround(s * 32767.0f));
  }
  return out;
}

}  // namespace

AudioClip::AudioClip(std::string clipName, const std::vector<float>& made, bool loop)
    : name(std::move(clipName)), loops(loop), samples_(Quantized(made)) {}

AudioClip::AudioClip(std::string clipName, Recipe recipe, bool loop, std::weak_ptr<ClipMaker> maker)
    : name(std::move(clipName)), loops(loop), recipe_(std::move(recipe)), maker_(std::move(maker)), made_(false) {}

// If the maker is already gone nothing is queued, and the first Samples() call does the work.
void AudioClip::MakeSoon(const ClipPtr& clip) {
  if (!clip || clip->made_.load(std::memory_order_acquire)) return;
  if (const std::shared_ptr<ClipMaker> maker = clip->maker_.lock()) maker->MakeSoon(clip);
}

void AudioClip::Make() const {
  if (made_.load(std::memory_order_acquire)) return;
  // Callers arriving together wait here for one run; if the recipe throws, a later call tries
  // again.
  std::call_once(making_, [this] {
    const ClipPtr made = recipe_();
    const std::span<const int16_t> samples = made->Samples();
    samples_.assign(samples.begin(), samples.end());
    assert(!samples_.empty() && "a clip's recipe makes samples");
    // Frees whatever the recipe captured, as it is not run again.
    recipe_ = nullptr;
    made_.store(true, std::memory_order_release);
  });
}

std::span<const int16_t> AudioClip::Samples() const {
  Make();
  return samples_;
}

const std::vector<int16_t>* AudioClip::SamplesIfMade() const {
  return made_.load(std::memory_order_acquire) ? &samples_ : nullptr;
}

bool AudioClip::Empty() const { return made_.load(std::memory_order_acquire) && samples_.empty(); }

ClipPtr MakeClip(std::string name, std::vector<float> samples, bool loops) {
  return std::make_shared<AudioClip>(std::move(name), samples, loops);
}

ClipPtr MakeLaterClip(std::string name, AudioClip::Recipe recipe, bool loops, std::weak_ptr<ClipMaker> maker) {
  return std::make_shared<AudioClip>(std::move(name), std::move(recipe), loops, std::move(maker));
}

}  // namespace inkleap
