#include "dungeon/ObjectMoveCamEvent.hpp"

#include <gtest/gtest.h>

#include "dungeon/PuzzleRig.hpp"

namespace {

class CameraEvent : public ::testing::Test {
 protected:
  void Build() {
    rig.Build(tw, [&](platform::Scene& s) {
      event = &s.CreateObject("CamEvent", rig.area).AddComponent<dungeon::ObjectMoveCamEvent>();
      event->m_Obj = &s.CreateObject("FarGate", rig.area);
      event->m_VCam = rig.vcam;
      event->m_Canvas = rig.hud;
      event->m_BlackFade = rig.black;
      event->m_key = "TestCamEvent";
    });
  }
  float Height() const { return event->m_Obj->transform().position().y; }

  testworld::TestWorld tw;
  puzzletest::PuzzleRig rig;
  dungeon::ObjectMoveCamEvent* event = nullptr;
};

// The hero used to be left free with the HUD away: a monster could beat him while the player
// had no button to answer with.
TEST_F(CameraEvent, HoldsTheHeroWhileTheHudIsAway) {
  Build();
  event->PUB_UnLockEvent();
  EXPECT_FALSE(rig.hud->activeSelf());
  EXPECT_TRUE(rig.hero.pc->m_EventOn);
  const int hp = rig.hero.pc->m_HP;
  rig.hero.pc->PUB_Damege(50, true);
  EXPECT_EQ(rig.hero.pc->m_HP, hp);
}

TEST_F(CameraEvent, ShowsTheObjectSinkingForGoodThenReturnsUnderBlack) {
  Build();
  event->PUB_UnLockEvent();
  EXPECT_EQ(tw.store().GetInt("TestCamEvent"), 1);
  tw.AdvanceSeconds(1.02f);  // OffStep1
  EXPECT_EQ(rig.vcam->priority, 50);
  tw.AdvanceSeconds(3.0f);  // OffStep2 at 3 s sank it over a second
  EXPECT_NEAR(Height(), -5, 0.01f);
  tw.AdvanceSeconds(0.5f);  // OffStep3 at 4.5 s: black
  EXPECT_TRUE(rig.black->activeSelf());
  tw.AdvanceSeconds(0.5f);  // OffStep4: the view back
  EXPECT_EQ(rig.vcam->priority, 0);
  EXPECT_TRUE(rig.hud->activeSelf());
  tw.AdvanceSeconds(1.0f);  // OffStep5
  EXPECT_FALSE(event->Playing());
  puzzletest::ExpectPlayable(tw, rig);
}

TEST_F(CameraEvent, ShownBeforeItsObjectIsDownFromCreation) {
  tw.store().SetInt("TestCamEvent", 1);
  Build();
  tw.AdvanceSeconds(1.1f);
  EXPECT_NEAR(Height(), -5, 0.01f);
  EXPECT_FALSE(event->Playing());
}

}  // namespace
