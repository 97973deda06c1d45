/*
 * Checks the bosses' animation at two levels, for each type in BossModels::kTypes. The clip tests
 * read names, lengths, loop flags and event times straight from BossClips, without a scene. The
 * state machine tests build a whole boss body in a test world, set parameters or play states as a
 * controller would, and step frames while a listener collects the events in `fired`. They then
 * compare the current state, the events seen and the height of the joints.
 */
#include "content/anim/BossAnimator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/anim/BossClips.hpp"
#include "content/models/BossModels.hpp"
#include "content/monsters/BossBody.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/core/Transform.hpp"
#include "support/TestWorld.hpp"

namespace {

using content::BossClips;
using content::BossModels;
using platform::ParameterType;

// What one clip has to look like, the same for every boss type. Both length bounds are inclusive.
struct ClipCase {
  const char* name;
  // A pointer to member, so the table can name a clip before any BossClips exists; `clips.*c.clip`
  // then picks it from the boss under test.
  BossClips::ClipPtr BossClips::*clip;
  bool loops;
  float minSeconds, maxSeconds;
  std::vector<std::string> events;  // in the order they fire
};

const ClipCase kClips[] = {
    {"Idle", &BossClips::idle, true, 1, 3, {}},
    {"Move", &BossClips::move, true, 0.5f, 1.5f, {}},
    {"Attack", &BossClips::attack, false, 1, 2, {"ANM_AttackStart", "ANM_AttackEnd", "ANM_AttackFin"}},
    {"SPAttack",
     &BossClips::spAttack,
     false,
     4,
     5,
     {"ANM_SPAttackRady", "ANM_SPAttackStart", "ANM_SPAttackEnd", "ANM_SPAttackFin"}},
    {"Die", &BossClips::die, false, 1.5f, 3.5f, {"ANM_Die"}},
    {"Voice", &BossClips::voice, false, 1.8f, 2.6f, {}},
};

std::vector<std::string> EventsOf(const BossClips::ClipPtr& clip) {
  std::vector<std::string> names;
  for (const auto& e : clip->events()) names.push_back(e.name);
  return names;
}

// Time of the first event with that name. GoogleTest's ASSERT macros need a function that returns
// void, so a missing event is recorded with ADD_FAILURE and -1 is returned.
float TimeOf(const BossClips::ClipPtr& clip, const std::string& event) {
  for (const auto& e : clip->events())
    if (e.name == event) return e.time;
  ADD_FAILURE() << "no " << event << " on " << clip->name();
  return -1;
}

// Every boss, by its MONSTER_TYPE.
class BossClipsOf : public ::testing::TestWithParam<int> {};

// Test name suffixes may hold only letters, digits and underscores and have to be unique; type 3
// gives "Type3".
std::string BossName(const ::testing::TestParamInfo<int>& info) {
  return "Type" + std::to_string(info.param);
}

TEST_P(BossClipsOf, EachClipCarriesTheControllersEventsInOrder) {
  const BossClips clips(GetParam());
  for (const ClipCase& c : kClips) {
    const BossClips::ClipPtr& clip = clips.*c.clip;
    EXPECT_EQ(clip->name(), c.name);
    EXPECT_EQ(EventsOf(clip), c.events) << c.name;
    EXPECT_EQ(clip->loop(), c.loops) << c.name;
    EXPECT_GE(clip->length(), c.minSeconds) << c.name;
    EXPECT_LE(clip->length(), c.maxSeconds) << c.name;
    // Playback would not reach an event placed after the end of its clip.
    for (const auto& e : clip->events()) EXPECT_LE(e.time, clip->length()) << c.name << " " << e.name;
  }
}

// The charge grows for 2.5 s from ANM_SPAttackRady: it must be full grown before the slam bursts
// it, and the boss must be standing ready (Fin) by the end of its clip.
TEST_P(BossClipsOf, TheSpecialAttackWarnsLongEnoughAndTheDeathReportsNearItsEnd) {
  const BossClips clips(GetParam());
  const float ready = TimeOf(clips.spAttack, "ANM_SPAttackRady");
  const float slam = TimeOf(clips.spAttack, "ANM_SPAttackStart");
  EXPECT_GE(slam - ready, 2.5f);
  EXPECT_GE(ready, 0.3f) << "the boss rears up before the charge shows";
  EXPECT_GT(TimeOf(clips.spAttack, "ANM_SPAttackEnd"), slam);
  // In a death clip of 2 s, ANM_Die may come no earlier than 1.6 s.
  EXPECT_GE(TimeOf(clips.die, "ANM_Die"), clips.die->length() * 0.8f);
  EXPECT_GT(TimeOf(clips.attack, "ANM_AttackEnd"), TimeOf(clips.attack, "ANM_AttackStart"));
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossClipsOf, ::testing::ValuesIn(BossModels::kTypes), BossName);

class BossStateMachine : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    world.Build([&](platform::Scene& s) {
      const content::BossBodyParts boss = content::BuildBossBody(s, nullptr, GetParam());
      animator = boss.animator;
      root = boss.root;
    });
    world.StepFrames(2);
    // Set after the first two frames, so `fired` holds nothing from the start-up. Each name is
    // copied into a string and does not depend on the storage behind the view.
    animator->SetEventListener([&](std::string_view e) { fired.emplace_back(e); });
  }
  // The list is not cleared during a test, so an event that fired once stays true.
  bool Fired(const char* event) const { return std::find(fired.begin(), fired.end(), event) != fired.end(); }
  // Steps until `event` fires, for at most 10 s.
  void StepUntil(const char* event) {
    // 500 frames of 0.02 s make the 10 s. If the event has fired before, the loop ends without a
    // step.
    for (int frame = 0; frame < 500 && !Fired(event); ++frame) world.StepFrames(1);
    ASSERT_TRUE(Fired(event));
  }
  // A missing joint fails the test and yields the origin, so the caller's comparisons can still
  // run.
  platform::Vec3 JointAt(const char* joint) const {
    const platform::GameObject* found = Descendant(*root, joint);
    if (!found) ADD_FAILURE() << "no joint " << joint;
    return found ? found->transform().position() : platform::Vec3(0);
  }
  // Searches depth first, starting with the object itself, and returns the first match or null.
  static const platform::GameObject* Descendant(const platform::GameObject& o, std::string_view name) {
    if (o.name() == name) return &o;
    for (const platform::GameObject* child : o.children())
      if (const platform::GameObject* found = Descendant(*child, name)) return found;
    return nullptr;
  }

  testworld::TestWorld world;
  platform::Animator* animator = nullptr;
  platform::GameObject* root = nullptr;
  std::vector<std::string> fired;
};

