/*
 * Drives the hero's animation state machine through a real Animator in a headless world and checks
 * which events its clips fire, in what order and when, and which state follows. The fixture builds
 * the rig, attaches the controller and records every fired event beside the time it came. Tests
 * set parameters or jump straight to a state with Play, step frames, then compare and empty the
 * record with Take. A test that must react in the middle of a clip, as the game would, hangs a
 * callback on onEvent.
 */
#include "content/anim/HeroAnimator.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/models/HumanoidRig.hpp"
#include "platform/anim/Animator.hpp"
#include "support/TestWorld.hpp"

namespace {
using platform::Animator;
using Events = std::vector<std::string>;

// The hero's rig and state machine in a headless world, with every fired event noted.
class HeroAnimatorTest : public ::testing::Test {
 protected:
  // The Animator sits on the hero while the rig hangs from its child PlayerBody, so the clips have
  // to find their joints below the animator's own object. The listener goes on after the build,
  // once the animator exists.
  void SetUp() override {
    world.Build([&](platform::Scene& scene) {
      platform::GameObject& hero = scene.CreateObject("Hero");
      platform::GameObject& body = scene.CreateObject("PlayerBody", &hero);
      content::HumanoidRig rig(scene, body);
      animator = &hero.AddComponent<Animator>();
      animator->controller = content::HeroAnimator::Controller();
    });
    animator->SetEventListener([this](std::string_view event) {
      events.emplace_back(event);
      times.push_back(elapsed);
      // Runs after the event is recorded, so a callback that changes parameters cannot disturb the
      // record. It is empty in tests that set none, hence the check.
      if (onEvent) onEvent(event);
    });
  }

  int State(const char* name) const { return animator->StateId(name); }
  int Param(const char* name) const { return animator->ParameterId(name); }
  void Set(const char* name, bool value) { animator->SetBool(Param(name), value); }
  // The test's clock moves before the world steps, so an event carries the time at the end of the
  // frame that fired it.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      elapsed += platform::Clock::kFixedStep;
      world.StepFrames(1);
    }
  }
  // Steps until the current state is no longer `state` (at most `seconds`); returns the seconds.
  float PlayOut(int state, float seconds = 3) {
    // The time limit matters for states that do not end by themselves: the trees and GameOver run
    // the full three seconds, which also shows that they fire nothing more in that time.
    const float start = elapsed;
    while (animator->IsInState(state) && elapsed - start < seconds) Frames(1);
    return elapsed - start;
  }
  // Empties both lists together, since times[i] belongs to events[i]; the clock runs on.
  Events Take() {
    times.clear();
    return std::exchange(events, {});
  }

  testworld::TestWorld world;
  // Points at the component on the hero, which the scene holds; set in SetUp.
  Animator* animator = nullptr;
  Events events;
  std::vector<float> times;
  // Seconds stepped through Frames since the test began; frames stepped on the world directly
  // would not be counted.
  float elapsed = 0;
  std::function<void(std::string_view)> onEvent;
};

TEST_F(HeroAnimatorTest, TheRigHasEveryJointTheClipsMove) {
  Frames(2);
  EXPECT_FALSE(world.log().Contains("no joint")) << world.log().Recent().back();
}

// The put-away bools start at 1, so no weapon is drawn, and sword_cnt starts at -1, because 0
// already asks for the first swing.
TEST_F(HeroAnimatorTest, DeclaresTheParametersWithTheirStartingValues) {
  struct Case {
    const char* name;
    platform::ParameterType type;
    float value;
  };
  const auto& parameters = animator->controller->parameters();
  for (const Case& c :
       {Case{"speed", platform::ParameterType::kFloat, 0},
        Case{"SwordSheathe", platform::ParameterType::kBool, 1},
        Case{"HammerSheathe", platform::ParameterType::kBool, 1},
        Case{"AxeSheathe", platform::ParameterType::kBool, 1},
        Case{"BowSheathe", platform::ParameterType::kBool, 1},
        Case{"atack1", platform::ParameterType::kBool, 0},
        Case{"sword_cnt", platform::ParameterType::kInt, -1},
        Case{"Hammer", platform::ParameterType::kBool, 0}, Case{"Axe", platform::ParameterType::kBool, 0},
        Case{"Bow", platform::ParameterType::kBool, 0}}) {
    const int id = animator->controller->FindParameter(c.name);
    // Stops here on an unknown name, as a negative id cast to size_t would index far outside the
    // list.
    ASSERT_GE(id, 0) << c.name;
    EXPECT_EQ(parameters[static_cast<size_t>(id)].type, c.type) << c.name;
    EXPECT_EQ(parameters[static_cast<size_t>(id)].defaultValue, c.value) << c.name;
  }
  EXPECT_EQ(animator->currentStateName(), "NonTree") << "the hero starts running free";
}

