// "Main" in the desert: the sandstone wall across the cut up to the arena, sunk for 30 s by the
// hammered button and for good by the obelisk beyond it, which a reload keeps; whoever is beyond
// the wall when it rises can always open it again.
#include "content/areas/CleaverDesertPuzzles.hpp"

#include <gtest/gtest.h>

#include <string>

#include "AreaChecks.hpp"
#include "boot/SaveKeys.hpp"
#include "content/areas/CleaverDesertArea.hpp"
#include "content/areas/StartArea.hpp"
#include "content/scenes/MainScene.hpp"
#include "dungeon/SwordSwitchEvent.hpp"
#include "dungeon/TimerSwitchEvent.hpp"
#include "platform/render/CameraBrain.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/Text.hpp"
#include "player/MainPlayerController.hpp"
#include "support/TestWorld.hpp"

namespace {
using content::CleaverDesertLayout;
using content::CleaverDesertPuzzleLayout;
using platform::Vec3;
using L = CleaverDesertLayout;

class CleaverDesertPuzzle : public ::testing::Test {
 protected:
  void SetUp() override {
    tw.store().SetInt(boot::keys::LV, 30);
    tw.store().SetInt(boot::keys::MP, 60);
    tw.store().SetInt(boot::keys::Tool(1), 1);  // the hammer, from the forest
    tw.world().AddService<content::StartArea>(content::StartArea{content::StartArea::Id::kDesert});
    Load();
  }
  void Load() {
    tw.LoadScene("Main", content::BuildMain);
    pc = tw.scene().FindWithTag("Player")->GetComponent<player::MainPlayerController>();
    timer = tw.scene().Find("CleaverTimerSwitch")->GetComponent<dungeon::TimerSwitchEvent>();
    obelisk = tw.scene().Find("CleaverSwordSwitch")->GetComponent<dungeon::SwordSwitchEvent>();
    // The monsters of the hollow below the cut keep away, so each blow lands where it is aimed.
    tw.scene().Find("CleaverArea")->FindChild("EnemyGroup5")->SetActive(false);
    tw.AdvanceSeconds(0.3f);
  }
  float WallHeight() const { return timer->m_Obj->transform().position().y; }
  static Vec3 World(Vec3 local) { return L::kOrigin + local; }
  void Teleport(Vec3 localFeet) {
    areatest::PutTheHeroAt(pc->transform(), World(localFeet) + Vec3(0, 1.05f, 0));
  }
  // Stands the hero a stride from `target` (in the area's space) toward the cut's middle, facing it.
  void StandBy(Vec3 target, float along) {
    Teleport(target + glm::normalize(L::OnCut(along) - target) * 1.2f);
    const Vec3 at = World(target);
    pc->m_plBodyTra->LookAt(Vec3(at.x, pc->m_plBodyTra->position().y, at.z));
    tw.StepFrames(2);
  }
  void HammerTheButton() {
    StandBy(timer->transform().localPosition(), L::kTimerButtonAlong);
    pc->BTN_Hammer();
    tw.AdvanceSeconds(1.5f);
    pc->PUB_Action();
    tw.AdvanceSeconds(1.5f);
  }
  void StrikeTheObelisk() {
    StandBy(obelisk->transform().localPosition(), L::kSwordSwitchAlong);
    if (pc->m_State != player::MainPlayerController::ATTACK) {
      tw.TapAction(platform::InputAction::kFight);
      tw.AdvanceSeconds(1.2f);  // the sword is drawn
    }
    tw.TapAction(platform::InputAction::kAction);
    tw.AdvanceSeconds(0.8f);
  }
  // Walks up the cut from `from` metres along it for `seconds`: how far past the wall's line he
  // gets, in metres along the cut (negative: short of it).
  float WalkUpTheCut(float from, float seconds) {
    Teleport(L::OnCut(from));
    const Vec3 way = L::CutWay(L::kTimerGateAlong);
    tw.StepFrames(2);
    tw.HoldStick(platform::Vec2(way.x, way.z));
    tw.AdvanceSeconds(seconds);
    tw.ReleaseStick();
    return glm::dot(pc->transform().position() - World(L::OnCut(L::kTimerGateAlong)), way);
  }
  std::string Countdown() const { return timer->m_TimerText->text(); }
  // Through the opening scene, to the frame the countdown starts.
  void WaitForTheCountdown() {
    for (int frame = 0; frame < 500 && !timer->Counting(); ++frame) tw.StepFrames(1);
  }

