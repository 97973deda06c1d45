/*
 * Plays the numbered hammer puzzle through right, wrong and abandoned tries, and through a start
 * from a solved save. Build wires three switches, their manager and a sunken bridge into the rig's
 * area; Strike then calls a switch's trigger handler directly, without moving the hero. The tests
 * step the world's clock to catch delayed resets and cut-scene steps, and read the outcome from
 * heights, colliders and the manager's state. A saved key has to be stored before Build, since the
 * puzzle takes it up on creation.
 */
#include "dungeon/SwitchNumberManager.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "dungeon/PuzzleRig.hpp"
#include "dungeon/SwitchNumberController.hpp"

namespace {
using puzzletest::PuzzleRig;

// Three hammer switches numbered 0, 1, 2 to strike in the order 2, 0, 1; the object waits 3 m
// below its place.
class NumberPuzzle : public ::testing::Test {
 protected:
  void Build() {
    rig.Build(tw, [&](platform::Scene& s) {
      object = &s.CreateObject("Bridge", rig.area);
      object->transform().SetPosition(platform::Vec3(0, -3, 20));
      platform::GameObject& row = s.CreateObject("Row", rig.area);
      mng = &row.AddComponent<dungeon::SwitchNumberManager>();
      for (int i = 0; i < 3; ++i) {
        platform::GameObject& button = s.CreateObject("NumberSwitch", &row);
        button.transform().SetPosition(platform::Vec3(static_cast<float>(i) * 3, 0, 10));
        PuzzleRig::SwitchVolume(button);
        auto& sw = button.AddComponent<dungeon::SwitchNumberController>();
        // The number equals the index in m_SW, so Strike(2) hits the switch numbered 2, the first
        // one in m_nums.
        sw.m_num = i;
        mng->m_SW.push_back(&sw);
      }
      mng->m_nums = {2, 0, 1};
      mng->m_VCam = rig.vcam;
      mng->m_Canvas = rig.hud;
      mng->m_Obj = object;
      mng->m_key = "TestNumbers";
    });
    tw.AdvanceSeconds(0.2f);
  }
  dungeon::SwitchNumberController& Sw(int i) { return *mng->m_SW[static_cast<size_t>(i)]; }
  void Strike(int i) { Sw(i).OnTriggerEnter(rig.hammer()); }
  float Height(int i) { return Sw(i).transform().position().y; }
  // Solid means that the box is no longer a trigger. SwitchVolume makes each box a trigger, so an
  // unsolved switch starts out not solid.
  bool Solid(int i) { return !Sw(i).GetComponent<platform::BoxCollider>()->isTrigger; }

  testworld::TestWorld tw;
  PuzzleRig rig;
  dungeon::SwitchNumberManager* mng = nullptr;
  platform::GameObject* object = nullptr;
};

// Switch 2 is right, then 1 comes where 0 is due. At 0.4 s both are still down; at 0.7 s the reset
// of 0.5 s has come and the row must already be back at height 0.
TEST_F(NumberPuzzle, AWrongSwitchRaisesTheWholeRowHalfASecondLater) {
  Build();
  Strike(2);
  Strike(1);
  tw.AdvanceSeconds(0.4f);
  EXPECT_TRUE(Sw(1).Pressed()) << "the wrong switch stays down until the row resets";
  EXPECT_NEAR(Height(2), -0.5f, 0.05f);
  tw.AdvanceSeconds(0.3f);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(Sw(i).Pressed());
    EXPECT_NEAR(Height(i), 0, 0.01f);
  }
  EXPECT_EQ(mng->Progress(), 0);
  EXPECT_FALSE(mng->Solved());
}

TEST_F(NumberPuzzle, OnlyTheHammerPressesANumberSwitch) {
  Build();
  Sw(2).OnTriggerEnter(rig.sword());
  EXPECT_FALSE(Sw(2).Pressed());
  EXPECT_EQ(mng->Progress(), 0);
}

TEST_F(NumberPuzzle, TheRightOrderBringsTheObjectToHeightZeroInACutScene) {
  Build();
  Strike(2);
  Strike(0);
  EXPECT_EQ(mng->Progress(), 2);
  EXPECT_FALSE(rig.InScene());
  Strike(1);
  EXPECT_TRUE(mng->Solved());
  EXPECT_TRUE(rig.InScene());
  // Still below -1 at 1 s and at 0 by 2.1 s, so the climb from -3 falls between these two checks.
  tw.AdvanceSeconds(1.0f);  // Step1: the object comes up over a second
  EXPECT_LT(object->transform().position().y, -1);
  tw.AdvanceSeconds(1.1f);
  EXPECT_NEAR(object->transform().position().y, 0, 0.01f);
  EXPECT_EQ(rig.vcam->priority, 50);
  tw.AdvanceSeconds(1.0f);  // Step2 at 3 s: the view returns
  EXPECT_EQ(rig.vcam->priority, 0);
  // The view, the HUD and the hero come back in that order, at about 3, 3.5 and 4 s, so the player
  // gets no control before the picture is his own again.
  EXPECT_FALSE(rig.hud->activeSelf());
  tw.AdvanceSeconds(0.5f);  // Step3: the HUD
  EXPECT_TRUE(rig.hud->activeSelf());
  EXPECT_TRUE(rig.hero.pc->m_EventOn);
  tw.AdvanceSeconds(0.5f);  // Step4: the hero
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(Height(i), -0.5f, 0.01f) << "solved switches stay down";
  puzzletest::ExpectPlayable(tw, rig);
}

// Solid from the next disable or creation of the puzzle on, not at once.
TEST_F(NumberPuzzle, SolvedSwitchesTurnSolidWhenThePuzzleIsNextDisabled) {
  Build();
  for (int i : {2, 0, 1}) Strike(i);
  // The scene is over by about 4 s, so the switches are seen still passable after its end, not
  // merely during it.
  tw.AdvanceSeconds(4.5f);
  EXPECT_FALSE(Solid(0));
  rig.area->SetActive(false);
  // Checked with no frame stepped in between: the change has to happen within the SetActive call
  // itself.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Solid(i));
}

TEST_F(NumberPuzzle, ASolvedRowIsCreatedDownAndSolidWithItsObjectInPlace) {
  tw.store().SetInt("TestNumbers", 1);
  Build();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Solid(i));
    EXPECT_TRUE(Sw(i).Pressed());
  }
  // The switches are down at once, but the object is given time to arrive; it started 3 m below
  // its place.
  tw.AdvanceSeconds(1.0f);
  EXPECT_NEAR(object->transform().position().y, 0, 0.01f);
  EXPECT_FALSE(rig.InScene());
}

TEST_F(NumberPuzzle, LeavingTheAreaReturnsAnUnsolvedRowToWaiting) {
  Build();
  Strike(2);
  rig.area->SetActive(false);
  // The area stays off here, so the reset may not depend on its being switched on again.
  tw.AdvanceSeconds(0.2f);
  EXPECT_EQ(mng->Progress(), 0);
  EXPECT_FALSE(Sw(2).Pressed());
  EXPECT_NEAR(Height(2), 0, 0.01f);
}

}  // namespace
