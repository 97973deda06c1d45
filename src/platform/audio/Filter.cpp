/*
 * SetCutoff changes only the coefficients while Process carries the two state values, so a sweep
 * continues from the current state.
 */
#include "platform/audio/Filter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

void Filter::SetCutoff(float hz, float resonance, float sampleRate) {
  // The tangent below grows without bound towards half the sample rate; at 48 kHz this limit is
  // 23520 Hz.
  const float limited = std::clamp(hz, 10.0f, sampleRate * 0.49f);
  const float g = std::tan(std::numbers::pi_v<float> * limited / sampleRate);
  k_ = 1.0f / std::max(resonance, 0.1f);
  a1_ = 1.0f / (1.0f + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

float Filter::Process(float in) {
  const float v3 = in - ic2_;
  const float v1 = a1_ * ic1_ + a2_ * v3;
  const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0f * v1 - ic1_;
  ic2_ = 2.0f * v2 - ic2_;
  // One step yields all three outputs: v1 is the band-pass, v2 the low-pass, and the high-pass is
  // what is left of the input.
  switch (mode_) {
    case Mode::kLowPass:
      return v2;
    case Mode::kHighPass:
      return in - k_ * v1 - v2;
    case Mode::kBandPass:
      return v1;
  }
  return v2;
}

}  // namespace platform
