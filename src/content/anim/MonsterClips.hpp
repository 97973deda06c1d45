#pragma once
#include <memory>

#include "platform/anim/AnimationClip.hpp"

namespace content {

// The clips of one common monster kind (MONSTER_TYPE 0..6, 8..14, 16, 18..29) on its MonsterModels rig, with
// the events the monster controller answers:
// - attack (about 1 s, once): ANM_AttackIdleStart when it stops re-aiming, then the blow —
//   ANM_AttackStart, or ANM_MoveAttackStart for the kinds that lunge (slimes, assassin, Pit Wolf),
//   or for the double strikers (Crimson Eye, Oak Head, Skull Knight, Grimm Lizard) a first blow between
//   ANM_AttackStartReturns and ANM_AttackEndReturns and a second with ANM_AttackStart — and ANM_AttackEnd
//   before the recovery; the casters (Evil Mage, Boost Mage, Black Magician) cast instead between
//   ANM_MagicAttackStart and ANM_MagicAttackEnd;
// - hit (0.45 s): ANM_HitMotion at once, ANM_HitMotionEnd at its end;
// - die (1.1 s): ANM_DieEnd at its end, holding the fallen pose;
// - idle and move loop without events.
class MonsterClips {
 public:
  using ClipPtr = std::shared_ptr<const platform::AnimationClip>;
  enum class Blow { kSingle, kLunge, kDouble, kMagic };

  explicit MonsterClips(int kind);

  ClipPtr idle;
  ClipPtr move;
  ClipPtr attack;
  ClipPtr hit;
  ClipPtr die;
  Blow blow = Blow::kSingle;
};

}  // namespace content
