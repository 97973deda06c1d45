/*
 * Runs the hero's item list: opening and closing it, the counts and colours it shows, and what
 * using an item does to his gauges, the stored stock and the sound. Stocks and gauges are stored
 * first, the hero is built on them, and a use is a press of the kind's button. Results are read
 * from the texts, from the hero and from the store, since a use has to keep all three in step.
 * Several tests change the store behind the open list to show that the stored stock decides.
 */
#include "hub/MainItemWindow.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "boot/SaveKeys.hpp"
#include "hub/ItemRig.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/audio/SilentAudioBackend.hpp"

namespace {

namespace keys = boot::keys;
using hub::MainItemWindow;

class MainItemWindowTest : public ::testing::Test {
 protected:
  // A hero of level 50, so that no heal is cut by his maximum unless a test wants it.
  template <class F>
  void Build(F&& stored) {
    rig.Build(tw, [&](platform::SaveStore& st) {
      // Stored before the test's own values, so a test may still choose another level.
      st.SetInt(keys::LV, 50);
      stored(st);
    });
    tw.StepFrames(1);
  }
  void Build() {
    Build([](platform::SaveStore&) {});
  }
  // The same call opens and closes, so a second one hides the list again.
  void Open() { rig.list->BTN_OpenClick(); }
  void Use(int kind) { tw.PressButton("ItemUse" + std::to_string(kind)); }
  int Stored(int kind) { return tw.store().GetInt(keys::Item(kind)); }
  platform::Text& Count(int kind) { return *rig.list->m_ItemNumText[static_cast<size_t>(kind)]; }
  // Counts the starts of the rig's use sound in the silent backend's records, telling clips apart
  // by address. The cast is to a reference, so it throws if the world plays through another
  // backend.
  long UseSounds() {
    const auto& records =
        dynamic_cast<platform::SilentAudioBackend&>(platform::Audio::Of(tw.world()).backend()).records();
    return std::count_if(records.begin(), records.end(), [&](const platform::PlayRecord& r) {
      return r.event == platform::PlayRecord::Event::kStart && r.clip == &rig.useSound;
    });
  }

  testworld::TestWorld tw;
  itemtest::ItemRig rig;
};

TEST_F(MainItemWindowTest, OpeningShowsEveryKindsNameAndCountInItsColour) {
  Build([](platform::SaveStore& st) {
    st.SetInt(keys::LANG, 1);
    st.SetInt(keys::Item(0), 3);
    st.SetInt(keys::Item(4), 10);
  });
  Open();
  ASSERT_TRUE(rig.listToggle->isOn());
  const struct {
    int kind;
    const char* name;
    const char* count;
    platform::Color color;
  } rows[] = {{0, "potion", "x3", MainItemWindow::kHPColor},
              {1, "M-potion", "x0", MainItemWindow::kEmptyColor},
              {2, "G-potion", "x0", MainItemWindow::kEmptyColor},
              {3, "Magic flower", "x0", MainItemWindow::kEmptyColor},
              {4, "Magic juice", "x10", MainItemWindow::kMPColor}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.kind);
    EXPECT_EQ(rig.list->m_ItemNameText[static_cast<size_t>(row.kind)]->text(), row.name);
    EXPECT_EQ(Count(row.kind).text(), row.count);
    EXPECT_EQ(Count(row.kind).color, row.color);
  }
}

TEST_F(MainItemWindowTest, TheItemButtonOpensAndClosesTheListAndAClosingByNameIsFollowed) {
  Build();
  Open();
  EXPECT_TRUE(rig.listToggle->isOn());
  Open();
  EXPECT_FALSE(rig.listToggle->isOn());
  Open();
  // Closes the window without the item button. If the list kept its own idea of being open, the
  // next tap would close it instead of opening it.
  platform::WindowToggle::ToggleAll(tw.world(), "ItemWindow", false);
  EXPECT_FALSE(rig.list->isOpen());
  Open();
  EXPECT_TRUE(rig.listToggle->isOn()) << "one tap opens the list again";
}

TEST_F(MainItemWindowTest, EachKindRestoresItsOwnGaugeWithinItsRangeAndIsSpent) {
  Build([](platform::SaveStore& st) {
    // Two of each, so that one is left after the use and the count still reads "x1".
    for (int kind = 0; kind < hub::HEAL_NUM; ++kind) st.SetInt(keys::Item(kind), 2);
    // Nearly empty gauges, because a heal on a full one is refused.
    st.SetInt(keys::HP, 1);
    st.SetInt(keys::MP, 1);
  });
  Open();
  for (int kind = 0; kind < hub::HEAL_NUM; ++kind) {
    SCOPED_TRACE(kind);
    const bool hp = kind < hub::MAGIC_FLOWER;
    // Read again for each kind, since the earlier heals stay on the gauges.
    const int hpBefore = rig.pc().m_HP, mpBefore = rig.pc().m_MP;
    Use(kind);
    // The first number is the least a use restores; the second is an upper bound that is not
    // itself reached.
    const auto range = MainItemWindow::m_HealPoint[static_cast<size_t>(kind)];
    const int gained = hp ? rig.pc().m_HP - hpBefore : rig.pc().m_MP - mpBefore;
    // Up to the gauge's maximum: a level-50 hero's MP gauge holds less than a magic juice gives.
    const int room =
        hp ? rig.pc().PUB_GetMAXHP() - hpBefore : static_cast<int>(rig.pc().m_MPGage->maxValue) - mpBefore;
    // Near the maximum the room counts instead of the range: with a least heal of 40 and room for
    // 15, the gain must be at least 15, and the check against the room below makes it exactly 15.
    EXPECT_GE(gained, std::min(range[0], room));
    EXPECT_LT(gained, range[1]);
    EXPECT_LE(gained, room);
    EXPECT_EQ(hp ? rig.pc().m_MP : rig.pc().m_HP, hp ? mpBefore : hpBefore) << "the other gauge stays";
    EXPECT_EQ(Stored(kind), 1);
    EXPECT_EQ(Count(kind).text(), "x1");
    // The healed gauge is stored as well, not just changed on the hero.
    EXPECT_EQ(tw.store().GetInt(hp ? keys::HP : keys::MP), hp ? rig.pc().m_HP : rig.pc().m_MP);
  }
  EXPECT_EQ(UseSounds(), hub::HEAL_NUM);
}

