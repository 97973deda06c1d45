#pragma once
#include <memory>

#include "platform/anim/AnimatorController.hpp"

namespace content {

// The state machine of a common monster kind (MONSTER_TYPE 0..6, 8..14), one per kind on its own
// clips.
//
// Parameters: bools "move" (walking), "attack" (attacking) and "hit" (staggered; the controller
// only clears it), trigger "Die". States: "Idle" (entry), "Move", "Attack", "Hit" (played from its
// start by the controller), "Die" (from any state on the trigger; holds the fallen pose).
// "move" switches between Idle and Move; "attack" starts the attack from either; Attack and Hit
// return at their end to Move or Idle as "move" says.
class MonsterAnimator {
 public:
  static std::shared_ptr<const platform::AnimatorController> Controller(int kind);
};

}  // namespace content