struct ClipCase {
  const char* state;
  Events events;
};

class HeroClipEvents : public HeroAnimatorTest, public ::testing::WithParamInterface<ClipCase> {};

// Comparing whole lists fails on a missing, repeated or misplaced event alike. The state is
// entered by Play, so no parameter has to lead there.
TEST_P(HeroClipEvents, FireOnceEachInTheRequiredOrder) {
  const ClipCase& c = GetParam();
  animator->Play(State(c.state));
  PlayOut(State(c.state));
  EXPECT_EQ(Take(), c.events) << c.state;
}

const Events kSwing{"ANM_AttackStart", "ANM_AttackEnd", "ANM_AttackMotionEnd"};

// The state name becomes the test's name, so each state may appear once and must consist of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryClip, HeroClipEvents,
    ::testing::Values(ClipCase{"NonTree", {}}, ClipCase{"SwordTree", {}}, ClipCase{"HammerTree", {}},
                      ClipCase{"AxeTree", {}}, ClipCase{"BowTree", {}},
                      ClipCase{"SwordDraw", {"ANM_UnSheathe", "ANM_ActionEnd"}},
                      ClipCase{"SwordPutAway", {"ANM_Sheathe", "ANM_ActionEnd"}},
                      ClipCase{"HammerDraw", {"ANM_HanmmerUnSheathe", "ANM_ActionEnd"}},
                      ClipCase{"HammerPutAway", {"ANM_HanmmerSheathe", "ANM_ActionEnd"}},
                      ClipCase{"AxeDraw", {"ANM_AxeUnSheathe", "ANM_ActionEnd"}},
                      ClipCase{"AxePutAway", {"ANM_AxeSheathe", "ANM_ActionEnd"}},
                      ClipCase{"BowDraw", {"ANM_BowUnSheathe", "ANM_ActionEnd"}},
                      ClipCase{"BowPutAway", {"ANM_BowSheathe", "ANM_ActionEnd"}},
                      ClipCase{"Attack1", kSwing}, ClipCase{"Attack2", kSwing}, ClipCase{"Attack3", kSwing},
                      ClipCase{"Attack4", kSwing}, ClipCase{"Step", {"ANM_StepStart", "ANM_SwordStepEND"}},
                      ClipCase{"Roll", {"ANM_RollStart", "ANM_RollEnd"}},
                      ClipCase{"HammerAction", {"ANM_HammerStart", "ANM_HammerActionEnd", "ANM_ActionEnd"}},
                      ClipCase{"AxeAction", {"ANM_AxeStart", "ANM_AxeActionEnd", "ANM_ActionEnd"}},
                      ClipCase{"BowAction", {"ANM_BowActionEnd", "ANM_ActionEnd"}},
                      ClipCase{"Hit", {"ANM_HitStart", "ANM_HitEnd"}},
                      ClipCase{"GameOver", {"ANM_GameOver"}}),
    [](const auto& param) { return std::string(param.param.state); });

TEST_F(HeroAnimatorTest, ASwingTakesUnderHalfASecondAndFreesTheInputEarly) {
  // With the sword marked as drawn, a finished swing has SwordTree to return to; Play skips the
  // draw clip.
  Set("SwordSheathe", false);
  animator->Play(State("SwordTree"));
  Frames(2);
  // Drops whatever was recorded so far, so that times holds just the three events of the swing
  // that follows.
  Take();
  for (const char* swing : {"Attack1", "Attack2", "Attack3", "Attack4"}) {
    animator->Play(State(swing));
    const float length = PlayOut(State(swing));
    EXPECT_LT(length, 0.5f) << swing;
    ASSERT_EQ(times.size(), 3u) << swing;
    EXPECT_LT(times[1] - times[0], 0.25f) << swing << ": the blade is live only through the strike";
    EXPECT_EQ(animator->currentStateName(), "SwordTree") << swing << " returns to the guard";
    Take();
  }
}

TEST_F(HeroAnimatorTest, ARollLastsAboutSixTenthsAndMovesAlmostAllOfIt) {
  animator->Play(State("Roll"));
  const float length = PlayOut(State("Roll"));
  EXPECT_NEAR(length, 0.6f, 0.05f);
  ASSERT_EQ(times.size(), 2u);
  // No frame was stepped before the roll, so the clock began at 0 and this time is also the delay
  // from the roll's start.
  EXPECT_LT(times[0], 0.06f);
  EXPECT_GT(times[1] - times[0], 0.45f);
  EXPECT_EQ(animator->currentStateName(), "NonTree");
}

