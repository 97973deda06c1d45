#include "hub/MainConfigWindow.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "boot/SaveKeys.hpp"
#include "dungeon/HintBarMessage.hpp"
#include "platform/audio/MusicPlayer.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "player/HeroRig.hpp"
#include "support/TestDevice.hpp"

namespace {
using herotest::AddUi;
using hub::MainConfigWindow;
namespace keys = boot::keys;

// The settings with the hero, the move pad, the hint bar, the players and the window's captions,
// built on what the test stored first.
class MainConfigWindowTest : public ::testing::Test {
 protected:
  void Build() {
    rig.Build(tw, [&](platform::Scene& s, player::MainPlayerController&) {
      pad = &rig.stick->background->gameObject().AddComponent<platform::CanvasGroup>();
      platform::GameObject& hintBar = s.CreateObject("HintBar");
      hintBar.AddComponent<dungeon::HintBarMessage>().m_Mes = &AddUi<platform::Text>(s, "HintMes", &hintBar);
      bar = &hintBar.AddComponent<platform::CanvasGroup>();
      w = &s.CreateObject("ConfigWindow").AddComponent<MainConfigWindow>();
      w->m_BGMSlider = &AddUi<platform::Slider>(s, "BGMSlider");
      w->m_SESlider = &AddUi<platform::Slider>(s, "SESlider");
      w->m_GasituSlider = &AddUi<platform::Slider>(s, "GasituSlider");
      w->m_BGM = &s.CreateObject("BGM").AddComponent<platform::MusicPlayer>();
      w->m_SE = &s.CreateObject("SEAudio").AddComponent<platform::SoundPlayer>();
      w->m_ClickSE = &s.CreateObject("ClickSE").AddComponent<platform::SoundPlayer>();
      w->m_OtherSE = {&s.CreateObject("Fanfare").AddComponent<platform::SoundPlayer>()};
      for (platform::Text** text :
           {&w->m_GasituText, &w->m_MovePadText, &w->m_HintText, &w->m_FPSText, &w->m_LangText,
            &w->m_AutoText, &w->m_TextSizeText, &w->m_OutlineText, &w->m_BindingsText})
        *text = &AddUi<platform::Text>(s, "Caption");
      w->onLanguageChanged.AddListener([this] { ++languageChanges; });
    });
  }
  std::string Text(const platform::Text* t) const { return t->text(); }
  int FrameRate() { return tw.device().TargetFrameRate(); }

