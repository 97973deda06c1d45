/*
 * Opens one help window twice, in English and then in Japanese, to check that each opening reads
 * the stored language afresh and rewrites both texts.
 */
#include "hub/MainMedalHelpWindow.hpp"

#include <gtest/gtest.h>

#include "boot/SaveKeys.hpp"
#include "player/HeroRig.hpp"

namespace {

TEST(MedalHelpWindow, OpeningWritesTitleAndBodyInTheStoredLanguage) {
  testworld::TestWorld tw;
  hub::MainMedalHelpWindow* help = nullptr;
  tw.Build([&](platform::Scene& s) {
    platform::GameObject& w = s.CreateObject("MedalHelpWindow");
    help = &w.AddComponent<hub::MainMedalHelpWindow>();
    help->m_TitleText = &herotest::AddUi<platform::Text>(s, "Title", &w);
    help->m_SubText = &herotest::AddUi<platform::Text>(s, "Sub", &w);
  });
  for (int lang : {1, 0}) {
    tw.store().SetInt(boot::keys::LANG, lang);
    help->PUB_Open();
    EXPECT_EQ(help->m_TitleText->text(), lang ? "What is a Monster Medal?" : "魔物メダルとは？");
    EXPECT_EQ(help->m_SubText->text(), hub::MainMedalHelpWindow::m_sub[static_cast<size_t>(lang)]);
  }
  // Japanese came last in the loop, so the body still holds that text; its colour tags must reach
  // the Text component unchanged.
  EXPECT_NE(help->m_SubText->text().find("<color=red>超低確率でドロップ</color>"), std::string::npos);
}

}  // namespace
