#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace effects {

// Trails its target after every frame's updates with critically damped smoothing.
class CameraRig : public platform::Component {
 public:
  // Set in the scene; left empty, the rig trails the object tagged "Player".
  platform::Transform* target = nullptr;
  float smoothTime = 0.2f;  // seconds to close most of the gap

  void Awake() override;
  void LateUpdate() override;

 private:
  platform::Vec3 currentVelocity{0};
};

}  // namespace effects
