#include "platform/audio/SoundDesign_internal.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "platform/audio/Filters.h"

namespace inkleap {

namespace {

constexpr float FADE_IN_SECONDS = 0.002f;
constexpr float FADE_OUT_SECONDS = 0.012f;
constexpr float MAX_PEAK = 0.9f;
// Below this fraction of the peak a tail is inaudible and is cut.
constexpr float TAIL_FLOOR = 0.0005f;
// Filters of a sweep retune every this many samples: smooth to the ear, far cheaper than per sample.
constexpr int SWEEP_UPDATE_SAMPLES = 16;
// Modulation depths are given in radians (the usual FM index); oscillators take phase in cycles.
constexpr float CYCLES_PER_RADIAN = 0.5f / std::numbers::pi_v<float>;
// Slow controls (vibrato) are read every this many samples.
constexpr size_t CONTROL_STEP = 8;

size_t ToSample(float seconds) { return static_cast<size_t>(std::max(0.0f, seconds) * SAMPLE_RATE); }

// Per-sample factor that takes `from` to `to` in `samples` steps (an exponential glide).
float GlideFactor(float from, float to, size_t samples) {
  if (to <= 0.0f || samples == 0) return 1.0f;
  return std::pow(to / from, 1.0f / static_cast<float>(samples));
}

// An Adsr read every ENVELOPE_STEP samples and interpolated between: per-sample smooth, far cheaper.
class EnvelopeReader {
 public:
  EnvelopeReader(const Adsr& envelope, float holdSeconds) : envelope_(envelope), hold_(holdSeconds) {}

  float Next() {
    if (countdown_ == 0) {
      const float next = envelope_.LevelAt(static_cast<float>(sample_ + ENVELOPE_STEP) * SECONDS_PER_SAMPLE, hold_);
      step_ = (next - level_) * (1.0f / ENVELOPE_STEP);
      countdown_ = ENVELOPE_STEP;
    }
    const float value = level_;
    level_ += step_;
    --countdown_;
    ++sample_;
    return value;
  }

 private:
  static constexpr int ENVELOPE_STEP = 8;
  static constexpr float SECONDS_PER_SAMPLE = 1.0f / SAMPLE_RATE;
  const Adsr& envelope_;
  float hold_;
  float level_ = 0.0f;
  float step_ = 0.0f;
  int countdown_ = 0;
  size_t sample_ = 0;
};

// The deepest phase modulation that keeps the strong sidebands (up to index + 1 of them) below
// ALIAS_LIMIT_HZ: deeper modulation of a high note folds back as harsh, unrelated tones.
float SafeFmIndex(float carrierHz, float modulatorHz, float index) {
  constexpr float ALIAS_LIMIT_HZ = 15000.0f;
  if (modulatorHz <= 0.0f) return index;
  return std::clamp((ALIAS_LIMIT_HZ - carrierHz) / modulatorHz - 1.0f, 0.0f, index);
}

// Raised-cosine ramp from 0 to 1 over [0, 1]: no corner at either end, so no click.
float SmoothRamp(float x) { return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * std::clamp(x, 0.0f, 1.0f)); }

}  // namespace

std::vector<float> Silence(float seconds) { return std::vector<float>(ToSample(seconds), 0.0f); }

void AddTone(std::vector<float>& out, const ToneDesc& tone) {
  const size_t begin = ToSample(tone.startSeconds);
  const size_t length = ToSample(tone.envelope.TotalSeconds(tone.holdSeconds));
  const size_t end = std::min(out.size(), begin + length);
  const size_t glideSamples = ToSample(tone.glideSeconds > 0.0f ? tone.glideSeconds : tone.holdSeconds);
  const float glide = GlideFactor(tone.startHz, tone.endHz, glideSamples);
  const bool modulated = tone.fmRatio > 0.0f;
  const float fmFall = modulated ? std::exp(-1.0f / (tone.fmDecaySeconds * SAMPLE_RATE)) : 1.0f;
  Oscillator carrier(tone.wave);
  Oscillator modulator(Wave::Sine);
  Oscillator vibrato(Wave::Sine);
  vibrato.SetFrequency(tone.vibratoHz * CONTROL_STEP);
  OnePoleLowPass lowPass(tone.lowPassHz > 0.0f ? tone.lowPassHz : 20000.0f);
  float hz = tone.startHz;
  const float topHz = std::max(tone.startHz, tone.endHz);
  float fmIndex = SafeFmIndex(topHz, topHz * tone.fmRatio, tone.fmIndex) * CYCLES_PER_RADIAN;
  float wobble = 1.0f;
  EnvelopeReader level(tone.envelope, tone.holdSeconds);
  carrier.SetFrequency(hz);
  modulator.SetFrequency(hz * tone.fmRatio);
  for (size_t i = begin; i < end; ++i) {
    const size_t n = i - begin;
    // The frequency is retuned only while it moves; vibrato is slow and read every few samples.
    bool retune = false;
    if (glide != 1.0f && n < glideSamples) {
      hz *= glide;
      retune = true;
    }
    if (tone.vibratoDepth > 0.0f && n % CONTROL_STEP == 0) {
      wobble = 1.0f + tone.vibratoDepth * vibrato.Next();
      retune = true;
    }
    if (retune) {
      carrier.SetFrequency(hz * wobble);
      modulator.SetFrequency(hz * wobble * tone.fmRatio);
    }
    float value = 0.0f;
    if (modulated) {
      value = carrier.NextModulated(fmIndex * modulator.Next());  // fmIndex is in cycles here
      fmIndex *= fmFall;
    } else {
      value = carrier.Next();
    }
    if (tone.lowPassHz > 0.0f) value = lowPass.Process(value);
    out[i] += value * tone.gain * level.Next();
  }
}

