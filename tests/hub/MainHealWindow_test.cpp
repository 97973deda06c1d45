/*
 * Tests the healing spring: opening it writes the texts, and praying restores HP and MP for free
 * behind a fade to black. The heal happens on the press itself; the screen is fully black by 0.55
 * seconds, the window gives way to the alert by 0.65, and the black is gone by 1.75. While a
 * prayer is running a further press has no effect, and afterwards the spring works again.
 * SpringRig puts the hero's values in the store, builds the scene and opens the window, so a test
 * starts at the moment before the press.
 */
#include "hub/MainHealWindow.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/SaveKeys.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/HeroRig.hpp"

namespace {

namespace keys = boot::keys;
using herotest::AddUi;
using hub::MainHealWindow;

// Makes a top-level window object and returns its toggle; the caller adds the window's own
// component to the same object.
platform::WindowToggle& Toggle(platform::Scene& s, const std::string& name) {
  platform::GameObject& o = s.CreateObject(name);
  o.AddComponent<platform::RectTransform>();
  auto& toggle = o.AddComponent<platform::WindowToggle>();
  toggle.windowName = name;
  return toggle;
}

// The spring as the scene builder wires it, opened before a hero at level 5 with `hp` HP, `mp` MP
// and 300 gold.
struct SpringRig {
  testworld::TestWorld tw;
  herotest::HeroRig hero;
  platform::AudioClip sound{21, "SpringHeal", std::vector<float>(64, 0.0f)};
  platform::WindowToggle* window = nullptr;
  platform::WindowToggle* alert = nullptr;
  MainHealWindow* heal = nullptr;
  platform::Image* black = nullptr;

