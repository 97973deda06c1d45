#include "platform/anim/Keyframes.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {
namespace {

constexpr float kTimeEpsilon = 1e-5f;

// The keys seen as an endless sequence: a looping curve repeats every `length` seconds, a
// holding one repeats its end keys.
class KeyRing {
 public:
  KeyRing(std::span<const Keyframe> keys, bool loop, float length)
      : keys_(keys), loop_(loop), length_(length) {
    // A loop authored with its first pose repeated at the end wraps through the first key.
    if (loop_ && keys_.size() > 1 && keys_.back().time >= length_ - kTimeEpsilon)
      keys_ = keys_.first(keys_.size() - 1);
  }
  int count() const { return static_cast<int>(keys_.size()); }

  Keyframe At(int index) const {
    const int n = count();
    if (!loop_) return keys_[static_cast<size_t>(std::clamp(index, 0, n - 1))];
    const int wraps = index >= 0 ? index / n : -((-index + n - 1) / n);
    Keyframe k = keys_[static_cast<size_t>(index - wraps * n)];
    k.time += static_cast<float>(wraps) * length_;
    return k;
  }

  // Index of the key that starts the segment holding `time`.
  int SegmentAt(float time) const {
    const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float t, const Keyframe& k) { return t < k.time; });
    return static_cast<int>(after - keys_.begin()) - 1;
  }

 private:
  std::span<const Keyframe> keys_;
  bool loop_;
  float length_;
};

// Catmull-Rom tangent at `key` for a segment of `segment` seconds, flattened where the curve turns
// or rests, so that held poses hold and extremes do not overshoot.
Vec3 Tangent(const Keyframe& before, const Keyframe& key, const Keyframe& after, float segment) {
  const float span = after.time - before.time;
  if (span <= kTimeEpsilon) return Vec3(0);
  Vec3 tangent = (after.value - before.value) * (segment / span);
  for (int c = 0; c < 3; ++c)
    if ((key.value[c] - before.value[c]) * (after.value[c] - key.value[c]) <= 0) tangent[c] = 0;
  return tangent;
}

Vec3 Hermite(Vec3 p1, Vec3 m1, Vec3 p2, Vec3 m2, float s) {
  const float s2 = s * s;
  const float s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * p1 + (s3 - 2 * s2 + s) * m1 + (-2 * s3 + 3 * s2) * p2 + (s3 - s2) * m2;
}

}  // namespace

Vec3 SampleKeys(std::span<const Keyframe> keys, float time, bool loop, float length) {
  assert(!keys.empty() && "a curve needs at least one key");
  const KeyRing ring(keys, loop, length);
  if (ring.count() == 1) return keys.front().value;
  if (loop) time -= std::floor(time / length) * length;
  const int i = ring.SegmentAt(time);
  if (!loop && (i < 0 || i >= ring.count() - 1)) return ring.At(i).value;
  const Keyframe k0 = ring.At(i - 1), k1 = ring.At(i), k2 = ring.At(i + 1), k3 = ring.At(i + 2);
  const float segment = k2.time - k1.time;
  if (segment <= kTimeEpsilon) return k2.value;
  const float s = (time - k1.time) / segment;
  return Hermite(k1.value, Tangent(k0, k1, k2, segment), k2.value, Tangent(k1, k2, k3, segment), s);
}

void Blend1DWeights(std::span<const float> thresholds, float value, std::span<float> weights) {
  assert(!thresholds.empty() && thresholds.size() == weights.size());
  std::fill(weights.begin(), weights.end(), 0.0f);
  const size_t n = thresholds.size();
  if (value <= thresholds.front()) {
    weights.front() = 1;
    return;
  }
  if (value >= thresholds.back()) {
    weights.back() = 1;
    return;
  }
  size_t hi = 1;
  while (thresholds[hi] < value && hi + 1 < n) ++hi;
  const float span = thresholds[hi] - thresholds[hi - 1];
  const float t = span > 0 ? (value - thresholds[hi - 1]) / span : 1.0f;
  weights[hi - 1] = 1 - t;
  weights[hi] = t;
}

}  // namespace platform
