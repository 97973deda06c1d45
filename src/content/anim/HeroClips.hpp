#pragma once
#include <array>
#include <memory>

#include "platform/anim/AnimationClip.hpp"

namespace content {

// The hero's clip library on the HumanoidRig, with the events the hero's controllers answer.
// Timings in seconds: a sword swing 0.45 (input free again at ANM_AttackEnd, 0.24), the step-in
// 0.3, the roll 0.6 (moving between ANM_RollStart and ANM_RollEnd), draws and put-aways about
// 0.45, tool actions about 0.6, the hit reaction 0.4, the fall 1.3.
class HeroClips {
 public:
  using ClipPtr = std::shared_ptr<const platform::AnimationClip>;
  enum Weapon { kSword, kHammer, kAxe, kBow, kWeaponCount };
  struct WeaponClips {
    ClipPtr idle;     // loop, weapon in hand
    ClipPtr run;      // loop, weapon in hand
    ClipPtr draw;     // the weapon's draw event, then ANM_ActionEnd at the end
    ClipPtr putAway;  // the weapon's put-away event, then ANM_ActionEnd at the end
    ClipPtr action;   // tools only: start event (not the bow), action-end event, ANM_ActionEnd
  };

  HeroClips();

  ClipPtr idle;  // unarmed, loops
  ClipPtr run;   // unarmed, loops
  std::array<WeaponClips, kWeaponCount> weapons;
  std::array<ClipPtr, 4> swings;  // ANM_AttackStart, ANM_AttackEnd, ANM_AttackMotionEnd
  ClipPtr step;                   // ANM_StepStart, ANM_SwordStepEND at its end
  ClipPtr roll;                   // ANM_RollStart, ANM_RollEnd
  ClipPtr hit;                    // ANM_HitStart, ANM_HitEnd
  ClipPtr gameOver;               // ANM_GameOver at its end
};

}  // namespace content
