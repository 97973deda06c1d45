#pragma once
#include <memory>

#include "platform/anim/AnimationClip.hpp"

namespace content {

// The clips of one boss (a MONSTER_TYPE with a BossModels rig), with the events the boss
// controller answers:
// - attack (about 1.6 s, once): ANM_AttackStart as the claws or blade come down (the blow's volume on and
//   the aim held), ANM_AttackEnd after the blow, ANM_AttackFin at the end of the recovery;
// - spAttack (about 4.6 s, once): the tell first — each boss its own, its weapon arm raised high —
//   ANM_SPAttackRady at the start of the charge (the charge effect grows over 2.5 s), then a crouch,
//   a leap and a slam with ANM_SPAttackStart at the impact, ANM_SPAttackEnd once the shockwave
//   has passed, ANM_SPAttackFin when it stands ready again;
// - die (about 2.6 s, once): ANM_Die near its end, holding the fallen pose;
// - voice (about 2.2 s, once): a roar with the head thrown back, at its loudest from 0.5 s (the
//   boss gate plays the roar's sound then);
// - idle and move loop without events.
class BossClips {
 public:
  using ClipPtr = std::shared_ptr<const platform::AnimationClip>;

  // Seconds from the start of the special attack's clip to ANM_SPAttackRady and ANM_SPAttackStart.
  static constexpr float kChargeAt = 0.6f;
  static constexpr float kSlamAt = 3.7f;

  explicit BossClips(int monsterType);

  ClipPtr idle;
  ClipPtr move;
  ClipPtr attack;
  ClipPtr spAttack;
  ClipPtr die;
  ClipPtr voice;
};

}  // namespace content
