/*
 * Checks how the settings window reads, applies and stores the player's choices. Each test may put
 * values in the store, then calls Build(), which creates the window and lets it apply what it
 * read, and then looks at the hero, the device, the sound players and the captions. The order
 * matters, since the window picks up stored values as the scene starts. Later changes go through
 * the sliders and the BTN_ methods. Frame rate and language are stored at the press, the other
 * settings on PUB_Close.
 */
#include "hub/MainConfigWindow.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <type_traits>
#include <variant>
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
 public:
  // Call it once per test, after any writes to the store; w, pad and bar are null before it.
  void Build() {
    rig.Build(tw, [&](platform::Scene& s, player::MainPlayerController&) {
      // The window is not handed this group or the hint bar's. The fixture keeps both only to read
      // the alpha that the window sets on them.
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
      // A single extra player is enough to show that the effect volume also reaches the players in
      // this list.
      w->m_OtherSE = {&s.CreateObject("Fanfare").AddComponent<platform::SoundPlayer>()};
      // The loop walks the addresses of the window's pointer members, so that each one can be
      // assigned. All nine objects share the name "Caption", so tests must read them through the
      // members and not by name.
      for (platform::Text** text :
           {&w->m_GasituText, &w->m_MovePadText, &w->m_HintText, &w->m_FPSText, &w->m_LangText,
            &w->m_AutoText, &w->m_TextSizeText, &w->m_OutlineText, &w->m_BindingsText})
        *text = &AddUi<platform::Text>(s, "Caption");
      // Both counters are attached inside the build scope, so they also count events raised while
      // the scene starts. The style event does fire then, which is why its count is already 1
      // after Build().
      w->onLanguageChanged.AddListener([this] { ++languageChanges; });
      w->onTextStyleChanged.AddListener([this] { ++styleChanges; });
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
  int styleChanges = 0;
};

// PUB_Open is not called here, so all these values must come from the scene's start alone.
TEST_F(MainConfigWindowTest, WithNothingStoredTheDefaultsHoldFromTheStart) {
  Build();
  EXPECT_EQ(FrameRate(), 30);
  EXPECT_EQ(Text(w->m_FPSText), "FPS : 30");
  EXPECT_FLOAT_EQ(w->m_BGM->volume, 0.3f);
  EXPECT_FLOAT_EQ(w->m_SE->volume, 0.5f);
  EXPECT_FLOAT_EQ(w->m_ClickSE->volume, 0.5f);
  EXPECT_FLOAT_EQ(w->m_OtherSE[0]->volume, 0.5f);
  EXPECT_FLOAT_EQ(w->m_GasituSlider->value(), 0.85f);
  // Compares the whole list of scales the device was given, so a second, redundant change at the
  // start would fail too.
  EXPECT_EQ(tw.device().renderScales, std::vector<float>{0.85f});
  EXPECT_FLOAT_EQ(pad->alpha, 1);
  EXPECT_FLOAT_EQ(bar->alpha, 1);
  EXPECT_FALSE(rig.pc->m_AutoAttack) << "manual attack, before the window was ever opened";
  // Manual attack goes with the bounds 15 and 5; the next test expects 20 and 8 for auto-attack.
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

// Every setting the window reads, stored out of its range or as another kind: each reads as the
// nearest valid value (a NaN or a value of the wrong kind as the default) and that is what applies.
struct StoredSetting {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  std::string_view key;
  // The kind held here matters as much as the value: 60.0f is stored as a float and tests a wrong
  // kind, while 60 would be stored as an integer and be valid.
  platform::StoreValue stored;
  // What the window must have applied.
  std::function<void(MainConfigWindowTest&)> check;
};

// GoogleTest finds this by argument lookup and prints the case's name on failure; without it the
// output would be the raw bytes of the struct.
void PrintTo(const StoredSetting& c, std::ostream* os) {
  *os << c.name;
}

class MainConfigWindowStored : public MainConfigWindowTest,
                               public ::testing::WithParamInterface<StoredSetting> {};

TEST_P(MainConfigWindowStored, ReadsAsTheNearestValidValueAndAppliesIt) {
  const StoredSetting& c = GetParam();
  // The kind held by the variant picks the setter, so the store records the value as that kind.
  // `if constexpr` drops the other branches, so text is never passed to SetInt. A kind added to
  // StoreValue needs a branch here, or nothing would be stored for it.
  std::visit(
      [&](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, int32_t>) tw.store().SetInt(c.key, value);
        if constexpr (std::is_same_v<T, float>) tw.store().SetFloat(c.key, value);
        if constexpr (std::is_same_v<T, std::string>) tw.store().SetString(c.key, value);
      },
      c.stored);
  Build();
  c.check(*this);
}

// NaN needs cases of its own because every ordering comparison with it is false: std::clamp would
// hand it back unchanged instead of moving it to a bound.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
using F = MainConfigWindowTest&;

// Frame rate has only two valid values, so nearest means the closer of 30 and 60: 50 is 20 away
// from 30 but 10 away from 60 and gives 60. Numbers beyond a range stop at its end, as 7.5 gives
// volume 1 and -3 gives 0. A wrong kind is not converted: 60.0f for the frame rate gives the
// default 30, and 1.0f for the outline leaves it off.
INSTANTIATE_TEST_SUITE_P(
    EverySetting, MainConfigWindowStored,
    ::testing::Values(
        StoredSetting{"FPS144", keys::FPS, 144, [](F f) { EXPECT_EQ(f.FrameRate(), 60); }},
        StoredSetting{"FPS0", keys::FPS, 0, [](F f) { EXPECT_EQ(f.FrameRate(), 30); }},
        StoredSetting{"FPS50", keys::FPS, 50, [](F f) { EXPECT_EQ(f.FrameRate(), 60); }},
        StoredSetting{"FPSAsAFloat", keys::FPS, 60.0f, [](F f) { EXPECT_EQ(f.FrameRate(), 30); }},
        StoredSetting{"BGM7_5", keys::BGM, 7.5f, [](F f) { EXPECT_FLOAT_EQ(f.w->m_BGM->volume, 1); }},
        StoredSetting{"BGMNaN", keys::BGM, kNaN, [](F f) { EXPECT_FLOAT_EQ(f.w->m_BGM->volume, 0.3f); }},
        StoredSetting{"BGMBelow", keys::BGM, -3.0f, [](F f) { EXPECT_FLOAT_EQ(f.w->m_BGM->volume, 0); }},
        StoredSetting{"BGMAsText", keys::BGM, std::string("loud"),
                      [](F f) { EXPECT_FLOAT_EQ(f.w->m_BGM->volume, 0.3f); }},
        StoredSetting{"SE7_5", keys::SE, 7.5f,
                      [](F f) {
                        // One stored value drives all three kinds of effect player, so each is
                        // checked.
                        EXPECT_FLOAT_EQ(f.w->m_SE->volume, 1);
                        EXPECT_FLOAT_EQ(f.w->m_ClickSE->volume, 1);
                        EXPECT_FLOAT_EQ(f.w->m_OtherSE[0]->volume, 1);
                      }},
        StoredSetting{"SENaN", keys::SE, kNaN, [](F f) { EXPECT_FLOAT_EQ(f.w->m_SE->volume, 0.5f); }},
        StoredSetting{"GasituAbove", keys::Gasitu, 4.0f,
                      [](F f) {
                        // The slider and the device must agree on the limited value; otherwise the
                        // window would show one quality while another is in use.
                        EXPECT_FLOAT_EQ(f.w->m_GasituSlider->value(), 1);
                        EXPECT_FLOAT_EQ(f.tw.device().RenderScale(), 1);
                      }},
        StoredSetting{"GasituNaN", keys::Gasitu, kNaN,
                      [](F f) { EXPECT_FLOAT_EQ(f.tw.device().RenderScale(), 0.85f); }},
        StoredSetting{"GasituBelow", keys::Gasitu, -1.0f,
                      [](F f) { EXPECT_FLOAT_EQ(f.w->m_GasituSlider->value(), 0); }},
        StoredSetting{"PAD5", keys::PAD, 5, [](F f) { EXPECT_FLOAT_EQ(f.pad->alpha, 1); }},
        StoredSetting{"PADBelow", keys::PAD, -1, [](F f) { EXPECT_FLOAT_EQ(f.pad->alpha, 0); }},
        StoredSetting{"HINT7", keys::HINT, 7, [](F f) { EXPECT_FLOAT_EQ(f.bar->alpha, 1); }},
        StoredSetting{"HINTBelow", keys::HINT, -4, [](F f) { EXPECT_FLOAT_EQ(f.bar->alpha, 0); }},
        StoredSetting{"AUTO2", keys::AUTO, 2, [](F f) { EXPECT_TRUE(f.rig.pc->m_AutoAttack); }},
        StoredSetting{"AUTOBelow", keys::AUTO, -2, [](F f) { EXPECT_FALSE(f.rig.pc->m_AutoAttack); }},
        StoredSetting{"LANG7", keys::LANG, 7, [](F f) { EXPECT_EQ(f.w->m_lang, boot::EN); }},
        StoredSetting{"LANGBelow", keys::LANG, -1, [](F f) { EXPECT_EQ(f.w->m_lang, boot::JP); }},
        StoredSetting{"TextSize3", keys::TextSize, 3, [](F f) { EXPECT_TRUE(f.w->LargeText()); }},
        StoredSetting{"TextSizeBelow", keys::TextSize, -3, [](F f) { EXPECT_FALSE(f.w->LargeText()); }},
        StoredSetting{"Outline9", keys::Outline, 9, [](F f) { EXPECT_TRUE(f.w->Outline()); }},
        StoredSetting{"OutlineAsAFloat", keys::Outline, 1.0f, [](F f) { EXPECT_FALSE(f.w->Outline()); }}),
    [](const ::testing::TestParamInfo<StoredSetting>& param) { return std::string(param.param.name); });

// The window is neither opened nor closed here, which shows that this button stores by itself.
TEST_F(MainConfigWindowTest, TheFrameRateButtonTwiceReturnsAndStoresEachTime) {
  Build();
  w->BTN_Fps();
  EXPECT_EQ(FrameRate(), 60);
  // The fallback 0 is neither 30 nor 60, so a missing key cannot pass as a stored value.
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
  // One frame passes before the volumes are read, so the window may follow its sliders either at
  // the change or in its update.
  tw.StepFrames(1);
  EXPECT_FLOAT_EQ(w->m_BGM->volume, 0.9f);
  EXPECT_FLOAT_EQ(w->m_SE->volume, 0.2f);
  EXPECT_FLOAT_EQ(w->m_ClickSE->volume, 0.2f);
  EXPECT_FLOAT_EQ(w->m_OtherSE[0]->volume, 0.2f);
  // Nothing was stored before Build(), so the key's absence shows that neither the start nor the
  // slider wrote it.
  EXPECT_FALSE(tw.store().HasKey(keys::BGM));
  EXPECT_FLOAT_EQ(tw.device().RenderScale(), 0.85f) << "the new quality waits for the closing";
  w->PUB_Close();
  // The fallback 0 differs from each expected value, so these checks fail if closing did not write
  // the key.
  EXPECT_FLOAT_EQ(tw.store().GetFloat(keys::BGM, 0), 0.9f);
  EXPECT_FLOAT_EQ(tw.store().GetFloat(keys::SE, 0), 0.2f);
  EXPECT_FLOAT_EQ(tw.store().GetFloat(keys::Gasitu, 0), 0.6f);
  EXPECT_FLOAT_EQ(tw.device().RenderScale(), 0.6f);
}

// The pad, the hint bar and the attack mode change at once and are stored when the window closes.
TEST_F(MainConfigWindowTest, SwitchesTakeEffectAtOnceAndAreStoredOnClosing) {
  // Starts from an empty store, so the pad and the hint bar are shown, attack is manual and the
  // captions are Japanese. Each button then flips its setting once.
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
  // Each fallback is the opposite of the expected value: 1 where 0 must be stored, and 0 where 1
  // must be. A key that was never written would therefore fail.
  EXPECT_EQ(tw.store().GetInt(keys::PAD, 1), 0);
  EXPECT_EQ(tw.store().GetInt(keys::HINT, 1), 0);
  EXPECT_EQ(tw.store().GetInt(keys::AUTO, 0), 1);
}

// The text size and the outline change the HUD at once (through the style) and are stored on closing.
TEST_F(MainConfigWindowTest, TextSizeAndOutlineApplyAtOnceAndAreStoredOnClosing) {
  // English is stored first so that the opening captions are the English ones; the switch at the
  // end then checks the Japanese ones.
  tw.store().SetInt(keys::LANG, boot::EN);
  Build();
  EXPECT_EQ(styleChanges, 1) << "the stored style is applied as the scene starts";
  w->PUB_Open();
  EXPECT_EQ(Text(w->m_TextSizeText), "Text Size：Normal");
  EXPECT_EQ(Text(w->m_OutlineText), "Outline：OFF");
  EXPECT_EQ(Text(w->m_BindingsText), "Keys & Pad");
  w->BTN_TextSize();
  w->BTN_Outline();
  // One event from the start plus one for each of the two buttons makes 3, so opening the window
  // must not raise another.
  EXPECT_EQ(styleChanges, 3);
  EXPECT_TRUE(w->LargeText());
  EXPECT_TRUE(w->Outline());
  EXPECT_EQ(Text(w->m_TextSizeText), "Text Size：Large");
  EXPECT_EQ(Text(w->m_OutlineText), "Outline：ON");
  EXPECT_FALSE(tw.store().HasKey(keys::TextSize));
  w->PUB_Close();
  EXPECT_EQ(tw.store().GetInt(keys::TextSize, 0), 1);
  EXPECT_EQ(tw.store().GetInt(keys::Outline, 0), 1);
  // Pressed after the window has closed: the captions must still change language and must keep
  // showing the chosen size and outline.
  w->BTN_Language();
  EXPECT_EQ(Text(w->m_TextSizeText), "文字サイズ：大きい");
  EXPECT_EQ(Text(w->m_OutlineText), "縁取り：あり");
}

TEST_F(MainConfigWindowTest, TheLanguageButtonRelabelsAndTellsTheMainScreen) {
  tw.store().SetInt(keys::LANG, boot::JP);
  Build();
  w->PUB_Open();
  // The caption names the language the button switches to, not the current one, so it reads
  // "English" while Japanese is in use.
  EXPECT_EQ(Text(w->m_LangText), "English");
  EXPECT_EQ(Text(w->m_GasituText), "画質");
  w->BTN_Language();
  EXPECT_EQ(w->m_lang, boot::EN);
  // The key held JP before the press, so finding EN proves the button wrote it, without waiting
  // for PUB_Close.
  EXPECT_EQ(tw.store().GetInt(keys::LANG, 0), boot::EN);
  // The start raises no language event, so a single press gives exactly 1.
  EXPECT_EQ(languageChanges, 1);
  EXPECT_EQ(Text(w->m_LangText), "日本語");
  EXPECT_EQ(Text(w->m_GasituText), "quality");
  EXPECT_EQ(Text(w->m_MovePadText), "Move Pad：ON");
  EXPECT_EQ(Text(w->m_HintText), "Hint Mes：ON");
  EXPECT_EQ(Text(w->m_AutoText), "Attack Mode：Manual");
  // The second press goes back to Japanese, so the button alternates between the two languages and
  // stores each time.
  w->BTN_Language();
  EXPECT_EQ(tw.store().GetInt(keys::LANG, 1), boot::JP);
  EXPECT_EQ(Text(w->m_AutoText), "攻撃方法：マニュアル");
}

}  // namespace
