#pragma once
#include "platform/physics/Collider.hpp"

namespace platform {

class SphereCollider final : public Collider {
 public:
  float radius = 0.5f;  // local units, scaled by the largest axis of the object's scale

  Shape WorldShape() const override;
};

}  // namespace platform
