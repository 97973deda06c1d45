/*
 * Runs the real title scene in a test world and checks its opening, first-run grants, settings,
 * sign-in, quitting and layout. Tests set the device, store and backend replies before Start,
 * because the scene takes its language and connection from them as it loads. They then press
 * buttons by name, let time pass, and read the outcome from texts, the store and the fake device.
 * A second fixture reuses the first to compare enlarged text with a plain run of the same scene.
 */
#include "content/scenes/TitleScene.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ScreenAspects.hpp"
#include "boot/SaveKeys.hpp"
#include "boot/TitleManager.hpp"
#include "content/hud/HudTextStyle.hpp"
#include "content/scenes/SceneCatalog.hpp"
#include "platform/services/BackendClient.hpp"
#include "platform/services/Device.hpp"
#include "platform/services/MainLoopQueue.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "support/ScriptedBackend.hpp"
#include "support/TestDevice.hpp"
#include "support/TestWorld.hpp"

namespace {
namespace keys = boot::keys;
using platform::GameObject;

// The real scene "Title", played through its buttons.
class TitleSceneTest : public ::testing::Test {
 protected:
  TitleSceneTest() {
    device = &tw.device();
    backend = &tw.backend();
    content::RegisterScenes(tw.world().scenes());
    // An empty scene is enough as the destination of the start tap, since the tests check its name
    // and the store, not its content.
    tw.world().scenes().Register("Tutorial", [](platform::Scene&) {});
  }
  // ASSERT_TRUE can only be used in a function that returns void, so Start reports a failed load
  // itself instead of returning a result.
  void Start() { ASSERT_TRUE(tw.world().LoadSceneNow("Title")); }
  GameObject& Find(const char* name) {
    GameObject* o = tw.scene().Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  // Calls the button component directly instead of tapping a screen position, so a press does not
  // show that the button can be reached by a finger.
  void Press(const char* name) { Find(name).GetComponent<platform::Button>()->Press(); }
  std::string TextOf(const char* name) { return Find(name).GetComponent<platform::Text>()->text(); }
  bool IsOn(const char* window) { return Find(window).GetComponent<platform::WindowToggle>()->isOn(); }

  testworld::TestWorld tw;
  testworld::TestDevice* device = nullptr;
  testworld::ScriptedBackend* backend = nullptr;
};

TEST_F(TitleSceneTest, OpensCoveredFadesInAndAnnouncesOfflinePlay) {
  device->language = "ja";
  device->network = false;
  Start();
  // No language was stored, so the choice comes from the device: "ja" gives 0.
  EXPECT_EQ(tw.store().GetInt(keys::LANG), 0);
  EXPECT_EQ(TextOf("GameTitle"), "ヴァルドルーン");
  EXPECT_EQ(TextOf("GameSubTitle"), "-オルヴェッサ-");
  EXPECT_EQ(TextOf("GameStart"), "タップしてゲーム開始");
  GameObject& anchor = Find("LoadTra");
  ASSERT_NE(anchor.FindChild("LoadPanel"), nullptr);
  ASSERT_NE(anchor.FindChild("OfflinePanel"), nullptr);
  EXPECT_EQ(anchor.FindChild("OfflinePanel")->child(0).GetComponent<platform::Text>()->text(),
            "オフラインモードで実行");
  EXPECT_TRUE(backend->loginRequests().empty());
  // By 3.6 seconds both the cover and the offline notice must have been removed from their anchor,
  // not merely faded.
  tw.AdvanceSeconds(3.6f);
  EXPECT_EQ(anchor.FindChild("LoadPanel"), nullptr);
  EXPECT_EQ(anchor.FindChild("OfflinePanel"), nullptr);
}

TEST_F(TitleSceneTest, ATapOnAFreshInstallWritesTheGrantsAndOpensTheTutorial) {
  device->network = false;
  Start();
  tw.AdvanceSeconds(0.5f);
  Press("TapToStart");
  // A double tap must end like a single one, with 200 gold and one of each starting item.
  Press("TapToStart");
  // Brackets the scene change: still on the title 0.9 s after the taps, in the tutorial by 0.9 +
  // 0.12 = 1.02 s.
  tw.AdvanceSeconds(0.9f);
  EXPECT_EQ(tw.scene().name(), "Title");
  tw.AdvanceSeconds(0.12f);
  EXPECT_EQ(tw.scene().name(), "Tutorial");
  EXPECT_EQ(tw.store().GetInt(keys::GOLD), 200);
  for (const char* key : {"Sword00", "Shiled00", "SP10", "SP30"}) EXPECT_EQ(tw.store().GetInt(key), 1) << key;
}

TEST_F(TitleSceneTest, ServiceButtonsOpenTheirWindowsWithoutStartingTheGame) {
  device->language = "en";
  device->network = false;
  Start();
  Press("ConfButton");
  EXPECT_TRUE(IsOn("ConfigWindow"));
  EXPECT_EQ(TextOf("Heading"), "Config");
  EXPECT_EQ(TextOf("FpsButtonLabel"), "FPS : 60");
  Press("InfoButton");
  EXPECT_TRUE(IsOn("InfoWindow"));
  EXPECT_NE(TextOf("TweetText").find("Twitter"), std::string::npos);
  Press("MailButton");
  ASSERT_EQ(device->openedUris.size(), 1u);
  // rfind from position 0 can match only at the very start, so a result of 0 means the address
  // begins with "mailto:".
  EXPECT_EQ(device->openedUris[0].rfind("mailto:", 0), 0u);
  // Longer than the 1.02 s in which a start tap changes the scene, so a start set off by one of
  // these buttons would show here. The absent gold key shows that no grants were written either.
  tw.AdvanceSeconds(1.5f);
  EXPECT_EQ(tw.scene().name(), "Title");
  EXPECT_FALSE(tw.store().HasKey(keys::GOLD));
}

TEST_F(TitleSceneTest, SettingsAreStoredWhenTheWindowClosesAndSwitchTheTitleLanguage) {
  device->language = "en";
  device->network = false;
  Start();
  Press("ConfButton");
  Find("BGMSlider").GetComponent<platform::Slider>()->SetValue(0.8f);
  Press("LangButton");
  EXPECT_EQ(TextOf("GameTitle"), "ヴァルドルーン");
  EXPECT_EQ(tw.store().GetInt(keys::LANG), 0);
  Press("FpsButton");
  EXPECT_EQ(tw.store().GetInt(keys::FPS), 30);
  // Language and frame rate are stored at the press, but the volume waits for the window to close,
  // so its key must not exist yet.
  EXPECT_FALSE(tw.store().HasKey(keys::BGM));
  Press("Close");
  EXPECT_FALSE(IsOn("ConfigWindow"));
  EXPECT_FLOAT_EQ(tw.store().GetFloat(keys::BGM), 0.8f);
  // Comparing the whole list also proves that the scale was requested exactly once.
  EXPECT_EQ(device->renderScales, std::vector<float>{0.85f});
}

TEST_F(TitleSceneTest, SettingsHeadingAndCreditsFollowTheLanguageButtonAtOnce) {
  device->language = "en";
  device->network = false;
  Start();
  Press("ConfButton");
  EXPECT_EQ(TextOf("Credits").rfind("Valdrune -Orvessa-\n", 0), 0u);
  Press("LangButton");
  EXPECT_EQ(TextOf("Heading"), "設定");
  EXPECT_EQ(TextOf("Credits").rfind("ヴァルドルーン -オルヴェッサ-\n", 0), 0u);
}

TEST_F(TitleSceneTest, SignsInAndCollectsCompensationThroughItsButtons) {
  device->language = "en";
  backend->ScriptLogin(platform::BackendClient::LoginResult{true, "PUBLIC"});
  backend->serverData["Hoten"] = "300";
  tw.store().SetInt(keys::Tutorial, 1);  // compensation waits until the first-run grants are made
  backend->ScriptUserData(true);
  backend->ScriptRemove(true);
  Start();
  EXPECT_TRUE(IsOn("LoadingPanel"));
  // The login reply arrives on the next frame, and until then the loading panel stays up.
  tw.StepFrames(1);
  EXPECT_FALSE(IsOn("LoadingPanel"));
  EXPECT_EQ(tw.store().GetString(keys::CUSTOM_ID_SAVE_KEY).size(), 32u);
  Press("HosyouButton");
  tw.StepFrames(2);
  EXPECT_TRUE(IsOn("AlertPanel"));
  // The server's "300" is put straight into the message and added to an empty purse, so the
  // balance is exactly 300.
  EXPECT_EQ(TextOf("AlertMes"), "I received300compensations.");
  EXPECT_EQ(tw.store().GetInt(keys::GOLD), 300);
  Press("AlertOk");
  EXPECT_FALSE(IsOn("AlertPanel"));
}

TEST_F(TitleSceneTest, TheBackKeyQuits) {
  device->network = false;
  Start();
  // Two frames without the key show that the title does not quit by itself.
  tw.StepFrames(2);
  EXPECT_FALSE(device->quitRequested);
  device->backKey = true;
  tw.StepFrames(1);
  EXPECT_TRUE(device->quitRequested);
}

// The fault: the prompt lay across the castle at 4:3. Every part of the title keeps to itself and
// to the screen from 4:3 to 21:9, the prompt at the foot, below the island's middle.
TEST_F(TitleSceneTest, ThePartsOfTheScreenStayApartAndOnScreenAtEveryAspect) {
  Start();
  // Keep GameStartPlate last: the check on the prompt's height reads `rects.back()`.
  const char* const parts[] = {"GameTitle",  "GameSubTitle", "ConfButton",     "InfoButton",
                               "MailButton", "HosyouButton", "LanguageButton", "GameStartPlate"};
  const platform::Canvas& canvas = *Find("TitleCanvas").GetComponent<platform::Canvas>();
  for (const screens::Screen& screen : screens::kScreens) {
    SCOPED_TRACE(screen.name);
    platform::UiSystem::Of(tw.world()).SetScreenSize(screen.pixels);
    // World rectangles are in canvas units, not pixels, so the bounds come from the canvas size,
    // read again after each change of screen.
    const platform::UiRect whole{platform::Vec2(0), canvas.rectTransform().sizeDelta};
    std::vector<platform::UiRect> rects;
    for (const char* part : parts) {
      rects.push_back(Find(part).GetComponent<platform::RectTransform>()->worldRect());
      EXPECT_TRUE(screens::Inside(rects.back(), whole)) << part << " " << screens::Describe(rects.back());
    }
    // Starting j at i + 1 compares each pair once and never a part with itself: 8 parts make 28
    // pairs.
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j)
        EXPECT_FALSE(screens::Overlap(rects[i], rects[j])) << parts[i] << " and " << parts[j];
    // y grows upward, so the top edge of the prompt must lie in the lowest fifth: below 200 on a
    // canvas 1000 units high.
    EXPECT_LT(rects.back().max().y, whole.size.y * 0.2f) << "the prompt keeps off the castle";
  }
}

}  // namespace

