/*
 * Checks the title screen's settings, information and tracking-prompt windows, and a click-sound
 * component, by calling their open, close and button methods directly. Results are read back from
 * labels, audio volumes, the settings store and what the test device recorded. The window tests
 * share a fixture whose Build() assembles the scene from bare components wired by hand. A setting
 * that should be seen at startup has to be stored before Build(), because startup results are
 * checked right after it with no frame stepped. The click-sound test sets up a small world of its
 * own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "boot/SaveKeys.hpp"
#include "boot/TitleATTWindow.hpp"
#include "boot/TitleConfigWindow.hpp"
#include "boot/TitleInfoWindow.hpp"
#include "boot/TitleManager.hpp"
#include "effects/ClickOnSoundEffect.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/audio/MusicPlayer.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/services/BackendClient.hpp"
#include "platform/services/Device.hpp"
#include "platform/services/MainLoopQueue.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "support/ScriptedBackend.hpp"
#include "support/TestDevice.hpp"
#include "support/TestWorld.hpp"

namespace {
using platform::GameObject;
using platform::Scene;
using platform::Text;
namespace keys = boot::keys;

class TitleWindowsTest : public ::testing::Test {
 protected:
  // Runs before any test body, so the network is already off when Build() starts the title
  // manager.
  TitleWindowsTest() {
    device = &tw.device();
    device->network = false;
  }

  // Returns the component rather than its object. The object's name matters too, since TextOf()
  // finds labels by it.
  template <class T>
  static T* Add(Scene& scene, const char* name, GameObject* parent = nullptr) {
    return &scene.CreateObject(name, parent).AddComponent<T>();
  }

  // The title manager with its labels, and the three windows of the title.
  void Build() {
    // Assigns the fixture's pointers as it creates the objects, so a test that calls Build() again
    // works on the newest scene.
    tw.LoadScene("Title", [this](Scene& scene) {
      GameObject& anchor = scene.CreateObject("LoadTra");
      auto* loading = Add<platform::WindowToggle>(scene, "LoadingPanel");
      auto* alert = Add<platform::WindowToggle>(scene, "AlertPanel");
      att = Add<platform::WindowToggle>(scene, "ATTWindow");
      // The panel begins switched on, which gives BTN_ATTDialog() something to switch off in the
      // tracking test.
      att->startOn = true;
      auto& manager = *Add<boot::TitleManager>(scene, "TitleManager");
      manager.m_GameTitleText = Add<Text>(scene, "Title");
      manager.m_GameSubTitleText = Add<Text>(scene, "SubTitle");
      manager.m_GameStartText = Add<Text>(scene, "Start");
      manager.m_ConfTitleText = Add<Text>(scene, "Conf");
      manager.m_InfoText = Add<Text>(scene, "Info");
      manager.m_MailText = Add<Text>(scene, "Mail");
      manager.m_HosyouText = Add<Text>(scene, "Hosyou");
      manager.m_LoadTra = &anchor;
      manager.m_LoadingPanel = loading;
      manager.m_LoadingText = Add<Text>(scene, "LoadingText", &loading->gameObject());
      manager.m_AlertPanel = alert;
      manager.m_AlertTitleText = Add<Text>(scene, "AlertTitle", &alert->gameObject());
      manager.m_AlertMesText = Add<Text>(scene, "AlertMes", &alert->gameObject());
      // Panels and fades are given as functions that fill a root object. This one adds a single
      // text label.
      manager.m_OfflinePanel = [](GameObject& root) {
        root.scene().CreateObject("Label", &root).AddComponent<Text>();
      };
      manager.m_ATTPanel = att;
      // Chained assignment gives both fades the same empty function, so neither adds content to
      // its root.
      manager.m_FadeOutImg = manager.m_FadeInImg = [](GameObject&) {};
      title = &manager;

      config = Add<boot::TitleConfigWindow>(scene, "ConfigWindow");
      config->m_BGMSlider = Add<platform::Slider>(scene, "BGMSlider");
      config->m_SESlider = Add<platform::Slider>(scene, "SESlider");
      config->m_GasituSlider = Add<platform::Slider>(scene, "GasituSlider");
      config->m_BGM = Add<platform::MusicPlayer>(scene, "BGM");
      config->m_SE = Add<platform::SoundPlayer>(scene, "SE");
      // A separate player from m_SE, but driven by the same slider: moving m_SESlider to 0.2 is
      // expected to bring both to 0.2.
      config->m_ClickSE = Add<platform::SoundPlayer>(scene, "ClickSE");
      config->m_FPSText = Add<Text>(scene, "FPSText");
      config->m_LangText = Add<Text>(scene, "LangText");
      config->m_GasituText = Add<Text>(scene, "GasituText");
      config->m_CleditText = Add<Text>(scene, "CleditText");

      info = Add<boot::TitleInfoWindow>(scene, "InfoWindow");
      info->m_TweetText = Add<Text>(scene, "TweetText");
      // Holds the prompt's texts, while `att` is the toggle handed to the manager. The tracking
      // test needs both.
      attWindow = Add<boot::TitleATTWindow>(scene, "ATT");
      attWindow->m_MainText = Add<Text>(scene, "ATTMain");
      attWindow->m_SubText = Add<Text>(scene, "ATTSub");
    });
  }
  // The name must belong to an object in the current scene that carries a Text, as neither lookup
  // is checked for null.
  std::string TextOf(const char* name) { return tw.scene().Find(name)->GetComponent<Text>()->text(); }

  // Holds the world that the raw pointers below refer to. Apart from `device`, they stay null
  // until Build() runs.
  testworld::TestWorld tw;
  testworld::TestDevice* device = nullptr;
  boot::TitleManager* title = nullptr;
  boot::TitleConfigWindow* config = nullptr;
  boot::TitleInfoWindow* info = nullptr;
  boot::TitleATTWindow* attWindow = nullptr;
  platform::WindowToggle* att = nullptr;
};

TEST_F(TitleWindowsTest, SettingsOnAFreshInstallUseTheTitleDefaults) {
  Build();
  EXPECT_EQ(TextOf("FPSText"), "FPS : 60");
  // Comparing the whole list also proves that startup asked for a frame rate exactly once.
  EXPECT_EQ(device->frameRates, std::vector<int>{60});
  EXPECT_FLOAT_EQ(config->m_BGMSlider->value(), 0.3f);
  EXPECT_FLOAT_EQ(config->m_SESlider->value(), 0.5f);
  EXPECT_FLOAT_EQ(config->m_GasituSlider->value(), 0.85f);
  EXPECT_FLOAT_EQ(config->m_BGM->volume, 0.3f);
  EXPECT_FLOAT_EQ(config->m_SE->volume, 0.5f);
  EXPECT_FLOAT_EQ(config->m_ClickSE->volume, 0.5f);
  // Falling back to a default must not write it, so the store still has none of these keys.
  for (const auto key : {keys::FPS, keys::BGM, keys::SE, keys::Gasitu})
    EXPECT_FALSE(tw.store().HasKey(key)) << key;
}

TEST_F(TitleWindowsTest, SettingsReadWhatIsStored) {
  tw.store().SetInt(keys::FPS, 30);
  tw.store().SetFloat(keys::BGM, 0.1f);
  tw.store().SetFloat(keys::SE, 0.9f);
  tw.store().SetFloat(keys::Gasitu, 0.5f);
  Build();
  EXPECT_EQ(TextOf("FPSText"), "FPS : 30");
  EXPECT_EQ(device->frameRates, std::vector<int>{30});
  EXPECT_FLOAT_EQ(config->m_BGM->volume, 0.1f);
  EXPECT_FLOAT_EQ(config->m_ClickSE->volume, 0.9f);
  EXPECT_FLOAT_EQ(config->m_GasituSlider->value(), 0.5f);
}

TEST_F(TitleWindowsTest, FrameRateButtonAlternatesAndWritesEachTime) {
  Build();
  const int expected[] = {30, 60, 30};
  for (const int fps : expected) {
    // Overwriting the stored rate before each press proves that the press writes it again. As 0 is
    // stored every time yet the results run 30, 60, 30, the next rate cannot come from the store
    // alone.
    tw.store().SetInt(keys::FPS, 0);
    config->BTN_Fps();
    EXPECT_EQ(tw.store().GetInt(keys::FPS), fps);
    EXPECT_EQ(device->frameRates.back(), fps);
    EXPECT_EQ(TextOf("FPSText"), "FPS : " + std::to_string(fps));
  }
}

TEST_F(TitleWindowsTest, VolumesFollowTheSlidersWhileOpenAndAreStoredOnClose) {
  Build();
  config->m_BGMSlider->SetValue(0.9f);
  tw.StepFrames(1);
  EXPECT_FLOAT_EQ(config->m_BGM->volume, 0.3f);  // closed: not followed
  config->PUB_Open();
  config->m_BGMSlider->SetValue(0.7f);
  config->m_SESlider->SetValue(0.2f);
  tw.StepFrames(1);
  EXPECT_FLOAT_EQ(config->m_BGM->volume, 0.7f);
  EXPECT_FLOAT_EQ(config->m_SE->volume, 0.2f);
  EXPECT_FLOAT_EQ(config->m_ClickSE->volume, 0.2f);
  // Following the slider changes the volume but stores nothing; the write waits for PUB_Close().
  EXPECT_FALSE(tw.store().HasKey(keys::BGM));
  config->PUB_Close();
  EXPECT_FLOAT_EQ(tw.store().GetFloat(keys::BGM), 0.7f);
  EXPECT_FLOAT_EQ(tw.store().GetFloat(keys::SE), 0.2f);
  // This slider was never moved, yet closing stores its default of 0.85 as well.
  EXPECT_FLOAT_EQ(tw.store().GetFloat(keys::Gasitu), 0.85f);
}

TEST_F(TitleWindowsTest, QualityIsAppliedWhenTheWindowClosesNotWhenItOpens) {
  Build();
  config->PUB_Open();
  config->m_GasituSlider->SetValue(0.6f);
  tw.StepFrames(2);
  // Still empty after startup, opening and two frames with the slider moved, so none of these
  // applies a render scale.
  EXPECT_TRUE(device->renderScales.empty());
  config->PUB_Close();
  EXPECT_EQ(device->renderScales, std::vector<float>{0.6f});
}

TEST_F(TitleWindowsTest, LanguageButtonSwitchesTheTitleAtOnceAndNamesTheOtherLanguage) {
  tw.store().SetInt(keys::LANG, 0);
  Build();
  config->PUB_Open();
  EXPECT_EQ(TextOf("GasituText"), "画質");
  EXPECT_EQ(TextOf("CleditText"), "クレジット");
  // The button shows the language it would switch to, so it reads English while the title is
  // Japanese (0).
  EXPECT_EQ(TextOf("LangText"), "English");
  config->BTN_Language();
  EXPECT_EQ(tw.store().GetInt(keys::LANG), 1);
  // This label belongs to the title manager, not the settings window, and must change without a
  // frame being stepped.
  EXPECT_EQ(TextOf("Title"), "Valdrune");
  EXPECT_EQ(TextOf("LangText"), "日本語");
  EXPECT_EQ(TextOf("GasituText"), "quality");
  EXPECT_EQ(TextOf("CleditText"), "credit");
  config->BTN_Language();
  EXPECT_EQ(tw.store().GetInt(keys::LANG), 0);
  EXPECT_EQ(TextOf("Title"), "ヴァルドルーン");
}

TEST_F(TitleWindowsTest, InformationWindowTextAndLink) {
  for (const int lang : {0, 1}) {
    tw.store().SetInt(keys::LANG, lang);
    Build();
    info->PUB_Open();
    EXPECT_EQ(TextOf("TweetText"), boot::TitleInfoWindow::m_Tweet[static_cast<size_t>(lang)]);
  }
  // The loop ends with language 1, so this looks at the second text.
  EXPECT_NE(TextOf("TweetText").find("Twitter"), std::string::npos);
  info->BTN_Twitter();
  EXPECT_EQ(device->openedUris, std::vector<std::string>{VALDRUNE_SOCIAL_URL});
}

TEST_F(TitleWindowsTest, TrackingPrePromptTextsAndButton) {
  tw.store().SetInt(keys::LANG, 1);
  Build();
  attWindow->PUB_Open();
  EXPECT_EQ(TextOf("ATTMain"),
            "It is recommended that you\nselect <color=red>「Allow」</color>\nin the next pop-up!");
  EXPECT_EQ(TextOf("ATTSub"), "※Allowing this will\n optimize the ads in the game.");
  EXPECT_TRUE(att->isOn());
  title->BTN_ATTDialog();
  EXPECT_FALSE(att->isOn());
  // Pressing the dialog's button closes the panel without opening a link.
  EXPECT_TRUE(device->openedUris.empty());
}

TEST(ClickOnSoundEffect, PlaysEachClickOnceOverWhatIsPlaying) {
  testworld::TestWorld tw;
  auto& audio = platform::Audio::Of(tw.world());
  // The clips hold only silence; the test tells them apart by address.
  const auto& click = audio.AddClip("click", std::vector<float>(100, 0.0f));
  const auto& click2 = audio.AddClip("click2", std::vector<float>(100, 0.0f));
  effects::ClickOnSoundEffect* sounds = nullptr;
  tw.Build([&](Scene& scene) {
    GameObject& button = scene.CreateObject("Button");
    button.AddComponent<platform::SoundPlayer>();
    sounds = &button.AddComponent<effects::ClickOnSoundEffect>();
    sounds->m_ClickSE = &click;
    sounds->m_ClickSE2 = &click2;
  });
  // The cast is unchecked and relies on the test world running on the silent backend.
  auto& backend = static_cast<platform::SilentAudioBackend&>(audio.backend());
  // Drops anything recorded during setup, so the count of three covers just the clicks below.
  backend.ClearRecords();
  sounds->BTN_Click();
  sounds->BTN_Click2();
  sounds->BTN_Click();
  // An assertion rather than an expectation, because the indexing below needs three records. No
  // frame passes between clicks, so a repeated click must start its own playback.
  ASSERT_EQ(backend.records().size(), 3u);
  EXPECT_EQ(backend.records()[0].clip, &click);
  EXPECT_EQ(backend.records()[1].clip, &click2);
  EXPECT_EQ(backend.records()[2].clip, &click);
  for (const auto& r : backend.records()) EXPECT_FALSE(r.loop);
}

}  // namespace
