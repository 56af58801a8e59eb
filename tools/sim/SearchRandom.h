#pragma once
// The searches' random numbers: a 64-bit Mersenne Twister with its own uniform and normal draws,
// so that a seed gives the same strokes with any standard library.

#include <cmath>
#include <cstdint>
#include <random>

namespace inkleap::sim {

class SearchRandom {
 public:
  explicit SearchRandom(uint64_t seed) : engine_(seed) {}

  // Uniform in [0, 1).
  double Uniform() { return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0); }
  // Uniform in [low, high).
  double Between(double low, double high) { return low + (high - low) * Uniform(); }
  // Uniform whole number in [0, count).
  size_t Index(size_t count) { return static_cast<size_t>(Uniform() * static_cast<double>(count)) % count; }
  // Standard normal (Box-Muller; the second value is dropped to keep the stream simple).
  double Normal() {
    const double u = 1.0 - Uniform();
    const double v = Uniform();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
  }
  // A seed for a separate stream, drawn from this one.
  uint64_t Fork() { return engine_(); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace inkleap::sim