  testworld::TestWorld tw;
  herotest::HeroRig rig;
  MainConfigWindow* w = nullptr;
  platform::CanvasGroup* pad = nullptr;
  platform::CanvasGroup* bar = nullptr;
  int languageChanges = 0;
};

TEST_F(MainConfigWindowTest, WithNothingStoredTheDefaultsHoldFromTheStart) {
  Build();
  EXPECT_EQ(FrameRate(), 30);
  EXPECT_EQ(Text(w->m_FPSText), "FPS : 30");
  EXPECT_FLOAT_EQ(w->m_BGM->volume, 0.3f);
  EXPECT_FLOAT_EQ(w->m_SE->volume, 0.5f);
  EXPECT_FLOAT_EQ(w->m_ClickSE->volume, 0.5f);
  EXPECT_FLOAT_EQ(w->m_OtherSE[0]->volume, 0.5f);
  EXPECT_FLOAT_EQ(w->m_GasituSlider->value(), 0.85f);
  EXPECT_EQ(tw.device().renderScales, std::vector<float>{0.85f});
  EXPECT_FLOAT_EQ(pad->alpha, 1);
  EXPECT_FLOAT_EQ(bar->alpha, 1);
  EXPECT_FALSE(rig.pc->m_AutoAttack) << "manual attack, before the window was ever opened";
  EXPECT_EQ(rig.pc->m_ClitMax, 15);
  EXPECT_EQ(rig.pc->m_NockMax, 5);
}

// The hero's auto-attack and its bounds follow the stored choice from the scene's first step.
TEST_F(MainConfigWindowTest, StoredAutoAttackHoldsWhileTheWindowIsHidden) {
  tw.store().SetInt(keys::AUTO, 1);
  Build();
  EXPECT_TRUE(rig.pc->m_AutoAttack);
  EXPECT_EQ(rig.pc->m_ClitMax, 20);
  EXPECT_EQ(rig.pc->m_NockMax, 8);
}

// Out-of-range values read as the nearest valid one.
TEST_F(MainConfigWindowTest, StoredValuesOutOfRangeReadAsTheNearestValidOne) {
  tw.store().SetInt(keys::FPS, 144);
  tw.store().SetFloat(keys::BGM, 7.5f);
  tw.store().SetFloat(keys::SE, -3);
  tw.store().SetFloat(keys::Gasitu, 4);
  tw.store().SetInt(keys::PAD, 5);
  tw.store().SetInt(keys::AUTO, -2);
  Build();
  EXPECT_EQ(FrameRate(), 60);
  EXPECT_FLOAT_EQ(w->m_BGM->volume, 1);
  EXPECT_FLOAT_EQ(w->m_SE->volume, 0);
  EXPECT_FLOAT_EQ(w->m_GasituSlider->value(), 1);
  EXPECT_FLOAT_EQ(pad->alpha, 1);
  EXPECT_FALSE(rig.pc->m_AutoAttack);
}

TEST_F(MainConfigWindowTest, ANotANumberVolumeReadsAsTheDefault) {
  tw.store().SetFloat(keys::BGM, std::numeric_limits<float>::quiet_NaN());
  Build();
  EXPECT_FALSE(std::isnan(w->m_BGM->volume));
  EXPECT_GE(w->m_BGM->volume, 0);
  EXPECT_LE(w->m_BGM->volume, 1);
}

TEST_F(MainConfigWindowTest, TheFrameRateButtonTwiceReturnsAndStoresEachTime) {
  Build();
  w->BTN_Fps();
  EXPECT_EQ(FrameRate(), 60);
  EXPECT_EQ(tw.store().GetInt(keys::FPS, 0), 60);
  EXPECT_EQ(Text(w->m_FPSText), "FPS : 60");
  w->BTN_Fps();
  EXPECT_EQ(FrameRate(), 30);
  EXPECT_EQ(tw.store().GetInt(keys::FPS, 0), 30);
  EXPECT_EQ(Text(w->m_FPSText), "FPS : 30");
}

TEST_F(MainConfigWindowTest, SlidersAreHeardWhileOpenAndStoredOnlyOnClosing) {
  Build();
  w->PUB_Open();
  w->m_BGMSlider->SetValue(0.9f);
  w->m_SESlider->SetValue(0.2f);
  w->m_GasituSlider->SetValue(0.6f);
  tw.StepFrames(1);
  EXPECT_FLOAT_EQ(w->m_BGM->volume, 0.9f);
  EXPECT_FLOAT_EQ(w->m_SE->volume, 0.2f);
  EXPECT_FLOAT_EQ(w->m_ClickSE->volume, 0.2f);
  EXPECT_FLOAT_EQ(w->m_OtherSE[0]->volume, 0.2f);
  EXPECT_FALSE(tw.store().HasKey(keys::BGM));
  EXPECT_FLOAT_EQ(tw.device().RenderScale(), 0.85f) << "the new quality waits for the closing";
  w->PUB_Close();
  EXPECT_FLOAT_EQ(tw.store().GetFloat(keys::BGM, 0), 0.9f);
  EXPECT_FLOAT_EQ(tw.store().GetFloat(keys::SE, 0), 0.2f);
  EXPECT_FLOAT_EQ(tw.store().GetFloat(keys::Gasitu, 0), 0.6f);
  EXPECT_FLOAT_EQ(tw.device().RenderScale(), 0.6f);
}

// The pad, the hint bar and the attack mode change at once and are stored when the window closes.
TEST_F(MainConfigWindowTest, SwitchesTakeEffectAtOnceAndAreStoredOnClosing) {
  Build();
  w->PUB_Open();
  EXPECT_EQ(Text(w->m_MovePadText), "移動パッド：表示");
  EXPECT_EQ(Text(w->m_HintText), "ヒントメッセージ：表示");
  EXPECT_EQ(Text(w->m_AutoText), "攻撃方法：マニュアル");
  w->BTN_MovePad();
  w->BTN_Hint();
  w->BTN_Auto();
  EXPECT_FLOAT_EQ(pad->alpha, 0);
  EXPECT_FLOAT_EQ(bar->alpha, 0);
  EXPECT_TRUE(rig.pc->m_AutoAttack);
  EXPECT_EQ(Text(w->m_MovePadText), "移動パッド：非表示");
  EXPECT_EQ(Text(w->m_HintText), "ヒントメッセージ：非表示");
  EXPECT_EQ(Text(w->m_AutoText), "攻撃方法：オート");
  EXPECT_FALSE(tw.store().HasKey(keys::PAD));
  w->PUB_Close();
  EXPECT_EQ(tw.store().GetInt(keys::PAD, 1), 0);
  EXPECT_EQ(tw.store().GetInt(keys::HINT, 1), 0);
  EXPECT_EQ(tw.store().GetInt(keys::AUTO, 0), 1);
}

TEST_F(MainConfigWindowTest, TheLanguageButtonRelabelsAndTellsTheMainScreen) {
  tw.store().SetInt(keys::LANG, boot::JP);
  Build();
  w->PUB_Open();
  EXPECT_EQ(Text(w->m_LangText), "English");
  EXPECT_EQ(Text(w->m_GasituText), "画質");
  w->BTN_Language();
  EXPECT_EQ(w->m_lang, boot::EN);
  EXPECT_EQ(tw.store().GetInt(keys::LANG, 0), boot::EN);
  EXPECT_EQ(languageChanges, 1);
  EXPECT_EQ(Text(w->m_LangText), "日本語");
  EXPECT_EQ(Text(w->m_GasituText), "quality");
  EXPECT_EQ(Text(w->m_MovePadText), "Move Pad：ON");
  EXPECT_EQ(Text(w->m_HintText), "Hint Mes：ON");
  EXPECT_EQ(Text(w->m_AutoText), "Attack Mode：Manual");
  w->BTN_Language();
  EXPECT_EQ(tw.store().GetInt(keys::LANG, 1), boot::JP);
  EXPECT_EQ(Text(w->m_AutoText), "攻撃方法：マニュアル");
}

}  // namespace
