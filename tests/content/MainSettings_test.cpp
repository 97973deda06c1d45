// The hub's settings window in the scene "Main": opened from the menu, every change reaching the
// frame limiter, the players, the render scale, the HUD and the hero.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ScreenAspects.hpp"
#include "boot/SaveKeys.hpp"
#include "content/hud/HudTextStyle.hpp"
#include "content/hud/LocalizedLabel.hpp"
#include "content/scenes/MainScene.hpp"
#include "hub/MainConfigWindow.hpp"
#include "hub/MainKeyConfigWindow.hpp"
#include "platform/audio/MusicPlayer.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputMap.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"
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

  std::vector<platform::Text*> Texts(const char* root, bool hiddenToo = false) {
    std::vector<platform::Text*> texts;
    tw.scene().Find(root)->GetComponentsInChildren(texts, hiddenToo);
    return texts;
  }
  // `text` fits its box at the present screen size, as drawing would lay it out.
  void ExpectFits(platform::Text& text) {
    SCOPED_TRACE(text.gameObject().name() + ": " + text.text());
    const float scale = tw.scene().Find("HUD")->GetComponent<platform::Canvas>()->scaleFactor();
    const platform::Vec2 box = text.rectTransform().rect().size * scale;
    const platform::TextLayout& layout = text.LayoutFor(platform::UiSystem::Of(tw.world()), box, scale);
    EXPECT_TRUE(layout.Fits(box)) << layout.extent().x << " x " << layout.extent().y << " in " << box.x
                                  << " x " << box.y;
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

// The settings component lives on its own object, so a stored "AUTO" holds from the scene's first
// step, with the auto-attack bounds, although the window was never opened.
TEST_F(MainSettings, StoredAutoAttackHoldsFromTheFirstStepWhileTheWindowIsHidden) {
  tw.store().SetInt(keys::AUTO, 1);
  platform::Input::Of(tw.world());
  tw.LoadScene("Main", content::BuildMain);
  hero = tw.scene().FindWithTag("Player")->GetComponent<player::MainPlayerController>();
  EXPECT_FALSE(tw.scene().Find("ConfigPanel")->GetComponent<platform::WindowToggle>()->isOn());
  EXPECT_TRUE(hero->m_AutoAttack);
  EXPECT_EQ(hero->m_ClitMax, 20);
  EXPECT_EQ(hero->m_NockMax, 8);
}

// Stored bindings are in the one input table from the start: the changed key presses the HUD's
// button through it, the old one no longer does.
TEST_F(MainSettings, StoredBindingsDriveTheHudFromTheStart) {
  tw.store().SetInt(keys::KeyBind(static_cast<int>(platform::InputAction::kMenu)), SDL_SCANCODE_M);
  Load();
  const platform::InputMap& map = platform::Input::Of(tw.world()).Bindings();
  EXPECT_EQ(map.ForKey(SDL_SCANCODE_M), platform::InputAction::kMenu);
  EXPECT_FALSE(map.ForKey(SDL_SCANCODE_TAB).has_value());
  platform::WindowToggle& menu = *tw.scene().Find("MenuWindow")->GetComponent<platform::WindowToggle>();
  for (const SDL_Scancode key : {SDL_SCANCODE_TAB, SDL_SCANCODE_M}) {
    for (const bool down : {true, false}) {
      SDL_Event e{};
      e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
      e.key.keysym.scancode = key;
      platform::Input::Of(tw.world()).HandleEvent(e);
    }
    tw.StepFrames(2);
    EXPECT_EQ(menu.isOn(), key == SDL_SCANCODE_M) << SDL_GetScancodeName(key);
  }
}

TEST_F(MainSettings, TheBindingsPageOpensFromTheSettingsAndShowsAConflict) {
  tw.store().SetInt(keys::LANG, boot::EN);
  Load();
  OpenFromTheMenu();
  Press("BindingsButton");
  auto* page = tw.scene().Find("KeyConfigWindow")->GetComponent<platform::WindowToggle>();
  ASSERT_TRUE(page->isOn());
  Press("KeyRoll");
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_E;
  platform::Input::Of(tw.world()).HandleEvent(e);
  tw.StepFrames(1);
  EXPECT_EQ(tw.scene().Find("BindingStatus")->GetComponent<platform::Text>()->text(),
            "E is already bound to Examine");
  Press("KeyConfigWindowClose");
  EXPECT_FALSE(page->isOn());
  EXPECT_TRUE(window->isOn()) << "back on the settings";
}

// Large text grows the HUD's and the windows' labels, yet each fits its box at every aspect in both
// languages: where a box is too small a label shrinks back, never below its normal size.
class MainLargeText : public MainSettings, public ::testing::WithParamInterface<int> {};

TEST_P(MainLargeText, GrowsEveryLabelAndEachFitsAtEveryAspect) {
  tw.store().SetInt(keys::LANG, GetParam());
  tw.store().SetInt(keys::TextSize, 1);
  Load();
  const platform::Text& level = *hero->m_LVText;
  EXPECT_TRUE(level.bestFit);
  EXPECT_GT(level.maxSize, level.minSize) << "room to grow";
  window->Show();
  tw.scene().Find("KeyConfigWindow")->GetComponent<platform::WindowToggle>()->Show();
  for (const screens::Screen& screen : screens::kScreens) {
    SCOPED_TRACE(screen.name);
    platform::UiSystem::Of(tw.world()).SetScreenSize(screen.pixels);
    tw.StepFrames(1);
    platform::UiSystem::Of(tw.world()).ApplyLayouts();
    for (const char* root : {"StatusPanel", "AttackBtn", "RunBtn", "ToolBtn", "ItemBtn", "SerchBtn",
                             "ConfigPanel", "KeyConfigWindow"})
      for (platform::Text* text : Texts(root)) ExpectFits(*text);
  }
}
INSTANTIATE_TEST_SUITE_P(BothLanguages, MainLargeText, ::testing::Values(boot::JP, boot::EN));

// Large text lets every label grow by the same factor and shrink back no further than its built
// size; normal text gives every label back exactly what it was built with.
TEST_F(MainSettings, LargeTextGrowsAndNormalTextReturnsToItsBuiltSize) {
  Load();
  struct Built {
    platform::Text* text;
    int fontSize, minSize, maxSize;
    bool bestFit;
  };
  std::vector<Built> built;
  for (platform::Text* text : Texts("HUD", true))
    built.push_back({text, text->fontSize, text->minSize, text->maxSize, text->bestFit});
  ASSERT_GT(built.size(), 100u) << "the HUD and every window";
  const auto grown = [](int size) {
    return static_cast<int>(std::lround(size * content::HudTextStyle::kLargeScale));
  };
  OpenFromTheMenu();
  Press("TextSizeButton");
  for (const Built& b : built) {
    SCOPED_TRACE(b.text->gameObject().name());
    EXPECT_TRUE(b.text->bestFit);
    EXPECT_EQ(b.text->fontSize, grown(b.fontSize));
    EXPECT_EQ(b.text->maxSize, grown(b.bestFit ? b.maxSize : b.fontSize));
    EXPECT_EQ(b.text->minSize, b.bestFit ? b.minSize : b.fontSize);
  }
  Press("TextSizeButton");
  for (const Built& b : built) {
    SCOPED_TRACE(b.text->gameObject().name());
    EXPECT_EQ(b.text->fontSize, b.fontSize);
    EXPECT_EQ(b.text->minSize, b.minSize);
    EXPECT_EQ(b.text->maxSize, b.maxSize);
    EXPECT_EQ(b.text->bestFit, b.bestFit);
  }
}

// The outline puts an edge behind every text, dark behind light letters and light behind dark ones,
// and the dark copies behind the command icons; off, every text is as it was built.
TEST_F(MainSettings, TheOutlineEdgesEveryTextAndIconAndComesOffAgain) {
  Load();
  const platform::Text& level = *hero->m_LVText;
  const bool builtWithOutline = level.outline.enabled;
  OpenFromTheMenu();
  Press("OutlineButton");
  for (platform::Text* text : Texts("HUD")) EXPECT_TRUE(text->outline.enabled) << text->gameObject().name();
  const platform::Text& ink = *tw.scene().Find("AttackBtn")->GetComponent<content::LocalizedLabel>()->m_Label;
  EXPECT_GT(ink.outline.color.r, 0.5f) << "a light edge behind the dark caption";
  EXPECT_LT(level.outline.color.r, 0.5f) << "a dark edge behind the light level";
  platform::GameObject* iconEdge = tw.scene().Find("AttackBtn")->FindChild("IconOutline");
  ASSERT_NE(iconEdge, nullptr);
  EXPECT_TRUE(iconEdge->activeSelf());
  Press("OutlineButton");
  EXPECT_EQ(level.outline.enabled, builtWithOutline);
  EXPECT_FALSE(iconEdge->activeSelf());
}

// A notice spawned while the style is on takes it as it appears.
TEST_F(MainSettings, TextsSpawnedLaterTakeTheStyle) {
  tw.store().SetInt(keys::Outline, 1);
  Load();
  platform::GameObject& later = tw.scene().Instantiate(
      [](platform::GameObject& root) {
        root.AddComponent<platform::RectTransform>();
        root.AddComponent<platform::Text>();
      },
      tw.scene().Find("HUD"));
  tw.StepFrames(1);
  EXPECT_TRUE(later.GetComponent<platform::Text>()->outline.enabled);
}

}  // namespace
