// The scene "Main" played by input, headless.
#include "content/scenes/MainScene.hpp"

#include <gtest/gtest.h>

#include "boot/SaveKeys.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/services/Device.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "player/MainPlayerController.hpp"
#include "support/TestDevice.hpp"
#include "support/TestWorld.hpp"

namespace {
using player::MainPlayerController;

// Drives the hero with an injected stick, an injected action key and direct button presses, then
// checks his state, place and facing. SetUp builds the scene, finds him by tag and lets him
// settle, so the fixture's tests begin with him standing. His place is read from the controller's
// transform but his facing from the child PlayerBody. The frame rate test stands apart from the
// fixture, since it must fill the store before the scene is built.
class MainScene : public ::testing::Test {
 protected:
  void SetUp() override {
    input = &platform::Input::Of(tw.world());
    tw.LoadScene("Main", content::BuildMain);
    platform::GameObject* hero = tw.scene().FindWithTag("Player");
    // A fatal failure in SetUp keeps the test body from running, so the tests can use pc without
    // checking it.
    ASSERT_NE(hero, nullptr);
    pc = hero->GetComponent<MainPlayerController>();
    ASSERT_NE(pc, nullptr);
    body = &hero->FindChild("PlayerBody")->transform();
    tw.AdvanceSeconds(0.5f);  // the hero lands on the plaza
  }
  // Calls the button component directly, with no pointer and no frame stepped, so what a test
  // reads right after it is the immediate effect.
  void Press(const char* button) { tw.scene().Find(button)->GetComponent<platform::Button>()->Press(); }
  platform::Vec3 HeroPosition() { return pc->transform().position(); }

  testworld::TestWorld tw;
  platform::Input* input = nullptr;
  MainPlayerController* pc = nullptr;
  platform::Transform* body = nullptr;
};

TEST_F(MainScene, TheHeroStartsRunningFreeWithFullGauges) {
  EXPECT_EQ(pc->m_State, MainPlayerController::RUN);
  EXPECT_EQ(pc->m_HPText->text(), "60 / 60");
  EXPECT_NE(tw.scene().Find("Dore"), nullptr);
  EXPECT_NE(tw.scene().Find("Winde"), nullptr);
  EXPECT_NE(tw.scene().Find("Freya"), nullptr);
  EXPECT_NE(tw.scene().Find("DangeonCamera"), nullptr);
  EXPECT_NE(tw.scene().Find("StatusWindow"), nullptr);
  EXPECT_NE(tw.scene().Find("FixedFloatingJoystick"), nullptr);
}

// The hub draws no shadow map; the hero walks on a soft blob that follows him and casts nothing.
TEST_F(MainScene, TheHeroWalksOnAShadowBlobInsteadOfAShadowMap) {
  const platform::RenderSettings* settings =
      tw.scene().Find("RenderSettings")->GetComponent<platform::RenderSettings>();
  ASSERT_NE(settings, nullptr);
  EXPECT_FALSE(settings->values.shadows);
  platform::GameObject* blob = pc->gameObject().FindChild("ShadowBlob");
  ASSERT_NE(blob, nullptr);
  const auto* r = blob->GetComponent<platform::MeshRenderer>();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->material.IsTransparent());
  EXPECT_TRUE(r->material.unlit);
  EXPECT_FALSE(r->castShadows);
  input->SetInjectedStick(platform::Vec2(1, 0));
  tw.AdvanceSeconds(0.5f);
  const platform::Vec3 feet = HeroPosition() + platform::Vec3(0, -0.8f, 0);
  // The blob must be 0.029 to 0.031 from the feet. This is measured after half a second of
  // running, so a blob left behind at the start fails.
  EXPECT_NEAR(glm::distance(blob->transform().position(), feet), 0.03f, 1e-3f);
}

TEST_F(MainScene, HoldingTheStickWalksAndTurnsTheHero) {
  const platform::Vec3 start = HeroPosition();
  input->SetInjectedStick(platform::Vec2(1, 0));
  tw.AdvanceSeconds(1.0f);
  const platform::Vec3 moved = HeroPosition() - start;
  EXPECT_GT(moved.x, 3.0f);
  EXPECT_LT(std::abs(moved.z), 0.5f);
  EXPECT_NEAR(platform::YawDegrees(body->forward()), 90, 2);
  EXPECT_EQ(pc->m_joy_direct, 5);
  input->SetInjectedStick(platform::Vec2(0, 1));
  tw.AdvanceSeconds(0.5f);
  // Stick right is yaw 90 and stick up is yaw 0. The quarter turn has half a second and may still
  // be 5 degrees off.
  EXPECT_NEAR(platform::YawDegrees(body->forward()), 0, 5);
  input->SetInjectedStick(platform::Vec2(0));
  tw.AdvanceSeconds(0.5f);
  // He may still be slowing down in the first half second, so standing still is measured over the
  // second one.
  const platform::Vec3 rest = HeroPosition();
  tw.AdvanceSeconds(0.5f);
  EXPECT_LT(glm::length(HeroPosition() - rest), 0.05f);
}

