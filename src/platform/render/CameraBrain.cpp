/*
 * Runs once a frame from a world hook: picks a virtual camera, starts or advances a blend towards
 * it, and writes the result to this object's transform and Camera. The state applied last is kept,
 * because a change in the middle of a blend has to start from it.
 */
#include "platform/render/CameraBrain.hpp"

#include <algorithm>

#include "platform/core/World.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderRegistry.hpp"

namespace platform {

float CameraBrain::EaseInOut(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Progress 0.25 gives 0.0625 * 2.5, about 0.16; 0.5 gives exactly 0.5.
  return t * t * (3 - 2 * t);
}

float CameraBrain::Blend::Weight() const {
  if (style == BlendStyle::kCut || duration <= 0) return 1;
  return EaseInOut(elapsed / duration);
}

void CameraBrain::OnEnable() {
  hook_ = world().AddHook(Phase::kAfterLateUpdate, [this] { Think(); });
}

void CameraBrain::OnDisable() {
  world().RemoveHook(hook_);
}

VirtualCamera* CameraBrain::ChooseLive() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : RenderRegistry::Of(world()).virtualCameras.items()) {
    // Equal priorities go to the higher activation; if that ties too, the one met first in the
    // registry stays.
    if (!best || v->priority > best->priority ||
        (v->priority == best->priority && v->activation() > best->activation()))
      best = v;
  }
  return best;
}

void CameraBrain::Think() {
  VirtualCamera* next = ChooseLive();
  // Without a candidate the view stays where it was last put. live_ is kept as well, so the same
  // camera coming back starts no blend.
  if (!next) {
    blending_ = false;
    return;
  }
  if (next != live_.Get()) {
    const bool cut = !hasState_ || defaultBlend.style == BlendStyle::kCut || defaultBlend.time <= 0;
    // A blend cut short has no single camera to leave from, so from_ is emptied and the new one
    // starts at the frozen snapshot. Otherwise the outgoing camera is read afresh each frame and
    // may keep moving.
    from_ = blending_ ? nullptr : live_.Get();
    fromSnapshot_ = state_;
    blend_ = Blend{defaultBlend.style, 0, defaultBlend.time};
    // The first frame of a blend has elapsed 0 and so weight 0; time is added from the next frame
    // on.
    blending_ = !cut;
    live_ = next;
  } else if (blending_) {
    blend_.elapsed += time().DeltaTime();
    blending_ = blend_.elapsed < blend_.duration;
  }
  const CameraState target = next->State();
  if (!blending_) {
    Apply(target);
    return;
  }
  const CameraState from = from_ ? from_->State() : fromSnapshot_;
  Apply(CameraState::Lerp(from, target, blend_.Weight()));
}

// Found once, not searched for on every frame.
Camera* CameraBrain::Lens() {
  if (!lens_) lens_ = GetComponent<Camera>();
  return lens_.Get();
}

void CameraBrain::Apply(const CameraState& state) {
  state_ = state;
  hasState_ = true;
  transform().SetPositionAndRotation(state.position, state.rotation);
  if (Camera* camera = Lens()) {
    camera->fieldOfView = state.fieldOfView;
    camera->nearClipPlane = state.nearClipPlane;
    camera->farClipPlane = state.farClipPlane;
  }
}

}  // namespace platform
