/*
 * Checks what the game-over window does after the hero dies in an area away from the hub: it
 * writes its captions when it is shown, and its two buttons lead back to the hub or on to the
 * title scene. SetUp joins the window to the toggle and the teleport ball of the shared hero rig,
 * so a test kills the hero or shows the toggle and then presses a button. The way back runs on a
 * timeline, so the tests advance time in steps and read the state in between.
 */
#include "hub/MainGameOverWindow.hpp"

#include <gtest/gtest.h>

#include "boot/SaveKeys.hpp"
#include "hub/MainMagicBallWindow.hpp"
#include "platform/audio/MusicPlayer.hpp"
#include "platform/core/World.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Text.hpp"
#include "player/HeroRig.hpp"

namespace {
namespace keys = boot::keys;
using platform::Vec3;

// The hero of the player tests, dead in a dungeon area, with the game-over window on the toggle
// the hero opens.
class GameOver : public ::testing::Test {
 protected:
  void SetUp() override {
    // The callback uses rig.gameOver and rig.ball, so Build has to create both before it calls
    // back.
    rig.Build(tw, [&](platform::Scene& s, player::MainPlayerController& pc) {
      window = &rig.gameOver->gameObject().AddComponent<hub::MainGameOverWindow>();
      window->m_PlayCon = &pc;
      window->m_WarpMng = rig.ball;
      for (platform::Text** t : {&window->m_RetryText, &window->m_GameOverText, &window->m_TitleText})
        *t = &herotest::AddUi<platform::Text>(s, "Caption", &rig.gameOver->gameObject());
      // This listener is what ties PUB_Open to the toggle; without it a Show would leave the
      // captions unwritten.
      rig.gameOver->onShown.AddListener(*window, [w = window] { w->PUB_Open(); });
      area = &s.CreateObject("Forest");
      rig.ball->m_Area = {area};
    });
    tw.StepFrames(1);
    rig.hubArea->SetActive(false);
    auto* mover = rig.hero->GetComponent<platform::CharacterController>();
    // The hero is moved by writing his transform, with the controller disabled meanwhile so that
    // it takes no part in the jump.
    mover->SetEnabled(false);
    rig.hero->transform().SetPosition(Vec3(50, 0, 50));
    mover->SetEnabled(true);
  }
  void Die() {
    rig.pc->PUB_Damege(1000, true);
    rig.pc->ANM_GameOver();
  }
  testworld::TestWorld tw;
  herotest::HeroRig rig;
  hub::MainGameOverWindow* window = nullptr;
  platform::GameObject* area = nullptr;
};

TEST_F(GameOver, OpensInTheStoredLanguage) {
  for (const auto& c : {std::tuple{0, "リトライ", "ゲームオーバー", "タイトルへ"},
                        std::tuple{1, "RETRY", "GAME OVER", "TITLE"}}) {
    tw.store().SetInt(keys::LANG, std::get<0>(c));
    // The captions are written on opening, so the second language needs a new Hide and Show to
    // appear.
    rig.gameOver->Hide();
    rig.gameOver->Show();
    EXPECT_EQ(window->m_RetryText->text(), std::get<1>(c));
    EXPECT_EQ(window->m_GameOverText->text(), std::get<2>(c));
    EXPECT_EQ(window->m_TitleText->text(), std::get<3>(c));
  }
}

TEST_F(GameOver, RetryBringsTheHeroToTheHubRevivedAtThirtyPercent) {
  Die();
  ASSERT_TRUE(rig.gameOver->isOn());
  window->BTN_Retry();
  EXPECT_FALSE(rig.gameOver->isOn());
  EXPECT_TRUE(rig.hubArea->activeSelf()) << "the hub comes on under the fade";
  EXPECT_FALSE(rig.ball->m_audio->IsPlaying());
  tw.AdvanceSeconds(0.72f);
  EXPECT_NEAR(glm::distance(rig.hero->transform().position(), Vec3(0, 0, -40)), 0, 0.3f);
  EXPECT_FALSE(area->activeSelf());
  EXPECT_TRUE(rig.pc->m_GameOver) << "he stands up a moment after he has arrived";
  // Counted from the press, arrival is checked at 0.72 s, standing up at 1.02 s and the stage name
  // at 1.82 s.
  tw.AdvanceSeconds(0.3f);
  EXPECT_FALSE(rig.pc->m_GameOver);
  // Thirty percent of 60 HP is 18, and of 10 MP is 3.
  EXPECT_EQ(rig.pc->m_HP, 18);
  EXPECT_EQ(rig.pc->m_MP, 3);
  EXPECT_EQ(tw.store().GetInt(keys::Die, 0), 1);
  EXPECT_EQ(rig.ball->m_audio->clip, rig.ball->m_BaseBGM);
  tw.AdvanceSeconds(0.8f);
  EXPECT_EQ(rig.pc->m_StageNameText->text(), "スカイピア");
}

TEST_F(GameOver, TitleLoadsTheTitleScene) {
  bool titleBuilt = false;
  tw.world().scenes().Register("Title", [&](platform::Scene&) { titleBuilt = true; });
  Die();
  window->BTN_Title();
  tw.StepFrames(2);
  EXPECT_TRUE(titleBuilt);
  EXPECT_EQ(tw.scene().name(), "Title");
}

// Used in the hub itself the teleport still lands at the arrival point and turns every area off.
TEST_F(GameOver, TeleportFromTheHubLandsAtTheArrivalPoint) {
  rig.hubArea->SetActive(true);
  area->SetActive(true);
  rig.ball->Move();
  tw.AdvanceSeconds(0.75f);
  EXPECT_NEAR(glm::distance(rig.hero->transform().position(), Vec3(0, 0, -40)), 0, 0.3f);
  EXPECT_TRUE(rig.hubArea->activeSelf());
  EXPECT_FALSE(area->activeSelf());
}

}  // namespace
