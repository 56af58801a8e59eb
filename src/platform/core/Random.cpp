/*
 * Expands a seed into two state words, steps them in NextBits, and maps the bits to floats and
 * integers. Every draw advances the same state, so adding or reordering calls changes all later
 * results.
 */
#include "platform/core/Random.h"

namespace inkleap {

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
  // SplitMix advances `seed` by reference, so the two words differ and cannot both be zero, a
  // state NextBits would never leave.
  state_[0] = SplitMix(seed);
  state_[1] = SplitMix(seed);
}

// xoroshiro128+: small state, fast, good enough for gameplay choices.
uint64_t Random::NextBits() {
  const uint64_t s0 = state_[0];
  uint64_t s1 = state_[1];
  const uint64_t result = s0 + s1;
  s1 ^= s0;
  state_[0] = Rotl(s0, 24) ^ s1 ^ (s1 << 16);
  state_[1] = Rotl(s1, 37);
  return result;
}

float Random::Value() { return static_cast<float>(NextBits() >> 40) / static_cast<float>(1ULL << 24); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened to 64 bits because the span of two ints can overflow int.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(NextBits() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  // Dividing by 2^24 - 1, not 2^24 as Value does, lets t reach exactly 1.
  const float t = static_cast<float>(NextBits() >> 40) / static_cast<float>((1ULL << 24) - 1);
  return minInclusive + (maxInclusive - minInclusive) * t;
}

}  // namespace inkleap
