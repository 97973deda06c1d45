/*
 * Checks the medal window and the window announcing a new medal against a save prepared in the
 * callback given to the rig. Opening the window turns the stored flags into a list of 31 rows and
 * selects the equipped medal; selecting a row decides whether the equip and remove buttons are
 * usable, and pressing one updates the store, the row's mark and the hero's values together.
 * Medals are numbered from 0 in code and in the save but from 1 on screen, so medal 8 is listed as
 * "No.9".
 */
#include <gtest/gtest.h>

#include <string>

#include "boot/SaveKeys.hpp"
#include "hub/MedalWindowRig.hpp"

namespace {

namespace keys = boot::keys;
using medaltest::MedalWindowRig;

// Marks medals as found by storing 1 under each one's key. It must run before PUB_Open for the
// names to be listed.
void Own(platform::SaveStore& store, std::initializer_list<int> medals) {
  for (int n : medals) store.SetInt(keys::Medal(n), 1);
}

TEST(MedalWindow, ANewSaveListsEveryMedalUnknownAndSelectingOneShowsNothingUsable) {
  testworld::TestWorld tw;
  MedalWindowRig rig;
  rig.Build(tw, [](platform::SaveStore& st) { st.SetInt(keys::LANG, 1); });
  rig.window->PUB_Open();
  ASSERT_EQ(tw.scene().Find("Content")->children().size(), 31u);
  for (int n = 0; n < 31; ++n) {
    EXPECT_EQ(rig.Name(n), "No." + std::to_string(n + 1) + " ?????");
    // A name at half opacity marks a medal not owned; an owned one is drawn at 1.0.
    EXPECT_FLOAT_EQ(rig.NameAlpha(n), 0.5f);
  }
  // The row objects count from 0 but their text children from 1, so the last row is "Medal30" with
  // "Text31", and it must be the same Text as entry 30 of medalNames().
  EXPECT_EQ(tw.scene().Find("Medal30")->FindChild("Text31")->GetComponent<platform::Text>(),
            rig.window->medalNames()[30]);
  EXPECT_EQ(rig.EquippedCount(), 0);
  EXPECT_EQ(rig.window->m_TitleText->text(), "Monster Medal");
  EXPECT_EQ(rig.window->SetBtnText->text(), "Equip");
  EXPECT_EQ(rig.window->OutBtnText->text(), "unfasten");

  // Goes through the button itself, so the row's wiring to its own index is covered too; the other
  // tests call BTN_SelectMedal directly.
  tw.PressButton("Medal12");
  EXPECT_EQ(rig.window->m_TypeText->text(), "????");
  // Choosing a medal that is not owned leaves the selection at -1, which keeps both buttons
  // unusable; their opacity of 0.3 shows it.
  EXPECT_EQ(rig.window->selectMedal(), -1);
  EXPECT_FALSE(rig.window->setOk());
  EXPECT_FALSE(rig.window->outOk());
  EXPECT_FLOAT_EQ(rig.SetAlpha(), 0.3f);
  EXPECT_FLOAT_EQ(rig.OutAlpha(), 0.3f);
  EXPECT_TRUE(rig.Yellow(12));  // the frame of a medal not owned is highlighted too
  EXPECT_EQ(rig.YellowCount(), 1);
}

TEST(MedalWindow, NamesAndBonusesAreInTheStoredLanguage) {
  const struct {
    int lang;
    const char *title, *set, *out, *name, *bonus;
  } cases[] = {{0, "魔物メダル", "装備する", "はずす", "No.9 ピットウルフ", "移動速度アップ"},
               {1, "Monster Medal", "Equip", "unfasten", "No.9 Pit Wolf", "Speed Up"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lang);
    testworld::TestWorld tw;
    MedalWindowRig rig;
    rig.Build(tw, [&](platform::SaveStore& st) {
      st.SetInt(keys::LANG, c.lang);
      Own(st, {8});
    });
    rig.window->PUB_Open();
    EXPECT_EQ(rig.window->m_TitleText->text(), c.title);
    EXPECT_EQ(rig.window->SetBtnText->text(), c.set);
    EXPECT_EQ(rig.window->OutBtnText->text(), c.out);
    EXPECT_EQ(rig.Name(8), c.name);
    EXPECT_FLOAT_EQ(rig.NameAlpha(8), 1.0f);
    rig.window->BTN_SelectMedal(8);
    EXPECT_EQ(rig.window->m_TypeText->text(), c.bonus);
  }
}

TEST(MedalWindow, TheFirstMedalEquipsAndComesOffAndAnotherReplacesIt) {
  testworld::TestWorld tw;
  MedalWindowRig rig;
  rig.Build(tw, [](platform::SaveStore& st) { Own(st, {0, 13}); });
  // Read before anything is equipped, so the later checks measure only what the medal adds.
  const float baseHP = rig.hero.pc->m_HPGage->maxValue;
  rig.window->PUB_Open();
  rig.window->BTN_SelectMedal(0);
  EXPECT_TRUE(rig.window->setOk());
  EXPECT_FLOAT_EQ(rig.SetAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(rig.OutAlpha(), 0.3f);
  EXPECT_EQ(rig.window->m_TypeText->text(), "・HP + 10");

  rig.window->BTN_SetMedal();
  // The default differs from the expected value here and after the removal below, so each check
  // passes only if the window really wrote to the store.
  EXPECT_EQ(tw.store().GetInt(keys::SetMedal, -1), 0);
  EXPECT_TRUE(rig.Equipped(0));
  EXPECT_FALSE(rig.window->setOk());
  EXPECT_TRUE(rig.window->outOk());
  EXPECT_FLOAT_EQ(rig.hero.pc->m_HPGage->maxValue, baseHP + 10);

  rig.window->BTN_OutMedal();
  EXPECT_EQ(tw.store().GetInt(keys::SetMedal, 0), -1);
  EXPECT_EQ(rig.EquippedCount(), 0);
  // Removing a medal keeps it selected, which is why BTN_SetMedal can equip it again below without
  // a new selection.
  EXPECT_TRUE(rig.window->setOk());
  EXPECT_FLOAT_EQ(rig.hero.pc->m_HPGage->maxValue, baseHP);

  rig.window->BTN_SetMedal();
  rig.window->BTN_SelectMedal(13);
  // Equipping over another medal has to take the old bonus off first: the maximum ends at base +
  // 20, where adding both would give base + 30.
  rig.window->BTN_SetMedal();
  EXPECT_FALSE(rig.Equipped(0));
  EXPECT_TRUE(rig.Equipped(13));
  EXPECT_EQ(rig.EquippedCount(), 1);
  EXPECT_FLOAT_EQ(rig.hero.pc->m_HPGage->maxValue, baseHP + 20);  // Ball Drago alone
}

TEST(MedalWindow, ButtonsThatCannotBeUsedDoNothing) {
  testworld::TestWorld tw;
  MedalWindowRig rig;
  rig.Build(tw, [](platform::SaveStore& st) { Own(st, {4}); });
  rig.window->PUB_Open();
  // The handlers check usability themselves, so a press that gets through to a dimmed button
  // changes neither the store nor the list.
  rig.window->BTN_SetMedal();  // nothing selected
  rig.window->BTN_OutMedal();  // nothing equipped
  EXPECT_EQ(tw.store().GetInt(keys::SetMedal, -1), -1);
  rig.window->BTN_SelectMedal(5);  // not owned
  rig.window->BTN_SetMedal();
  EXPECT_EQ(tw.store().GetInt(keys::SetMedal, -1), -1);
  EXPECT_EQ(rig.EquippedCount(), 0);
}

TEST(MedalWindow, ThePitWolfMedalRaisesBothSpeedsByOneWhileEquipped) {
  testworld::TestWorld tw;
  MedalWindowRig rig;
  rig.Build(tw, [](platform::SaveStore& st) { Own(st, {8}); });
  const float run = rig.hero.pc->m_Runspeed, have = rig.hero.pc->m_Havespeed;
  rig.window->PUB_Open();
  rig.window->BTN_SelectMedal(8);
  rig.window->BTN_SetMedal();
  EXPECT_FLOAT_EQ(rig.hero.pc->m_Runspeed, run + 1);
  EXPECT_FLOAT_EQ(rig.hero.pc->m_Havespeed, have + 1);
  // Removal must subtract exactly what equipping added, or the speeds would drift with repeated
  // changes.
  rig.window->BTN_OutMedal();
  EXPECT_FLOAT_EQ(rig.hero.pc->m_Runspeed, run);
  EXPECT_FLOAT_EQ(rig.hero.pc->m_Havespeed, have);
}

TEST(MedalWindow, TheNightKingMedalRefillsMagicOnlyWhileEquipped) {
  testworld::TestWorld tw;
  MedalWindowRig rig;
  rig.Build(tw, [](platform::SaveStore& st) { Own(st, {30}); });
  rig.window->PUB_Open();
  rig.window->BTN_SelectMedal(30);
  rig.window->BTN_SetMedal();
  EXPECT_TRUE(rig.hero.pc->m_AutoMPHeal);
  rig.window->BTN_OutMedal();
  EXPECT_FALSE(rig.hero.pc->m_AutoMPHeal);
}

TEST(MedalWindow, ReopeningWithAMedalEquippedSelectsItWithOnlyRemoveUsable) {
  testworld::TestWorld tw;
  MedalWindowRig rig;
  rig.Build(tw, [](platform::SaveStore& st) {
    st.SetInt(keys::LANG, 1);
    Own(st, {2, 7});
    st.SetInt(keys::SetMedal, 7);
  });
  rig.window->PUB_Open();
  // Moves the selection away from the equipped medal, so that the reopening has something to put
  // back: 7 must win over 2.
  rig.window->BTN_SelectMedal(2);
  rig.window->PUB_Open();
  EXPECT_EQ(rig.window->selectMedal(), 7);
  EXPECT_FALSE(rig.window->setOk());
  EXPECT_TRUE(rig.window->outOk());
  EXPECT_FLOAT_EQ(rig.SetAlpha(), 0.3f);
  EXPECT_FLOAT_EQ(rig.OutAlpha(), 1.0f);
  EXPECT_EQ(rig.window->m_TypeText->text(), "・HP + 16");
  EXPECT_TRUE(rig.Yellow(7));
  EXPECT_EQ(rig.YellowCount(), 1);
  EXPECT_TRUE(rig.Equipped(7));
  EXPECT_EQ(rig.EquippedCount(), 1);
}

// Stored values no medal has read as the nearest one the window can show, never past the list.
TEST(MedalWindow, StoredValuesOutOfRangeReadAsTheNearestMedal) {
  // The equipped medal is clamped to -1..30, where -1 means none: 31 and 1000 become 30, and -5
  // becomes -1. Ownership flags are clamped to 0..1, so 7 counts as owned and -2 as not owned.
  const struct {
    const char* what;
    int setMedal;
    int flag;  // stored as "Medal3"
    int equippedShown;
    bool thirdOwned;
  } cases[] = {{"equipped past the last medal", 31, 1, 30, true},
               {"equipped far past it", 1000, 0, 30, false},
               {"a negative equipped medal", -5, 1, -1, true},
               {"a medal flag of 7", -1, 7, -1, true},
               {"a negative medal flag", -1, -2, -1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testworld::TestWorld tw;
    MedalWindowRig rig;
    rig.Build(tw, [&](platform::SaveStore& st) {
      st.SetInt(keys::LANG, 1);
      st.SetInt(keys::SetMedal, c.setMedal);
      st.SetInt(keys::Medal(3), c.flag);
    });
    rig.window->PUB_Open();
    // Medal 30 is not owned in these saves, yet it is shown as equipped: opening follows the
    // stored SetMedal without looking at the ownership flag.
    EXPECT_EQ(rig.window->selectMedal(), c.equippedShown);
    EXPECT_EQ(rig.EquippedCount(), c.equippedShown == -1 ? 0 : 1);
    EXPECT_EQ(rig.Name(3), c.thirdOwned ? "No.4 Crimson Eye" : "No.4 ?????");
  }
}

TEST(MedalWindow, ASelectionOutsideTheListSelectsTheNearestEntry) {
  testworld::TestWorld tw;
  MedalWindowRig rig;
  // Both ends of the list are owned, because a clamped index landing on an unknown medal would
  // report -1 instead of the entry.
  rig.Build(tw, [](platform::SaveStore& st) { Own(st, {0, 30}); });
  rig.window->PUB_Open();
  // Unlike the stored value, an index passed here has no "none": -1 is clamped to 0 and selects
  // the first medal.
  const struct { int idx, selected; } cases[] = {{31, 30}, {-1, 0}, {-700, 0}, {99, 30}};
  for (const auto& c : cases) {
    rig.window->BTN_SelectMedal(c.idx);
    EXPECT_EQ(rig.window->selectMedal(), c.selected) << c.idx;
    EXPECT_TRUE(rig.Yellow(c.selected));
  }
}

// The index is clamped to the list as well: 31 announces medal 30, Night King, and -4 announces
// medal 0.
TEST(NewMedalWindow, ShowsTheMedalsNameAndBonusInTheStoredLanguageAndStoresNothing) {
  const struct {
    int lang, idx;
    const char *title, *name, *bonus;
  } cases[] = {{1, 7, "I got the Monster Medal!", "Were Wolf", "・HP + 16"},
               {0, 7, "魔物メダルを入手しました!", "ワーウルフ", "・HP + 16"},
               {1, 18, "I got the Monster Medal!", "Machine Golem", "・Combo +1"},
               {0, 30, "魔物メダルを入手しました!", "ナイト・キング", "・MP自動回復(+1/10秒)"},
               {1, 31, "I got the Monster Medal!", "Night King", "・MP auto recovery(+1/10sec)"},
               {1, -4, "I got the Monster Medal!", "Gleen Slime", "・HP + 10"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.idx);
    testworld::TestWorld tw;
    MedalWindowRig rig;
    rig.Build(tw, [&](platform::SaveStore& st) { st.SetInt(keys::LANG, c.lang); });
    ASSERT_FALSE(rig.newMedalToggle->isOn());
    rig.newMedal->PUB_Open(c.idx);
    EXPECT_TRUE(rig.newMedalToggle->isOn());
    EXPECT_EQ(rig.newMedal->m_MedalTitle->text(), c.title);
    EXPECT_EQ(rig.newMedal->m_MedalName->text(), c.name);
    EXPECT_EQ(rig.newMedal->m_MedalExpText->text(), c.bonus);
    // Showing the announcement must not mark the medal as owned, so all 31 flags still read 0
    // afterwards.
    for (int n = 0; n < 31; ++n) EXPECT_EQ(tw.store().GetInt(keys::Medal(n), 0), 0);
  }
}

}  // namespace
