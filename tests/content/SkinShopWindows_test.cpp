/*
 * Plays the skin shop and the double-gold offer in a showcase scene by pressing named buttons,
 * then checks the texts, the window state and the saved numbers. The fixture fills the store
 * first, a test that signs in then queues its backend replies, and only after that does Load build
 * the scene that uses them. With nothing scripted, the shop comes up in its network error state.
 */
#include "content/shop/SkinShopWindows.hpp"

#include <gtest/gtest.h>

#include "ads/AdManager.hpp"
#include "ads/MainGoldDubleWindow.hpp"
#include "boot/SaveKeys.hpp"
#include "content/scenes/MainScene.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/input/Input.hpp"
#include "platform/services/MainLoopQueue.hpp"
#include "platform/services/NoRewardedVideo.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "skins/MainSkinShopWindow.hpp"
#include "support/ScriptedBackend.hpp"
#include "support/TestDevice.hpp"
#include "support/TestWorld.hpp"

namespace {

namespace keys = boot::keys;

// The windows as the showcase builds them over the real hub, played by taps.
class SkinShopWindowsTest : public testing::Test {
 protected:
  SkinShopWindowsTest() {
    backend = &tw.backend();
    // Language 1 is the reason the tests expect English text and read entry 1 of the message
    // table.
    tw.store().SetInt(keys::LANG, 1);
    tw.store().SetInt(keys::GOLD, 2000);
  }
  void Load(void (*builder)(platform::Scene&)) {
    tw.LoadScene("Showcase", builder);
    tw.StepFrames(2);
  }
  platform::Text& TextOf(const char* name) { return *tw.scene().Find(name)->GetComponent<platform::Text>(); }

  testworld::TestWorld tw;
  // Borrowed from `tw`, so it is valid only as long as the world is.
  testworld::ScriptedBackend* backend = nullptr;
};

TEST_F(SkinShopWindowsTest, OfflineTheShopOpensInItsNetworkErrorState) {
  Load(content::BuildSkinShopShowcase);
  auto* shop = tw.scene().Find("SkinShopWindow")->GetComponent<skins::MainSkinShopWindow>();
  EXPECT_TRUE(shop->networkError());
  EXPECT_EQ(TextOf("NetWorkError").text(), "NetWork Error.");
  EXPECT_FALSE(tw.scene().Find("ChangeBtn")->activeSelf());
}

TEST_F(SkinShopWindowsTest, SignedInASlotIsBoughtThroughTheConfirmation) {
  // A saved id of 32 characters, the length the title scene gives the ids it stores.
  tw.store().SetString(keys::CUSTOM_ID_SAVE_KEY, "0123456789abcdefghijklmnopqrstuv");
  backend->ScriptLogin(platform::BackendClient::LoginResult{false, "p"});
  backend->ScriptTime(platform::BackendClient::ServerTime(std::chrono::milliseconds(1'766'000'000'000)));
  Load(content::BuildSkinShopShowcase);
  tw.StepFrames(3);
  auto* shop = tw.scene().Find("SkinShopWindow")->GetComponent<skins::MainSkinShopWindow>();
  ASSERT_FALSE(shop->networkError());
  const skins::LineupSlot slot = shop->lineup()[0];
  // The price is looked up by the rarity of whatever sits in slot 0, so the test does not depend
  // on a certain skin. It does need that price to stay within the 2000 gold.
  const int price = skins::MainSkinShopWindow::m_gold[static_cast<size_t>(slot.rare)];
  tw.PressButton("SkinSlot0");
  tw.PressButton("ResultOk");
  EXPECT_EQ(tw.store().GetInt(skins::SkinLineup::OwnedKey(slot.type, slot.rare, slot.idx)), 1);
  EXPECT_EQ(tw.store().GetInt(keys::GOLD), 2000 - price);
}

TEST_F(SkinShopWindowsTest, WithNoVideoReadyTheGoldOfferSaysSo) {
  Load(content::BuildSkinShopShowcase);
  tw.PressButton("SkinShopWindowClose");
  tw.PressButton("GoldDoubleButton");
  tw.PressButton("Yes");
  tw.StepFrames(1);
  EXPECT_EQ(TextOf("NoticeText").text(), std::string(ads::AdManager::m_LoadFaile[1]));
  // A refused offer must leave the gold mode off as well as show the notice.
  EXPECT_FALSE(tw.scene().Find("GoldDobuleWindow")->GetComponent<ads::MainGoldDubleWindow>()->m_GoldModeOn);
}

}  // namespace
