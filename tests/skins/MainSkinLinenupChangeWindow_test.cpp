/*
 * Checks the window that lets the player roll a new shop lineup up to three times a day. Opening
 * it reads the remaining count from the store, writes the count line and enables or greys out the
 * button. Confirming reads the count again, spends one, has the shop roll and store a lineup, and
 * closes the window. The shop's date must stay as it is, since the daily roll depends on it.
 */
#include "skins/MainSkinLinenupChangeWindow.hpp"

#include <gtest/gtest.h>

#include "boot/SaveKeys.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "skins/MainSkinShopWindow.hpp"
#include "support/TestWorld.hpp"

namespace {

using platform::GameObject;
namespace keys = boot::keys;

// The shop is a bare component without buttons or texts, because only its lineup matters here.
class LineupChangeTest : public testing::Test {
 protected:
  LineupChangeTest() {
    tw.Build([&](platform::Scene& s) {
      shop = &s.CreateObject("SkinShopWindow").AddComponent<skins::MainSkinShopWindow>();
      GameObject& w = s.CreateObject("SkinLinenupChangeWindow");
      change = &w.AddComponent<skins::MainSkinLinenupChangeWindow>();
      auto& panel = s.CreateObject("Panel", &w);
      change->m_Window = &panel.AddComponent<platform::WindowToggle>();
      change->m_Window->windowName = "SkinLinenupChange";
      GameObject& ok = s.CreateObject("OkBtn", &panel);
      ok.AddComponent<platform::RectTransform>();
      change->m_OkBtnImg = &ok.AddComponent<platform::Image>();
      change->m_OkBtn = &ok.AddComponent<platform::Button>();
      // The array holds the addresses of the window's pointer fields, so the loop below can create
      // a label and assign it to each field in turn.
      platform::Text** labels[] = {&change->m_CntMesText, &change->m_MainMesText, &change->m_OkBtnText,
                                   &change->m_CancelBtnText};
      for (platform::Text** label : labels) {
        GameObject& o = s.CreateObject("Label", &panel);
        o.AddComponent<platform::RectTransform>();
        *label = &o.AddComponent<platform::Text>();
      }
      change->m_SkinShopWin = shop;
    });
  }
  testworld::TestWorld tw;
  skins::MainSkinShopWindow* shop = nullptr;
  skins::MainSkinLinenupChangeWindow* change = nullptr;
};

TEST_F(LineupChangeTest, TheCountLineShowsTheChangesLeftInRed) {
  // The store has no count yet, and a missing count reads as 3.
  const struct {
    int lang;
    const char* line;
  } cases[] = {{0, "残り<color=red>3回</color>"}, {1, "<color=red>3</color> more times."}};
  for (const auto& c : cases) {
    tw.store().SetInt(keys::LANG, c.lang);
    change->PUB_Open();
    EXPECT_EQ(change->m_CntMesText->text(), c.line);
    EXPECT_TRUE(change->m_OkBtn->interactable());
  }
}

TEST_F(LineupChangeTest, ThreeChangesADayRollNewLineupsWithoutTouchingTheDate) {
  // Any recognisable text will do; the last check only needs to find it unchanged.
  tw.store().SetString(keys::date, "12345");
  // left is the count expected after the change, so the loop passes through 2, 1 and 0.
  for (int left = 2; left >= 0; --left) {
    change->PUB_Open();
    // The window is shown first, so that finding it closed afterwards proves that the change
    // closed it.
    change->m_Window->Show();
    change->PUB_ChangeSkin();
    EXPECT_EQ(tw.store().GetInt(keys::ChangeCnt), left);
    EXPECT_FALSE(change->m_Window->isOn());
    for (int s = 0; s < 3; ++s)
      EXPECT_EQ(tw.store().GetInt(keys::typeBuff(s), -1), shop->lineup()[static_cast<size_t>(s)].type);
  }
  // Opening with a count of 0 still works, but the button is disabled and grey.
  change->PUB_Open();
  EXPECT_FALSE(change->m_OkBtn->interactable());
  EXPECT_EQ(change->m_OkBtnImg->color, platform::Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(tw.store().GetString(keys::date), "12345");
}

// Two taps before the window closed once spent two changes, and a count of 0 went below 0.
TEST_F(LineupChangeTest, ASecondTapOrAnEmptyCountSpendsNothing) {
  tw.store().SetInt(keys::ChangeCnt, 1);
  change->PUB_Open();
  change->PUB_ChangeSkin();
  EXPECT_FALSE(change->m_OkBtn->interactable());
  // A copy, not a reference, so a second roll would show up as a difference.
  const skins::Lineup rolled = shop->lineup();
  change->PUB_ChangeSkin();
  EXPECT_EQ(tw.store().GetInt(keys::ChangeCnt), 0);
  EXPECT_EQ(shop->lineup(), rolled);
}

// If the 3 read on opening were used, 2 would be stored; reading again gives 1 − 1 = 0.
TEST_F(LineupChangeTest, TheCountIsReadAgainBeforeItIsSpent) {
  change->PUB_Open();                     // reads 3
  tw.store().SetInt(keys::ChangeCnt, 1);  // spent elsewhere meanwhile
  change->PUB_ChangeSkin();
  EXPECT_EQ(tw.store().GetInt(keys::ChangeCnt), 0);
}

}  // namespace
