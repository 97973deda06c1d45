#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/SynthLayer.hpp"

namespace platform {

// Renders sounds from parameters into interleaved stereo at AudioClip::kSampleRate. Pure: the same
// parameters give the same samples, bit for bit.
class Synth {
 public:
  struct Sound {
    std::vector<SynthLayer> layers;
    float peak = 0.7f;  // the loudest sample is scaled to this level (0..1)
  };

  static std::vector<float> Render(const Sound& sound);
  // Length of Render's result, known without rendering.
  static int Frames(const Sound& sound);
  // Adds one layer into `stereo` from `startFrame` on, scaled by `gain`; whatever passes the end
  // is cut off.
  static void Mix(const SynthLayer& layer, std::span<float> stereo, int64_t startFrame, float gain);
  // As Mix, but whatever passes the end wraps around to the start, for seamless loops.
  static void MixLooped(const SynthLayer& layer, std::span<float> stereo, int64_t startFrame, float gain);
  // Scales so the loudest sample has magnitude `peak`; silence stays silence.
  static void Normalize(std::span<float> samples, float peak);
};

}  // namespace platform
