#include <gtest/gtest.h>

#include "platform/core/Math.hpp"
#include "platform/input/Input.hpp"
#include "player/HeroRig.hpp"
#include "player/MainPlayerController.hpp"

namespace {
using player::MainPlayerController;
using Activity = MainPlayerController::Activity;
constexpr int ATTACK = MainPlayerController::ATTACK;
constexpr int RUN = MainPlayerController::RUN;
constexpr int HAMMER = MainPlayerController::HAMMER;
constexpr int BOW = MainPlayerController::BOW;

// The design's flags as other components and the animation events leave them.
struct Flags {
  int state = RUN;
  bool actionFrame = false, rollExec = false, rollOk = true, hit = false, gameOver = false;
  bool autoAttack = true, attackOn = false;
};

class HeroStates : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Input::Of(tw.world());  // the stick the hero reads, there before he wakes
    rig.Build(tw);
  }
  MainPlayerController& pc() { return *rig.pc; }
  void Set(const Flags& f) {
    pc().m_State = f.state;
    pc().m_ActionFrame = f.actionFrame;
    pc().m_RollExec = f.rollExec;
    pc().m_RollOk = f.rollOk;
    pc().m_Hit = f.hit;
    pc().m_GameOver = f.gameOver;
    pc().m_AutoAttack = f.autoAttack;
    pc().m_AttackOn = f.attackOn;
  }
  testworld::TestWorld tw;
  herotest::HeroRig rig;
};

TEST_F(HeroStates, EachActivityPermitsItsOwnRow) {
  struct Case {
    const char* why;
    Flags flags;
    Activity activity;
    bool stepRuns, rollMoves, walk, quickTurn, act, rollStart;
  };
  const Case cases[] = {
      {"standing", {}, Activity::Free, true, false, true, true, true, true},
      {"roll recovering", {.rollOk = false}, Activity::Free, true, false, true, false, true, true},
      {"drawing a tool",
       {.state = HAMMER, .actionFrame = true},
       Activity::Busy,
       true,
       false,
       false,
       false,
       false,
       true},
      {"putting the sword away",
       {.state = RUN, .actionFrame = true},
       Activity::Busy,
       true,
       false,
       false,
       false,
       false,
       true},
      {"swinging, auto-attack off",
       {.state = ATTACK, .actionFrame = true, .autoAttack = false},
       Activity::Busy,
       true,
       false,
       false,
       false,
       false,
       true},
      {"swinging under auto-attack",
       {.state = ATTACK, .actionFrame = true},
       Activity::Interruptible,
       true,
       false,
       true,
       true,
       false,
       true},
      {"swinging under auto-attack after a roll",
       {.state = ATTACK, .actionFrame = true, .rollOk = false},
       Activity::Interruptible,
       true,
       false,
       true,
       false,
       false,
       true},
      {"rolling",
       {.actionFrame = true, .rollExec = true, .rollOk = false},
       Activity::Rolling,
       true,
       true,
       false,
       false,
       false,
       true},
      {"rolling with the sword drawn",
       {.state = ATTACK, .actionFrame = true, .rollExec = true, .rollOk = false},
       Activity::Rolling,
       true,
       true,
       false,
       false,
       false,
       true},
      {"hit reaction",
       {.actionFrame = true, .hit = true},
       Activity::Hit,
       false,
       false,
       false,
       false,
       false,
       false},
      {"hit while rolling",
       {.actionFrame = true, .rollExec = true, .hit = true},
       Activity::Hit,
       false,
       false,
       false,
       false,
       false,
       false},
      {"dead", {.gameOver = true}, Activity::Dead, false, false, false, false, false, true},
      {"dead beats hit",
       {.actionFrame = true, .hit = true, .gameOver = true},
       Activity::Dead,
       false,
       false,
       false,
       false,
       false,
       true},
  };
  for (const Case& c : cases) {
    Set(c.flags);
    EXPECT_EQ(pc().CurrentActivity(), c.activity) << c.why;
    const MainPlayerController::Permissions p = pc().Allowed();
    EXPECT_EQ(p.stepRuns, c.stepRuns) << c.why;
    EXPECT_EQ(p.rollMoves, c.rollMoves) << c.why;
    EXPECT_EQ(p.mayWalk, c.walk) << c.why;
    EXPECT_EQ(p.mayQuickTurn, c.quickTurn) << c.why;
    EXPECT_EQ(p.mayAct, c.act) << c.why;
    EXPECT_EQ(p.rollMayStart, c.rollStart) << c.why;
  }
}

