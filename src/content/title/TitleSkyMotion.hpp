#pragma once
#include <vector>

#include "platform/core/Component.hpp"

namespace content {

// The title backdrop's slow life: the camera circles the island, the island bobs and the clouds
// drift past, wrapping around.
class TitleSkyMotion : public platform::Component {
 public:
  // Set in the scene.
  platform::Transform* orbitPivot = nullptr;
  platform::Transform* island = nullptr;
  std::vector<platform::Transform*> clouds;
  float orbitDegreesPerSecond = 3.5f;
  float cloudSpeed = 1.2f;       // metres per second along +X for the nearest layer
  float cloudWrap = 90;          // clouds leave at +cloudWrap and come back at -cloudWrap
  float bobHeight = 0.35f;       // metres
  float bobSecondsPerCycle = 7;  // one rise and fall

  void Update() override;

 private:
  float yaw_ = 0;
  float phase_ = 0;
};

}  // namespace content