  testworld::TestWorld tw;
  player::MainPlayerController* pc = nullptr;
  dungeon::TimerSwitchEvent* timer = nullptr;
  dungeon::SwordSwitchEvent* obelisk = nullptr;
};

TEST_F(CleaverDesertPuzzle, TheWallBarsTheCutUpToTheArena) {
  EXPECT_FLOAT_EQ(WallHeight(), dungeon::TimerSwitchEvent::kRaisedY);
  EXPECT_LT(WalkUpTheCut(L::kTimerButtonAlong - 1, 3), 0);
}

TEST_F(CleaverDesertPuzzle, TheHammeredButtonSinksTheWallForThirtySecondsThenItRises) {
  HammerTheButton();
  EXPECT_TRUE(timer->Opening());
  EXPECT_EQ(tw.scene().Find("DangeonCamera")->GetComponent<platform::CameraBrain>()->ActiveVirtualCamera(),
            tw.scene().Find("CleaverTimerGateVC")->GetComponent<platform::VirtualCamera>())
      << "the cut-scene shows the wall";
  WaitForTheCountdown();  // the wall sinks, the view comes back
  ASSERT_TRUE(timer->Counting());
  EXPECT_FLOAT_EQ(WallHeight(), dungeon::TimerSwitchEvent::kSunkY);
  EXPECT_EQ(Countdown(), "00 : " + std::to_string(CleaverDesertPuzzleLayout::kLimitSeconds));
  EXPECT_TRUE(timer->m_TimerLabel->activeInHierarchy());
  EXPECT_GT(WalkUpTheCut(L::kTimerButtonAlong - 1, 2), 1) << "the way is open while it counts";
  tw.AdvanceSeconds(18.5f);  // 9.5 s left
  EXPECT_EQ(Countdown(), "00 : 09");
  tw.AdvanceSeconds(9.6f);
  EXPECT_FALSE(timer->Counting());
  EXPECT_FALSE(timer->m_TimerLabel->activeSelf());
  tw.AdvanceSeconds(6);
  EXPECT_FLOAT_EQ(WallHeight(), dungeon::TimerSwitchEvent::kRaisedY);
  EXPECT_FALSE(pc->m_EventOn) << "the hero is free again";
  EXPECT_EQ(tw.store().GetInt(std::string(CleaverDesertPuzzleLayout::kGateKey)), 0) << "not for good";
}

TEST_F(CleaverDesertPuzzle, ShutBeyondTheRisenWallTheObeliskOpensItForGoodAndAReloadKeepsIt) {
  HammerTheButton();
  WaitForTheCountdown();
  ASSERT_TRUE(timer->Counting());
  ASSERT_GT(WalkUpTheCut(L::kTimerButtonAlong - 1, 2), 1);
  tw.AdvanceSeconds(36);  // the time runs out with the hero beyond the wall
  ASSERT_FLOAT_EQ(WallHeight(), dungeon::TimerSwitchEvent::kRaisedY);
  StrikeTheObelisk();
  EXPECT_TRUE(obelisk->Pressed());
  EXPECT_TRUE(obelisk->m_On->activeSelf());
  tw.AdvanceSeconds(1.2f);
  EXPECT_FLOAT_EQ(WallHeight(), dungeon::TimerSwitchEvent::kSunkY);
  EXPECT_EQ(tw.store().GetInt(std::string(CleaverDesertPuzzleLayout::kGateKey)), 1);
  EXPECT_EQ(tw.store().GetInt(std::string(CleaverDesertPuzzleLayout::kShortcutKey)), 1);

  Load();  // "Main" loaded anew on that save
  tw.AdvanceSeconds(1.2f);
  EXPECT_FLOAT_EQ(WallHeight(), dungeon::TimerSwitchEvent::kSunkY);
  EXPECT_TRUE(timer->Opened());
  EXPECT_TRUE(obelisk->m_On->activeSelf());
  EXPECT_GT(WalkUpTheCut(L::kTimerButtonAlong - 1, 2), 1);
}

TEST_F(CleaverDesertPuzzle, TheObeliskStruckDuringTheCountdownStopsItAndHidesTheLabel) {
  HammerTheButton();
  WaitForTheCountdown();
  ASSERT_TRUE(timer->Counting());
  StrikeTheObelisk();
  EXPECT_FALSE(timer->Counting());
  EXPECT_FALSE(timer->m_TimerLabel->activeSelf());
  tw.AdvanceSeconds(35);
  EXPECT_FLOAT_EQ(WallHeight(), dungeon::TimerSwitchEvent::kSunkY) << "down for good";
}

}  // namespace
