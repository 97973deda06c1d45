#pragma once

namespace platform {

// A two-pole state-variable filter (trapezoidal integration), stable at any cutoff below Nyquist
// and cheap to sweep: SetCutoff may be called every few samples.
class Filter {
 public:
  enum class Mode { kLowPass, kHighPass, kBandPass };

  explicit Filter(Mode mode) : mode_(mode) {}
  // `hz` is clamped below Nyquist; `resonance` is the Q, 0.707 = no peak.
  void SetCutoff(float hz, float resonance, float sampleRate);
  float Process(float in);

 private:
  Mode mode_;
  float a1_ = 0, a2_ = 0, a3_ = 0, k_ = 1.414f;
  float ic1_ = 0, ic2_ = 0;
};

}  // namespace platform
