#pragma once
#include "platform/anim/AnimationEventTable.hpp"

namespace platform {

// Implemented by a component that answers animation events. An Animator binds, at its Awake, every
// receiver on its own object; each event then calls the receivers whose table names it.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual const AnimationEventTable& AnimationEvents() const = 0;
};

}  // namespace platform
