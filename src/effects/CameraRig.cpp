#include "effects/CameraRig.hpp"

#include "platform/core/Scene.hpp"
#include "platform/core/World.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SmoothDamp.hpp"

namespace effects {

void CameraRig::Awake() {
  if (!target)
    if (platform::GameObject* player = scene().FindWithTag("Player")) target = &player->transform();
  if (!mainCamera)
    if (platform::GameObject* camera = scene().FindWithTag("MainCamera"))
      mainCamera = camera->GetComponent<platform::Camera>();
}

void CameraRig::LateUpdate() {
  if (!target) return;
  platform::Transform& self = transform();
  self.SetPosition(platform::SmoothDamp(self.position(), target->position(), currentVelocity, smoothTime,
                                        time().DeltaTime()));
}

}  // namespace effects
