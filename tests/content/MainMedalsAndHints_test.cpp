// The medal windows, the hint bar, the hint window and the stage-clear banner as "Main" builds them.
#include <gtest/gtest.h>

#include <string>

#include "ScreenAspects.hpp"
#include "boot/SaveKeys.hpp"
#include "content/audio/VictorySting.hpp"
#include "content/scenes/MainScene.hpp"
#include "hub/MainGetNewMedalWindow.hpp"
#include "hub/MainMedalHelpWindow.hpp"
#include "hub/TroffiTabView.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainPlayerController.hpp"
#include "support/TestWorld.hpp"

namespace {

namespace keys = boot::keys;
using platform::UiRect;
using platform::Vec2;

// Runs the built hub in a test world and reads windows, texts and gauges back by object name. A
// test that needs saved values writes them to the store first and then calls Load, so that the
// scene starts from them. Presses go through the test world, and a few frames are stepped before
// the result is read. gtest makes a new fixture for each test, so no window or stored value
// carries over through it.
class MainMedalsAndHints : public ::testing::Test {
 protected:
  // Kept out of SetUp so that a test can fill the store before the scene exists.
  void Load() {
    tw.LoadScene("Main", content::BuildMain);
    tw.AdvanceSeconds(0.5f);
  }
  platform::GameObject& Object(const std::string& name) {
    platform::GameObject* o = tw.scene().Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  template <class T>
  T& Get(const std::string& name) {
    return *Object(name).GetComponent<T>();
  }
  bool On(const std::string& window) { return Get<platform::WindowToggle>(window).isOn(); }
  // Reads the maximum where the HUD shows it, as the top of the HP gauge, and looks the hero up
  // afresh on each call.
  float MaxHP() {
    return tw.scene().FindWithTag("Player")->GetComponent<player::MainPlayerController>()->m_HPGage->maxValue;
  }

  testworld::TestWorld tw;
};

TEST_F(MainMedalsAndHints, TheHubStartsWithItsObjectiveInTheHintBar) {
  tw.store().SetInt(keys::LANG, 1);
  tw.store().SetInt(keys::BossEnd(0), 1);
  Load();
  EXPECT_EQ(Get<platform::Text>("HintMes").text(), "Conquer the <color=orange>Cleaver Desert</color>");
}

TEST_F(MainMedalsAndHints, TheMenusMedalEntryOpensTheMedalWindowWhereAMedalIsEquippedAndRemoved) {
  tw.store().SetInt(keys::LANG, 1);
  // Medals count from 0 in the keys and button names but from 1 in the texts: index 13 is the
  // button Medal13 and the labels Text14 and EText14.
  tw.store().SetInt(keys::Medal(13), 1);
  Load();
  const float baseHP = MaxHP();
  tw.PressButton("MenuBtn");
  tw.StepFrames(2);
  tw.PressButton("MedalEntry");
  tw.StepFrames(2);
  ASSERT_TRUE(On("MedalWindow"));
  EXPECT_FALSE(On("MenuWindow"));
  EXPECT_EQ(Object("Content").children().size(), 31u);
  EXPECT_EQ(Get<platform::Text>("Text14").text(), "No.14 Ball Drago");
  tw.PressButton("Medal13");
  tw.StepFrames(2);
  tw.PressButton("SetBtn");
  tw.StepFrames(2);
  EXPECT_EQ(tw.store().GetInt(keys::SetMedal, -1), 13);
  EXPECT_TRUE(Object("EText14").activeSelf());
  EXPECT_FLOAT_EQ(MaxHP(), baseHP + 20);
  tw.PressButton("OutBtn");
  tw.StepFrames(2);
  // The fallback is 0 here so that a key that was deleted or never written cannot pass for the
  // stored -1.
  EXPECT_EQ(tw.store().GetInt(keys::SetMedal, 0), -1);
  EXPECT_FLOAT_EQ(MaxHP(), baseHP);

  tw.PressButton("MedalHelpBtn");
  tw.StepFrames(2);
  ASSERT_TRUE(On("MedalHelpWindow"));
  EXPECT_EQ(Get<platform::Text>("SubText").text(), hub::MainMedalHelpWindow::m_sub[1]);
}

TEST_F(MainMedalsAndHints, ANewMedalIsAnnouncedInItsWindowAndClosedByItsButton) {
  tw.store().SetInt(keys::LANG, 1);
  Load();
  Get<hub::MainGetNewMedalWindow>("GetNewMedalWindow").PUB_Open(7);
  tw.StepFrames(1);
  ASSERT_TRUE(On("GetNewMedalWindow"));
  EXPECT_EQ(Get<platform::Text>("MedalName").text(), "Were Wolf");
  tw.PressButton("GetNewMedalWindowClose");
  tw.StepFrames(2);
  EXPECT_FALSE(On("GetNewMedalWindow"));
}

TEST_F(MainMedalsAndHints, TheHintWindowsTextIsWhereTheSignsLookForIt) {
  Load();
  platform::GameObject& window = Object("HintWindow");
  // These checks are fatal because the lines after them index children that would otherwise not be
  // there. The text has to sit at child 1, then child 0, then child 0 of the window.
  ASSERT_GE(window.children().size(), 2u);
  platform::GameObject& message = window.child(1);
  ASSERT_FALSE(message.children().empty());
  ASSERT_FALSE(message.child(0).children().empty());
  EXPECT_NE(message.child(0).child(0).GetComponent<platform::Text>(), nullptr);
  EXPECT_FALSE(On("HintWindow"));
}

TEST_F(MainMedalsAndHints, TheBannerWaitsOutOfSightAndSlidesInWithTheSting) {
  Load();
  auto& banner = Get<hub::TroffiTabView>("TroffiTabView");
  // Compares addresses: the banner must hold the world's own clip and the scene's own player, not
  // copies of them.
  EXPECT_EQ(banner.m_Sting, &content::VictoryStingClip(tw.world()));
  EXPECT_EQ(banner.m_SE, &Get<platform::SoundPlayer>("SEAudio"));
  const platform::Canvas& canvas = Get<platform::Canvas>("HUD");
  const UiRect screen{Vec2(0), canvas.rectTransform().sizeDelta};
  auto& rect = Get<platform::RectTransform>("TroffiTabView");
  // Out of sight means past the right edge: the banner's left side lies at or beyond the screen's
  // right side.
  EXPECT_GE(rect.worldRect().min.x, screen.max().x);
  banner.PUB_View(0);
  tw.AdvanceSeconds(1.1f);
  EXPECT_TRUE(screens::Inside(rect.worldRect(), screen)) << screens::Describe(rect.worldRect());
}

// The hint bar sits between the status panel and the menu button, under nothing, at every aspect.
TEST_F(MainMedalsAndHints, TheHintBarIsOnScreenAndClearOfTheHudAtEveryAspect) {
  Load();
  const char* const others[] = {"StatusPanel", "MenuBtn",    "MiniMapFrame",
                                "MapZoomIn",   "MapZoomOut", "StageName"};
  for (const screens::Screen& s : screens::kScreens) {
    SCOPED_TRACE(s.name);
    platform::UiSystem::Of(tw.world()).SetScreenSize(s.pixels);
    // This frame lets the canvas take its new size. Screen and bar are read after it, inside the
    // loop, because both can change with the aspect.
    tw.StepFrames(1);
    const UiRect screen{Vec2(0), Get<platform::Canvas>("HUD").rectTransform().sizeDelta};
    const UiRect bar = Get<platform::RectTransform>("HintBar").worldRect();
    EXPECT_TRUE(screens::Inside(bar, screen)) << screens::Describe(bar);
    for (const char* other : others)
      EXPECT_FALSE(screens::Overlap(bar, Get<platform::RectTransform>(other).worldRect())) << other;
  }
}

}  // namespace
