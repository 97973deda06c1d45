#pragma once
#include <vector>

#include "platform/core/Component.hpp"

namespace platform {
class MeshRenderer;
class Transform;
}  // namespace platform

namespace content {

// Leaves out of the frame the forest's static patches that lie wholly beyond the fog's end, seen
// from the main camera: the fog paints them the clear colour anyway, and the paths run far past
// the fog toward the boss ring, so most of the forest is hidden even where it is in view.
class ForestFogCulling : public platform::Component {
 public:
  std::vector<platform::MeshRenderer*> patches;
  float fogEnd = 0;  // metres from the camera

  void Start() override;
  void LateUpdate() override;

 private:
  platform::Transform* camera_ = nullptr;
};

}  // namespace content
