/*
 * Builds one state machine for each monster kind that MonsterModels builds and hands out shared,
 * read-only pointers to them. The first request builds the whole set, and later requests only
 * index into it.
 */
#include "content/anim/MonsterAnimator.hpp"

#include <array>
#include <cassert>

#include "content/anim/MonsterClips.hpp"
#include "content/models/MonsterModels.hpp"

namespace content {
namespace {

using platform::AnimatorController;
using platform::IsFalse;
using platform::IsTrue;
using platform::ParameterType;

constexpr float kFade = 0.12f;  // seconds

std::shared_ptr<const AnimatorController> Build(int kind) {
  const MonsterClips clips(kind);
  auto c = std::make_shared<AnimatorController>();
  const int move = c->AddParameter("move", ParameterType::kBool);
  const int attack = c->AddParameter("attack", ParameterType::kBool);
  // The index is not kept because no transition tests this parameter: the Hit state has ways out
  // but no way in here, so it must be started from outside.
  c->AddParameter("hit", ParameterType::kBool);
  const int die = c->AddParameter("Die", ParameterType::kTrigger);

  const int idle = c->AddState("Idle", clips.idle);
  const int walk = c->AddState("Move", clips.move);
  const int strike = c->AddState("Attack", clips.attack);
  const int hit = c->AddState("Hit", clips.hit);
  const int dead = c->AddState("Die", clips.die);

  c->AddTransition({.to = dead, .conditions = {IsTrue(die)}, .duration = kFade});
  c->AddTransition({.from = idle, .to = strike, .conditions = {IsTrue(attack)}, .duration = kFade});
  c->AddTransition({.from = walk, .to = strike, .conditions = {IsTrue(attack)}, .duration = kFade});
  c->AddTransition({.from = idle, .to = walk, .conditions = {IsTrue(move)}, .duration = kFade});
  c->AddTransition({.from = walk, .to = idle, .conditions = {IsFalse(move)}, .duration = kFade});
  // Both one-shots leave at their exit time. The transition to Idle has no condition, so it is the
  // fallback and is added after the one that tests `move`.
  for (const int oneShot : {strike, hit}) {
    c->AddTransition(
        {.from = oneShot, .to = walk, .conditions = {IsTrue(move)}, .hasExitTime = true, .duration = kFade});
    c->AddTransition({.from = oneShot, .to = idle, .hasExitTime = true, .duration = kFade});
  }
  return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> MonsterAnimator::Controller(int kind) {
  assert(MonsterModels::Builds(kind) && "MonsterAnimator: the kinds are those MonsterModels builds");
  // A function-local static is initialised once, even with concurrent first calls. Kinds that
  // MonsterModels does not build keep a null entry, so that the kind can serve directly as the
  // index.
  static const auto controllers = [] {
    std::array<std::shared_ptr<const AnimatorController>, MonsterModels::kEnd> all;
    for (int k = 0; k < MonsterModels::kEnd; ++k)
      if (MonsterModels::Builds(k)) all[static_cast<size_t>(k)] = Build(k);
    return all;
  }();
  return controllers[static_cast<size_t>(kind)];
}

}  // namespace content
