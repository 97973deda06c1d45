// The hub's settings window in the scene "Main": opened from the menu, every change reaching the
// frame limiter, the players, the render scale, the HUD and the hero.
#include <gtest/gtest.h>

#include <vector>

#include "boot/SaveKeys.hpp"
#include "content/hud/LocalizedLabel.hpp"
#include "content/scenes/MainScene.hpp"
#include "hub/MainConfigWindow.hpp"
#include "platform/audio/MusicPlayer.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainLogWindow.hpp"
#include "player/MainPlayerController.hpp"
#include "support/TestDevice.hpp"
#include "support/TestWorld.hpp"

namespace {
namespace keys = boot::keys;

class MainSettings : public ::testing::Test {
 protected:
  void Load() {
    platform::Input::Of(tw.world());
    tw.LoadScene("Main", content::BuildMain);
    settings = tw.scene().Find("ConfigWindow")->GetComponent<hub::MainConfigWindow>();
    window = tw.scene().Find("ConfigPanel")->GetComponent<platform::WindowToggle>();
    hero = tw.scene().FindWithTag("Player")->GetComponent<player::MainPlayerController>();
    tw.AdvanceSeconds(0.5f);
  }
  void Press(const char* button) {
    tw.scene().Find(button)->GetComponent<platform::Button>()->Press();
    tw.StepFrames(1);
  }
  void OpenFromTheMenu() {
    Press("MenuBtn");
    Press("ConfigEntry");
    ASSERT_TRUE(window->isOn());
  }
  platform::CanvasGroup& Group(const char* name) {
    return *tw.scene().Find(name)->GetComponent<platform::CanvasGroup>();
  }
  std::string Caption(const char* button) {
    return tw.scene().Find(button)->GetComponent<content::LocalizedLabel>()->m_Label->text();
  }
  std::vector<platform::SoundPlayer*> SoundPlayers() {
    std::vector<platform::SoundPlayer*> players;
    tw.scene().FindComponents(players, true);
    return players;
  }

