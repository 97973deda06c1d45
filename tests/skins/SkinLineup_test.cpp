/*
 * Pins down the lineup rules with exact answers for the counts and owned keys, then with
 * statistics over many rolls. The roll test draws every lineup from one seeded generator, so its
 * tallies build up across the whole loop and are compared with the expected shares only at the
 * end.
 */
#include "skins/SkinLineup.hpp"

#include <gtest/gtest.h>

#include <map>

#include "platform/core/Random.hpp"
#include "skins/MainSkinShopWindow.hpp"

namespace {

using skins::SkinLineup;

TEST(SkinLineup, CountsMatchTheNameTables) {
  for (int type = 0; type < skins::SKIN_TYPE_NUM; ++type)
    for (int rare = 0; rare < skins::RARE_NUM; ++rare)
      EXPECT_EQ(static_cast<size_t>(SkinLineup::Count(type, rare)),
                skins::MainSkinShopWindow::Names(type, rare).size());
  // The two numbers follow the type's text in argument order without a separator, so 0, 4 gives
  // "04".
  EXPECT_EQ(SkinLineup::OwnedKey(skins::SWORD, 2, 1), "Sword21");
  EXPECT_EQ(SkinLineup::OwnedKey(skins::SHILED, 0, 4), "Shiled04");
  EXPECT_EQ(SkinLineup::OwnedKey(skins::SP, 3, 0), "SP30");
}

TEST(SkinLineup, ThreeDifferentSkinsNeverTheStartingCharacters) {
  platform::Random random(7);
  std::map<int, int> types, rares;
  constexpr int kRolls = 20000;
  for (int i = 0; i < kRolls; ++i) {
    const skins::Lineup lineup = SkinLineup::Roll(random);
    EXPECT_NE(lineup[0], lineup[1]);
    EXPECT_NE(lineup[0], lineup[2]);
    EXPECT_NE(lineup[1], lineup[2]);
    for (const skins::LineupSlot& slot : lineup) {
      ASSERT_TRUE(SkinLineup::Valid(slot));
      // For SP, index 0 is accepted only at SUPER_RARE.
      if (slot.type == skins::SP && slot.rare != skins::SUPER_RARE) {
        EXPECT_NE(slot.idx, 0);
      }
      ++types[slot.type];
      ++rares[slot.rare];
    }
  }
  // 45/101 shield and sword, 11/101 character; rarities 50, 30, 15, 6 in 101 (a few percent slack).
  const double slots = 3.0 * kRolls;
  EXPECT_NEAR(types[skins::SHILED] / slots, 45.0 / 101, 0.02);
  EXPECT_NEAR(types[skins::SWORD] / slots, 45.0 / 101, 0.02);
  EXPECT_NEAR(types[skins::SP] / slots, 11.0 / 101, 0.02);
  EXPECT_NEAR(rares[skins::NORMAL] / slots, 50.0 / 101, 0.02);
  // 6/101 is about 0.059, so this accepts roughly 0.039 to 0.079.
  EXPECT_NEAR(rares[skins::LEGEND] / slots, 6.0 / 101, 0.02);
}

}  // namespace
