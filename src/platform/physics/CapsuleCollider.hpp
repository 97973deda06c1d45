#pragma once
#include "platform/physics/Collider.hpp"

namespace platform {

// A capsule along the object's local Y axis.
class CapsuleCollider final : public Collider {
 public:
  float radius = 0.5f;  // local units, scaled by the larger of the X and Z scales
  float height = 2.0f;  // local units, end caps included, scaled by the Y scale

  Shape WorldShape() const override;
};

}  // namespace platform