TEST_F(HeroAnimatorTest, ThePutAwayBoolsDrawAndChangeWeapons) {
  Set("SwordSheathe", false);
  Frames(50);
  EXPECT_EQ(Take(), (Events{"ANM_UnSheathe", "ANM_ActionEnd"}));
  EXPECT_EQ(animator->currentStateName(), "SwordTree");

  Set("SwordSheathe", true);
  Set("HammerSheathe", false);
  // Both bools changed before the same frame, and the change takes two clips in a row, hence twice
  // the frames of a single draw.
  Frames(100);
  EXPECT_EQ(Take(), (Events{"ANM_Sheathe", "ANM_ActionEnd", "ANM_HanmmerUnSheathe", "ANM_ActionEnd"}))
      << "a change between drawn weapons puts one away, then draws the other";
  EXPECT_EQ(animator->currentStateName(), "HammerTree");

  Set("HammerSheathe", true);
  Frames(50);
  EXPECT_EQ(Take(), (Events{"ANM_HanmmerSheathe", "ANM_ActionEnd"}));
  EXPECT_EQ(animator->currentStateName(), "NonTree");
}

// The count runs 0, 1, 2, 0: the first press below sends 0 and leaves next at 1, then three
// AttackEnd events send 1, 2 and 3 % 3 = 0. At the fourth, next is 4 and nothing is sent, so the
// last swing plays out its recovery.
TEST_F(HeroAnimatorTest, TheComboFollowsSwordCntAndEndsWithTheRecovery) {
  Set("SwordSheathe", false);
  animator->Play(State("SwordTree"));
  Frames(2);
  std::vector<std::string> swings;
  int next = 0;
  // Presses again at every ANM_AttackEnd for three more swings, as a player tapping on would.
  onEvent = [&](std::string_view event) {
    if (event == "ANM_AttackStart") swings.push_back(animator->currentStateName());
    if (event == "ANM_AttackEnd" && next < 4) animator->SetInteger(Param("sword_cnt"), (next++) % 3);
    // Both parameters are put back to their starting values here, which lets the machine settle in
    // SwordTree instead of swinging again.
    if (event == "ANM_AttackMotionEnd") {
      Set("atack1", false);
      animator->SetInteger(Param("sword_cnt"), -1);
    }
  };
  Set("atack1", true);
  animator->SetInteger(Param("sword_cnt"), next++);
  Frames(150);
  EXPECT_EQ(swings, (std::vector<std::string>{"Attack1", "Attack2", "Attack3", "Attack1"}))
      << "the index wraps after 2";
  EXPECT_EQ(animator->currentStateName(), "SwordTree");
}

TEST_F(HeroAnimatorTest, AToolIsUsedOnceWhileItsBoolIsCleared) {
  for (const char* tool : {"Hammer", "Axe", "Bow"}) {
    const std::string name = tool;
    Set((name + "Sheathe").c_str(), false);
    animator->Play(State((name + "Tree").c_str()));
    Frames(2);
    // The callback refers to this pass's tool and name, so it is replaced in every pass before the
    // tool's bool is set. Clearing the bool at the action's end keeps the use from starting over.
    onEvent = [&](std::string_view event) {
      if (event == "ANM_" + name + "ActionEnd") Set(tool, false);
    };
    Take();
    Set(tool, true);
    Frames(60);
    EXPECT_EQ(Take().back(), "ANM_ActionEnd") << tool;
    EXPECT_EQ(animator->currentStateName(), name + "Tree") << tool;
    Set((name + "Sheathe").c_str(), true);
    animator->Play(State("NonTree"));
    Frames(2);
  }
}

TEST_F(HeroAnimatorTest, OneShotsReturnToTheTreeOfTheDrawnWeapon) {
  struct Case {
    const char* drawn;
    const char* tree;
  };
  for (const Case c :
       {Case{nullptr, "NonTree"}, Case{"SwordSheathe", "SwordTree"}, Case{"AxeSheathe", "AxeTree"}}) {
    for (const char* shot : {"Roll", "Hit", "Step"}) {
      // The bool changes right before Play, with no frame between, so the draw clip gets no chance
      // to start before the one-shot.
      if (c.drawn) Set(c.drawn, false);
      animator->Play(State(shot));
      PlayOut(State(shot));
      EXPECT_EQ(animator->currentStateName(), c.tree) << shot;
      // Puts the weapon back and returns to NonTree, so the next one-shot starts from the same
      // state as the first.
      if (c.drawn) Set(c.drawn, true);
      animator->Play(State("NonTree"));
      Frames(1);
    }
  }
}

TEST_F(HeroAnimatorTest, TheFallStaysDownUntilATreeIsPlayed) {
  animator->Play(State("GameOver"));
  Frames(200);
  EXPECT_EQ(Take(), (Events{"ANM_GameOver"}));
  EXPECT_EQ(animator->currentStateName(), "GameOver");
  // Marks the bow as drawn first, so that BowTree has no reason to put it away during the frames
  // that follow.
  Set("BowSheathe", false);
  animator->Play(State("BowTree"));
  Frames(10);
  EXPECT_EQ(animator->currentStateName(), "BowTree");
}

}  // namespace