  testworld::TestWorld tw;
  hub::MainConfigWindow* settings = nullptr;
  platform::WindowToggle* window = nullptr;
  player::MainPlayerController* hero = nullptr;
};

TEST_F(MainSettings, TheMenuOpensTheSettingsAndClosingStoresThem) {
  tw.store().SetInt(keys::LANG, boot::EN);
  Load();
  OpenFromTheMenu();
  EXPECT_EQ(settings->m_MovePadText->text(), "Move Pad：ON");
  Press("MovePadButton");
  Press("HintButton");
  Press("AutoButton");
  EXPECT_FLOAT_EQ(Group("JoyBackground").alpha, 0);
  EXPECT_FLOAT_EQ(Group("HintBar").alpha, 0);
  EXPECT_TRUE(hero->m_AutoAttack);
  settings->m_GasituSlider->SetValue(0.7f);
  Press("ConfigPanelClose");
  EXPECT_FALSE(window->isOn());
  EXPECT_EQ(tw.store().GetInt(keys::PAD, 1), 0);
  EXPECT_EQ(tw.store().GetInt(keys::HINT, 1), 0);
  EXPECT_EQ(tw.store().GetInt(keys::AUTO, 0), 1);
  EXPECT_FLOAT_EQ(tw.device().RenderScale(), 0.7f);
}

TEST_F(MainSettings, TheFrameRateReachesTheLimiterAtOnce) {
  Load();
  EXPECT_EQ(tw.device().TargetFrameRate(), 30);
  OpenFromTheMenu();
  Press("FpsButton");
  EXPECT_EQ(tw.device().TargetFrameRate(), 60);
  EXPECT_EQ(tw.store().GetInt(keys::FPS, 0), 60);
}

// Every sound player of the scene plays at the sound slider while it moves; the music follows its own.
TEST_F(MainSettings, TheSlidersReachEveryPlayerWhileTheWindowIsOpen) {
  Load();
  const std::vector<platform::SoundPlayer*> players = SoundPlayers();
  ASSERT_GT(players.size(), 4u) << "the hero, the effects, the clicks, the level-up and the cues";
  for (const platform::SoundPlayer* player : players) EXPECT_FLOAT_EQ(player->volume, 0.5f);
  OpenFromTheMenu();
  settings->m_SESlider->SetValue(0.15f);
  settings->m_BGMSlider->SetValue(0.8f);
  tw.StepFrames(1);
  for (const platform::SoundPlayer* player : players)
    EXPECT_FLOAT_EQ(player->volume, 0.15f) << player->gameObject().name();
  EXPECT_FLOAT_EQ(tw.scene().Find("BGM")->GetComponent<platform::MusicPlayer>()->volume, 0.8f);
  EXPECT_FALSE(tw.store().HasKey(keys::SE)) << "stored when the window closes";
}

// The HUD's commands and an open window take the new language at once.
TEST_F(MainSettings, SwitchingTheLanguageRelabelsTheHudAndTheOpenWindows) {
  tw.store().SetInt(keys::LANG, boot::JP);
  Load();
  EXPECT_EQ(Caption("AttackBtn"), "たたかう");
  platform::GameObject& logWindow = *tw.scene().Find("LogWindow");
  logWindow.GetComponent<platform::WindowToggle>()->Show();
  const auto* log = logWindow.GetComponent<player::MainLogWindow>();
  EXPECT_EQ(log->m_TitleText->text(), "戦績ログ");
  window->Show();
  Press("LangButton");
  EXPECT_EQ(Caption("AttackBtn"), "FIGHT");
  EXPECT_EQ(Caption("RunBtn"), "RUN");
  EXPECT_EQ(Caption("ToolBtn"), "MAGIC");
  EXPECT_EQ(Caption("ItemBtn"), "ITEM");
  EXPECT_EQ(Caption("SerchBtn"), "Tap to check");
  EXPECT_EQ(Caption("MPCharge"), "I need more MP！");
  EXPECT_EQ(Caption("NoUse"), "It won't work here!");
  EXPECT_EQ(log->m_TitleText->text(), "BATTLE LOG");
  EXPECT_EQ(settings->m_LangText->text(), "日本語");
}

// Hiding the hint bar and starting again keeps it hidden; the pad and the quality hold alike.
TEST_F(MainSettings, AHiddenHintBarStaysHiddenAfterARestart) {
  tw.store().SetInt(keys::HINT, 0);
  tw.store().SetInt(keys::PAD, 0);
  tw.store().SetFloat(keys::Gasitu, 0.6f);
  Load();
  EXPECT_FLOAT_EQ(Group("HintBar").alpha, 0);
  EXPECT_FLOAT_EQ(tw.device().RenderScale(), 0.6f);
  EXPECT_FLOAT_EQ(Group("JoyBackground").alpha, 0);
}

// A hidden pad is only out of sight: a thumb pressed on its corner and pushed up still walks the
// hero.
TEST_F(MainSettings, AHiddenMovePadStillWalksTheHero) {
  tw.store().SetInt(keys::PAD, 0);
  Load();
  ASSERT_FLOAT_EQ(Group("JoyBackground").alpha, 0);
  platform::GameObject* pad = tw.scene().Find("FixedFloatingJoystick");
  const platform::Vec2 centre = pad->GetComponentInParent<platform::Canvas>()->CanvasToScreen(
      pad->GetComponent<platform::RectTransform>()->worldRect().center());
  const platform::Vec3 before = hero->transform().position();
  platform::Input& input = platform::Input::Of(tw.world());
  input.InjectPointer({1, platform::PointerEvent::Phase::kPress, centre});
  tw.StepFrames(1);
  input.InjectPointer({1, platform::PointerEvent::Phase::kDrag, centre + platform::Vec2(0, -120)});
  tw.AdvanceSeconds(1);
  input.InjectPointer({1, platform::PointerEvent::Phase::kRelease, centre + platform::Vec2(0, -120)});
  EXPECT_GT(glm::distance(hero->transform().position(), before), 1.0f);
}

}  // namespace
