#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace effects {

// Trails its target after every frame's updates with critically damped smoothing; a target that
// jumps further than snapDistance in one frame (a teleport) is met at once, not swept to.
class CameraRig : public platform::Component {
 public:
  // Set in the scene; left empty, the rig trails the object tagged "Player".
  platform::Transform* target = nullptr;
  float smoothTime = 0.2f;  // seconds to close most of the gap
  float snapDistance = 12;  // metres: no walk or dash covers that in a frame

  void Awake() override;
  void LateUpdate() override;

 private:
  platform::Vec3 currentVelocity{0};
  platform::Vec3 lastTarget{0};
  bool tracking = false;
};

}  // namespace effects
