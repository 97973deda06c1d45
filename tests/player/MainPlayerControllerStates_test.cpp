/*
 * Checks the rules that turn the hero's loose flags into one activity, what each activity permits,
 * and how he is put back in order when he travels home. The first fixture writes the flags
 * directly and asks CurrentActivity and Allowed for the answer, then presses real buttons to see
 * that they obey it. The second builds a forest with its exits and runs each way home with each
 * thing he may be holding. The last suite leaves out one scene reference at a time and expects the
 * hero to stop the program with a message naming it.
 */
#include <gtest/gtest.h>

#include "dungeon/BaseGateController.hpp"
#include "hub/MainGameOverWindow.hpp"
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
  // The defaults describe a hero standing in the run state with auto-attack on, so a case names
  // just the flags that differ. Designated initializers must follow this declaration order.
  int state = RUN;
  bool actionFrame = false, rollExec = false, rollOk = true, hit = false, gameOver = false;
  bool autoAttack = true, attackOn = false, attackDist = false;
};

class HeroStates : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Input::Of(tw.world());  // the stick the hero reads, there before he wakes
    rig.Build(tw);
  }
  MainPlayerController& pc() { return *rig.pc; }
  // Writes all the flags at once, so no case inherits anything from the one before. Nothing else
  // moves: no clip starts, no time passes, and the weapons stay where they are.
  void Set(const Flags& f) {
    pc().m_State = f.state;
    pc().m_ActionFrame = f.actionFrame;
    pc().m_RollExec = f.rollExec;
    pc().m_RollOk = f.rollOk;
    pc().m_Hit = f.hit;
    pc().m_GameOver = f.gameOver;
    pc().m_AutoAttack = f.autoAttack;
    pc().m_AttackOn = f.attackOn;
    pc().m_AttackDist = f.attackDist;
  }
  testworld::TestWorld tw;
  herotest::HeroRig rig;
};

