/*
 * Opens the battle log over a hero built from stored values and reads back the texts it shows. The
 * window's eleven text fields are created and wired by hand while the rig is built, and the window
 * is opened straight afterwards. Saved values must therefore be in the store before the fixture's
 * Open is called.
 */
#include "player/MainLogWindow.hpp"

#include <gtest/gtest.h>

#include "boot/SaveKeys.hpp"
#include "player/HeroRig.hpp"

namespace {
namespace keys = boot::keys;

class LogWindow : public ::testing::Test {
 protected:
  void Open(int lang) {
    tw.store().SetInt(keys::LANG, lang);
    rig.Build(tw, [&](platform::Scene& s, player::MainPlayerController&) {
      platform::GameObject& w = s.CreateObject("LogWindow");
      log = &w.AddComponent<player::MainLogWindow>();
      platform::Text** fields[] = {
          &log->m_TitleText,       &log->m_NextEXPTitleText,     &log->m_TotalEXPTitleText,
          &log->m_DieNumTitleText, &log->m_KillMonsterTitleText, &log->m_MaxDamegeTitleText,
          &log->m_NextEXPText,     &log->m_TotalEXPText,         &log->m_DieNumText,
          &log->m_KillMonsterText, &log->m_MaxDamegeText};
      int n = 0;
      for (platform::Text** f : fields)
        *f = &herotest::AddUi<platform::Text>(s, "L" + std::to_string(n++), &w);
    });
    log->PUB_Open();
  }
  testworld::TestWorld tw;
  herotest::HeroRig rig;
  player::MainLogWindow* log = nullptr;
};

TEST_F(LogWindow, FreshGameCountsAreZero) {
  Open(1);
  // The test never assigns m_PlyContr, so the window has to find the hero by itself.
  EXPECT_EQ(log->m_PlyContr, rig.pc);
  EXPECT_EQ(log->m_TitleText->text(), "BATTLE LOG");
  EXPECT_EQ(log->m_KillMonsterTitleText->text(), "Number of Monster killed");
  EXPECT_EQ(log->m_NextEXPText->text(), "16");
  EXPECT_EQ(log->m_TotalEXPText->text(), "0");
  EXPECT_EQ(log->m_DieNumText->text(), "0");
  EXPECT_EQ(log->m_KillMonsterText->text(), "0");
  EXPECT_EQ(log->m_MaxDamegeText->text(), "0");
}

// At level 3 with 10 EXP, 39 still needed means a threshold of 49. The total of 54 is those 10
// plus 44 for the levels already passed: 16 for level 1, as in a fresh game, and 28 for level 2.
TEST_F(LogWindow, ShowsStoredCountsAndEXPInJapanese) {
  tw.store().SetInt(keys::LV, 3);
  tw.store().SetInt(keys::EXP, 10);
  tw.store().SetInt(keys::Die, 2);
  tw.store().SetInt(keys::Kill, 41);
  tw.store().SetInt(keys::MaxDamege, 77);
  Open(0);
  EXPECT_EQ(log->m_lang, 0);
  EXPECT_EQ(log->m_TitleText->text(), "戦績ログ");
  EXPECT_EQ(log->m_NextEXPText->text(), "39");
  EXPECT_EQ(log->m_TotalEXPText->text(), "54");
  EXPECT_EQ(log->m_DieNumText->text(), "2");
  EXPECT_EQ(log->m_KillMonsterText->text(), "41");
  EXPECT_EQ(log->m_MaxDamegeText->text(), "77");
}

// No EXP is stored, so the total is exactly the sum of the earlier thresholds. It is compared with
// the controller's own function, so the window and the controller must agree.
TEST_F(LogWindow, AtLevelFiftyNothingIsNeededAndTheTotalKeepsEveryThreshold) {
  tw.store().SetInt(keys::LV, 50);
  Open(1);
  EXPECT_EQ(log->m_NextEXPText->text(), "0");
  EXPECT_EQ(log->m_TotalEXPText->text(), std::to_string(player::MainPlayerController::TotalEXPBelow(50)));
}

}  // namespace
