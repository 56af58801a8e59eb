#include "platform/audio/Filters.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "platform/audio/AudioClip.h"

namespace inkleap {

namespace {

// Angular frequency per sample, kept below Nyquist so the filters stay stable.
float OmegaPerSample(float cutoffHz) {
  const float hz = std::clamp(cutoffHz, 1.0f, 0.45f * SAMPLE_RATE);
  return 2.0f * std::numbers::pi_v<float> * hz / SAMPLE_RATE;
}

}  // namespace

void OnePoleLowPass::SetCutoff(float cutoffHz) {
  const float w = OmegaPerSample(cutoffHz);
  coefficient_ = w / (1.0f + w);
}

void OnePoleHighPass::SetCutoff(float cutoffHz) {
  const float w = OmegaPerSample(cutoffHz);
  coefficient_ = 1.0f / (1.0f + w);
}

void StateVariableFilter::Set(float cutoffHz, float resonanceQ) {
  assert(resonanceQ > 0.0f && "a filter's resonance must be positive");
  g_ = std::tan(0.5f * OmegaPerSample(cutoffHz));
  k_ = 1.0f / resonanceQ;
  a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
  a2_ = g_ * a1_;
  a3_ = g_ * a2_;
}

void StateVariableFilter::Process(float x) {
  const float v3 = x - ic2_;
  const float v1 = a1_ * ic1_ + a2_ * v3;
  const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0f * v1 - ic1_;
  ic2_ = 2.0f * v2 - ic2_;
  low_ = v2;
  band_ = v1;
  high_ = x - k_ * v1 - v2;
}

Echo::Echo(float delaySeconds, float feedback, float wetMix)
    : line_(std::max<size_t>(1, static_cast<size_t>(delaySeconds * SAMPLE_RATE))),
      feedback_(feedback),
      wetMix_(wetMix) {
  assert(feedback >= 0.0f && feedback < 1.0f && "an echo's feedback must be below 1 or it never ends");
}

float Echo::Process(float x) {
  const float delayed = line_[position_];
  line_[position_] = x + tone_.Process(delayed) * feedback_;
  position_ = (position_ + 1) % line_.size();
  return x + delayed * wetMix_;
}

Reverb::Reverb(float decay, float damping)
    : decay_(std::clamp(decay, 0.0f, 0.95f)), damping_(std::clamp(damping, 0.0f, 0.5f)) {
  // Mutually prime lengths (in samples at 44.1 kHz) so the echoes smear instead of ringing.
  static constexpr int COMB_LENGTHS[4] = {1116, 1277, 1422, 1557};
  static constexpr int ALL_PASS_LENGTHS[2] = {556, 341};
  for (int i = 0; i < 4; ++i) combs_[i].line.assign(COMB_LENGTHS[i], 0.0f);
  for (int i = 0; i < 2; ++i) allPasses_[i].line.assign(ALL_PASS_LENGTHS[i], 0.0f);
}

void Reverb::Process(const float* in, float* wet, size_t count) {
  // Every delay line is longer than a block, so each line is run over straight stretches (split only where
  // it wraps) with no feedback inside a stretch: loops the compiler vectorizes.
  constexpr size_t STRETCH = 512;
  float old[STRETCH + 1];
  std::fill_n(wet, count, 0.0f);
  const float keep = 1.0f - damping_;
  for (Comb& comb : combs_) {
    for (size_t i = 0; i < count;) {
      const size_t n = std::min({count - i, comb.line.size() - comb.position, STRETCH});
      float* line = comb.line.data() + comb.position;
      // The damping averages each echo with the one before it (a two-tap low pass, no feedback chain).
      old[0] = comb.previous;
      std::copy_n(line, n, old + 1);
      for (size_t k = 0; k < n; ++k) {
        line[k] = in[i + k] + (keep * old[k + 1] + damping_ * old[k]) * decay_;
        wet[i + k] += old[k + 1];
      }
      comb.previous = old[n];
      comb.position = (comb.position + n) % comb.line.size();
      i += n;
    }
  }
  for (size_t i = 0; i < count; ++i) wet[i] *= 0.25f;
  for (AllPass& pass : allPasses_) {
    for (size_t i = 0; i < count;) {
      const size_t n = std::min({count - i, pass.line.size() - pass.position, STRETCH});
      float* line = pass.line.data() + pass.position;
      std::copy_n(line, n, old);
      for (size_t k = 0; k < n; ++k) {
        line[k] = wet[i + k] + old[k] * 0.5f;
        wet[i + k] = old[k] - wet[i + k] * 0.5f;
      }
      pass.position = (pass.position + n) % pass.line.size();
      i += n;
    }
  }
}

void Reverb::MixInto(float* samples, size_t count, float wetMix) {
  constexpr size_t BLOCK = 1024;
  float wet[BLOCK];
  for (size_t done = 0; done < count; done += BLOCK) {
    const size_t n = std::min(BLOCK, count - done);
    Process(samples + done, wet, n);
    for (size_t i = 0; i < n; ++i) samples[done + i] += wetMix * wet[i];
  }
}

}  // namespace inkleap
