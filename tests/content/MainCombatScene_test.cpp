// The hero fighting in the scene "Main" with his real animator, headless.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/SaveKeys.hpp"
#include "content/scenes/MainScene.hpp"
#include "platform/core/Log.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainPlayerController.hpp"
#include "support/TestWorld.hpp"

namespace {
namespace keys = boot::keys;
using player::MainPlayerController;

class MainCombatScene : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Input::Of(tw.world());
    tw.log().SetSink([this](platform::Log::Level, std::string_view line) { lines.emplace_back(line); });
    tw.LoadScene("Main", content::BuildMain);
    pc = tw.scene().FindWithTag("Player")->GetComponent<MainPlayerController>();
    tw.AdvanceSeconds(0.5f);
  }
  void Press(const char* button) { tw.scene().Find(button)->GetComponent<platform::Button>()->Press(); }
  platform::WindowToggle& GameOverWindow() {
    return *tw.scene().Find("GameOverWindow")->GetComponent<platform::WindowToggle>();
  }
  testworld::TestWorld tw;
  std::vector<std::string> lines;
  MainPlayerController* pc = nullptr;
};

TEST_F(MainCombatScene, EveryAnimationEventOfTheHeroHasItsReceiver) {
  for (const std::string& line : lines) EXPECT_EQ(line.find("no receiver"), std::string::npos) << line;
}

TEST_F(MainCombatScene, TapsDuringTheRecoveryRunTheComboThroughItsThreeSwings) {
  Press("AttackBtn");
  tw.AdvanceSeconds(1.0f);
  ASSERT_FALSE(pc->m_ActionFrame);
  std::vector<int> indices;
  bool bladeLive = false;
  for (int swing = 0; swing < 4; ++swing) {
    pc->PUB_Action();
    indices.push_back(pc->m_AttackCnt);
    for (int frame = 0; frame < 60 && pc->m_ActionFrame; ++frame) {
      tw.StepFrames(1);
      bladeLive = bladeLive || pc->m_swordCol->enabled();
    }
  }
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 0}));
  EXPECT_TRUE(bladeLive) << "the swing's strike switched the sword volume on";
  tw.AdvanceSeconds(1.0f);
  EXPECT_EQ(pc->m_AttackCnt, -1) << "the recovery ended the combo";
  EXPECT_FALSE(pc->m_swordCol->enabled());
}

TEST_F(MainCombatScene, DeathOpensTheGameOverWindowAndRetryRevivesTheHeroInTheHub) {
  pc->PUB_Damege(1000, true);
  EXPECT_TRUE(pc->m_GameOver);
  EXPECT_EQ(pc->m_Vcam->priority, 50);
  tw.AdvanceSeconds(2.0f);  // the death clip ends
  ASSERT_TRUE(GameOverWindow().isOn());
  EXPECT_EQ(tw.store().GetInt(keys::Die, 0), 1);
  Press("RetryButton");
  EXPECT_FALSE(GameOverWindow().isOn());
  tw.AdvanceSeconds(2.0f);
  EXPECT_FALSE(pc->m_GameOver);
  EXPECT_EQ(pc->m_HP, 18);
  EXPECT_EQ(pc->m_MP, 3);
  EXPECT_EQ(pc->m_Vcam->priority, 0);
  EXPECT_EQ(tw.store().GetInt(keys::Die, 0), 1);
  const float toArrival = glm::distance(pc->transform().position(), platform::Vec3(0, 1.05f, -7));
  EXPECT_LT(toArrival, 0.6f);
}

TEST_F(MainCombatScene, TheHammerCostsMpAndItsBlowLandsThroughTheClip) {
  pc->BTN_Hammer();
  tw.AdvanceSeconds(1.5f);
  ASSERT_FALSE(pc->m_ActionFrame);
  pc->PUB_Action();
  EXPECT_EQ(pc->m_MP, 8);
  bool blow = false;
  for (int frame = 0; frame < 60 && !blow; ++frame) {
    tw.StepFrames(1);
    blow = pc->m_HammerCol->enabled();
  }
  EXPECT_TRUE(blow);
  tw.AdvanceSeconds(1.0f);
  EXPECT_FALSE(pc->m_HammerCol->enabled());
  EXPECT_FALSE(pc->m_ActionFrame);
}

}  // namespace
