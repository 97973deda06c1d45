#include "hub/MainMagicBallWindow.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "boot/SaveKeys.hpp"
#include "dungeon/HintBarMessage.hpp"
#include "platform/audio/MusicPlayer.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/MapTargetArrow.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/HeroRig.hpp"

namespace {
namespace keys = boot::keys;
using platform::Vec3;

constexpr Vec3 kForestSpot{60, 0, 60};
constexpr Vec3 kHubArrival{0, 0, -40};  // the rig's

// The hero of the player tests in the forest, with the return orb's question on its toggle, a
// HUD whose opacity a cut-scene may take, and a cut-scene camera in the forest.
class MagicBall : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.Build(tw, [&](platform::Scene& s, player::MainPlayerController&) {
      forest = &s.CreateObject("Forest");
      rig.ball->m_Area = {forest};
      rig.ball->m_FadeInOutImg = [this](platform::GameObject&) { ++fades; };
      rig.ball->m_MapArrow->SetTarget(&s.CreateObject("Chest1", forest));
      toggle = rig.ball->gameObject().GetComponent<platform::WindowToggle>();
      toggle->onShown.AddListener(*rig.ball, [b = rig.ball] { b->PUB_Open(); });
      hud = &herotest::AddUi<platform::CanvasGroup>(s, "HUD");
      sceneCamera = &s.CreateObject("SwitchCamera", forest).AddComponent<platform::VirtualCamera>();
      sceneCamera->priority = 0;
    });
    tw.StepFrames(1);
    rig.hubArea->SetActive(false);
    Teleport(kForestSpot);
  }
  void Teleport(Vec3 to) {
    auto* mover = rig.hero->GetComponent<platform::CharacterController>();
    mover->SetEnabled(false);
    rig.hero->transform().SetPosition(to);
    mover->SetEnabled(true);
  }
  float FromArrival() { return glm::distance(rig.hero->transform().position(), kHubArrival); }
  // The orb from the tool list, and "Returning" if the question came up.
  void UseOrb() {
    rig.ball->PUB_BtnOpen();
    if (toggle->isOn()) rig.ball->BTN_ReturnOn();
  }

  testworld::TestWorld tw;
  herotest::HeroRig rig;
  platform::WindowToggle* toggle = nullptr;
  platform::GameObject* forest = nullptr;
  platform::CanvasGroup* hud = nullptr;
  platform::VirtualCamera* sceneCamera = nullptr;
  int fades = 0;
};

TEST_F(MagicBall, AsksInTheStoredLanguage) {
  for (const auto& [lang, question, ok, ng] :
       {std::tuple{boot::JP, "MPを全て消費して、\n<color=red>スカイピア</color>に帰還しますか？", "帰還する",
                   "やめとく"},
        std::tuple{boot::EN,
                   "Would you like to expend all of your MP\n and return to the <color=red>Zidodo</color>?",
                   "Returning", "Cancel"}}) {
    tw.store().SetInt(keys::LANG, lang);
    toggle->Hide();
    rig.ball->PUB_BtnOpen();
    ASSERT_TRUE(toggle->isOn());
    EXPECT_EQ(rig.ball->m_MainText->text(), question);
    EXPECT_EQ(rig.ball->m_OkText->text(), ok);
    EXPECT_EQ(rig.ball->m_NgText->text(), ng);
  }
}

TEST_F(MagicBall, ReturningSpendsAllMPAndTakesTheHeroHome) {
  const int full = static_cast<int>(rig.pc->m_MPGage->maxValue);
  for (const int mp : {5, full}) {
    SCOPED_TRACE(mp);
    rig.hubArea->SetActive(false);
    forest->SetActive(true);
    Teleport(kForestSpot);
    rig.pc->PUB_UpdateMP(rig.pc->m_MP - mp);
    ASSERT_EQ(rig.pc->m_MP, mp);
    rig.ball->m_MapArrow->SetTarget(forest);
    const int fadesBefore = fades;

    UseOrb();
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(rig.pc->m_MP, 0);
    EXPECT_EQ(tw.store().GetInt(keys::MP, -1), 0);
    EXPECT_EQ(fades, fadesBefore + 1);
    EXPECT_TRUE(rig.hubArea->activeSelf()) << "the hub comes on under the fade";
    EXPECT_EQ(rig.ball->m_MapArrow->Target(), nullptr);
    EXPECT_FALSE(rig.ball->m_audio->IsPlaying());
    tw.AdvanceSeconds(0.72f);
    EXPECT_NEAR(FromArrival(), 0, 0.3f);
    EXPECT_FALSE(forest->activeSelf());
    EXPECT_EQ(rig.ball->m_audio->clip, rig.ball->m_BaseBGM);
    EXPECT_TRUE(rig.ball->m_audio->IsPlaying());
    tw.AdvanceSeconds(1.0f);
    EXPECT_EQ(rig.pc->m_StageNameText->text(), "スカイピア");
    EXPECT_EQ(rig.hint->m_Mes->text(), std::string(dungeon::HintBarMessage::m_BaseMes[0][0]));
  }
}

TEST_F(MagicBall, WithNoMPTheNoticeShowsInsteadOfTheQuestion) {
  rig.pc->PUB_UpdateMP(1000);
  rig.ball->PUB_BtnOpen();
  EXPECT_FALSE(toggle->isOn());
  EXPECT_TRUE(rig.ball->m_MPCharge->activeSelf());
  EXPECT_FALSE(rig.ball->m_NoUse->activeSelf());
  EXPECT_EQ(fades, 0);
}

