// Freya's corner of the hub as the scene "Main" builds it: her shop and her wardrobe opened by
// examining them, the shop's buttons, and the gold-doubling button on the HUD.
#include <gtest/gtest.h>

#include <chrono>

#include "ads/MainGoldDubleWindow.hpp"
#include "boot/SaveKeys.hpp"
#include "content/scenes/MainScene.hpp"
#include "dungeon/EventWindowController.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainPlayerController.hpp"
#include "support/ScriptedBackend.hpp"
#include "support/TestWorld.hpp"

namespace {
namespace keys = boot::keys;
using Backend = platform::BackendClient;

class FreyaCorner : public ::testing::Test {
 protected:
  void Start() {
    tw.store().SetInt(keys::LANG, 1);
    tw.LoadScene("Main", content::BuildMain);
    tw.AdvanceSeconds(0.5f);  // the hero lands on the plaza
  }
  void SignIn() {
    tw.backend().ScriptLogin(Backend::LoginResult{false, "P"});
    tw.backend().LoginWithCustomID("0123456789abcdefghijklmnopqrstuv", false, [](const auto&) {}, {});
    tw.StepFrames(1);
  }
  // Puts the hero down in front of something and lets his examine sensor find it.
  void StandAt(platform::Vec3 where) {
    tw.scene().FindWithTag("Player")->transform().SetPosition(where + platform::Vec3(0, 1.05f, 0));
    tw.AdvanceSeconds(0.3f);
  }
  platform::WindowToggle& Window(const char* name) {
    return *tw.scene().Find(name)->GetComponent<platform::WindowToggle>();
  }

  testworld::TestWorld tw;
};

TEST_F(FreyaCorner, ExaminingFreyaOpensHerShopAndExaminingHerWardrobeTheSkinChange) {
  Start();
  StandAt(platform::Vec3(7.3f, 0, 2.4f));
  tw.PressButton("SerchBtn");
  EXPECT_TRUE(Window("SkinShopWindow").isOn());
  EXPECT_FALSE(Window("ChangeSkinWindow").isOn());
  tw.PressButton("SkinShopWindowClose");
  EXPECT_FALSE(Window("SkinShopWindow").isOn());
  StandAt(platform::Vec3(3, 0, 5.5f));  // out of Freya's reach first, as a walk would be
  StandAt(platform::Vec3(6.2f, 0, 8.6f));
  tw.PressButton("SerchBtn");
  EXPECT_TRUE(Window("ChangeSkinWindow").isOn());
  EXPECT_FALSE(Window("SkinShopWindow").isOn());
}

TEST_F(FreyaCorner, TheShopsButtonsOpenTheLineupChangeAndTheWardrobe) {
  Start();
  SignIn();
  tw.backend().ScriptTime(Backend::ServerTime(std::chrono::milliseconds(1'766'000'000'000)));
  tw.scene().Find("Freya")->GetComponent<dungeon::EventWindowController>()->PUB_Open();
  tw.StepFrames(2);
  ASSERT_EQ(tw.store().GetInt(keys::ChangeCnt), 3);
  tw.PressButton("ChangeBtn");
  EXPECT_TRUE(Window("SkinLinenupChange").isOn());
  tw.PressButton("Change");
  EXPECT_EQ(tw.store().GetInt(keys::ChangeCnt), 2);
  EXPECT_FALSE(Window("SkinLinenupChange").isOn());
  tw.PressButton("SkinBtn");
  EXPECT_TRUE(Window("ChangeSkinWindow").isOn());
}

TEST_F(FreyaCorner, TheHudsGoldButtonOffersTheVideoOnlyWhileDoublingIsOff) {
  Start();
  auto& doubling = *tw.scene().Find("GoldDobuleWindow")->GetComponent<ads::MainGoldDubleWindow>();
  tw.PressButton("GoldDoubleButton");
  EXPECT_TRUE(Window("GoldDoubleOffer").isOn());
  tw.PressButton("No");
  EXPECT_FALSE(Window("GoldDoubleOffer").isOn());
  doubling.PUB_Exec();
  tw.PressButton("GoldDoubleButton");
  EXPECT_FALSE(Window("GoldDoubleOffer").isOn());
  auto& hero = *tw.scene().FindWithTag("Player")->GetComponent<player::MainPlayerController>();
  const int before = tw.store().GetInt(keys::GOLD);
  hero.PUB_UpdateGold(12);
  EXPECT_EQ(tw.store().GetInt(keys::GOLD), before + 24);
}

}  // namespace
