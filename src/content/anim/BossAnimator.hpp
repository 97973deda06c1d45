#pragma once
#include <memory>

#include "platform/anim/AnimatorController.hpp"

namespace content {

// The state machine of a boss (a MONSTER_TYPE with BossModels and BossClips), one per boss.
//
// Parameters: bools "move" (walking) and "attack" (a normal attack). States: "Idle" (entry),
// "Move", "Attack", and "SPAttack", "Die" and "Voice", which game code plays by name from their
// start. "move" switches between Idle and Move; "attack" starts the normal attack from either;
// Attack, SPAttack and Voice return at their end to Move or Idle as "move" says; Die holds the
// fallen pose.
class BossAnimator {
 public:
  static std::shared_ptr<const platform::AnimatorController> Controller(int monsterType);
};

}  // namespace content
