/*
 * Checks the filter by its output: sines well below, at and well above the cutoff are measured for
 * gain, and an extreme setting is run to see that the output stays bounded.
 */
#include "platform/audio/Filter.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Mode = platform::Filter::Mode;
constexpr float kRate = 48000;

// Amplitude of a steady sine of `hz` after the filter, once it has settled.
float Gain(Mode mode, float cutoff, float hz) {
  platform::Filter filter(mode);
  filter.SetCutoff(cutoff, 0.707f, kRate);
  float peak = 0;
  for (int i = 0; i < 48000; ++i) {
    const float out =
        filter.Process(std::sin(2 * std::numbers::pi_v<float> * hz * static_cast<float>(i) / kRate));
    // The first half second is left out, so the filter's start-up swing does not count as gain.
    if (i > 24000) peak = std::max(peak, std::fabs(out));
  }
  return peak;
}

TEST(Filter, PassesOneSideOfTheCutoffAndCutsTheOther) {
  struct Case {
    Mode mode;
    float hz;
    float low, high;
  };
  // At ten times the cutoff a one-pole low-pass would still let nearly 0.1 through, so the 0.02
  // limit asks for a steeper slope.
  const Case cases[] = {
      {Mode::kLowPass, 100, 0.98f, 1.01f},  {Mode::kLowPass, 1000, 0.69f, 0.72f},  // -3 dB at the cutoff
      {Mode::kLowPass, 10000, 0.0f, 0.02f}, {Mode::kHighPass, 10000, 0.98f, 1.01f},
      {Mode::kHighPass, 100, 0.0f, 0.02f},
  };
  for (const Case& c : cases) {
    const float gain = Gain(c.mode, 1000, c.hz);
    EXPECT_GE(gain, c.low) << c.hz << " Hz";
    EXPECT_LE(gain, c.high) << c.hz << " Hz";
  }
}

TEST(Filter, StaysStableAtACutoffPastNyquist) {
  platform::Filter filter(Mode::kLowPass);
  filter.SetCutoff(40000, 8.0f, kRate);
  float peak = 0;
  // The input flips sign at each sample, the fastest signal 48 kHz can carry. The limit of 100
  // only rules out runaway growth; it does not pin the gain.
  for (int i = 0; i < 10000; ++i) peak = std::max(peak, std::fabs(filter.Process(i % 2 ? 1.0f : -1.0f)));
  EXPECT_LT(peak, 100.0f);
}

}  // namespace
