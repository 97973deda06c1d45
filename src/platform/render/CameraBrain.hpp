#pragma once
#include "platform/core/Component.hpp"
#include "platform/render/CameraState.hpp"
#include "platform/render/VirtualCamera.hpp"

namespace platform {

class Camera;

// On the main camera ("DangeonCamera"): each frame after the late updates it picks the live
// virtual camera of highest priority and places its object and its Camera's lens there. A change
// of virtual camera cuts or blends from wherever the view is at that moment.
class CameraBrain : public Component {
 public:
  enum class BlendStyle { kCut, kEaseInOut };
  struct BlendDefinition {
    BlendStyle style = BlendStyle::kEaseInOut;
    float time = 2;  // seconds of game time
  };
  struct Blend {
    BlendStyle style = BlendStyle::kCut;
    float elapsed = 0;   // seconds
    float duration = 0;  // seconds
    // Weight of the incoming camera, eased: 0 at the start, 1 when done.
    float Weight() const;
  };

  // Used for every change of virtual camera; may be changed at any time (the next change uses it).
  BlendDefinition defaultBlend;

  VirtualCamera* ActiveVirtualCamera() const { return live_.Get(); }
  bool IsBlending() const { return blending_; }
  // The blend in progress; meaningful while IsBlending().
  const Blend& ActiveBlend() const { return blend_; }
  // The view applied last.
  const CameraState& State() const { return state_; }

  // Ease-in-out weight of progress t in 0..1 (smooth at both ends).
  static float EaseInOut(float t);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Think();
  VirtualCamera* ChooseLive() const;
  void Apply(const CameraState& state);
  Camera* Lens();

  Ref<VirtualCamera> live_;
  Ref<VirtualCamera> from_;
  Ref<Camera> lens_;
  CameraState fromSnapshot_;
  CameraState state_;
  Blend blend_;
  bool blending_ = false;
  bool hasState_ = false;
  int hook_ = 0;
};

}  // namespace platform