void AddNoise(std::vector<float>& out, const NoiseDesc& noise) {
  const size_t begin = ToSample(noise.startSeconds);
  const size_t length = ToSample(noise.envelope.TotalSeconds(noise.holdSeconds));
  const size_t end = std::min(out.size(), begin + length);
  const float sweep = GlideFactor(noise.startHz, noise.endHz, length / SWEEP_UPDATE_SAMPLES);
  Noise source(noise.seed);
  StateVariableFilter filter(noise.startHz, noise.resonanceQ);
  float hz = noise.startHz;
  EnvelopeReader level(noise.envelope, noise.holdSeconds);
  for (size_t i = begin; i < end; ++i) {
    const size_t n = i - begin;
    if (n % SWEEP_UPDATE_SAMPLES == 0 && sweep != 1.0f) {
      filter.Set(hz, noise.resonanceQ);
      hz *= sweep;
    }
    filter.Process(source.Next());
    float value = filter.BandPass();
    if (noise.band == NoiseBand::Low) value = filter.LowPass();
    if (noise.band == NoiseBand::High) value = filter.HighPass();
    out[i] += value * noise.gain * level.Next();
  }
}

void AddBell(std::vector<float>& out, const BellDesc& bell) {
  const size_t begin = ToSample(bell.startSeconds);
  const size_t end = std::min(out.size(), begin + ToSample(bell.decaySeconds));
  // exp(-6.9) is -60 dB: the ring has died when the time is up. The bright, metallic part (modulation
  // and the inharmonic partial) dies three times sooner; after it only the pure ring is left to render.
  const float fall = std::exp(-6.9f / (bell.decaySeconds * SAMPLE_RATE));
  const float brightFall = std::exp(-6.9f / (0.35f * bell.decaySeconds * SAMPLE_RATE));
  const size_t brightEnd = std::min(end, begin + ToSample(0.35f * bell.decaySeconds));
  const size_t attack = ToSample(0.002f);
  Oscillator carrier(Wave::Sine);
  Oscillator modulator(Wave::Sine);
  Oscillator shimmer(Wave::Sine);
  carrier.SetFrequency(bell.hz);
  modulator.SetFrequency(bell.hz * bell.ratio);
  shimmer.SetFrequency(bell.hz * 2.76f);
  const float index = SafeFmIndex(bell.hz, bell.hz * bell.ratio, bell.index) * CYCLES_PER_RADIAN;
  float level = bell.gain;
  float brightness = 1.0f;
  size_t i = begin;
  for (; i < brightEnd; ++i) {
    const size_t n = i - begin;
    const float onset = n < attack ? static_cast<float>(n) / static_cast<float>(attack) : 1.0f;
    const float body = carrier.NextModulated(index * brightness * modulator.Next());
    const float partial = 0.25f * brightness * shimmer.Next();
    out[i] += (body + partial) * level * onset;
    level *= fall;
    brightness *= brightFall;
  }
  for (; i < end; ++i) {
    out[i] += carrier.Next() * level;
    level *= fall;
  }
}

void ApplyEcho(std::vector<float>& samples, float delaySeconds, float feedback, float wetMix) {
  Echo echo(delaySeconds, feedback, wetMix);
  for (float& sample : samples) sample = echo.Process(sample);
}

void ApplyReverb(std::vector<float>& samples, float decay, float wetMix) {
  Reverb room(decay, 0.45f);
  room.MixInto(samples.data(), samples.size(), wetMix);
}

void NormalizePeak(std::vector<float>& samples, float peak) {
  float largest = 0.0f;
  for (float sample : samples) largest = std::max(largest, std::fabs(sample));
  if (largest <= 0.0f) return;
  const float scale = peak / largest;
  for (float& sample : samples) sample *= scale;
}

ClipPtr FinishEffect(std::string name, std::vector<float> samples, float peak) {
  assert(peak > 0.0f && peak <= MAX_PEAK && "an effect's peak must stay in (0, 0.9]");
  assert(!samples.empty() && "an effect needs samples");
  NormalizePeak(samples, 1.0f);
  size_t last = samples.size();
  while (last > 0 && std::fabs(samples[last - 1]) < TAIL_FLOOR) --last;
  samples.resize(std::max(last, ToSample(FADE_IN_SECONDS + FADE_OUT_SECONDS)));
  const size_t fadeIn = ToSample(FADE_IN_SECONDS);
  const size_t fadeOut = ToSample(FADE_OUT_SECONDS);
  auto edge = [&](size_t i) {
    if (i < fadeIn) return SmoothRamp(static_cast<float>(i) / fadeIn);
    const size_t fromEnd = samples.size() - 1 - i;
    return fromEnd < fadeOut ? SmoothRamp(static_cast<float>(fromEnd) / fadeOut) : 1.0f;
  };
  for (size_t i = 0; i < samples.size(); ++i) samples[i] *= edge(i);
  // The DC is taken out in the shape of the edge window, so the ends stay exactly silent.
  double sum = 0.0;
  double windowSum = 0.0;
  for (size_t i = 0; i < samples.size(); ++i) {
    sum += samples[i];
    windowSum += edge(i);
  }
  const auto offset = static_cast<float>(sum / windowSum);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] -= offset * edge(i);
  NormalizePeak(samples, peak);
  return MakeClip(std::move(name), std::move(samples));
}

}  // namespace inkleap
