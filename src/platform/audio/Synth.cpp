#include "platform/audio/Synth.h"

#include <array>
#include <cmath>
#include <numbers>

namespace inkleap {

namespace {

constexpr int SINE_TABLE_SIZE = 1 << synth_internal::SINE_TABLE_BITS;

// sin(x) for x in [-π, π] by its Taylor series: exact to float precision, and usable at compile time so
// the table is ready before any static initializer could need it.
constexpr double TaylorSine(double x) {
  double term = x;
  double sum = x;
  for (int n = 1; n < 20; ++n) {
    term *= -x * x / ((2 * n) * (2 * n + 1));
    sum += term;
  }
  return sum;
}

constexpr std::array<float, SINE_TABLE_SIZE + 1> SINE_VALUES = [] {
  std::array<float, SINE_TABLE_SIZE + 1> table{};
  for (int i = 0; i <= SINE_TABLE_SIZE; ++i) {
    double x = 2.0 * std::numbers::pi * i / SINE_TABLE_SIZE;
    if (x > std::numbers::pi) x -= 2.0 * std::numbers::pi;
    table[i] = static_cast<float>(TaylorSine(x));
  }
  return table;
}();

// Removes the step discontinuity of a naive saw or square around a phase jump (polyBLEP);
// `phase` and `increment` in cycles.
float PolyBlep(float phase, float increment) {
  if (phase < increment) {
    const float t = phase / increment;
    return t + t - t * t - 1.0f;
  }
  if (phase > 1.0f - increment) {
    const float t = (phase - 1.0f) / increment;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

constexpr float CYCLES_PER_PHASE = 1.0f / 4294967296.0f;

}  // namespace

namespace synth_internal {
constinit const float* const SINE_TABLE = SINE_VALUES.data();
}  // namespace synth_internal

float SineCycle(float phaseCycles) {
  const float position = (phaseCycles - std::floor(phaseCycles)) * SINE_TABLE_SIZE;
  const int index = static_cast<int>(position);
  const float fraction = position - static_cast<float>(index);
  return SINE_VALUES[index] + (SINE_VALUES[index + 1] - SINE_VALUES[index]) * fraction;
}

float Oscillator::Shape(Wave wave, uint32_t phase, uint32_t increment) {
  const float p = static_cast<float>(phase) * CYCLES_PER_PHASE;
  const float step = static_cast<float>(increment) * CYCLES_PER_PHASE;
  switch (wave) {
    case Wave::Triangle:
      return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
    case Wave::Saw:
      return 2.0f * p - 1.0f - PolyBlep(p, step);
    case Wave::Square: {
      const float half = static_cast<float>(phase + 0x80000000u) * CYCLES_PER_PHASE;
      return (p < 0.5f ? 1.0f : -1.0f) + PolyBlep(p, step) - PolyBlep(half, step);
    }
    case Wave::Sine:
      break;
  }
  return TableSine(phase);
}

float MidiToHz(float midiNote) { return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f); }

}  // namespace inkleap
