#pragma once
#include "platform/core/Math.hpp"

namespace platform {

inline constexpr float kMinResolutionScale = 0.25f;
inline constexpr float kMaxResolutionScale = 1.0f;

// The render-resolution scale kept to 0.25..1 of the window (NaN counts as full size).
float ClampResolutionScale(float scale);
// The off-screen size the 3D view is drawn at for a window of `window` pixels; at least 1 × 1.
glm::ivec2 ScaledRenderSize(glm::ivec2 window, float scale);

}  // namespace platform
