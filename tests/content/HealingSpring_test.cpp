// Winde's healing spring as the scene "Main" builds it: examined, she opens it; a prayer heals the
// hero behind the black on the fade layer over the HUD, and the alert reports it.
#include <gtest/gtest.h>

#include <string>

#include "boot/SaveKeys.hpp"
#include "content/hub/ZidodoArea.hpp"
#include "content/scenes/MainScene.hpp"
#include "hub/MainHealWindow.hpp"
#include "platform/input/InputAction.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainPlayerController.hpp"
#include "support/TestWorld.hpp"

namespace {
namespace keys = boot::keys;

// "Main" on a hurt level-5 hero, in the language `lang`.
struct Hub {
  testworld::TestWorld tw;

  explicit Hub(int lang) {
    tw.store().SetInt(keys::LANG, lang);
    tw.store().SetInt(keys::FirstGame, 1);  // past Dore's explanation
    tw.store().SetInt(keys::LV, 5);
    tw.store().SetInt(keys::HP, 5);
    tw.store().SetInt(keys::MP, 1);
    tw.LoadScene("Main", content::BuildMain);
    tw.AdvanceSeconds(0.5f);  // the hero lands on the plaza
  }
  // In front of Winde, as close as a player stops; the examine sensor finds her.
  void StandBeforeWinde() {
    const platform::Vec3 before = content::ZidodoLayout::kWinde + platform::Vec3(1.7f, 0, -0.6f);
    tw.scene().FindWithTag("Player")->transform().SetPosition(before + platform::Vec3(0, 1.05f, 0));
    tw.AdvanceSeconds(0.3f);
  }
  platform::WindowToggle& Window(const char* name) {
    return *tw.scene().Find(name)->GetComponent<platform::WindowToggle>();
  }
  hub::MainHealWindow& Spring() { return *Window("HealWindow").GetComponent<hub::MainHealWindow>(); }
  player::MainPlayerController& Hero() {
    return *tw.scene().FindWithTag("Player")->GetComponent<player::MainPlayerController>();
  }
};

TEST(HealingSpring, ExaminingWindeOpensHerSpringInTheStoredLanguage) {
  const struct {
    int lang;
    const char *name, *pray;
  } cases[] = {{boot::EN, "Winde", "Pray"}, {boot::JP, "ウィンデ", "お祈りする"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lang);
    Hub hub(c.lang);
    ASSERT_FALSE(hub.Window("HealWindow").isOn());
    hub.StandBeforeWinde();
    hub.tw.PressButton("SerchBtn");
    ASSERT_TRUE(hub.Window("HealWindow").isOn());
    EXPECT_EQ(hub.Spring().m_NameText->text(), c.name);
    EXPECT_EQ(hub.Spring().m_payText->text(), c.pray);
  }
}

// The black lies on the fade layer over the HUD and its windows, and takes the pointer while it
// covers the screen.
TEST(HealingSpring, PrayingHealsBehindTheFadeLayersBlackThenAlerts) {
  Hub hub(boot::EN);
  hub.StandBeforeWinde();
  hub.tw.PressButton("SerchBtn");
  hub.tw.PressButton("PrayButton");
  EXPECT_FALSE(hub.Hero().PUB_GetHPHealCheack());
  EXPECT_FALSE(hub.Hero().PUB_GetMPHealCheack());
  platform::GameObject& black = *hub.Spring().m_BlackFade;
  EXPECT_EQ(black.transform().parent(), &hub.tw.scene().Find("FadeCanvas")->transform());
  hub.tw.AdvanceSeconds(0.55f);
  const auto& image = *black.GetComponent<platform::Image>();
  EXPECT_FLOAT_EQ(image.color.a, 1);
  EXPECT_TRUE(image.raycastTarget);
  EXPECT_GT(image.color.a, image.alphaHitTestMinimumThreshold);
  hub.tw.AdvanceSeconds(0.1f);
  EXPECT_FALSE(hub.Window("HealWindow").isOn());
  ASSERT_TRUE(hub.Window("HealAlertWindow").isOn());
  EXPECT_EQ(hub.Spring().m_AlertMainText->text(),
            "<color=green>HP</color> & <color=blue>MP</color> are fully restored.");
  hub.tw.AdvanceSeconds(1.1f);
  EXPECT_FALSE(black.activeSelf());
}

// While the black covers the screen the HUD's keys reach nothing: the examine key does not open
// the spring again in the dark, and does once the black has gone.
TEST(HealingSpring, TheBlackTakesTheKeysUntilItHasGone) {
  Hub hub(boot::EN);
  hub.StandBeforeWinde();
  hub.tw.TapAction(platform::InputAction::kExamine);
  ASSERT_TRUE(hub.Window("HealWindow").isOn());
  hub.tw.PressButton("PrayButton");
  hub.tw.AdvanceSeconds(0.9f);
  hub.Window("HealAlertWindow").Hide();  // its own backdrop would take the key as well
  hub.tw.TapAction(platform::InputAction::kExamine);
  hub.tw.StepFrames(2);
  EXPECT_FALSE(hub.Window("HealWindow").isOn());
  hub.tw.AdvanceSeconds(1);
  hub.tw.TapAction(platform::InputAction::kExamine);
  hub.tw.StepFrames(2);
  EXPECT_TRUE(hub.Window("HealWindow").isOn());
}

}  // namespace
