/*
 * Breaks off puzzle cut-scenes midway, or sends the hero home after their end, and checks that the
 * player gets back a working game. SetUp builds the puzzles into one area, sharing one puzzle
 * camera and one HUD. The parameterised test picks a way to start a scene from kKinds and an
 * interruption from kBreaks, then asks ExpectPlayable whether what the scene borrowed was
 * returned. The last test starts several scenes together and checks where their objects stand once
 * the area is switched on again.
 */
#include "dungeon/SwitchCutScene.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dungeon/MastiffSwordSwitchEvent.hpp"
#include "dungeon/ObjectMoveCamEvent.hpp"
#include "dungeon/SwitchController.hpp"
#include "dungeon/SwitchManeger.hpp"
#include "dungeon/SwitchNumberController.hpp"
#include "dungeon/SwitchNumberManager.hpp"
#include "dungeon/TimerSwitchRig.hpp"

namespace {
using puzzletest::PuzzleRig;

// Every kind of puzzle in one area, each wired as its scene would be.
struct Puzzles {
  // Borrowed pointers into the scene, filled while it is being built. They are kept in creation
  // order, so a loop over them strikes switch 0 first.
  std::vector<dungeon::SwitchController*> group;
  std::vector<dungeon::SwitchNumberController*> row;
  dungeon::TimerSwitchEvent* timer = nullptr;
  dungeon::ObjectMoveCamEvent* camEvent = nullptr;
  dungeon::MastiffSwordSwitchEvent* castle = nullptr;
};

void BuildGroup(platform::Scene& s, PuzzleRig& rig, Puzzles& p) {
  platform::GameObject& root = s.CreateObject("Group", rig.area);
  auto& mng = root.AddComponent<dungeon::SwitchManeger>();
  mng.m_Obj = &s.CreateObject("Barrier", rig.area);
  // Equal to the number of switches made below, so the start in kKinds solves the group with its
  // third blow and leaves none over.
  mng.m_SwitchNum = 3;
  mng.m_active_key = "CutGroup";
  mng.m_VCam = rig.vcam;
  mng.m_Canvas = rig.hud;
  mng.m_BlackFade = rig.black;
  for (int i = 0; i < 3; ++i) {
    platform::GameObject& post = s.CreateObject("Switch", &root);
    auto& sw = post.AddComponent<dungeon::SwitchController>();
    sw.m_On = &s.CreateObject("On", &post);
    sw.m_Off = &s.CreateObject("Off", &post);
    sw.m_Mng = &mng;
    // The switches save under CutGroup0 to CutGroup2, apart from the group's own key CutGroup.
    sw.m_key = "CutGroup" + std::to_string(i);
    p.group.push_back(&sw);
  }
}

void BuildRow(platform::Scene& s, PuzzleRig& rig, Puzzles& p) {
  platform::GameObject& root = s.CreateObject("Row", rig.area);
  auto& mng = root.AddComponent<dungeon::SwitchNumberManager>();
  for (int i = 0; i < 3; ++i) {
    auto& sw = s.CreateObject("NumberSwitch", &root).AddComponent<dungeon::SwitchNumberController>();
    sw.m_num = i;
    mng.m_SW.push_back(&sw);
    p.row.push_back(&sw);
  }
  // The answer matches the creation order, so striking p.row from front to back solves the puzzle.
  // Another order here would make that loop a wrong try, and no scene would start.
  mng.m_nums = {0, 1, 2};
  mng.m_VCam = rig.vcam;
  mng.m_Canvas = rig.hud;
  mng.m_Obj = &s.CreateObject("Bridge", rig.area);
  mng.m_key = "CutRow";
}

void BuildOthers(platform::Scene& s, PuzzleRig& rig, Puzzles& p) {
  p.timer = &puzzletest::BuildTimerSwitch(s, rig);
  p.camEvent = &s.CreateObject("CamEvent", rig.area).AddComponent<dungeon::ObjectMoveCamEvent>();
  p.camEvent->m_Obj = &s.CreateObject("FarGate", rig.area);
  // The same camera and HUD as the other puzzles use, so ExpectPlayable can judge whichever scene
  // ran by looking at one set of objects.
  p.camEvent->m_VCam = rig.vcam;
  p.camEvent->m_Canvas = rig.hud;
  p.camEvent->m_BlackFade = rig.black;
  p.camEvent->m_key = "CutCamEvent";
  p.castle = &s.CreateObject("CastleSwitch", rig.area).AddComponent<dungeon::MastiffSwordSwitchEvent>();
  p.castle->m_On = &s.CreateObject("On", &p.castle->gameObject());
  p.castle->m_Off = &s.CreateObject("Off", &p.castle->gameObject());
  p.castle->m_Obj = &s.CreateObject("CastleBridge", rig.area);
  p.castle->m_VCam = rig.vcam;
  p.castle->m_Canvas = rig.hud;
  p.castle->m_key = "CutCastle";
}

// How each kind's scene begins, from the blow that starts it.
struct Kind {
  const char* name;
  std::function<void(testworld::TestWorld&, PuzzleRig&, Puzzles&)> start;
};
const Kind kKinds[] = {
    {"SwordGroup",
     [](testworld::TestWorld&, PuzzleRig& rig, Puzzles& p) {
       for (auto* sw : p.group) sw->OnTriggerEnter(rig.sword());
     }},
    {"NumberRow",
     [](testworld::TestWorld&, PuzzleRig& rig, Puzzles& p) {
       for (auto* sw : p.row) sw->OnTriggerEnter(rig.hammer());
     }},
    {"TimerOpening",
     [](testworld::TestWorld&, PuzzleRig& rig, Puzzles& p) { p.timer->OnTriggerEnter(rig.hammer()); }},
    {"TimerClosing",
     [](testworld::TestWorld& tw, PuzzleRig& rig, Puzzles& p) {
       p.timer->OnTriggerEnter(rig.hammer());
       // Long enough to pass through the opening and the countdown, so that the scene under test
       // is the gate closing. The assertion proves it; when it fails it leaves only this lambda,
       // and the calling test runs on with the failure recorded.
       tw.AdvanceSeconds(36.1f);
       ASSERT_TRUE(p.timer->Closing());
     }},
    {"CameraEvent", [](testworld::TestWorld&, PuzzleRig&, Puzzles& p) { p.camEvent->PUB_UnLockEvent(); }},
    {"CastleSwitch",
     [](testworld::TestWorld&, PuzzleRig& rig, Puzzles& p) { p.castle->OnTriggerEnter(rig.sword()); }},
};

// What breaks the scene off.
enum class Break {
  kReturnOrb,            // the orb's teleport switches the area off under the scene
  kDeathThenRetryInIt,   // the hero fell as the scene began; the game-over window's retry
  kDeathThenRetryAfter,  // the same, once the scene has run to its end
};
const Break kBreaks[] = {Break::kReturnOrb, Break::kDeathThenRetryInIt, Break::kDeathThenRetryAfter};

std::string BreakName(Break b) {
  switch (b) {
    case Break::kReturnOrb:
      return "ReturnOrb";
    case Break::kDeathThenRetryInIt:
      return "DeathThenRetryInIt";
    case Break::kDeathThenRetryAfter:
      return "DeathThenRetryAfter";
  }
  // Not reached for the three enumerators; a new one needs its own case, since test names have to
  // be unique.
  return {};
}

class BrokenOffCutScene : public ::testing::TestWithParam<std::tuple<int, Break>> {
 protected:
  void SetUp() override {
    rig.Build(tw, [&](platform::Scene& s) {
      BuildGroup(s, rig, puzzles);
      BuildRow(s, rig, puzzles);
      BuildOthers(s, rig, puzzles);
    });
    tw.AdvanceSeconds(1.1f);
  }
  // The retry of the game-over window: the hero revived, and the orb's way home.
  void Retry() {
    // Ends in the same Move as the plain orb break, so the retry cases differ from it by the death
    // before the scene and the revival here.
    rig.hero.pc->PUB_RebornParm();
    rig.hero.ball->Move();
  }

