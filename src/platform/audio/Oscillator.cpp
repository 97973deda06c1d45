/*
 * Next reads the wave at the current phase, then advances the phase by the fraction of a cycle
 * that one sample covers. Noise ignores the phase and the frequency and steps its own generator.
 */
#include "platform/audio/Oscillator.hpp"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

// Smooths a unit jump at phase 0 over one sample on each side.
float PolyBlep(float phase, float step) {
  // Just after the jump the correction runs from -1 to 0, and just before it from 0 to 1, so a saw
  // passes through 0 instead of leaping from 1 to -1. With a zero or negative step neither branch
  // is taken, which also avoids dividing by zero.
  if (phase < step) {
    const float t = phase / step;
    return t + t - t * t - 1.0f;
  }
  if (phase > 1.0f - step) {
    const float t = (phase - 1.0f) / step;
    return t * t + t + t + 1.0f;
  }
  return 0;
}

float Saw(float phase, float step) {
  return 2.0f * phase - 1.0f - PolyBlep(phase, step);
}

float Square(float phase, float step) {
  const float half = phase < 0.5f ? 1.0f : -1.0f;
  // A square jumps twice a cycle: up at phase 0 and down at 0.5. The second correction is shifted
  // half a cycle and subtracted.
  return half + PolyBlep(phase, step) - PolyBlep(std::fmod(phase + 0.5f, 1.0f), step);
}

float Triangle(float phase) {
  return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
}

}  // namespace

// A zero state would stay zero through every shift and xor, so a zero seed is replaced.
Oscillator::Oscillator(Wave wave, uint32_t seed) : wave_(wave), noiseState_(seed == 0 ? 0x9e3779b9u : seed) {}

float Oscillator::NextNoise() {
  noiseState_ ^= noiseState_ << 13;
  noiseState_ ^= noiseState_ >> 17;
  noiseState_ ^= noiseState_ << 5;
  // The top 24 bits divided by 2^23 give 0 to just under 2, which the subtraction centres on 0.
  return static_cast<float>(noiseState_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

float Oscillator::Next(float hz, float sampleRate) {
  if (wave_ == Wave::kNoise) return NextNoise();
  // Frequency modulation may swing `hz` below zero: the phase then runs backwards.
  const float step = std::fmin(hz / sampleRate, 0.5f);
  float out = 0;
  switch (wave_) {
    case Wave::kSine:
      out = std::sin(2.0f * std::numbers::pi_v<float> * phase_);
      break;
    case Wave::kSquare:
      out = Square(phase_, step);
      break;
    case Wave::kSaw:
      out = Saw(phase_, step);
      break;
    case Wave::kTriangle:
      out = Triangle(phase_);
      break;
    case Wave::kNoise:
      break;
  }
  phase_ += step;
  if (phase_ >= 1.0f) phase_ -= 1.0f;
  if (phase_ < 0.0f) phase_ += 1.0f;
  return out;
}

}  // namespace platform
