#pragma once
#include <cstdint>

namespace platform {

enum class Wave { kSine, kSquare, kSaw, kTriangle, kNoise };

// One band-limited oscillator. Square and saw smooth their jumps (poly-BLEP) so high notes do not
// alias into whistles; noise is white and repeats exactly for the same seed.
class Oscillator {
 public:
  Oscillator(Wave wave, uint32_t seed);

  // Next sample in -1..1 at `hz` for a sample rate of `sampleRate`.
  float Next(float hz, float sampleRate);

 private:
  float NextNoise();

  Wave wave_;
  uint32_t noiseState_;
  float phase_ = 0;  // 0..1
};

}  // namespace platform
