/*
 * Sends the hero home through the forest's exit gate and checks the journey as a timed sequence:
 * what changes at once under the fade, what waits for his arrival and what follows a second later.
 * The fixture wires the gate by hand into a hero rig and puts him in the forest with the hub off.
 * Each test starts the trip with PUB_Move and then moves the world's time on.
 */
#include "dungeon/BaseGateController.hpp"

#include <gtest/gtest.h>

#include "dungeon/HintBarMessage.hpp"
#include "hub/MainMagicBallWindow.hpp"
#include "platform/audio/MusicPlayer.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/ui/MapTargetArrow.hpp"
#include "platform/ui/Text.hpp"
#include "player/HeroRig.hpp"

namespace {
using platform::Vec3;

// The hero in the forest next to its exit gate, with the hub, the hint bar and the map's arrow.
class ExitGate : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.Build(tw, [&](platform::Scene& s, player::MainPlayerController&) {
      forest = &s.CreateObject("Forest");
      platform::GameObject& bar = s.CreateObject("HintBar");
      hint = &bar.AddComponent<dungeon::HintBarMessage>();
      hint->m_Mes = &herotest::AddUi<platform::Text>(s, "HintMes", &bar);
      arrow = &s.CreateObject("MapArrow").AddComponent<platform::MapTargetArrow>();
      // The arrow starts with a target, so finding none after PUB_Move shows that the gate cleared
      // it.
      arrow->SetTarget(&s.CreateObject("Chest1", forest));
      gate = &s.CreateObject("ExitGate", forest).AddComponent<dungeon::BaseGateController>();
      // The fade is only counted, which tells how many journeys began.
      gate->m_FadeInOutImg = [this](platform::GameObject&) { ++fades; };
      gate->m_LoadTra = &s.CreateObject("LoadTra").transform();
      gate->m_BaseArea = rig.hubArea;
      gate->m_NowArea = forest;
      gate->m_move = &rig.arrival->transform();
      gate->m_audio = rig.ball->m_audio;
      gate->m_BaseBGM = &rig.combatSound;
      gate->m_MapArrow = arrow;
    });
    tw.StepFrames(1);
    rig.hubArea->SetActive(false);
    // Off beforehand, so the orb's m_UseOk can be seen to come back on with the journey.
    rig.pc->PUB_WrapBallUseMode(false);
    auto* mover = rig.hero->GetComponent<platform::CharacterController>();
    // The controller is off while the transform jumps 400 m and comes back once he is in place, so
    // his position never changes under an enabled controller.
    mover->SetEnabled(false);
    rig.hero->transform().SetPosition(Vec3(400, 0, -4));
    mover->SetEnabled(true);
  }
  testworld::TestWorld tw;
  herotest::HeroRig rig;
  dungeon::BaseGateController* gate = nullptr;
  dungeon::HintBarMessage* hint = nullptr;
  platform::MapTargetArrow* arrow = nullptr;
  platform::GameObject* forest = nullptr;
  int fades = 0;
};

TEST_F(ExitGate, TakesTheHeroHomeWithTheHubsMusicCaptionAndObjective) {
  gate->PUB_Move();
  EXPECT_EQ(fades, 1);
  EXPECT_TRUE(rig.hubArea->activeSelf()) << "the hub comes on under the fade";
  EXPECT_TRUE(forest->activeSelf()) << "the area he leaves stays until he has left it";
  EXPECT_EQ(arrow->Target(), nullptr);
  EXPECT_TRUE(rig.ball->m_UseOk);
  EXPECT_FALSE(gate->m_audio->IsPlaying());
  tw.AdvanceSeconds(0.72f);
  EXPECT_NEAR(glm::distance(rig.hero->transform().position(), Vec3(0, 0, -40)), 0, 0.3f);
  EXPECT_FALSE(forest->activeSelf());
  EXPECT_EQ(gate->m_audio->clip, gate->m_BaseBGM);
  EXPECT_TRUE(gate->m_audio->IsPlaying());
  EXPECT_EQ(rig.pc->m_StageNameText->text(), "") << "the caption waits a second after the arrival";
  // Brings the total to 1.72 s, a full second after the arrival that the checks above found done
  // at 0.72 s.
  tw.AdvanceSeconds(1.0f);
  EXPECT_EQ(rig.pc->m_StageNameText->text(), "スカイピア");
  EXPECT_EQ(hint->m_Mes->text(), std::string(dungeon::HintBarMessage::m_BaseMes[0][0]));
}

// A second examine in the fade, or a boss's call in the same moment, makes no second journey.
TEST_F(ExitGate, AJourneyStartedTwiceRunsOnce) {
  gate->PUB_Move();
  tw.AdvanceSeconds(0.3f);
  gate->PUB_Move();
  EXPECT_EQ(fades, 1);
  // At 0.75 s the first journey is over. One started afresh by the second call would be only 0.45
  // s old, with the forest still on and the gate still travelling.
  tw.AdvanceSeconds(0.45f);
  EXPECT_FALSE(forest->activeSelf());
  EXPECT_FALSE(gate->Travelling());
  EXPECT_FALSE(rig.pc->m_SerchBtn->activeSelf());
}

}  // namespace
