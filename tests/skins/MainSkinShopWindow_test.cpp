/*
 * Checks the daily skin shop against a scripted back end. Opening the shop asks the server for the
 * time, and the answer arrives a frame later. A later calendar day than the stored one rolls three
 * new slots and resets the change count, while on the same day the stored lineup is shown. Without
 * an answer the shop hides its slots and shows an error. Tapping a slot opens either the
 * confirmation or the alert for too little gold, and only the confirmation takes gold and stores
 * the skin as owned.
 */
#include "skins/MainSkinShopWindow.hpp"

#include <gtest/gtest.h>

#include "boot/SaveKeys.hpp"
#include "platform/services/MainLoopQueue.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/HeroRig.hpp"
#include "skins/SkinDate.hpp"
#include "support/ScriptedBackend.hpp"

namespace {

using namespace std::chrono;
using herotest::AddUi;
using platform::GameObject;
using platform::Text;
using skins::MainSkinShopWindow;
using skins::SkinDate;
namespace keys = boot::keys;

// Builds a server time from a calendar date. The default of noon keeps a test well away from the
// day boundary unless it asks for another hour.
SkinDate::Time At(int y, unsigned m, unsigned d, int hour = 12) {
  return SkinDate::Time(sys_days(year(y) / month(m) / day(d))) + hours(hour);
}

// Tests sign in themselves, since being signed out is one of the cases. The usual order is SignIn,
// StoreLineup, OpenAt and then the taps.
class SkinShopTest : public testing::Test {
 protected:
  SkinShopTest() {
    // The world owns the back end; this pointer only saves typing.
    backend = &tw.backend();
    rig.Build(tw, [this](platform::Scene& s, player::MainPlayerController&) {
      GameObject& w = s.CreateObject("SkinShopWindow");
      shop = &w.AddComponent<MainSkinShopWindow>();
      for (size_t i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        GameObject& slot = s.CreateObject("Slot" + n, &w);
        slot.AddComponent<platform::RectTransform>();
        shop->m_ShopButton[i] = &slot;
        shop->m_Btn[i] = &slot.AddComponent<platform::Button>();
        shop->m_SkinNameText[i] = &AddUi<Text>(s, "Name" + n, &slot);
        shop->m_SkinRareText[i] = &AddUi<Text>(s, "Rare" + n, &slot);
        shop->m_SkinGoldText[i] = &AddUi<Text>(s, "Gold" + n, &slot);
        shop->m_KounyuZumiObj[i] = &s.CreateObject("Bought" + n, &slot);
        shop->m_KounyuZumiText[i] = &AddUi<Text>(s, "BoughtText" + n, shop->m_KounyuZumiObj[i]);
      }
      shop->m_MegamiMesText = &AddUi<Text>(s, "MegamiMes", &w);
      shop->m_NetWorkErrorObj = &s.CreateObject("NetWorkError", &w);
      shop->m_ChangeBtnObj = &s.CreateObject("ChangeBtn", &w);
      shop->m_ResultWindow = &Window(s, "SkinResultWindow");
      shop->m_AlertWindow = &Window(s, "SkinAlertWindow");
    });
  }
  // The window's name serves both as the object's name and as the toggle's windowName.
  static platform::WindowToggle& Window(platform::Scene& s, const char* name) {
    auto& toggle = s.CreateObject(name).AddComponent<platform::WindowToggle>();
    toggle.windowName = name;
    return toggle;
  }
  void SignIn() {
    // The answer has to be scripted before the login asks for it; the frame stepped afterwards
    // delivers it.
    backend->ScriptLogin(platform::BackendClient::LoginResult{true, "p"});
    backend->LoginWithCustomID(
        "id", true, [](const auto&) {}, [](const auto&) {});
    tw.StepFrames(1);
  }
  // Opens the shop with the server at `now` and waits for the answer.
  void OpenAt(SkinDate::Time now) {
    backend->ScriptTime(now);
    shop->PUB_Open();
    tw.StepFrames(1);
  }
  // Writes the same keys the shop saves, three for each slot plus the date, so the shop takes the
  // lineup for its own from an earlier visit.
  void StoreLineup(const skins::Lineup& lineup, SkinDate::Time rolled) {
    for (int s = 0; s < 3; ++s) {
      tw.store().SetInt(keys::typeBuff(s), lineup[static_cast<size_t>(s)].type);
      tw.store().SetInt(keys::rareBuff(s), lineup[static_cast<size_t>(s)].rare);
      tw.store().SetInt(keys::idxBuff(s), lineup[static_cast<size_t>(s)].idx);
    }
    tw.store().SetString(keys::date, SkinDate::ToText(rolled));
  }
  // PUB_UpdateGold2 subtracts, so the difference to the target is passed. Going from 0 to 500
  // passes −500, which adds 500.
  void SetGold(int gold) { rig.pc->PUB_UpdateGold2(rig.pc->PUB_GetGold() - gold); }

