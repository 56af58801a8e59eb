#pragma once
// The game's one source of random choices: seeded, and the same sequence on every platform
// for the same seed (its own generator and mappings, not the standard distributions).

#include <cstdint>

namespace inkleap {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }

  // Restarts the sequence from `seed`.
  void Seed(uint64_t seed);
  // 64 random bits.
  uint64_t NextBits();
  // Uniform in [0, 1).
  float Value();
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);

 private:
  uint64_t state_[2] = {0, 0};
};

}  // namespace inkleap
