#include "dungeon/TimerSwitchEvent.hpp"

#include <gtest/gtest.h>

#include <string>

#include "dungeon/TimerSwitchRig.hpp"

namespace {
using puzzletest::GateHeight;

class TimerSwitch : public ::testing::Test {
 protected:
  void Build() {
    rig.Build(tw, [&](platform::Scene& s) { timer = &puzzletest::BuildTimerSwitch(s, rig); });
    tw.AdvanceSeconds(1.1f);
  }
  void Hammer() { timer->OnTriggerEnter(rig.hammer()); }
  std::string Label() const { return timer->m_TimerText->text(); }
  bool LabelShown() const { return timer->m_TimerLabel->activeSelf(); }

  testworld::TestWorld tw;
  puzzletest::PuzzleRig rig;
  dungeon::TimerSwitchEvent* timer = nullptr;
};

TEST(TimerSwitchText, ShowsTheSecondsWithAtLeastTwoDigits) {
  const struct {
    int seconds;
    const char* text;
  } cases[] = {{30, "00 : 30"}, {9, "00 : 09"}, {0, "00 : 00"}, {120, "00 : 120"}};
  for (const auto& c : cases) EXPECT_EQ(dungeon::TimerSwitchEvent::TimerText(c.seconds), c.text);
}

// Opening under the camera, thirty seconds counted down, closing under the camera again.
TEST_F(TimerSwitch, TheHammerSinksTheGateForItsTimeThenItRises) {
  Build();
  EXPECT_NEAR(timer->m_SW->transform().position().y, 0.5f, 0.01f);
  Hammer();
  EXPECT_TRUE(timer->Opening());
  EXPECT_FALSE(rig.hud->activeSelf());
  EXPECT_TRUE(rig.hero.pc->m_EventOn);
  tw.AdvanceSeconds(1.02f);  // Step1
  EXPECT_EQ(rig.vcam->priority, 50);
  EXPECT_NEAR(timer->m_SW->transform().position().y, -0.15f, 0.01f);
  tw.AdvanceSeconds(3.0f);  // Step2 at 3 s sank it over a second
  EXPECT_NEAR(GateHeight(*timer), -5, 0.01f);
  tw.AdvanceSeconds(1.0f);  // Step4 at 5 s: the view back under black
  EXPECT_EQ(rig.vcam->priority, 0);
  EXPECT_TRUE(rig.hud->activeSelf());
  EXPECT_EQ(rig.brain->defaultBlend.style, platform::CameraBrain::BlendStyle::kCut);
  tw.AdvanceSeconds(1.0f);  // Step5 at 6 s: the countdown
  EXPECT_TRUE(timer->Counting());
  EXPECT_TRUE(LabelShown());
  EXPECT_EQ(Label(), "00 : 29") << "a step has gone";
  EXPECT_FALSE(rig.hero.pc->m_EventOn);
  EXPECT_FALSE(rig.black->activeSelf());
  tw.AdvanceSeconds(20.5f);
  EXPECT_EQ(Label(), "00 : 09");
  tw.AdvanceSeconds(9.6f);  // time out: the closing script
  EXPECT_FALSE(timer->Counting());
  EXPECT_TRUE(timer->Closing());
  EXPECT_FALSE(LabelShown());
  EXPECT_FALSE(rig.hud->activeSelf());
  EXPECT_TRUE(rig.hero.pc->m_EventOn);
  tw.AdvanceSeconds(3.6f);  // OffStep2 at 2.5 s raised it over a second
  EXPECT_NEAR(GateHeight(*timer), 0, 0.01f);
  tw.AdvanceSeconds(2.5f);
  EXPECT_FALSE(timer->Closing());
  puzzletest::ExpectPlayable(tw, rig);
}

TEST_F(TimerSwitch, TheCountdownStartsFromTheLimit) {
  Build();
  Hammer();
  tw.AdvanceSeconds(5.8f);
  EXPECT_FALSE(timer->Counting());
  for (int frame = 0; frame < 20 && !timer->Counting(); ++frame) tw.StepFrames(1);
  EXPECT_TRUE(timer->Counting());
  EXPECT_FLOAT_EQ(timer->TimeLeft(), 30);
  EXPECT_EQ(Label(), "00 : 30");
}

TEST_F(TimerSwitch, AHammerHitWhileTheCountdownRunsDoesNothing) {
  Build();
  Hammer();
  tw.AdvanceSeconds(8);
  const float left = timer->TimeLeft();
  Hammer();
  EXPECT_FALSE(timer->Opening());
  EXPECT_TRUE(rig.hud->activeSelf());
  tw.StepFrames(1);
  EXPECT_LT(timer->TimeLeft(), left);
}

// A blow during OffStep1..5 used to start the opening script interleaved with the closing one.
TEST_F(TimerSwitch, AHammerHitWhileItClosesIsRefused) {
  Build();
  Hammer();
  tw.AdvanceSeconds(36.5f);
  ASSERT_TRUE(timer->Closing());
  Hammer();
  EXPECT_FALSE(timer->Opening());
  tw.AdvanceSeconds(6);
  EXPECT_NEAR(GateHeight(*timer), 0, 0.01f);
  EXPECT_FALSE(timer->Counting());
  puzzletest::ExpectPlayable(tw, rig);
  Hammer();
  EXPECT_TRUE(timer->Opening()) << "ready again once closed";
}

// Entering the monster room during the countdown keeps the gate down for the rest of the visit.
TEST_F(TimerSwitch, BrokenOpenItStaysDownForTheVisit) {
  Build();
  Hammer();
  tw.AdvanceSeconds(10);
  timer->PUB_BrakeUnLockSwitch();
  EXPECT_FALSE(LabelShown());
  tw.AdvanceSeconds(40);
  EXPECT_NEAR(GateHeight(*timer), -5, 0.01f);
  EXPECT_FALSE(timer->Closing());
  Hammer();
  EXPECT_FALSE(timer->Opening());
  EXPECT_EQ(tw.store().GetInt("TestTimer"), 0) << "broken open is not saved";
}

// Broken open, the gate rose when the area was enabled again but the button stayed dead: the
// room behind became unreachable.
TEST_F(TimerSwitch, BrokenOpenItTakesTheHammerAgainWhenItsAreaReturns) {
  Build();
  timer->PUB_BrakeUnLockSwitch();
  rig.area->SetActive(false);
  tw.AdvanceSeconds(1);
  rig.area->SetActive(true);
  tw.AdvanceSeconds(1.1f);
  EXPECT_FALSE(timer->Opened());
  EXPECT_NEAR(GateHeight(*timer), 0, 0.01f);
  Hammer();
  EXPECT_TRUE(timer->Opening());
}

TEST_F(TimerSwitch, OpenForGoodItIsCreatedDownAndStaysDown) {
  tw.store().SetInt("TestTimer", 1);
  Build();
  EXPECT_TRUE(timer->Opened());
  EXPECT_NEAR(GateHeight(*timer), -5, 0.01f);
  rig.area->SetActive(false);
  rig.area->SetActive(true);
  tw.AdvanceSeconds(1.1f);
  EXPECT_NEAR(GateHeight(*timer), -5, 0.01f);
  Hammer();
  EXPECT_FALSE(timer->Opening());
}

TEST_F(TimerSwitch, LeavingTheAreaStopsTheCountdownAndHidesTheLabel) {
  Build();
  Hammer();
  tw.AdvanceSeconds(8);
  rig.area->SetActive(false);
  EXPECT_FALSE(timer->Counting());
  EXPECT_FALSE(LabelShown());
  rig.area->SetActive(true);
  tw.AdvanceSeconds(1.1f);
  EXPECT_NEAR(GateHeight(*timer), 0, 0.01f);
  EXPECT_NEAR(timer->m_SW->transform().position().y, 0.5f, 0.01f);
}

}  // namespace
