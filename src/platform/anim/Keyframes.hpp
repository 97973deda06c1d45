#pragma once
#include <span>

#include "platform/core/Math.hpp"

namespace platform {

// One key of a joint curve: a value (Euler degrees or a local position) at a clip time in seconds.
struct Keyframe {
  float time = 0;
  Vec3 value{0};
};

// Smooth interpolation through the keys, which are sorted by time: Catmull-Rom, flattened at keys
// where a value turns or rests, so it never overshoots a key and equal keys hold. Before the first
// and after the last key the curve holds, easing in and out; a looping curve of `length` seconds
// wraps around, so its last key runs smoothly into its first.
Vec3 SampleKeys(std::span<const Keyframe> keys, float time, bool loop, float length);

// Weights of a 1-D blend: thresholds ascend; at most two neighbours get weight, linearly by where
// `value` lies between them; outside the range the nearest end takes it all. Weights sum to 1.
void Blend1DWeights(std::span<const float> thresholds, float value, std::span<float> weights);

}  // namespace platform
