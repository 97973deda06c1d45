#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Tracked.hpp"

namespace platform {
class Camera;
class RectTransform;
}  // namespace platform

namespace content {

// The top-down mini map: an orthographic camera over the hero drawn into a corner of the screen,
// a target arrow at its rim that points at the current target, and a zoom stored under "mapDist".
class MiniMap : public platform::Component {
 public:
  // Set in the scene.
  platform::Camera* m_MapCamera = nullptr;
  platform::RectTransform* m_Arrow = nullptr;  // hidden while there is no target
  float m_StartDist = 18;                      // metres of half view height on the first start
  float m_MinDist = 8;
  float m_MaxDist = 40;
  float m_ZoomStep = 4;
  float m_Height = 60;  // metres above the hero

  void Start() override;
  void LateUpdate() override;

  void SetTarget(platform::GameObject* target);
  void ClearTarget() { SetTarget(nullptr); }
  void ZoomIn() { Zoom(-m_ZoomStep); }
  void ZoomOut() { Zoom(m_ZoomStep); }
  float Distance() const;

 private:
  void Zoom(float delta);
  platform::Transform* m_Hero = nullptr;
  platform::Ref<platform::GameObject> m_Target;
};

}  // namespace content
