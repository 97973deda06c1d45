#pragma once
#include <cstdint>

#include "platform/core/Component.hpp"
#include "platform/render/CameraState.hpp"

namespace platform {

// A camera rig: a placement (its object's transform) and a lens. The camera brain on the main
// camera follows the live virtual camera of highest priority; among equal priorities, the one that
// went live last. Active while its component is enabled and its object active in the hierarchy.
class VirtualCamera : public Component {
 public:
  struct Lens {
    float fieldOfView = 60;      // vertical, degrees
    float nearClipPlane = 0.3f;  // metres
    float farClipPlane = 1000;   // metres
  };

  int priority = 10;
  Lens lens;

  CameraState State() const;
  uint64_t activation() const { return activation_; }

  void OnEnable() override;
  void OnDisable() override;

  int registrySlot = -1;  // owned by the registry

 private:
  uint64_t activation_ = 0;
};

}  // namespace platform
