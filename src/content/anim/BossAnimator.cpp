/*
 * Builds the state machine that plays a boss's clips and hands the same finished one to each
 * caller. Controller returns one of four static controllers, and Build makes each from that boss's
 * BossClips. The type changes only the clips: states, parameters and transitions are alike for the
 * four bosses, so game code can drive them the same way.
 */
#include "content/anim/BossAnimator.hpp"

#include <cassert>

#include "content/anim/BossClips.hpp"
#include "content/models/BossModels.hpp"

namespace content {
namespace {

using platform::AnimatorController;
using platform::IsFalse;
using platform::IsTrue;
using platform::ParameterType;

constexpr float kFade = 0.15f;  // seconds: a heavy body eases between its states

std::shared_ptr<const AnimatorController> Build(int monsterType) {
  const BossClips clips(monsterType);
  auto c = std::make_shared<AnimatorController>();
  const int move = c->AddParameter("move", ParameterType::kBool);
  const int attack = c->AddParameter("attack", ParameterType::kBool);

  const int idle = c->AddState("Idle", clips.idle);
  const int walk = c->AddState("Move", clips.move);
  const int strike = c->AddState("Attack", clips.attack);
  const int special = c->AddState("SPAttack", clips.spAttack);
  // No transition leads into or out of Die, so its index is not kept.
  c->AddState("Die", clips.die);
  const int voice = c->AddState("Voice", clips.voice);

  c->AddTransition({.from = idle, .to = strike, .conditions = {IsTrue(attack)}, .duration = kFade});
  c->AddTransition({.from = walk, .to = strike, .conditions = {IsTrue(attack)}, .duration = kFade});
  c->AddTransition({.from = idle, .to = walk, .conditions = {IsTrue(move)}, .duration = kFade});
  c->AddTransition({.from = walk, .to = idle, .conditions = {IsFalse(move)}, .duration = kFade});
  // At the end of a one-shot with "move" true both transitions qualify; the conditional one to
  // Move is added first and the unconditional one to Idle is the fallback.
  for (const int oneShot : {strike, special, voice}) {
    c->AddTransition(
        {.from = oneShot, .to = walk, .conditions = {IsTrue(move)}, .hasExitTime = true, .duration = kFade});
    c->AddTransition({.from = oneShot, .to = idle, .hasExitTime = true, .duration = kFade});
  }
  return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> BossAnimator::Controller(int monsterType) {
  assert(BossModels::Has(monsterType) && "BossAnimator: no boss of this MONSTER_TYPE yet");
  // Built once each: every fight with a boss shares its clips and state machine.
  static const auto wereWolf = Build(BossModels::kWereWolf);
  // The first call builds all four, whichever boss it asks for.
  static const auto lizardman = Build(BossModels::kLizardman);
  static const auto hellKnight = Build(BossModels::kHellKnight);
  static const auto nightKing = Build(BossModels::kNightKing);
  switch (monsterType) {
    case BossModels::kLizardman:
      return lizardman;
    case BossModels::kHellKnight:
      return hellKnight;
    case BossModels::kNightKing:
      return nightKing;
    // The werewolf has no case of its own; with asserts compiled out, an unknown type ends here
    // too.
    default:
      return wereWolf;
  }
}

}  // namespace content
