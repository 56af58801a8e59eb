#pragma once
// The synthesizer's sources: oscillators, an ADSR envelope and noise. Everything runs per sample at
// SAMPLE_RATE and is cheap enough to build every clip of the game at start-up.

#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace inkleap {

// Shapes an Oscillator can produce; saw and square are band-limited (polyBLEP), so high notes stay clean.
enum class Wave { Sine, Triangle, Saw, Square };

// sin(2π · phaseCycles) from a table with linear interpolation; any phase (wraps).
float SineCycle(float phaseCycles);

// A phase-accumulating oscillator whose frequency may change every sample (sweeps, vibrato, FM).
// The phase is a 32-bit fixed-point fraction of a cycle: it wraps for free and never drifts.
class Oscillator {
 public:
  explicit Oscillator(Wave wave = Wave::Sine, float startPhaseCycles = 0.0f)
      : wave_(wave), phase_(ToPhase(startPhaseCycles)) {}

  // Sets the frequency the following samples play at.
  void SetFrequency(float frequencyHz) { increment_ = ToPhase(frequencyHz * (1.0f / SAMPLE_RATE)); }
  // The next sample, in [-1, 1], at the set frequency.
  float Next() {
    const uint32_t phase = phase_;
    phase_ += increment_;
    return Value(phase);
  }
  // The next sample with the phase pushed by `phaseOffsetCycles` (phase modulation, i.e. FM synthesis).
  float NextModulated(float phaseOffsetCycles) {
    const uint32_t phase = phase_ + ToPhase(phaseOffsetCycles);
    phase_ += increment_;
    return Value(phase);
  }
  // The next sample at `frequencyHz` (for sweeps that change it every sample).
  float Next(float frequencyHz) {
    SetFrequency(frequencyHz);
    return Next();
  }

 private:
  // A fraction of a cycle (any sign or size) as 32-bit phase.
  static uint32_t ToPhase(float cycles) {
    return static_cast<uint32_t>(static_cast<int64_t>(cycles * 4294967296.0f));
  }
  float Value(uint32_t phase) const { return wave_ == Wave::Sine ? TableSine(phase) : Shape(wave_, phase, increment_); }
  static float TableSine(uint32_t phase);
  static float Shape(Wave wave, uint32_t phase, uint32_t increment);

  Wave wave_;
  uint32_t phase_;
  uint32_t increment_ = 0;
};

// Attack-decay-sustain-release envelope; times in seconds, levels in [0, 1].
struct Adsr {
  float attackSeconds = 0.005f;
  float decaySeconds = 0.1f;
  float sustainLevel = 0.7f;
  float releaseSeconds = 0.15f;

  // Level `t` seconds after note-on for a note released `holdSeconds` after note-on.
  float LevelAt(float t, float holdSeconds) const {
    if (t < 0.0f) return 0.0f;
    if (t < holdSeconds) return HeldLevel(t);
    const float intoRelease = t - holdSeconds;
    if (intoRelease >= releaseSeconds) return 0.0f;
    // Released from the level reached, so an early release never jumps.
    const float fall = 1.0f - intoRelease / releaseSeconds;
    return HeldLevel(holdSeconds) * fall * fall;
  }
  // Seconds from note-on until the release has ended.
  float TotalSeconds(float holdSeconds) const { return holdSeconds + releaseSeconds; }

 private:
  float HeldLevel(float t) const {
    if (t < attackSeconds) return t / attackSeconds;
    const float intoDecay = t - attackSeconds;
    if (intoDecay < decaySeconds) return 1.0f - (1.0f - sustainLevel) * (intoDecay / decaySeconds);
    return sustainLevel;
  }
};

// White noise in [-1, 1] from a small deterministic generator: the same seed gives the same clip.
class Noise {
 public:
  explicit Noise(uint32_t seed = 0x9E3779B9u) : state_(seed ? seed : 1u) {}

  // The next white sample.
  float Next() {
    // xorshift32: fast, and plenty random for the ear.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) * (2.0f / 4294967296.0f) - 1.0f;
  }

 private:
  uint32_t state_;
};

// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz).
float MidiToHz(float midiNote);

namespace synth_internal {
inline constexpr int SINE_TABLE_BITS = 12;
// One period of a sine in 2^SINE_TABLE_BITS entries, plus a guard entry so interpolation never wraps.
extern const float* const SINE_TABLE;
}  // namespace synth_internal

inline float Oscillator::TableSine(uint32_t phase) {
  constexpr int FRACTION_BITS = 32 - synth_internal::SINE_TABLE_BITS;
  const float* table = synth_internal::SINE_TABLE;
  const uint32_t index = phase >> FRACTION_BITS;
  const float fraction = static_cast<float>(phase & ((1u << FRACTION_BITS) - 1u)) * (1.0f / (1u << FRACTION_BITS));
  return table[index] + (table[index + 1] - table[index]) * fraction;
}

}  // namespace inkleap