  // The defaults leave HP and MP low, so a heal is visible; pass high values for a hero who needs
  // none.
  void Build(int lang, int hp = 5, int mp = 1) {
    // The store is filled before the scene is built, so the hero starts from these values.
    tw.store().SetInt(keys::LANG, lang);
    tw.store().SetInt(keys::LV, 5);
    tw.store().SetInt(keys::HP, hp);
    tw.store().SetInt(keys::MP, mp);
    tw.store().SetInt(keys::GOLD, 300);
    hero.Build(tw, [&](platform::Scene& s, player::MainPlayerController&) {
      platform::GameObject& audio = s.CreateObject("SEAudio");
      audio.SetTag("SEAudio");
      audio.AddComponent<platform::SoundPlayer>();
      // This sets heal, which the lines below go on wiring, so it has to come before them.
      BuildWindow(s);
      black = &AddUi<platform::Image>(s, "HealBlackFade");
      // The black starts transparent and switched off. That is also the state it must return to
      // once a prayer has ended.
      black->color = platform::Color(0, 0, 0, 0);
      black->gameObject().SetActive(false);
      heal->m_BlackFade = &black->gameObject();
      alert = &Toggle(s, "HealAlertWindow");
      heal->m_AlertWindow = alert;
      heal->m_AlertMainText = &AddUi<platform::Text>(s, "AlertText", &alert->gameObject());
    });
    // The window is shown only when the wiring is complete, because opening writes to the alert's
    // text as well.
    window->Show();
  }
  void BuildWindow(platform::Scene& s) {
    window = &Toggle(s, "HealWindow");
    platform::GameObject& o = window->gameObject();
    heal = &o.AddComponent<MainHealWindow>();
    heal->m_TitleText = &AddUi<platform::Text>(s, "Title", &o);
    heal->m_MainText = &AddUi<platform::Text>(s, "MainText", &o);
    heal->m_NameText = &AddUi<platform::Text>(s, "Name", &o);
    heal->m_MesText = &AddUi<platform::Text>(s, "Greeting", &o);
    auto& pray = AddUi<platform::Button>(s, "PrayButton", &o);
    // The prayer is reached through the button, so the tests cover this link and not just
    // BTN_Heal.
    pray.onClick.AddListener(*heal, [h = heal] { h->BTN_Heal(); });
    heal->m_payText = &AddUi<platform::Text>(s, "PayText", &pray.gameObject());
    heal->m_HealSE = &sound;
    // The listener runs PUB_Open on each Show, at the end of Build and again when a test reopens
    // the window.
    window->onShown.AddListener(*heal, [h = heal] { h->PUB_Open(); });
  }
  // Looks the text up by object name in the running scene; the name has to exist and carry a Text,
  // as the result is used without a check.
  std::string Text(const std::string& name) {
    return tw.scene().Find(name)->GetComponent<platform::Text>()->text();
  }
  player::MainPlayerController& pc() { return *hero.pc; }
  // The two calls tell whether HP and MP can still take healing, so full means that both say no.
  bool Full() { return !pc().PUB_GetHPHealCheack() && !pc().PUB_GetMPHealCheack(); }
  void Pray() { tw.PressButton("PrayButton"); }
};

TEST(MainHealWindow, OpeningWritesWindesTextsInTheStoredLanguage) {
  const struct {
    int lang;
    const char *title, *name, *greeting, *main, *pray, *alert;
  } cases[] = {
      {boot::EN, "Healing Springs", "Winde", "Hie.\n Welcome♪", "Prayers will restore\n\nall HP / MP.",
       "Pray", "<color=green>HP</color> & <color=blue>MP</color> are fully restored."},
      {boot::JP, "癒しの泉", "ウィンデ", "あら〜、\nいらっしゃ〜い♪",
       "お祈りすることで、\n\nHP / MPを全回復します。", "お祈りする",
       "<color=green>HP</color> & <color=blue>MP</color>が全回復しました"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lang);
    // A new rig for each language keeps the first case's texts from standing in for the second's.
    SpringRig rig;
    rig.Build(c.lang);
    EXPECT_EQ(rig.Text("Title"), c.title);
    EXPECT_EQ(rig.Text("Name"), c.name);
    EXPECT_EQ(rig.Text("Greeting"), c.greeting);
    EXPECT_EQ(rig.Text("MainText"), c.main);
    EXPECT_EQ(rig.Text("PayText"), c.pray);
    EXPECT_EQ(rig.Text("AlertText"), c.alert);
  }
}

// The heal comes at the start of the fade: the gauges are full while the screen is black, the
// window then gives way to the alert and the black goes, and the gold stays as it was.
TEST(MainHealWindow, PrayingHealsFullyBehindTheBlackAndCostsNothing) {
  SpringRig rig;
  rig.Build(boot::EN);
  // The hero must start short of full, or the check after the press would prove nothing.
  ASSERT_FALSE(rig.Full());
  rig.Pray();
  // No time has passed since the press, so the heal cannot depend on the fade reaching its end.
  EXPECT_TRUE(rig.Full());
  EXPECT_TRUE(rig.black->gameObject().activeSelf());
  // At 0.55 s the black is complete but the windows have not changed yet.
  rig.tw.AdvanceSeconds(0.55f);
  EXPECT_FLOAT_EQ(rig.black->color.a, 1);
  EXPECT_FLOAT_EQ(rig.pc().m_HPGage->value(), rig.pc().m_HPGage->maxValue);
  EXPECT_FLOAT_EQ(rig.pc().m_MPGage->value(), rig.pc().m_MPGage->maxValue);
  EXPECT_TRUE(rig.window->isOn());
  EXPECT_FALSE(rig.alert->isOn());
  // The clock reaches 0.65 s, and the window and the alert have changed places under the black.
  rig.tw.AdvanceSeconds(0.1f);
  EXPECT_FALSE(rig.window->isOn());
  EXPECT_TRUE(rig.alert->isOn());
  EXPECT_FLOAT_EQ(rig.black->color.a, 1) << "held black half a second before it clears";
  // At 0.55 + 0.1 + 1.1 = 1.75 s the hold and the clearing are both over.
  rig.tw.AdvanceSeconds(1.1f);
  EXPECT_FALSE(rig.black->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(rig.black->color.a, 0);
  EXPECT_EQ(rig.pc().PUB_GetGold(), 300);
  EXPECT_EQ(rig.tw.store().GetInt(keys::GOLD), 300);
  // The healed values have to be in the store too, not just in the gauges.
  EXPECT_EQ(rig.tw.store().GetInt(keys::HP), rig.pc().PUB_GetMAXHP());
  EXPECT_EQ(rig.tw.store().GetInt(keys::MP), rig.pc().PUB_GetMP());
}

TEST(MainHealWindow, PrayingAtFullHpAndMpStillFadesAndAlerts) {
  SpringRig rig;
  // The values are set very high so that neither HP nor MP has room for healing, which the
  // assertion below confirms.
  rig.Build(boot::JP, 999, 999);
  ASSERT_TRUE(rig.Full());
  rig.Pray();
  EXPECT_TRUE(rig.black->gameObject().activeSelf());
  rig.tw.AdvanceSeconds(0.65f);
  EXPECT_TRUE(rig.alert->isOn());
  EXPECT_FALSE(rig.window->isOn());
  EXPECT_TRUE(rig.Full());
  EXPECT_EQ(rig.pc().PUB_GetGold(), 300);
}

// A double tap on Pray: the second tap, while the first prayer's black still falls, heals nothing
// more and schedules no second alert.
TEST(MainHealWindow, DoubleTapOnPrayHealsAndAlertsOnce) {
  SpringRig rig;
  rig.Build(boot::EN);
  rig.Pray();
  rig.pc().PUB_UpdateMP(3);  // spent between the taps: a second heal would restore it
  // The lowered MP is kept for comparison; it must still be the same after the second press and at
  // the end.
  const int mp = rig.pc().PUB_GetMP();
  // One frame separates the taps, so the second is a press of its own while the first prayer is
  // still running.
  rig.tw.StepFrames(1);
  rig.Pray();
  EXPECT_EQ(rig.pc().PUB_GetMP(), mp);
  rig.tw.AdvanceSeconds(0.65f);
  ASSERT_TRUE(rig.alert->isOn());
  // The alert is closed by hand so that a second one, had it been scheduled, would be seen opening
  // again.
  rig.alert->Hide();
  // Two seconds outlast a whole prayer, which is over by 1.75 s.
  rig.tw.AdvanceSeconds(2);
  EXPECT_FALSE(rig.alert->isOn());
  EXPECT_FALSE(rig.black->gameObject().activeSelf());
  EXPECT_EQ(rig.pc().PUB_GetMP(), mp);
}

// Once the black has gone, the spring may be prayed at again.
TEST(MainHealWindow, ReopenedAfterThePrayerPraysAgain) {
  SpringRig rig;
  rig.Build(boot::EN);
  rig.Pray();
  // The first prayer has to be over, or the press below would be ignored like a double tap.
  rig.tw.AdvanceSeconds(2);
  // MP is spent again, so Full at the end can come only from the second prayer.
  rig.pc().PUB_UpdateMP(3);
  rig.alert->Hide();
  rig.window->Show();
  rig.Pray();
  EXPECT_TRUE(rig.Full());
}

}  // namespace