TEST_F(MagicBall, InABossRoomTheOrbWontWork) {
  rig.pc->PUB_WrapBallUseMode(false);
  const int mp = rig.pc->m_MP;
  rig.ball->PUB_BtnOpen();
  EXPECT_FALSE(toggle->isOn());
  EXPECT_TRUE(rig.ball->m_NoUse->activeSelf());
  EXPECT_EQ(rig.pc->m_MP, mp);
  rig.pc->PUB_WrapBallUseMode(true);  // through the gate back to the hub
  rig.ball->PUB_BtnOpen();
  EXPECT_TRUE(toggle->isOn());
}

TEST_F(MagicBall, UsedInTheHubItBringsTheHeroToTheArrivalAndSwitchesEveryStageOff) {
  rig.hubArea->SetActive(true);
  Teleport(Vec3(8, 0, -30));
  forest->SetActive(true);  // left on by nothing else, but the return takes every stage off
  UseOrb();
  tw.AdvanceSeconds(0.72f);
  EXPECT_NEAR(FromArrival(), 0, 0.3f);
  EXPECT_TRUE(rig.hubArea->activeSelf());
  EXPECT_FALSE(forest->activeSelf());
}

// The fault: a second tap of the same press, or a tap during the fade, set a second journey off.
TEST_F(MagicBall, ADoubleTapOnReturningReturnsOnce) {
  rig.ball->PUB_BtnOpen();
  rig.ball->BTN_ReturnOn();
  rig.ball->BTN_ReturnOn();
  tw.StepFrames(1);
  rig.ball->PUB_BtnOpen();  // from the list again, in the fade
  rig.ball->BTN_ReturnOn();
  rig.ball->Move();  // the game over's retry in the same moment
  EXPECT_EQ(fades, 1);
  EXPECT_FALSE(toggle->isOn());
  tw.AdvanceSeconds(0.72f);
  EXPECT_FALSE(rig.ball->Travelling());
  tw.AdvanceSeconds(2.0f);
  EXPECT_EQ(fades, 1);
  EXPECT_NEAR(FromArrival(), 0, 0.3f);
}

// The fault: the orb taken during a cut-scene, or with the hero dead, left the scene's camera and
// the HUD switched off in an area that was gone, or a question open over the game-over window.
// Whatever held the hero, once it ends the HUD, the cameras and the input are as before.
TEST_F(MagicBall, OrbRefusedWhileSomethingHoldsTheHeroLeavesThePlayPlayable) {
  using Step = std::function<void()>;
  struct Case {
    const char* name;
    Step begin, end;
    bool askFirst;  // the question was open when the hold began
  };
  const Step cutSceneBegins = [this] {
    rig.pc->PUB_EventMode(true);
    hud->alpha = 0;
    hud->interactable = false;
    sceneCamera->priority = 100;
  };
  const Step cutSceneEnds = [this] {
    rig.pc->PUB_EventMode(false);
    hud->alpha = 1;
    hud->interactable = true;
    sceneCamera->priority = 0;
  };
  const Step dies = [this] { rig.pc->PUB_Damege(100000, true); };
  const Step revives = [this] { rig.pc->PUB_RebornParm(); };
  const Step bossRoom = [this] { rig.pc->PUB_WrapBallUseMode(false); };
  const Step leavesIt = [this] { rig.pc->PUB_WrapBallUseMode(true); };
  const Case cases[] = {
      {"cut-scene", cutSceneBegins, cutSceneEnds, false},
      {"cut-scene with the question open", cutSceneBegins, cutSceneEnds, true},
      {"dead", dies, revives, false},
      {"killed with the question open", dies, revives, true},
      {"boss room with the question open", bossRoom, leavesIt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rig.pc->PUB_MPHeal(100);
    const int mp = rig.pc->m_MP;
    if (c.askFirst) rig.ball->PUB_BtnOpen();
    c.begin();
    UseOrb();
    if (c.askFirst) rig.ball->BTN_ReturnOn();
    EXPECT_EQ(rig.pc->m_MP, mp) << "no MP spent";
    EXPECT_FALSE(toggle->isOn()) << "no question left standing";
    EXPECT_TRUE(rig.ball->m_NoUse->activeSelf());
    EXPECT_EQ(fades, 0);
    tw.AdvanceSeconds(1.0f);
    EXPECT_NEAR(glm::distance(rig.hero->transform().position(), kForestSpot), 0, 0.5f) << "no teleport";
    EXPECT_TRUE(forest->activeSelf());
    EXPECT_TRUE(sceneCamera->gameObject().activeInHierarchy()) << "the scene's camera stays for its end";
    c.end();
    EXPECT_EQ(hud->alpha, 1);
    EXPECT_TRUE(hud->interactable);
    EXPECT_TRUE(rig.pc->Allowed().mayWalk);
    EXPECT_TRUE(rig.pc->Allowed().mayAct);
    rig.ball->m_NoUse->SetActive(false);
    rig.ball->PUB_BtnOpen();
    EXPECT_TRUE(toggle->isOn()) << "the orb works again";
    toggle->Hide();
  }
}

// A retry after a death takes the same way home, and never with the question still open.
TEST_F(MagicBall, TheRetryClosesAQuestionLeftOpen) {
  rig.ball->PUB_BtnOpen();
  ASSERT_TRUE(toggle->isOn());
  rig.ball->Move();
  EXPECT_FALSE(toggle->isOn());
  tw.AdvanceSeconds(0.72f);
  EXPECT_NEAR(FromArrival(), 0, 0.3f);
}

}  // namespace