  testworld::TestWorld tw;
  herotest::HeroRig rig;
  testworld::ScriptedBackend* backend = nullptr;
  MainSkinShopWindow* shop = nullptr;
  // sword RARE 2 "Red Harts", shield NORMAL 0 "Wood Shiled", character LEGEND 1 "Magic Warrior"
  const skins::Lineup known{
      {{skins::SWORD, skins::RARE, 2}, {skins::SHILED, skins::NORMAL, 0}, {skins::SP, skins::LEGEND, 1}}};
};

TEST_F(SkinShopTest, TheFirstVisitRollsALineupAndStartsTheDay) {
  SignIn();
  // A used-up count shows that starting a new day refills it to 3.
  tw.store().SetInt(keys::ChangeCnt, 0);
  OpenAt(At(2026, 12, 24));
  EXPECT_FALSE(shop->networkError());
  EXPECT_EQ(SkinDate::FromText(tw.store().GetString(keys::date)), At(2026, 12, 24));
  EXPECT_EQ(tw.store().GetInt(keys::ChangeCnt), 3);
  for (int s = 0; s < 3; ++s) {
    // The roll is random, so the test compares the store and the price with whatever was rolled
    // instead of fixed values.
    const auto& slot = shop->lineup()[static_cast<size_t>(s)];
    EXPECT_EQ(tw.store().GetInt(keys::typeBuff(s), -1), slot.type);
    EXPECT_EQ(tw.store().GetInt(keys::rareBuff(s), -1), slot.rare);
    EXPECT_EQ(tw.store().GetInt(keys::idxBuff(s), -1), slot.idx);
    EXPECT_EQ(shop->m_SkinGoldText[static_cast<size_t>(s)]->text(),
              std::to_string(MainSkinShopWindow::m_gold[static_cast<size_t>(slot.rare)]) + "G");
  }
}

TEST_F(SkinShopTest, TheStoredLineupStaysForTheServerDayAndItsTextsFollowTheLanguage) {
  SignIn();
  // 1:00 and 23:00 are 22 hours apart but on the same date, so the lineup must stay.
  StoreLineup(known, At(2026, 12, 24, 1));
  tw.store().SetInt(keys::LANG, 1);
  OpenAt(At(2026, 12, 24, 23));
  EXPECT_EQ(shop->lineup(), known);
  EXPECT_EQ(shop->m_SkinNameText[0]->text(), "Red Harts");
  EXPECT_EQ(shop->m_SkinRareText[0]->text(), "Rare");
  EXPECT_EQ(shop->m_SkinGoldText[0]->text(), "500G");
  EXPECT_EQ(shop->m_SkinNameText[2]->text(), "Magic Warrior");
  EXPECT_EQ(shop->m_SkinGoldText[2]->text(), "1000G");
  EXPECT_EQ(shop->m_KounyuZumiText[1]->text(), "Purchased!");
  EXPECT_FALSE(shop->m_KounyuZumiObj[0]->activeSelf());
  // Ownership and language changes show up at the next opening, which rebuilds the texts without
  // rolling.
  tw.store().SetInt(keys::ShiledSkin(0, 0), 1);
  tw.store().SetInt(keys::LANG, 0);
  OpenAt(At(2026, 12, 24, 23));
  EXPECT_EQ(shop->m_SkinNameText[1]->text(), "木の盾");
  EXPECT_TRUE(shop->m_KounyuZumiObj[1]->activeSelf());
}

TEST_F(SkinShopTest, ANewServerDayRollsAndAnEarlierServerTimeDoesNot) {
  SignIn();
  StoreLineup(known, At(2026, 12, 24));
  // A server time before the stored date must not count as a new day, or the lineup would change
  // when time runs backwards.
  OpenAt(At(2026, 12, 23));
  EXPECT_EQ(shop->lineup(), known);
  tw.store().SetInt(keys::ChangeCnt, 1);
  // Midnight is only 12 hours after the stored noon, so the calendar date decides, not 24 elapsed
  // hours.
  OpenAt(At(2026, 12, 25, 0));
  EXPECT_EQ(SkinDate::FromText(tw.store().GetString(keys::date)), At(2026, 12, 25, 0));
  EXPECT_EQ(tw.store().GetInt(keys::ChangeCnt), 3);
}

TEST_F(SkinShopTest, SameDateAYearLaterRollsANewLineup) {
  SignIn();
  // Day and month are equal here, so only a comparison that includes the year sees a new day.
  StoreLineup(known, At(2025, 12, 24));
  OpenAt(At(2026, 12, 24));
  EXPECT_EQ(SkinDate::FromText(tw.store().GetString(keys::date)), At(2026, 12, 24));
}

TEST_F(SkinShopTest, WithoutTheBackEndTheShopShowsTheNetworkErrorAndSellsNothing) {
  tw.store().SetInt(keys::LANG, 1);
  // The first pass opens the shop signed out; the second is signed in, but the time request fails.
  // Both must look the same to the player.
  for (bool signedIn : {false, true}) {
    if (signedIn) {
      SignIn();
      backend->ScriptTime(std::nullopt);  // the time request fails
    }
    shop->PUB_Open();
    tw.StepFrames(1);
    EXPECT_TRUE(shop->networkError());
    EXPECT_TRUE(shop->m_NetWorkErrorObj->activeSelf());
    EXPECT_FALSE(shop->m_ChangeBtnObj->activeSelf());
    for (GameObject* slot : shop->m_ShopButton) EXPECT_FALSE(slot->activeSelf());
    EXPECT_EQ(shop->m_MegamiMesText->text(), "I'm sorry.\nI couldn't find it in stock...\nCheck the signal!");
    // The default comes back, so no date was written and the next successful visit still counts as
    // the first.
    EXPECT_EQ(tw.store().GetString(keys::date, "No"), "No");
  }
}

TEST_F(SkinShopTest, ExactlyThePriceBuysOnceEvenWithADoubleTap) {
  SignIn();
  StoreLineup(known, At(2026, 12, 24));
  OpenAt(At(2026, 12, 24));
  SetGold(500);
  shop->m_Btn[0]->Press();
  EXPECT_TRUE(shop->m_ResultWindow->isOn());
  shop->m_Btn[2]->Press();  // a slot tapped during the confirmation changes nothing
  shop->BTN_ResultWindowPurches();
  // The second confirmation finds no purchase pending. If it charged again, the gold would not
  // stay at 0 after exactly 500 was spent.
  shop->BTN_ResultWindowPurches();
  EXPECT_EQ(rig.pc->PUB_GetGold(), 0);
  EXPECT_EQ(tw.store().GetInt(keys::GOLD), 0);
  EXPECT_EQ(tw.store().GetInt(keys::SwordSkin(1, 2)), 1);
  // Slot 2 was tapped while slot 0 was being confirmed, so its skin must remain unowned.
  EXPECT_EQ(tw.store().GetInt(keys::SPSkin(3, 1)), 0);
  EXPECT_TRUE(shop->m_KounyuZumiObj[0]->activeSelf());
  EXPECT_FALSE(shop->m_ResultWindow->isOn());
  // Owned now: another tap asks nothing.
  SetGold(5000);
  shop->m_Btn[0]->Press();
  EXPECT_FALSE(shop->m_ResultWindow->isOn());
}

TEST_F(SkinShopTest, NotEnoughGoldOpensTheAlertAndWritesNothing) {
  SignIn();
  StoreLineup(known, At(2026, 12, 24));
  OpenAt(At(2026, 12, 24));
  // One short of the 1000 that a legend skin costs.
  SetGold(999);
  shop->m_Btn[2]->Press();
  EXPECT_TRUE(shop->m_AlertWindow->isOn());
  EXPECT_FALSE(shop->m_ResultWindow->isOn());
  // The alert leaves nothing to confirm, so calling the purchase directly must not take gold or
  // grant the skin.
  shop->BTN_ResultWindowPurches();
  EXPECT_EQ(rig.pc->PUB_GetGold(), 999);
  EXPECT_EQ(tw.store().GetInt(keys::SPSkin(3, 1)), 0);
}

TEST_F(SkinShopTest, ADamagedStoredLineupIsRolledAnew) {
  SignIn();
  StoreLineup(known, At(2026, 12, 24));
  // The date is still today's, so only the invalid index can cause the new roll.
  tw.store().SetInt(keys::idxBuff(1), 42);
  OpenAt(At(2026, 12, 24));
  for (const auto& slot : shop->lineup()) EXPECT_TRUE(skins::SkinLineup::Valid(slot));
  // The repaired lineup must be stored too, or the damaged index would be read again at the next
  // opening.
  EXPECT_NE(tw.store().GetInt(keys::idxBuff(1)), 42);
}

}  // namespace
