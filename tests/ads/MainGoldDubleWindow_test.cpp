/*
 * Checks the offer that doubles gold for a limited time: opening it, its countdown, and its effect
 * on the hero's gold. A fixture builds the window's component with its panel and labels and drives
 * it by its own methods, while the hero test needs only the bare component beside a hero. Time
 * passes only when a test advances the test world, so the fifteen minutes take no real waiting.
 */
#include "ads/MainGoldDubleWindow.hpp"

#include <gtest/gtest.h>

#include "boot/SaveKeys.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/HeroRig.hpp"
#include "support/TestWorld.hpp"

namespace {

using platform::GameObject;
using platform::Text;

class GoldDoublingTest : public testing::Test {
 protected:
  // The toggle sits on a child panel, so the component's own object and m_TimeText, which is not
  // under the panel, are separate from what opens and closes.
  GoldDoublingTest() {
    tw.Build([&](platform::Scene& s) {
      GameObject& w = s.CreateObject("GoldDobuleWindow");
      window = &w.AddComponent<ads::MainGoldDubleWindow>();
      auto& toggle = s.CreateObject("Panel", &w).AddComponent<platform::WindowToggle>();
      toggle.windowName = "GoldDobuleWindow";
      window->m_Window = &toggle;
      window->m_TimeText = &Label(s, "TimeText");
      window->m_MainText = &Label(s, "Main", &toggle.gameObject());
      window->m_OkBtnText = &Label(s, "Ok", &toggle.gameObject());
      window->m_NgBtnText = &Label(s, "Ng", &toggle.gameObject());
    });
  }
  static Text& Label(platform::Scene& s, const char* name, GameObject* parent = nullptr) {
    GameObject& o = s.CreateObject(name, parent);
    o.AddComponent<platform::RectTransform>();
    return o.AddComponent<Text>();
  }

  testworld::TestWorld tw;
  ads::MainGoldDubleWindow* window = nullptr;
};

TEST_F(GoldDoublingTest, TheOfferOpensOnlyWhileDoublingIsOff) {
  window->BTN_ClickOpen();
  EXPECT_TRUE(window->m_Window->isOn());
  // The language is stored before PUB_Open because the button labels checked next come from that
  // call.
  tw.store().SetInt(boot::keys::LANG, 1);
  window->PUB_Open();
  EXPECT_EQ(window->m_OkBtnText->text(), "Yes");
  EXPECT_EQ(window->m_NgBtnText->text(), "No");
  window->PUB_Exec();
  EXPECT_FALSE(window->m_Window->isOn());
  EXPECT_TRUE(window->m_GoldModeOn);
  window->BTN_ClickOpen();
  EXPECT_FALSE(window->m_Window->isOn());
}

TEST_F(GoldDoublingTest, TheCountdownRunsFifteenMinutesOfGameTime) {
  window->PUB_Exec();
  EXPECT_EQ(window->m_TimeText->text(), "15:00");
  tw.AdvanceSeconds(1.01f);
  // About 1.01 s of 900 leaves 898.99 s, shown rounded down as 14:58.
  EXPECT_EQ(window->m_TimeText->text(), "14:58");
  tw.AdvanceSeconds(59.0f);
  EXPECT_EQ(window->m_TimeText->text().substr(0, 3), "13:");
  // Some 898 s have now run, so just under 2 s remain: the minutes read 00 but the mode must still
  // be on.
  tw.AdvanceSeconds(13 * 60.0f + 58.0f);
  EXPECT_TRUE(window->m_GoldModeOn);
  EXPECT_EQ(window->m_TimeText->text().substr(0, 3), "00:");
  tw.AdvanceSeconds(2.0f);
  EXPECT_FALSE(window->m_GoldModeOn);
  EXPECT_EQ(window->m_TimeText->text(), " x2");
  window->BTN_ClickOpen();  // the offer can be taken again at once
  EXPECT_TRUE(window->m_Window->isOn());
}

// The hero's gold gains double while the window's mode is on; spending is never doubled.
TEST(GoldDoublingHero, AGainOfTwelveAddsTwentyFourWhileDoublingRuns) {
  testworld::TestWorld tw;
  herotest::HeroRig rig;
  ads::MainGoldDubleWindow* window = nullptr;
  rig.Build(tw, [&](platform::Scene& s, player::MainPlayerController&) {
    window = &s.CreateObject("GoldDobuleWindow").AddComponent<ads::MainGoldDubleWindow>();
  });
  rig.pc->PUB_UpdateGold(12);
  EXPECT_EQ(rig.pc->PUB_GetGold(), 12);
  // PUB_Exec runs here with no panel or label set. The next gain counts as 24, so 12 + 24 = 36,
  // and spending 6 leaves 30.
  window->PUB_Exec();
  rig.pc->PUB_UpdateGold(12);
  EXPECT_EQ(rig.pc->PUB_GetGold(), 36);
  rig.pc->PUB_UpdateGold2(6);
  EXPECT_EQ(rig.pc->PUB_GetGold(), 30);
  EXPECT_EQ(tw.store().GetInt(boot::keys::GOLD), 30);
}

}  // namespace