TEST_F(HeroStates, StateButtonsPermittedByStateAndActivity) {
  using Row = std::array<bool, MainPlayerController::STATE_NUM>;  // ATTACK, RUN, HAMMER, AXE, BOW
  struct Case {
    const char* why;
    Flags flags;
    Row maySwitchTo;
  };
  const Case cases[] = {
      {"from run", {}, {true, false, true, true, true}},
      {"from the sword", {.state = ATTACK}, {false, true, true, true, true}},
      {"from the bow", {.state = BOW}, {true, true, true, true, false}},
      {"busy", {.actionFrame = true}, {}},
      {"roll recovering", {.rollOk = false}, {}},
      {"auto-attack attacking: only the sword",
       {.state = BOW, .attackOn = true},
       {true, false, false, false, false}},
      {"rolling", {.actionFrame = true, .rollExec = true}, {}},
      {"hit reaction", {.actionFrame = true, .hit = true}, {}},
      {"dead: the buttons do not test for death", {.gameOver = true}, {true, false, true, true, true}},
  };
  for (const Case& c : cases) {
    Set(c.flags);
    EXPECT_EQ(pc().Allowed().maySwitchTo, c.maySwitchTo) << c.why;
  }
}

TEST_F(HeroStates, APressThatIsNotPermittedChangesNothing) {
  Set({.state = BOW, .attackOn = true});
  pc().BTN_Run();
  pc().BTN_Hammer();
  EXPECT_EQ(pc().m_State, BOW);
  EXPECT_FALSE(pc().m_ActionFrame);
  pc().BTN_Attack();
  EXPECT_EQ(pc().m_State, ATTACK);
  EXPECT_TRUE(pc().m_ActionFrame);
}

TEST_F(HeroStates, TheStickBreaksOffTheSwordOnlyUnderAutoAttack) {
  for (const bool autoAttack : {true, false}) {
    Set({.autoAttack = autoAttack});
    rig.body->transform().SetRotation(platform::Quat(1, 0, 0, 0));
    pc().BTN_Attack();  // busy drawing the sword
    ASSERT_TRUE(pc().m_ActionFrame);
    tw.HoldStick(platform::Vec2(1, 0));
    tw.StepFrames(3);
    tw.ReleaseStick();
    const float yaw = platform::YawDegrees(rig.body->transform().forward());
    if (autoAttack)
      EXPECT_NEAR(yaw, 90, 1) << "the stick walks at once";
    else
      EXPECT_NEAR(yaw, 0, 1) << "the hero stands until the draw ends";
    pc().m_ActionFrame = false;
    pc().m_State = RUN;
  }
}

TEST_F(HeroStates, TheActionInputIsRefusedWhileDeadOrHit) {
  for (const Flags f : {Flags{.hit = true}, Flags{.gameOver = true}}) {
    Set(f);
    pc().PUB_Action();
    EXPECT_TRUE(pc().m_RollOk) << "no roll";
  }
  Set({});
  pc().PUB_Action();
  EXPECT_FALSE(pc().m_RollOk) << "the run state rolls";
}

}  // namespace

namespace {

// A hero scene with one reference left out, as a scene builder might forget it.
struct Miswiring {
  const char* field;
  void (*unset)(platform::Scene&, player::MainPlayerController&);
};

class HeroWakingMiswiredDeathTest : public ::testing::TestWithParam<Miswiring> {};

TEST_P(HeroWakingMiswiredDeathTest, NamesTheFieldTheSceneLeftUnset) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Miswiring m = GetParam();
  EXPECT_DEATH(
      {
        testworld::TestWorld tw;
        herotest::HeroRig rig;
        rig.Build(tw, m.unset);
      },
      std::string("MainPlayerController on \"Hero\": the scene did not set ") + m.field);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, HeroWakingMiswiredDeathTest,
    ::testing::Values(
        Miswiring{"m_Sword", [](platform::Scene&, MainPlayerController& pc) { pc.m_Sword = nullptr; }},
        Miswiring{"m_JoyDirectLight\\[2\\]",
                  [](platform::Scene&, MainPlayerController& pc) { pc.m_JoyDirectLight[2] = nullptr; }},
        Miswiring{"m_plBodyTra",
                  [](platform::Scene& s, MainPlayerController&) { s.Find("PlayerBody")->SetName("Body"); }},
        Miswiring{"m_Joystick", [](platform::Scene& s, MainPlayerController&) {
                    s.Find("FixedFloatingJoystick")->SetName("Stick");
                  }}));

}  // namespace