TEST_F(MainItemWindowTest, AHealAtFullHPOrFullMPIsRefusedAndSpendsNothing) {
  Build([](platform::SaveStore& st) {
    st.SetInt(keys::Item(0), 1);
    st.SetInt(keys::Item(3), 1);
  });
  // Fills both gauges, so that the potion and the magic flower each meet a full one.
  rig.pc().PUB_AllHeal();
  Open();
  for (int kind : {0, 3}) {
    SCOPED_TRACE(kind);
    Use(kind);
    EXPECT_EQ(Stored(kind), 1);
    EXPECT_EQ(Count(kind).text(), "x1");
  }
  EXPECT_EQ(UseSounds(), 0);
}

TEST_F(MainItemWindowTest, AFallenHeroDrinksNothing) {
  Build([](platform::SaveStore& st) { st.SetInt(keys::Item(0), 1); });
  Open();
  // Far more than his HP, so that he falls; the game over is confirmed after the next frame,
  // before the potion is tried.
  rig.pc().PUB_Damege(100000, false);
  tw.StepFrames(1);
  ASSERT_TRUE(rig.pc().m_GameOver);
  Use(0);
  EXPECT_EQ(rig.pc().m_HP, 0);
  EXPECT_EQ(Stored(0), 1);
}

TEST_F(MainItemWindowTest, APotionRestoresFrom40To70AndNeverMore) {
  Build([](platform::SaveStore& st) { st.SetInt(keys::HP, 1); });
  Open();
  // Start beyond any expected heal on either side, so that the first use sets both.
  int least = 1000, most = 0;
  // Enough uses to meet both ends: if the 31 amounts from 40 to 70 come up evenly, the chance of
  // missing a given end in 400 uses is about two in a million.
  for (int use = 0; use < 400; ++use) {
    tw.store().SetInt(keys::Item(0), 1);
    // Back to 1 each time, so that the maximum never cuts a heal and the gain is the HP less 1.
    rig.pc().m_HP = 1;
    Use(0);
    least = std::min(least, rig.pc().m_HP - 1);
    most = std::max(most, rig.pc().m_HP - 1);
  }
  EXPECT_EQ(least, 40);
  EXPECT_EQ(most, 70);
}

TEST_F(MainItemWindowTest, TheLastOneGoesGreyAndAnEmptyKindDoesNothing) {
  Build([](platform::SaveStore& st) {
    st.SetInt(keys::Item(1), 1);
    st.SetInt(keys::HP, 1);
  });
  Open();
  Use(1);
  EXPECT_EQ(Count(1).text(), "x0");
  EXPECT_EQ(Count(1).color, MainItemWindow::kEmptyColor);
  // Read after the first use, so that the second press is measured alone.
  const int hp = rig.pc().m_HP;
  Use(1);
  EXPECT_EQ(rig.pc().m_HP, hp);
  EXPECT_EQ(Stored(1), 0);
}

// The fault: a use stored the count read when the list opened, less one, so a potion found in a
// chest or bought while the list stayed open was lost again.
TEST_F(MainItemWindowTest, AUseCountsFromTheStoredStockNotTheOneReadAtOpening) {
  Build([](platform::SaveStore& st) {
    st.SetInt(keys::Item(0), 2);
    st.SetInt(keys::HP, 1);
  });
  Open();
  tw.store().SetInt(keys::Item(0), 5);  // a chest opened meanwhile
  Use(0);
  // 5 - 1, from the stock stored now; counting from the 2 seen at opening would give 1.
  EXPECT_EQ(Stored(0), 4);
  EXPECT_EQ(Count(0).text(), "x4");
  tw.store().SetInt(keys::Item(0), 0);  // spent elsewhere: nothing left to drink
  const int hp = rig.pc().m_HP;
  Use(0);
  EXPECT_EQ(rig.pc().m_HP, hp);
  EXPECT_EQ(Stored(0), 0);
}

TEST_F(MainItemWindowTest, StoredStocksOutOfRangeReadAsTheNearestTheHeroMayCarry) {
  Build([](platform::SaveStore& st) {
    st.SetInt(keys::Item(0), -3);
    st.SetInt(keys::Item(1), 11);  // above the limit of 10 without the bag
    st.SetInt(keys::Item(2), 500);
    st.SetInt(keys::HP, 1);
  });
  Open();
  EXPECT_EQ(Count(0).text(), "x0");
  EXPECT_EQ(Count(1).text(), "x10");
  EXPECT_EQ(Count(2).text(), "x10");
  Use(0);
  EXPECT_EQ(rig.pc().m_HP, 1) << "a negative stock holds nothing";
  Use(1);
  // The stored 11 counts as 10, so one use leaves 9 and not 10.
  EXPECT_EQ(Stored(1), 9);
}

}  // namespace
