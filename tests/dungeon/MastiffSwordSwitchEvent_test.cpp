/*
 * Checks a switch that only a sword strikes: it stores its flag, holds the hero in a scene while
 * its object rises, and gives control back at the end. The fixture places the object at y = -4,
 * and Height() follows it up to 0. Tests call OnTriggerEnter directly with the rig's volumes and
 * then advance the clock through the scene's steps.
 */
#include "dungeon/MastiffSwordSwitchEvent.hpp"

#include <gtest/gtest.h>

#include "dungeon/PuzzleRig.hpp"

namespace {

// The castle's sword switch and the bridge it brings up from 4 m below.
class CastleSwordSwitch : public ::testing::Test {
 protected:
  void Build() {
    rig.Build(tw, [&](platform::Scene& s) {
      platform::GameObject& post = s.CreateObject("CastleSwitch", rig.area);
      puzzletest::PuzzleRig::SwitchVolume(post);
      sw = &post.AddComponent<dungeon::MastiffSwordSwitchEvent>();
      sw->m_On = &s.CreateObject("On", &post);
      sw->m_Off = &s.CreateObject("Off", &post);
      sw->m_Obj = &s.CreateObject("Bridge", rig.area);
      sw->m_Obj->transform().SetPosition(platform::Vec3(0, -4, 12));
      sw->m_VCam = rig.vcam;
      sw->m_Canvas = rig.hud;
      sw->m_key = "TestCastleSwitch";
    });
  }
  float Height() const { return sw->m_Obj->transform().position().y; }

  testworld::TestWorld tw;
  puzzletest::PuzzleRig rig;
  dungeon::MastiffSwordSwitchEvent* sw = nullptr;
};

TEST_F(CastleSwordSwitch, StruckItBringsItsObjectToHeightZeroWithTheHeroHeld) {
  Build();
  // The wrong tool goes first, on a switch still unpressed, so it cannot hide behind the sword's
  // effect.
  sw->OnTriggerEnter(rig.hammer());
  EXPECT_FALSE(sw->Pressed());
  sw->OnTriggerEnter(rig.sword());
  EXPECT_TRUE(sw->m_On->activeSelf());
  EXPECT_EQ(tw.store().GetInt("TestCastleSwitch"), 1);
  EXPECT_TRUE(rig.InScene());
  tw.AdvanceSeconds(2.1f);  // Step1 at 1 s brought it up over a second
  EXPECT_NEAR(Height(), 0, 0.01f);
  tw.AdvanceSeconds(1.0f);  // Step2 at 3 s
  EXPECT_EQ(rig.vcam->priority, 0);
  // 4.1 s after the blow, when the last step has run and the hero is free again.
  tw.AdvanceSeconds(1.0f);  // Step3, Step4
  EXPECT_FALSE(sw->Playing());
  puzzletest::ExpectPlayable(tw, rig);
  sw->OnTriggerEnter(rig.sword());
  EXPECT_FALSE(sw->Playing()) << "struck once for good";
}

TEST_F(CastleSwordSwitch, StruckBeforeItsObjectIsInPlaceFromCreation) {
  // Stored before Build, so the switch comes up pressed; the object then reaches its height with
  // no scene played.
  tw.store().SetInt("TestCastleSwitch", 1);
  Build();
  EXPECT_TRUE(sw->Pressed());
  tw.AdvanceSeconds(1.1f);
  EXPECT_NEAR(Height(), 0, 0.01f);
  EXPECT_FALSE(rig.InScene());
}

}  // namespace
