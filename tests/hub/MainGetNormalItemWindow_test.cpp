/*
 * Tests the window that shows what an ordinary chest held. PUB_SetItemIndex looks the number up; a
 * known one opens the toggle with picture, name and description and holds the hero through
 * m_EventOn until the window closes, while an unknown one is logged and leaves both alone. The
 * window only displays: the stock and the gold in the save store have to be the same before and
 * after.
 */
#include "hub/MainGetNormalItemWindow.hpp"

#include <gtest/gtest.h>

#include "boot/SaveKeys.hpp"
#include "hub/ItemRig.hpp"
#include "platform/core/Log.hpp"

namespace {

namespace keys = boot::keys;

class MainGetNormalItemWindowTest : public ::testing::Test {
 protected:
  // The language is a parameter because it has to be in the store before the rig is built: 1 gives
  // English texts, 0 Japanese.
  void Build(int lang = 1) {
    rig.Build(tw, [&](platform::SaveStore& st) {
      st.SetInt(keys::LANG, lang);
      // Gold and stock start at 7 and 4, not at zero, so a grant or a reset would both change
      // them.
      st.SetInt(keys::GOLD, 7);
      st.SetInt(keys::Item(0), 4);
    });
  }
  std::string Name() { return rig.getItem->m_ItemNameText->text(); }
  std::string Exp() { return rig.getItem->m_ItemExpText->text(); }

  testworld::TestWorld tw;
  itemtest::ItemRig rig;
};

// Only what an ordinary chest may hold has an entry; every other number is refused.
TEST_F(MainGetNormalItemWindowTest, ShowsOnlyTheNumbersAChestMayHold) {
  Build();
  const struct {
    int item;
    bool shown;
    const char* name;
  } cases[] = {{-1, false, ""},       {0, true, "potion"},       {1, true, "M-potion"},
               {2, true, "G-potion"}, {3, true, "Magic flower"}, {4, true, "Magic juice"},
               {5, false, ""},        {19, false, ""},           {20, true, "Small key"},
               {21, false, ""},       {49, false, ""},           {50, true, "100G"},
               {51, false, ""},       {100, false, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    rig.getToggle->Hide();
    // The name is cleared so that a refused number cannot pass on text left by the case before.
    rig.getItem->m_ItemNameText->SetText("");
    rig.getItem->PUB_SetItemIndex(c.item);
    EXPECT_EQ(rig.getToggle->isOn(), c.shown);
    EXPECT_EQ(rig.pc().m_EventOn, c.shown) << "the hero is held only by a shown window";
    EXPECT_EQ(Name(), c.name);
    if (!c.shown) {
      EXPECT_TRUE(tw.log().Contains("GetNewItemWindow: item number " + std::to_string(c.item) + " is none"));
    }
  }
}

TEST_F(MainGetNormalItemWindowTest, ShowsThePictureNameAndDescriptionOfEachEntry) {
  Build();
  rig.getItem->PUB_SetItemIndex(hub::MAGIC_JUCE);
  EXPECT_EQ(rig.getItem->m_ItemImage->sprite, &rig.sprites[hub::MAGIC_JUCE]);
  EXPECT_EQ(Exp(), "Restores <color=blue>MP</color> 80-120 times.");
  rig.getToggle->Hide();
  rig.getItem->PUB_SetItemIndex(hub::CATHLE_KEY);
  // The pictures lie in one row: the healing item is found under its own number, the key at
  // HEAL_NUM and the gold one place after it.
  EXPECT_EQ(rig.getItem->m_ItemImage->sprite, &rig.sprites[hub::HEAL_NUM]);
  EXPECT_EQ(
      Exp(),
      "A special key that can only be used in the <color=red>Mastiff Castle</color>\nUse it once, lose it.");
  rig.getToggle->Hide();
  rig.getItem->PUB_SetItemIndex(hub::GOLD_100);
  EXPECT_EQ(rig.getItem->m_ItemImage->sprite, &rig.sprites[hub::HEAL_NUM + 1]);
  EXPECT_EQ(Name(), "100G");
  EXPECT_EQ(Exp(), "The currency of this world.");
}

TEST_F(MainGetNormalItemWindowTest, JapaneseTexts) {
  Build(0);
  rig.getItem->PUB_SetItemIndex(hub::POSION);
  EXPECT_EQ(Name(), "ポーション");
  EXPECT_EQ(Exp(), "<color=green>HP</color>を40〜70回復します。");
  rig.getToggle->Hide();
  rig.getItem->PUB_SetItemIndex(hub::CATHLE_KEY);
  EXPECT_EQ(Name(), "小さな鍵");
}

TEST_F(MainGetNormalItemWindowTest, ClosingLetsTheHeroGo) {
  Build();
  rig.getItem->PUB_SetItemIndex(hub::POSION);
  // The hold is asserted first; otherwise the check after Hide would pass even if the hero had not
  // been held.
  ASSERT_TRUE(rig.pc().m_EventOn);
  rig.getToggle->Hide();
  EXPECT_FALSE(rig.pc().m_EventOn);
}

// The fault: the window granted what it showed each time it opened, so showing it again (or a
// chest that also granted) gave the item twice.
TEST_F(MainGetNormalItemWindowTest, ShowingGrantsNothing) {
  Build();
  // Numbers are repeated on purpose, as a grant on each opening would add up: two showings of item
  // 0 would make 6 out of 4.
  for (int item : {0, 0, 20, 50, 50}) {
    rig.getItem->PUB_SetItemIndex(item);
    rig.getToggle->Hide();
  }
  EXPECT_EQ(tw.store().GetInt(keys::Item(0)), 4);
  EXPECT_EQ(tw.store().GetInt(keys::Item(20)), 0);
  EXPECT_EQ(tw.store().GetInt(keys::GOLD), 7);
  // The hero's own gold is asked as well as the store, since a grant could reach one without the
  // other.
  EXPECT_EQ(rig.pc().PUB_GetGold(), 7);
}

}  // namespace
