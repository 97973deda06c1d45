#pragma once
#include "platform/core/Component.hpp"
#include "platform/physics/Shape.hpp"

namespace platform {

class PhysicsWorld;

// A physics volume placed by its object's world transform. It takes part while the component is
// enabled and its object active; trigger contacts compare the other object's tag. A solid
// (non-trigger) volume blocks character movers; isTrigger may change at run time.
class Collider : public Component {
 public:
  bool isTrigger = false;
  Vec3 center{0};  // local offset of the shape's centre, in the object's local units

  virtual Shape WorldShape() const = 0;
  // Whether contacts treat this volume as a trigger.
  virtual bool IsTriggerVolume() const { return isTrigger; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  PhysicsWorld& physics();

 private:
  friend class PhysicsWorld;
  PhysicsWorld* physics_ = nullptr;
  int proxy_ = -1;  // slot in the physics world while registered
};

}  // namespace platform
