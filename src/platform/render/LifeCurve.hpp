#pragma once
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/Math.hpp"

namespace platform {

// A value over normalised time 0..1, linear between keys sorted by time; constant before the first
// key and after the last. With no keys it is T(1) (white, or a factor of one).
template <class T>
struct LifeCurve {
  std::vector<std::pair<float, T>> keys;

  T Evaluate(float t) const {
    if (keys.empty()) return T(1);
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
      const auto& [t1, v1] = keys[i];
      if (t > t1) continue;
      const auto& [t0, v0] = keys[i - 1];
      const float span = t1 - t0;
      return span > 0 ? glm::mix(v0, v1, (t - t0) / span) : v1;
    }
    return keys.back().second;
  }
};

}  // namespace platform
