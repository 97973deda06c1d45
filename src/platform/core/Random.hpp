#pragma once
#include <cstdint>

namespace platform {

// The engine's seedable generator (xoshiro128**, portable and identical on every platform).
// Game rules only; account ids and tickets use the operating system's secure source instead.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);

  // Integer in [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive);
  // Float in [min, maxInclusive]: both ends can come up.
  float Range(float min, float maxInclusive);
  // Float in [0, 1], both ends included.
  float Value();
  uint32_t NextU32();

 private:
  uint32_t s_[4] = {};
};

}  // namespace platform