// Several flags can be set together, so the table also fixes which one wins. Death beats a hit, a
// hit beats a roll, and a roll beats the swing it interrupted.
TEST_F(HeroStates, EachActivityPermitsItsOwnRow) {
  struct Case {
    const char* why;
    Flags flags;
    Activity activity;
    // These are the expected permissions in the order used by the rows below. A roll recovery
    // takes away the quick turn but not walking, and rollStart is refused in the hit rows alone.
    bool stepRuns, rollMoves, walk, quickTurn, act, rollStart;
  };
  // A busy hero becomes Interruptible when the sword state and auto-attack are both on: he may
  // then walk out of the swing, though he still may not act. With m_AttackDist also set he is
  // SteppingIn, and walking is refused again.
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
      {"stepping in toward the target: the stick cannot break it off",
       {.state = ATTACK, .actionFrame = true, .attackDist = true},
       Activity::SteppingIn,
       true,
       false,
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
    // Has no column of its own because it follows from the activity: moving in toward the target
    // belongs to SteppingIn alone.
    EXPECT_EQ(p.stepInMoves, c.activity == Activity::SteppingIn) << c.why;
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
  // The state he is already in is refused, which is why one entry is false even in the free rows.
  // An empty row means that all five are refused.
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

// A refused press must return before it touches anything, so m_ActionFrame is checked along with
// the state; a busy flag set by a refused button would have no clip to clear it.
TEST_F(HeroStates, APressThatIsNotPermittedChangesNothing) {
  Set({.state = BOW, .attackOn = true});
  pc().BTN_Run();
  pc().BTN_Hammer();
  EXPECT_EQ(pc().m_State, BOW);
  EXPECT_FALSE(pc().m_ActionFrame);
  // The sword is the one switch left open while auto-attack is attacking, so the same flags that
  // stopped the two buttons above let this one through.
  pc().BTN_Attack();
  EXPECT_EQ(pc().m_State, ATTACK);
  EXPECT_TRUE(pc().m_ActionFrame);
}

TEST_F(HeroStates, TheStickBreaksOffTheSwordOnlyUnderAutoAttack) {
  for (const bool autoAttack : {true, false}) {
    Set({.autoAttack = autoAttack});
    // Faces him forward again, at yaw 0. The pass with auto-attack on ends with him turned to 90
    // degrees, which would spoil the second pass.
    rig.body->transform().SetRotation(platform::Quat(1, 0, 0, 0));
    pc().BTN_Attack();  // busy drawing the sword
    ASSERT_TRUE(pc().m_ActionFrame);
    tw.HoldStick(platform::Vec2(1, 0));
    // Three frames are too short for the draw to finish, so any turn seen here happened during it.
    tw.StepFrames(3);
    tw.ReleaseStick();
    // Pushing the stick right should turn the body to 90 degrees. A yaw still near 0 means that
    // the push was ignored.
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
    // A roll clears m_RollOk at once, so no frames need to pass to see whether one was requested.
    EXPECT_TRUE(pc().m_RollOk) << "no roll";
  }
  // The same call with plain flags does roll, which shows that the refusals above came from the
  // hit and death flags.
  Set({});
  pc().PUB_Action();
  EXPECT_FALSE(pc().m_RollOk) << "the run state rolls";
}

}  // namespace

namespace {

// The three ways home: the forest's exit gate, the return orb, and a retry after a death.
struct WayHome {
  // The name becomes part of the test's name. All travel functions share one signature so that
  // they fit in one table, and each uses just the objects it needs.
  const char* name;
  void (*travel)(dungeon::BaseGateController& gate, hub::MainMagicBallWindow& orb,
                 hub::MainGameOverWindow& retry, MainPlayerController& hero);
};
// What he holds when he leaves.
struct Holding {
  const char* name;
  // Brings the hero into the grip by calling the buttons and animation events in order, without
  // waiting for clips to play.
  void (*take)(MainPlayerController& hero);
};

// Runs each way home against each grip. However he travels and whatever he holds, the same arrival
// state is expected, so the checks are written once.
class HeroComesHomeWithHammerInHandOrSwordDrawn
    : public ::testing::TestWithParam<std::tuple<WayHome, Holding>> {
 protected:
  void SetUp() override {
    platform::Input::Of(tw.world());
    // The extra objects are made and wired inside Build's callback, before the hero wakes and
    // checks his references.
    rig.Build(tw, [&](platform::Scene& s, MainPlayerController& pc) {
      platform::GameObject& forest = s.CreateObject("Forest");
      rig.ball->m_Area = {&forest};
      gate = &s.CreateObject("ExitGate", &forest).AddComponent<dungeon::BaseGateController>();
      // The fade is replaced by a function that does nothing, since there is no screen effect to
      // show here.
      gate->m_FadeInOutImg = [](platform::GameObject&) {};
      // The gate borrows the orb's references, so both exits share the same loading object, move
      // target and map arrow.
      gate->m_LoadTra = rig.ball->m_LoadTra;
      gate->m_BaseArea = rig.hubArea;
      gate->m_NowArea = &forest;
      gate->m_move = rig.ball->m_move;
      gate->m_audio = rig.ball->m_audio;
      gate->m_BaseBGM = &rig.combatSound;
      gate->m_MapArrow = rig.ball->m_MapArrow;
      retry = &rig.gameOver->gameObject().AddComponent<hub::MainGameOverWindow>();
      retry->m_PlayCon = &pc;
      retry->m_WarpMng = rig.ball;
      // Loops over the addresses of the three fields, so that each one gets a Text object of its
      // own.
      for (platform::Text** t : {&retry->m_RetryText, &retry->m_GameOverText, &retry->m_TitleText})
        *t = &herotest::AddUi<platform::Text>(s, "Caption", &rig.gameOver->gameObject());
    });
    // Lets the new components wake before a test uses them.
    tw.StepFrames(1);
  }
  // Reads a bool parameter of the hero's animator by name. It serves both for the sheathed flags,
  // expected true, and for the weapon-use flags, expected false.
  bool Put(const char* bool_name) {
    const platform::Animator& a = *rig.hero->GetComponent<platform::Animator>();
    return a.GetBool(a.ParameterId(bool_name));
  }
  testworld::TestWorld tw;
  herotest::HeroRig rig;
  // The scene owns both objects; these pointers are filled in by SetUp and are valid while tw
  // lives.
  dungeon::BaseGateController* gate = nullptr;
  hub::MainGameOverWindow* retry = nullptr;
};

TEST_P(HeroComesHomeWithHammerInHandOrSwordDrawn, HeArrivesRunningFreeWithEverythingPutAway) {
  const auto& [way, holding] = GetParam();
  MainPlayerController& pc = *rig.pc;
  // The grip comes first and the journey second, so he leaves with the weapon still out or the
  // action unfinished.
  holding.take(pc);
  way.travel(*gate, *rig.ball, *retry, pc);
  tw.AdvanceSeconds(1.2f);  // past the arrival and a retry's revival

  EXPECT_EQ(pc.m_State, RUN);
  // The journey cuts off clips whose end events would have released him, so the arrival has to
  // clear the flags itself.
  EXPECT_FALSE(pc.m_ActionFrame) << "nothing left to finish holds his input";
  EXPECT_FALSE(pc.m_Hit || pc.m_RollExec || pc.m_AttackOn || pc.m_AttackDist || pc.m_WeponChangeAnima);
  // -1 means that no attack in the combo is under way.
  EXPECT_EQ(pc.m_AttackCnt, -1);
  EXPECT_FLOAT_EQ(pc.m_Movespeed, pc.m_Runspeed);
  // The sword is moved between the hand and the back by changing its parent, so the parent tells
  // where it is. The tools are simply switched off instead.
  EXPECT_EQ(pc.m_Sword->transform().parent(), pc.m_SwordSheathePos) << "the sword on his back";
  EXPECT_EQ(pc.m_Shiled->transform().parent(), pc.m_ShiledSheathePos);
  for (platform::GameObject* tool : {pc.m_Hammer, pc.m_Axe, pc.m_Bow})
    EXPECT_FALSE(tool->activeSelf()) << tool->name() << " put away";
  // One grip leaves just after ANM_AttackStart and calls no matching end, so a collider still
  // enabled here would have survived the journey.
  EXPECT_FALSE(pc.m_swordCol->enabled() || pc.m_HammerCol->enabled());
  for (const char* weapon : {"SwordSheathe", "HammerSheathe", "AxeSheathe", "BowSheathe"})
    EXPECT_TRUE(Put(weapon)) << weapon;
  for (const char* use : {"atack1", "Hammer", "Axe", "Bow"}) EXPECT_FALSE(Put(use)) << use;
  EXPECT_EQ(rig.hero->GetComponent<platform::Animator>()->currentStateName(), "NonTree");
  EXPECT_EQ(pc.m_RunBtnImg->color, platform::Color(1, 0.9f, 0.1f, 1)) << "the run button lit";
  // Clean fields are not enough: the press must be accepted, which needs both the busy flag and
  // the roll recovery out of the way.
  pc.BTN_Attack();
  EXPECT_EQ(pc.m_State, ATTACK) << "and free to draw again";
}

// Three ways times three grips make nine tests.
INSTANTIATE_TEST_SUITE_P(EveryWayAndEveryGrip, HeroComesHomeWithHammerInHandOrSwordDrawn,
                         ::testing::Combine(::testing::Values(
                                                WayHome{
                                                    "ExitGate",
                                                    [](dungeon::BaseGateController& gate,
                                                       hub::MainMagicBallWindow&, hub::MainGameOverWindow&,
                                                       MainPlayerController&) { gate.PUB_Move(); }},
                                                WayHome{"ReturnOrb",
                                                        [](dungeon::BaseGateController&,
                                                           hub::MainMagicBallWindow& orb,
                                                           hub::MainGameOverWindow&, MainPlayerController&) {
                                                          // The orb's window has to be opened before its
                                                          // return button is pressed.
                                                          orb.PUB_BtnOpen();
                                                          orb.BTN_ReturnOn();
                                                        }},
                                                WayHome{
                                                    "Retry",
                                                    [](dungeon::BaseGateController&,
                                                       hub::MainMagicBallWindow&, hub::MainGameOverWindow& retry, MainPlayerController& hero) {
                                                      // 1000 damage exceeds even the 428 HP of the top
                                                      // level, so the blow kills. The game-over event is
                                                      // then called by hand before the retry.
                                                      hero.PUB_Damege(1000, true);
                                                      hero.ANM_GameOver();
                                                      retry.BTN_Retry();
                                                    }}),
                                            ::testing::Values(Holding{"HammerInHand",
                                                                      [](MainPlayerController& hero) {
                                                                        hero.BTN_Hammer();
                                                                        // The draw is carried to its end, so he leaves with
                                                                        // the hammer in hand and his input free.
                                                                        hero.ANM_HanmmerUnSheathe();
                                                                        hero.ANM_ActionEnd();
                                                                      }},
                                                              Holding{"SwordMidSwing",
                                                                      [](MainPlayerController& hero) {
                                                                        hero.BTN_Attack();
                                                                        hero.ANM_UnSheathe();
                                                                        hero.ANM_ActionEnd();
                                                                        // In the sword state, with the draw finished, the
                                                                        // action input swings instead of rolling;
                                                                        // ANM_AttackStart then puts him in the middle of the
                                                                        // swing.
                                                                        hero.PUB_Action();
                                                                        hero.ANM_AttackStart();
                                                                      }},
                                                              Holding{"BowDrawnInAHitReaction",
                                                                      [](MainPlayerController& hero) {
                                                                        hero.BTN_Bow();
                                                                        hero.ANM_BowUnSheathe();
                                                                        hero.ANM_ActionEnd();
                                                                        // No event ends the reaction, so the journey begins
                                                                        // while it is still running.
                                                                        hero.ANM_HitStart();
                                                                      }})),
                         [](const auto& test) {
                           // Gives names such as Retry_HammerInHand. GoogleTest accepts only
                           // letters, digits and underscores here, and each name must be unique.
                           return std::string(std::get<0>(test.param).name) + "_" +
                                  std::get<1>(test.param).name;
                         });

}  // namespace

namespace {

// A hero scene with one reference left out, as a scene builder might forget it.
struct Miswiring {
  // This text becomes part of a regular expression, so brackets in a field name have to be
  // escaped.
  const char* field;
  void (*unset)(platform::Scene&, player::MainPlayerController&);
};

// GoogleTest runs suites whose names end in DeathTest before the others, so the ending matters.
class HeroWakingMiswiredDeathTest : public ::testing::TestWithParam<Miswiring> {};

TEST_P(HeroWakingMiswiredDeathTest, NamesTheFieldTheSceneLeftUnset) {
  // The threadsafe style starts the test program afresh for the dying child instead of continuing
  // from a plain fork, which matters if other threads are already running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Miswiring m = GetParam();
  // The world is built inside the statement, so it exists in the child process alone. The test
  // passes if that process dies and its error output matches the pattern.
  EXPECT_DEATH(
      {
        testworld::TestWorld tw;
        herotest::HeroRig rig;
        rig.Build(tw, m.unset);
      },
      std::string("MainPlayerController on \"Hero\": the scene did not set ") + m.field);
}

// The first two cases null a pointer that the scene sets. The last two rename an object instead,
// because the hero finds the body and the joystick by name, and a failed search must be reported
// the same way.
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
