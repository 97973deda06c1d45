#include "dungeon/SwitchManeger.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/PuzzleRig.hpp"
#include "dungeon/SwitchController.hpp"

namespace {
using puzzletest::PuzzleRig;

// A group needing three switches, with `switches` of them, under the area.
class SwordSwitchGroup : public ::testing::Test {
 protected:
  void Build(int switches = 3) {
    rig.Build(tw, [&](platform::Scene& s) {
      barrier = &s.CreateObject("Barrier", rig.area);
      platform::GameObject& group = s.CreateObject("Group", rig.area);
      mng = &group.AddComponent<dungeon::SwitchManeger>();
      mng->m_Obj = barrier;
      mng->m_SwitchNum = 3;
      mng->m_active_key = "TestSwitch";
      mng->m_VCam = rig.vcam;
      mng->m_Canvas = rig.hud;
      mng->m_BlackFade = rig.black;
      for (int i = 0; i < switches; ++i) {
        platform::GameObject& post = s.CreateObject("Switch", &group);
        PuzzleRig::SwitchVolume(post);
        auto& sw = post.AddComponent<dungeon::SwitchController>();
        sw.m_On = &s.CreateObject("On", &post);
        sw.m_Off = &s.CreateObject("Off", &post);
        sw.m_Mng = mng;
        sw.m_key = "TestSwitch" + std::to_string(i);
        posts.push_back(&sw);
      }
    });
  }
  void Strike(int i) { posts[static_cast<size_t>(i)]->OnTriggerEnter(rig.sword()); }
  bool Lit(int i) const {
    const dungeon::SwitchController& sw = *posts[static_cast<size_t>(i)];
    return sw.m_On->activeSelf() && !sw.m_Off->activeSelf();
  }

  testworld::TestWorld tw;
  PuzzleRig rig;
  dungeon::SwitchManeger* mng = nullptr;
  platform::GameObject* barrier = nullptr;
  std::vector<dungeon::SwitchController*> posts;
};

TEST_F(SwordSwitchGroup, TheFirstTwoPressesOnlyLightTheirSwitchesAndCount) {
  Build();
  EXPECT_FALSE(Lit(0));
  Strike(0);
  Strike(1);
  EXPECT_TRUE(Lit(0));
  EXPECT_TRUE(Lit(1));
  EXPECT_FALSE(Lit(2));
  EXPECT_EQ(mng->Count(), 2);
  EXPECT_EQ(tw.store().GetInt("TestSwitchcnt"), 2);
  EXPECT_EQ(tw.store().GetInt("TestSwitch1"), 1);
  EXPECT_FALSE(mng->Solved());
  EXPECT_FALSE(rig.InScene());
  EXPECT_TRUE(rig.hud->activeSelf());
  EXPECT_TRUE(barrier->activeSelf());
}

TEST_F(SwordSwitchGroup, OnlyTheSwordPressesASwitchAndOnlyOnce) {
  Build();
  posts[0]->OnTriggerEnter(rig.hammer());
  EXPECT_FALSE(Lit(0));
  Strike(0);
  Strike(0);
  EXPECT_EQ(mng->Count(), 1);
}

// The scene of the third press, step by step: under black the view cuts to the barrier, which
// shrinks away; under black again the view returns, and the hero is free once all is back.
TEST_F(SwordSwitchGroup, TheThirdPressRunsTheCutSceneAndTheBarrierGoesForGood) {
  Build();
  Strike(0);
  Strike(1);
  Strike(2);
  EXPECT_TRUE(mng->Solved());
  EXPECT_TRUE(rig.hero.pc->m_EventOn);
  EXPECT_FALSE(rig.hud->activeSelf());
  EXPECT_TRUE(rig.black->activeSelf());
  tw.AdvanceSeconds(0.52f);  // Step1: under black, the cut to the puzzle's camera
  EXPECT_NEAR(rig.black->GetComponent<platform::Image>()->color.a, 1, 0.05f);
  EXPECT_EQ(rig.vcam->priority, 50);
  EXPECT_EQ(rig.brain->defaultBlend.style, platform::CameraBrain::BlendStyle::kCut);
  tw.AdvanceSeconds(1.0f);
  EXPECT_LT(rig.black->GetComponent<platform::Image>()->color.a, 0.05f) << "the barrier is seen";
  EXPECT_EQ(rig.brain->ActiveVirtualCamera(), rig.vcam);
  tw.AdvanceSeconds(2.1f);  // Step2 at 2.5 s shrinks it over a second
  EXPECT_LT(barrier->transform().localScale().x, 0.05f);
  EXPECT_TRUE(barrier->activeSelf());
  tw.AdvanceSeconds(1.5f);  // Step3 at 5 s: back to the hero
  EXPECT_FALSE(barrier->activeSelf());
  EXPECT_EQ(rig.vcam->priority, 0);
  EXPECT_TRUE(rig.hud->activeSelf());
  EXPECT_TRUE(rig.hero.pc->m_EventOn);
  tw.AdvanceSeconds(1.0f);  // Step4 at 6 s
  EXPECT_FALSE(mng->Playing());
  puzzletest::ExpectPlayable(tw, rig);
}

TEST_F(SwordSwitchGroup, AfterARestartWithTwoPressedOneMorePressSolvesIt) {
  tw.store().SetInt("TestSwitch0", 1);
  tw.store().SetInt("TestSwitch2", 1);
  tw.store().SetInt("TestSwitchcnt", 2);
  Build();
  EXPECT_TRUE(Lit(0));
  EXPECT_FALSE(Lit(1));
  EXPECT_TRUE(Lit(2));
  Strike(1);
  EXPECT_TRUE(mng->Solved());
  EXPECT_FALSE(rig.hud->activeSelf());
  EXPECT_TRUE(rig.hero.pc->m_EventOn);
}

TEST_F(SwordSwitchGroup, ASolvedGroupStaysSolvedWhenTheSceneLoadsAgain) {
  tw.store().SetInt("TestSwitch", 1);
  Build();
  EXPECT_FALSE(barrier->activeSelf());
}

// A group with a switch more than it needs: the extra press lights its switch and nothing else,
// no second scene, no count beyond the solve.
TEST_F(SwordSwitchGroup, AGroupWithMoreSwitchesThanNeededRunsItsSolveScriptOnce) {
  Build(4);
  for (int i = 0; i < 3; ++i) Strike(i);
  tw.AdvanceSeconds(6.5f);
  puzzletest::ExpectPlayable(tw, rig);
  Strike(3);
  EXPECT_TRUE(Lit(3));
  EXPECT_FALSE(mng->Playing());
  EXPECT_TRUE(rig.hud->activeSelf());
  EXPECT_FALSE(rig.hero.pc->m_EventOn);
  EXPECT_FALSE(rig.black->activeSelf());
  EXPECT_EQ(tw.store().GetInt("TestSwitchcnt"), 3);
}

}  // namespace
