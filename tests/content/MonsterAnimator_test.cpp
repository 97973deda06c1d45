/*
 * Checks each monster kind's animation on three levels: the parameters and states of its
 * controller, the events written into its clips, and the built monster running in a test world.
 * The kind's number is the only input, handed alike to the controller, the clips and the template,
 * so a kind joins all three checks by being listed in a suite at the end. The first two checks
 * only read data; the last drives one live animator through its states in sequence, each step
 * starting from what the one before left set.
 */
#include "content/anim/MonsterAnimator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/anim/MonsterClips.hpp"
#include "content/models/MonsterModels.hpp"
#include "content/monsters/MonsterTemplates.hpp"
#include "platform/anim/Animator.hpp"
#include "support/TestWorld.hpp"

namespace {
using content::MonsterClips;
using content::MonsterModels;
using platform::ParameterType;

// The events a monster's controller answers; a clip naming any other would go unheard.
const std::set<std::string> kControllerEvents{
    "ANM_AttackStart",      "ANM_AttackStartReturns", "ANM_AttackIdleStart", "ANM_MoveAttackStart",
    "ANM_MagicAttackStart", "ANM_AttackEndReturns",   "ANM_AttackEnd",       "ANM_MagicAttackEnd",
    "ANM_HitMotion",        "ANM_HitMotionEnd",       "ANM_DieEnd"};

// Keeps the clip's own order and any repeats, which the order checks below depend on.
std::vector<std::string> EventsOf(const MonsterClips::ClipPtr& clip) {
  std::vector<std::string> names;
  for (const auto& e : clip->events()) names.push_back(e.name);
  return names;
}

class EveryKind : public ::testing::TestWithParam<int> {};

// The parameters are compared as one ordered list, so an extra, retyped or moved one fails. The
// states are only looked up by name, so a sixth would pass.
TEST_P(EveryKind, HasExactlyTheControllersParametersAndStates) {
  const auto controller = content::MonsterAnimator::Controller(GetParam());
  std::vector<std::pair<std::string, ParameterType>> parameters;
  for (const auto& p : controller->parameters()) parameters.emplace_back(p.name, p.type);
  const std::vector<std::pair<std::string, ParameterType>> expected{{"move", ParameterType::kBool},
                                                                    {"attack", ParameterType::kBool},
                                                                    {"hit", ParameterType::kBool},
                                                                    {"Die", ParameterType::kTrigger}};
  EXPECT_EQ(parameters, expected);
  for (const char* state : {"Idle", "Move", "Attack", "Hit", "Die"})
    EXPECT_GE(controller->FindState(state), 0) << state;
  EXPECT_EQ(controller->states()[static_cast<size_t>(controller->entryState())].name, "Idle");
}

// Every blow that switches the attack volume on is followed by one that switches it off, and the
// attack always ends: a monster never keeps a live weapon or a stuck attack.
TEST_P(EveryKind, ClipsFireOnlyTheControllersEventsInAWorkingOrder) {
  const MonsterClips clips(GetParam());
  for (const auto& clip : {clips.idle, clips.move, clips.attack, clips.hit, clips.die})
    for (const std::string& e : EventsOf(clip)) EXPECT_TRUE(kControllerEvents.count(e)) << e;
  const std::vector<std::string> attack = EventsOf(clips.attack);
  // Fatal on purpose: back() on an empty vector is undefined.
  ASSERT_FALSE(attack.empty());
  EXPECT_TRUE(attack.back() == "ANM_AttackEnd" || attack.back() == "ANM_MagicAttackEnd") << attack.back();
  // Follows the attack volume through the clip. Start, EndReturns, StartReturns, End gives on,
  // off, on, off and passes; two ends in a row fail at the second. ANM_AttackIdleStart is in
  // neither list and leaves the flag alone.
  bool on = false;
  for (const std::string& e : attack) {
    if (e == "ANM_AttackStart" || e == "ANM_AttackStartReturns" || e == "ANM_MoveAttackStart" ||
        e == "ANM_MagicAttackStart")
      on = true;
    if (e == "ANM_AttackEnd" || e == "ANM_AttackEndReturns" || e == "ANM_MagicAttackEnd") {
      EXPECT_TRUE(on) << e << " without a blow before it";
      on = false;
    }
  }
  EXPECT_EQ(EventsOf(clips.hit), (std::vector<std::string>{"ANM_HitMotion", "ANM_HitMotionEnd"}));
  EXPECT_EQ(EventsOf(clips.die), std::vector<std::string>{"ANM_DieEnd"});
  EXPECT_TRUE(clips.idle->loop() && clips.move->loop());
  EXPECT_FALSE(clips.attack->loop() || clips.hit->loop() || clips.die->loop());
}

// The clips turn only joints the kind's model has, and the state machine walks, attacks, is hit and
// dies on its parameters as the controller drives them.
TEST_P(EveryKind, ModelAndStateMachinePlayTogether) {
  testworld::TestWorld world;
  platform::Animator* animator = nullptr;
  world.Build([&](platform::Scene& s) { animator = content::BuildMonster(s, nullptr, GetParam()).animator; });
  world.StepFrames(2);
  EXPECT_FALSE(world.log().Contains("no joint")) << world.log().Recent().back();
  std::vector<std::string> fired;
  // The view is copied into a string, so the list does not depend on how long the caller's text
  // lives.
  animator->SetEventListener([&](std::string_view e) { fired.emplace_back(e); });
  animator->SetBool(animator->ParameterId("move"), true);
  world.AdvanceSeconds(0.5f);
  EXPECT_EQ(animator->currentStateName(), "Move");
  animator->SetBool(animator->ParameterId("attack"), true);
  world.AdvanceSeconds(0.3f);
  EXPECT_EQ(animator->currentStateName(), "Attack");
  world.AdvanceSeconds(1.4f);
  // Searched for anywhere, not just at the back: "attack" stays set, so other events may follow
  // the first end.
  const auto attackEnd = std::find_if(fired.begin(), fired.end(), [](const std::string& e) {
    return e == "ANM_AttackEnd" || e == "ANM_MagicAttackEnd";
  });
  EXPECT_NE(attackEnd, fired.end());
  // Entered by name, not through the "hit" parameter, while "move" and "attack" are both still
  // true.
  animator->Play(animator->StateId("Hit"));
  world.AdvanceSeconds(0.6f);
  EXPECT_NE(std::find(fired.begin(), fired.end(), "ANM_HitMotionEnd"), fired.end());
  // Death has to win over the two bools still set, hold its state, and fire nothing after
  // ANM_DieEnd.
  animator->SetTrigger(animator->ParameterId("Die"));
  world.AdvanceSeconds(1.5f);
  EXPECT_EQ(animator->currentStateName(), "Die");
  EXPECT_EQ(fired.back(), "ANM_DieEnd");
}

// Range leaves out its end value. Tests are numbered by position within their suite, not by kind:
// CastleKinds/1 is kind 18.
INSTANTIATE_TEST_SUITE_P(ForestKinds, EveryKind, ::testing::Range(0, MonsterModels::kKindCount));
INSTANTIATE_TEST_SUITE_P(DesertKinds, EveryKind,
                         ::testing::Range(MonsterModels::kDesertFirst, MonsterModels::kDesertEnd));
// 17 is skipped: it is the type of the castle's boss, as the throne hall test expects.
INSTANTIATE_TEST_SUITE_P(CastleKinds, EveryKind, ::testing::Values(16, 18, 19, 20, 21, 22, 23, 24, 25));
INSTANTIATE_TEST_SUITE_P(DarkKinds, EveryKind,
                         ::testing::Range(MonsterModels::kDarkFirst, MonsterModels::kDarkEnd));

}  // namespace
