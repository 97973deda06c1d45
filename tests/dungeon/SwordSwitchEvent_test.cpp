/*
 * Checks the sword switch that opens the timer's gate for good, whether struck in the countdown,
 * during the opening or in an earlier session. Build places it beside a timer switch and, on
 * request, links it to a camera event that sinks a second object. The tests strike it at chosen
 * moments and then let enough time pass for a countdown to have ended, so a gate that is still
 * down proves the timer was overruled.
 */
#include "dungeon/SwordSwitchEvent.hpp"

#include <gtest/gtest.h>

#include "dungeon/ObjectMoveCamEvent.hpp"
#include "dungeon/TimerSwitchRig.hpp"

namespace {
using puzzletest::GateHeight;

// The timer switch's shortcut: a sword switch beside the gate, which may also show a second
// object sinking.
class SwordSwitch : public ::testing::Test {
 protected:
  void Build(bool camMove = false) {
    rig.Build(tw, [&](platform::Scene& s) {
      timer = &puzzletest::BuildTimerSwitch(s, rig);
      platform::GameObject& post = s.CreateObject("SwordSwitch", rig.area);
      puzzletest::PuzzleRig::SwitchVolume(post);
      sw = &post.AddComponent<dungeon::SwordSwitchEvent>();
      sw->m_On = &s.CreateObject("On", &post);
      sw->m_Off = &s.CreateObject("Off", &post);
      sw->m_Mng = timer;
      sw->m_key = "TestSwordSwitch";
      sw->m_CamMove = camMove;
      // Without the camera move, cam stays null and m_Mng2 is left unset, so only tests calling
      // Build(true) may use cam.
      if (!camMove) return;
      platform::GameObject& event = s.CreateObject("CamEvent", rig.area);
      cam = &event.AddComponent<dungeon::ObjectMoveCamEvent>();
      cam->m_Obj = &s.CreateObject("FarGate", rig.area);
      cam->m_VCam = &s.CreateObject("FarGateVC", rig.area).AddComponent<platform::VirtualCamera>();
      // Below the follow camera's 10, so the hero's view holds until the event raises this camera.
      cam->m_VCam->priority = 0;
      cam->m_Canvas = rig.hud;
      cam->m_BlackFade = rig.black;
      cam->m_key = "TestCamEvent";
      sw->m_Mng2 = cam;
    });
    tw.AdvanceSeconds(1.1f);
  }
  void Strike() { sw->OnTriggerEnter(rig.sword()); }

  testworld::TestWorld tw;
  puzzletest::PuzzleRig rig;
  dungeon::TimerSwitchEvent* timer = nullptr;
  dungeon::SwordSwitchEvent* sw = nullptr;
  dungeon::ObjectMoveCamEvent* cam = nullptr;
};

TEST_F(SwordSwitch, StruckDuringTheCountdownItSinksTheGateForGoodAndHidesTheLabel) {
  Build();
  timer->OnTriggerEnter(rig.hammer());
  tw.AdvanceSeconds(10);
  ASSERT_TRUE(timer->Counting());
  Strike();
  EXPECT_TRUE(sw->m_On->activeSelf());
  EXPECT_FALSE(sw->m_Off->activeSelf());
  EXPECT_EQ(tw.store().GetInt("TestSwordSwitch"), 1);
  // One blow saves two keys, the switch's own and the timer's; the second is what keeps the gate
  // down after a reload.
  EXPECT_EQ(tw.store().GetInt("TestTimer"), 1);
  EXPECT_FALSE(timer->m_TimerLabel->activeSelf());
  // Now 50 s after the hammer blow. An undisturbed timer is already closing at 36.1 s, so the gate
  // would be up again by now.
  tw.AdvanceSeconds(40);
  EXPECT_NEAR(GateHeight(*timer), -5, 0.01f);
  EXPECT_FALSE(timer->Closing());
}

// The opening script used to run on to its countdown, and the gate rose again at its end.
TEST_F(SwordSwitch, StruckWhileTheTimerOpensItStartsNoCountdown) {
  Build();
  timer->OnTriggerEnter(rig.hammer());
  // Two seconds in, the opening scene is still running, so the blow must cancel the countdown to
  // come and yet let the HUD and the hero return.
  tw.AdvanceSeconds(2);
  Strike();
  tw.AdvanceSeconds(5);
  EXPECT_FALSE(timer->Counting());
  EXPECT_FALSE(timer->m_TimerLabel->activeSelf());
  puzzletest::ExpectPlayable(tw, rig);
  tw.AdvanceSeconds(40);
  EXPECT_NEAR(GateHeight(*timer), -5, 0.01f);
}

TEST_F(SwordSwitch, OnlyTheSwordStrikesItAndOnlyOnce) {
  // Built with the camera move so that a second blow taking effect would show as a second scene.
  Build(true);
  sw->OnTriggerEnter(rig.hammer());
  EXPECT_FALSE(sw->Pressed());
  Strike();
  // The camera event ends about 6 s after the blow, so a scene found playing after the next strike
  // could only be a new one.
  tw.AdvanceSeconds(7);
  Strike();
  EXPECT_FALSE(cam->Playing());
  EXPECT_TRUE(rig.hud->activeSelf());
}

TEST_F(SwordSwitch, WithACameraMoveItAlsoShowsTheOtherObjectSinking) {
  Build(true);
  Strike();
  EXPECT_TRUE(cam->Playing());
  EXPECT_EQ(tw.store().GetInt("TestCamEvent"), 1);
  // The sinking starts at 3 s and takes one second, so the object has just arrived.
  tw.AdvanceSeconds(4.1f);
  EXPECT_NEAR(cam->m_Obj->transform().position().y, -5, 0.01f);
}

TEST_F(SwordSwitch, StruckBeforeItShowsItsLitLookFromCreation) {
  // Both keys are set, just as a real strike leaves them: one for the switch, one for the gate.
  tw.store().SetInt("TestSwordSwitch", 1);
  tw.store().SetInt("TestTimer", 1);
  Build();
  EXPECT_TRUE(sw->Pressed());
  EXPECT_TRUE(sw->m_On->activeSelf());
  EXPECT_FALSE(sw->m_Off->activeSelf());
  EXPECT_NEAR(GateHeight(*timer), -5, 0.01f);
}

}  // namespace