TEST_F(MainScene, TheAttackButtonDrawsTheSwordAndRunPutsItAway) {
  Press("AttackBtn");
  EXPECT_EQ(pc->m_State, MainPlayerController::ATTACK);
  EXPECT_TRUE(pc->m_ActionFrame);
  tw.AdvanceSeconds(1.0f);
  EXPECT_FALSE(pc->m_ActionFrame);
  // Drawn or put away is told by the parent: the sword hangs on one mount while drawn and on
  // another while sheathed.
  EXPECT_EQ(pc->m_Sword->parent(), &pc->m_SwordUnSheathePos->gameObject());
  EXPECT_EQ(pc->m_Shiled->parent(), &pc->m_ShiledUnSheathePos->gameObject());
  Press("RunBtn");
  EXPECT_EQ(pc->m_State, MainPlayerController::RUN);
  tw.AdvanceSeconds(1.0f);
  EXPECT_FALSE(pc->m_ActionFrame);
  EXPECT_EQ(pc->m_Sword->parent(), &pc->m_SwordSheathePos->gameObject());
}

TEST_F(MainScene, TheActionKeyRollsTheHeroForward) {
  const platform::Vec3 start = HeroPosition();
  // Taken before the roll, so the distance below is measured along the way he faced when the key
  // went down.
  const platform::Vec3 facing = body->forward();
  input->InjectAction(platform::InputAction::kAction, true);
  tw.StepFrames(1);
  input->InjectAction(platform::InputAction::kAction, false);
  EXPECT_FALSE(pc->m_RollOk);
  bool rolled = false;
  // The key is already up again, so the roll has to run on by itself. It must be seen at least
  // once and be over within these 40 frames.
  for (int i = 0; i < 40; ++i) {
    tw.StepFrames(1);
    rolled = rolled || pc->m_RollExec;
  }
  EXPECT_TRUE(rolled);
  EXPECT_FALSE(pc->m_RollExec);
  EXPECT_GT(glm::dot(HeroPosition() - start, facing), 2.0f);
  tw.AdvanceSeconds(0.6f);
  EXPECT_TRUE(pc->m_RollOk);
}

TEST_F(MainScene, TurningTheStickRoundRollsTheHero) {
  input->SetInjectedStick(platform::Vec2(0, 1));
  tw.AdvanceSeconds(0.5f);
  input->SetInjectedStick(platform::Vec2(0, -1));
  tw.StepFrames(2);  // the smoothed velocity still points forward
  EXPECT_TRUE(pc->m_RollOk);
  tw.StepFrames(4);  // it turns past zero: the body faces back at once
  EXPECT_FALSE(pc->m_RollOk);
  input->SetInjectedStick(platform::Vec2(0));
}

TEST_F(MainScene, ExaminingDoreShowsTheExamineButton) {
  input->SetInjectedStick(platform::Vec2(0, 1));
  // Long enough to walk up to Dore from the start; a change of walking speed or of Dore's place
  // may call for another time here.
  tw.AdvanceSeconds(1.2f);
  input->SetInjectedStick(platform::Vec2(0));
  tw.AdvanceSeconds(0.2f);
  EXPECT_EQ(pc->m_SerchObj.Get(), tw.scene().Find("Dore"));
  EXPECT_TRUE(pc->m_SerchBtn->activeSelf());
}

// The fault: the hub ran at the limiter's 60 although the main settings default to 30.
TEST(MainSceneFrameRate, TheHubAppliesTheStoredFrameRateBeforeItsFirstFrame) {
  const struct {
    int stored;  // 0: never chosen
    int applied;
  } cases[] = {{0, 30}, {60, 60}, {30, 30}};
  for (const auto& c : cases) {
    testworld::TestWorld tw;
    testworld::TestDevice& seen = tw.device();
    // For 0 nothing is written, so the key stays missing and the rate applied must be the default
    // 30.
    if (c.stored) tw.store().SetInt(boot::keys::FPS, c.stored);
    tw.LoadScene("Main", content::BuildMain);  // built, not yet stepped
    ASSERT_FALSE(seen.frameRates.empty()) << c.stored;
    // The first rate and the current one are both checked, so a wrong rate applied for a moment
    // and then corrected still fails.
    EXPECT_EQ(seen.frameRates.front(), c.applied) << c.stored;
    EXPECT_EQ(seen.TargetFrameRate(), c.applied) << c.stored;
  }
}

}  // namespace
