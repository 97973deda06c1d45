#pragma once
#include "platform/core/Math.hpp"

namespace platform {

// Where a camera is and what lens it has: what virtual cameras offer and the brain blends.
struct CameraState {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  float fieldOfView = 60;      // vertical, degrees
  float nearClipPlane = 0.3f;  // metres
  float farClipPlane = 1000;   // metres

  // Position, lens and rotation (spherically) interpolated; t in 0..1.
  static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

inline CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
  return CameraState{glm::mix(a.position, b.position, t), glm::slerp(a.rotation, b.rotation, t),
                     glm::mix(a.fieldOfView, b.fieldOfView, t), glm::mix(a.nearClipPlane, b.nearClipPlane, t),
                     glm::mix(a.farClipPlane, b.farClipPlane, t)};
}

}  // namespace platform