namespace {

// The fault: large text and the outline chosen in the game's settings reached "Main" only; the title
// kept its small bare letters. Set in the store, they style every text of the title, and each text,
// the settings window's too, still fits its box at every aspect in both languages.
class TitleIgnoredLargeTextAndOutline : public TitleSceneTest, public ::testing::WithParamInterface<int> {
 protected:
  std::vector<platform::Text*> Texts() {
    std::vector<platform::Text*> texts;
    // `true` gathers the texts of closed windows too, so the style check covers them before any
    // window is opened.
    tw.scene().FindComponents(texts, true);
    return texts;
  }
};

TEST_P(TitleIgnoredLargeTextAndOutline, TheStoredChoiceStylesEveryTextAndEachFits) {
  std::vector<int> plainSizes;
  {
    // The baseline world has its own store without the size and outline settings, and only its
    // font sizes outlive this block.
    testworld::TestWorld plain;
    content::RegisterScenes(plain.world().scenes());
    plain.store().SetInt(keys::LANG, GetParam());
    ASSERT_TRUE(plain.world().LoadSceneNow("Title"));
    plain.StepFrames(2);
    std::vector<platform::Text*> texts;
    plain.scene().FindComponents(texts, true);
    for (const platform::Text* text : texts) plainSizes.push_back(text->fontSize);
  }
  tw.store().SetInt(keys::LANG, GetParam());
  tw.store().SetInt(keys::TextSize, 1);
  tw.store().SetInt(keys::Outline, 1);
  Start();
  tw.StepFrames(2);
  const std::vector<platform::Text*> texts = Texts();
  ASSERT_EQ(texts.size(), plainSizes.size());
  // Sizes are matched by index, which relies on both worlds listing their texts in the same order.
  for (size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(texts[i]->gameObject().name());
    // The enlarged size is rounded to the nearest whole number: at a scale of 1.5, a size of 25
    // would give 37.5 and so 38.
    EXPECT_EQ(texts[i]->fontSize,
              std::lround(static_cast<float>(plainSizes[i]) * content::HudTextStyle::kLargeScale));
    EXPECT_TRUE(texts[i]->outline.enabled);
  }
  // Opened so that the settings texts are active and not skipped by the fit check below.
  Press("ConfButton");
  const platform::Canvas& canvas = *Find("TitleCanvas").GetComponent<platform::Canvas>();
  for (const screens::Screen& screen : screens::kScreens) {
    SCOPED_TRACE(screen.name);
    platform::UiSystem& ui = platform::UiSystem::Of(tw.world());
    ui.SetScreenSize(screen.pixels);
    // Nothing is drawn in a test run, so the layouts must be applied by hand after the size
    // changes, before any box is measured.
    ui.ApplyLayouts();
    const float scale = canvas.scaleFactor();
    for (platform::Text* text : Texts()) {
      if (!text->gameObject().activeInHierarchy()) continue;
      SCOPED_TRACE(text->gameObject().name() + ": " + text->text());
      // Turns the box from canvas units into pixels, the measure the text is laid out in: 200 x 40
      // units at scale 1.5 are 300 x 60 pixels.
      const platform::Vec2 box = text->rectTransform().rect().size * scale;
      const platform::TextLayout& layout = text->LayoutFor(ui, box, scale);
      EXPECT_TRUE(layout.Fits(box)) << layout.extent().x << " x " << layout.extent().y << " in " << box.x
                                    << " x " << box.y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TitleIgnoredLargeTextAndOutline,
                         ::testing::Values(boot::JP, boot::EN));

}  // namespace
