/*
 * Checks that opening the menu window fills its five text fields in the language held in the
 * store. The test builds a window with five child texts in a scene, then for each language writes
 * the setting, opens the window and compares the labels.
 */
#include "hub/MainMenuWindow.hpp"

#include <gtest/gtest.h>

#include "boot/SaveKeys.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "support/TestWorld.hpp"

namespace {

TEST(MenuWindow, OpeningWritesTheFiveTextsInTheStoredLanguage) {
  testworld::TestWorld tw;
  hub::MainMenuWindow* menu = nullptr;
  tw.Build([&](platform::Scene& s) {
    platform::GameObject& w = s.CreateObject("MenuWindow");
    menu = &w.AddComponent<hub::MainMenuWindow>();
    platform::Text** fields[] = {&menu->m_TitleText, &menu->m_MedalText, &menu->m_StatusText,
                                 &menu->m_LogText, &menu->m_ConfigText};
    int n = 0;
    for (platform::Text** f : fields) {
      platform::GameObject& o = s.CreateObject("T" + std::to_string(n++), &w);
      o.AddComponent<platform::RectTransform>();
      *f = &o.AddComponent<platform::Text>();
    }
  });
  const struct {
    int lang;
    const char *title, *medal, *status, *log, *config;
  } cases[] = {{0, "メニュー", "魔物メダル", "ステータス", "戦歴ログ", "設定"},
               {1, "Menu", "Monster Medal", "Status", "Battle Log", "Config"}};
  for (const auto& c : cases) {
    tw.store().SetInt(boot::keys::LANG, c.lang);
    // The same window is opened for both rows without being closed, so the second open must
    // replace the Japanese texts with the English ones.
    menu->PUB_Open();
    EXPECT_EQ(menu->m_TitleText->text(), c.title);
    EXPECT_EQ(menu->m_MedalText->text(), c.medal);
    EXPECT_EQ(menu->m_StatusText->text(), c.status);
    EXPECT_EQ(menu->m_LogText->text(), c.log);
    EXPECT_EQ(menu->m_ConfigText->text(), c.config);
  }
}

}  // namespace
