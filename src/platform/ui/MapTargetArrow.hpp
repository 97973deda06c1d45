#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Tracked.hpp"

namespace platform {

// The mini map's target arrow as the game sees it: the object it points at, or none. Gates,
// windows and chests set it; the map's drawing reads it every frame and hides the arrow without one.
class MapTargetArrow : public Component {
 public:
  void SetTarget(GameObject* target) { m_Target = target; }
  void ClearTarget() { m_Target.Reset(); }
  // Null without a target, and once the target has been removed.
  GameObject* Target() const { return m_Target.Get(); }

 private:
  Ref<GameObject> m_Target;
};

}  // namespace platform
