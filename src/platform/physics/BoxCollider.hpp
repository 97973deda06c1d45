#pragma once
#include "platform/physics/Collider.hpp"

namespace platform {

// An oriented box: the object's rotation and scale apply, so a rotated box makes a ramp.
class BoxCollider final : public Collider {
 public:
  Vec3 size{1};  // full edge lengths in local units

  Shape WorldShape() const override;
};

}  // namespace platform