  // Declared first and so destroyed last: the pointers held by rig and puzzles refer to objects
  // living in this world.
  testworld::TestWorld tw;
  PuzzleRig rig;
  Puzzles puzzles;
};

// Timed from the end of start, the break comes at 1.5 s, or at 1.5 + 8 = 9.5 s for
// kDeathThenRetryAfter. For comparison, the sword group's scene frees the hero at about 6 s, so
// 9.5 s is well past its last step.
TEST_P(BrokenOffCutScene, LeavesTheGamePlayable) {
  const auto [kind, how] = GetParam();
  // The blow has to land before the scene starts, because a hero held by an event loses no health:
  // once m_EventOn is set, the damage would not kill him.
  if (how != Break::kReturnOrb) rig.hero.pc->PUB_Damege(9999, false);
  kKinds[kind].start(tw, rig, puzzles);
  tw.AdvanceSeconds(1.5f);
  // Without this check a scene that never began would pass, as the game would be playable all
  // along.
  ASSERT_FALSE(rig.hud->activeSelf()) << "the scene is under way";
  if (how == Break::kDeathThenRetryAfter) tw.AdvanceSeconds(8);
  how == Break::kReturnOrb ? rig.hero.ball->Move() : Retry();
  tw.AdvanceSeconds(1.0f);
  ASSERT_FALSE(rig.area->activeSelf()) << "the hero is home, his area switched off";
  puzzletest::ExpectPlayable(tw, rig);
  // Outlasts steps still due at the break. The sword group broken off at 1.5 s, for example, would
  // have had its later steps at 2.5, 5 and 6 s.
  tw.AdvanceSeconds(8);  // nothing of the scene comes back later
  EXPECT_TRUE(rig.hud->activeSelf());
  EXPECT_FALSE(rig.black->activeSelf());
  EXPECT_FALSE(rig.hero.pc->m_EventOn);
}

// Six kinds times three breaks give 18 tests, with names such as SwordGroupReturnOrb. The range is
// taken from the table's size, so a new row in kKinds is covered without a change here.
INSTANTIATE_TEST_SUITE_P(EveryKind, BrokenOffCutScene,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kKinds))),
                                            ::testing::ValuesIn(kBreaks)),
                         [](const ::testing::TestParamInfo<std::tuple<int, Break>>& param) {
                           return std::string(kKinds[std::get<0>(param.param)].name) +
                                  BreakName(std::get<1>(param.param));
                         });

