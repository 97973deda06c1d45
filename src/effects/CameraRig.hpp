#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace platform {
class Camera;
}

namespace effects {

// Trails its target after every frame's updates with critically damped smoothing.
class CameraRig : public platform::Component {
 public:
  // Set in the scene. An empty target means the object tagged "Player"; an empty camera the one
  // tagged "MainCamera".
  platform::Transform* target = nullptr;
  platform::Camera* mainCamera = nullptr;
  float smoothTime = 0.2f;  // seconds to close most of the gap

  void Awake() override;
  void LateUpdate() override;

 private:
  platform::Vec3 currentVelocity{0};
};

}  // namespace effects
