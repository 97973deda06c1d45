/*
 * Lists the camera in the world's RenderRegistry while it is enabled. The activation number is
 * taken before the camera is added, so the list never holds it with an old number.
 */
#include "platform/render/VirtualCamera.hpp"

#include "platform/render/RenderRegistry.hpp"

namespace platform {

CameraState VirtualCamera::State() const {
  return CameraState{transform().position(), transform().rotation(), lens.fieldOfView, lens.nearClipPlane,
                     lens.farClipPlane};
}

void VirtualCamera::OnEnable() {
  RenderRegistry& registry = RenderRegistry::Of(world());
  activation_ = registry.NextActivation();
  registry.virtualCameras.Add(this);
}

void VirtualCamera::OnDisable() {
  RenderRegistry::Of(world()).virtualCameras.Remove(this);
}

}  // namespace platform