TEST_P(BossStateMachine, HasTheControllersParametersAndStates) {
  const auto controller = content::BossAnimator::Controller(GetParam());
  std::vector<std::pair<std::string, ParameterType>> parameters;
  for (const auto& p : controller->parameters()) parameters.emplace_back(p.name, p.type);
  const std::vector<std::pair<std::string, ParameterType>> expected{{"move", ParameterType::kBool},
                                                                    {"attack", ParameterType::kBool}};
  // Comparing whole vectors also fixes the order and rejects an extra parameter.
  EXPECT_EQ(parameters, expected);
  for (const char* state : {"Idle", "Move", "Attack", "SPAttack", "Die", "Voice"})
    EXPECT_GE(controller->FindState(state), 0) << state;
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_FALSE(world.log().Contains("no joint")) << "the clips turn only the model's joints";
}

// Walks, attacks until the controller clears "attack" on ANM_AttackFin, and returns to walking.
TEST_P(BossStateMachine, AttacksOnItsParameterAndReturnsWhenTheControllerClearsIt) {
  const int move = animator->ParameterId("move");
  const int attack = animator->ParameterId("attack");
  animator->SetBool(move, true);
  world.AdvanceSeconds(0.5f);
  EXPECT_EQ(animator->currentStateName(), "Move");
  animator->SetBool(move, false);
  animator->SetBool(attack, true);
  world.AdvanceSeconds(0.4f);
  EXPECT_EQ(animator->currentStateName(), "Attack");
  StepUntil("ANM_AttackFin");
  animator->SetBool(attack, false);
  animator->SetBool(move, true);
  world.AdvanceSeconds(0.5f);
  EXPECT_EQ(animator->currentStateName(), "Move");
  EXPECT_TRUE(Fired("ANM_AttackStart") && Fired("ANM_AttackEnd"));
}

struct OneShot {
  const char* state;
  bool moving;           // "move" while it plays
  const char* returnTo;  // the state after its end
};

// SPAttack and Voice go back to Idle or Move at their end; Die stays down.
TEST_P(BossStateMachine, PlayedStatesReturnOrHoldAsTheControllerExpects) {
  const OneShot cases[] = {{"SPAttack", false, "Idle"}, {"SPAttack", true, "Move"}, {"Voice", false, "Idle"},
                           {"Voice", true, "Move"},     {"Die", false, "Die"},      {"Die", true, "Die"}};
  for (const OneShot& c : cases) {
    // Set before the state is played, because "move" decides where SPAttack and Voice go at their
    // end.
    animator->SetBool(animator->ParameterId("move"), c.moving);
    animator->Play(animator->StateId(c.state));
    world.AdvanceSeconds(0.2f);
    EXPECT_EQ(animator->currentStateName(), c.state);
    // With the 0.2 s before it this makes 5.7 s, longer than the 5 s allowed for the longest clip,
    // so each one-shot has ended by now.
    world.AdvanceSeconds(5.5f);
    EXPECT_EQ(animator->currentStateName(), c.returnTo) << c.state << (c.moving ? " moving" : "");
  }
  EXPECT_TRUE(Fired("ANM_SPAttackFin") && Fired("ANM_Die"));
}

// The tell: while the charge gathers, the boss holds its claws or blade up above its head, higher
// than anything it does otherwise; at rest it towers over the 1.8 m hero.
TEST_P(BossStateMachine, RearsUpWithClawsRaisedThroughTheCharge) {
  // Taken at rest, before the attack is played, as the height to measure the raised hand against.
  const platform::Vec3 restHead = JointAt(BossModels::kHead);
  EXPECT_GT(restHead.y, 2.2f);
  animator->Play(animator->StateId("SPAttack"));
  StepUntil("ANM_SPAttackRady");
  // Samples 0.4, 0.8, 1.2, 1.6 and 2.0 s after ANM_SPAttackRady, all within the 2.5 s or more that
  // pass before the slam.
  for (int i = 0; i < 5; ++i) {
    world.AdvanceSeconds(0.4f);
    EXPECT_GT(JointAt(BossModels::kHandR).y, JointAt(BossModels::kHead).y) << "at " << i;
    EXPECT_GT(JointAt(BossModels::kHandR).y, restHead.y + 0.3f) << "at " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossStateMachine, ::testing::ValuesIn(BossModels::kTypes), BossName);

}  // namespace
