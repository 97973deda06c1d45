/*
 * A xoshiro128** generator whose 128-bit state is filled from one seed by SplitMix64. Both Range
 * methods and Value build on NextU32, so the same seed and the same order of calls repeat the same
 * numbers.
 */
#include "platform/core/Random.hpp"

namespace platform {
namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}
}  // namespace

void Random::Seed(uint64_t seed) {
  // SplitMix advances seed, so the two words come from different inputs. Its mixing is one-to-one,
  // so they cannot both be 0, a state the generator would never leave.
  uint64_t a = SplitMix(seed), b = SplitMix(seed);
  s_[0] = static_cast<uint32_t>(a);
  s_[1] = static_cast<uint32_t>(a >> 32);
  s_[2] = static_cast<uint32_t>(b);
  s_[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t Random::NextU32() {
  const uint32_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

int Random::Range(int min, int maxExclusive) {
  // An empty range returns without a draw, leaving the sequence where it was.
  if (maxExclusive <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  // Multiply-shift keeps the result unbiased enough for spans far below 2^32.
  const uint64_t pick = (static_cast<uint64_t>(NextU32()) * span) >> 32;
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(pick));
}

float Random::Value() {
  constexpr uint32_t kSteps = (1u << 24) - 1;  // 24 bits fill a float's mantissa exactly
  // The largest draw equals kSteps, so 1 can be returned as well as 0.
  return static_cast<float>(NextU32() >> 8) / static_cast<float>(kSteps);
}

float Random::Range(float min, float maxInclusive) {
  return min + (maxInclusive - min) * Value();
}

}  // namespace platform