// Back in the area after the orb broke a scene off: every puzzle stands as its save says.
TEST_F(BrokenOffCutScene, ThePuzzlesStandAsSavedWhenTheAreaReturns) {
  for (const Kind& kind : kKinds) {
    // Its start strikes the timer a second time and lets 36.1 s pass, in which the other scenes
    // would run out instead of being broken off.
    if (std::string(kind.name) == "TimerClosing") continue;
    kind.start(tw, rig, puzzles);
  }
  tw.AdvanceSeconds(1.5f);
  rig.hero.ball->Move();
  tw.AdvanceSeconds(1);
  rig.area->SetActive(true);
  tw.AdvanceSeconds(1.1f);
  // The orb came at 1.5 s, before the barrier's shrinking at 2.5 s and the far gate's sinking at 3
  // s. Finding both gone now therefore shows that their solved state was saved early and applied
  // when the area returned. The 1.1 s wait leaves room for a one-second move.
  EXPECT_FALSE(tw.scene().Find("Barrier")->activeSelf());
  EXPECT_NEAR(tw.scene().Find("FarGate")->transform().position().y, -5, 0.01f);
  EXPECT_NEAR(puzzles.timer->m_Obj->transform().position().y, 0, 0.01f) << "the timer was not saved";
  EXPECT_TRUE(rig.hud->activeSelf());
  EXPECT_FALSE(rig.hero.pc->m_EventOn);
}

}  // namespace
