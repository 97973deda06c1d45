/*
 * Turns a requested scale and window size into a drawable pixel size.
 */
#include "platform/render/RenderScale.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

float ClampResolutionScale(float scale) {
  if (std::isnan(scale)) return kMaxResolutionScale;
  return std::clamp(scale, kMinResolutionScale, kMaxResolutionScale);
}

glm::ivec2 ScaledRenderSize(glm::ivec2 window, float scale) {
  const float s = ClampResolutionScale(scale);
  const auto side = [s](int pixels) {
    // Rounds to nearest: 1279 pixels at 0.5 give 639.5, so 640.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * s)));
  };
  return {side(window.x), side(window.y)};
}

}  // namespace platform
