/*
 * Pins the names that saved values are stored under, the values a first start reads, and the
 * catalogue that describes the keys. The key builders and defaults are checked against literals,
 * so a change in the header shows up here. The catalogue is checked by lookups, which try exact
 * names before numbered families, and by the ranges that damaged values are later fitted into.
 */
#include "boot/SaveKeys.hpp"

#include <gtest/gtest.h>

#include "platform/core/SaveStore.hpp"

namespace {
namespace keys = boot::keys;
namespace defaults = boot::defaults;

TEST(SaveKeys, FamiliesConcatenateDecimalNumbersWithoutSeparators) {
  struct Case {
    std::string made;
    const char* expected;
  };
  // The literals are the names used in saved data, so a changed spelling would make values in
  // existing saves read as absent. Two numbers are simply joined: SwordSkin(1, 3) gives "Sword13".
  const Case cases[] = {
      {keys::Medal(7), "Medal7"},
      {keys::Medal(30), "Medal30"},
      {keys::Item(0), "Item0"},
      {keys::Item(20), "Item20"},
      {keys::Tool(3), "Tool3"},
      {keys::Chest(100), "Chest100"},
      {keys::BossEnd(2), "BossEnd2"},
      {keys::SubEnd(0), "SubEnd0"},
      {keys::NormalChest(12), "NormalChest12"},
      {keys::Door(4), "Door4"},
      {keys::SwordSkin(1, 3), "Sword13"},
      {keys::ShiledSkin(0, 0), "Shiled00"},
      {keys::SPSkin(1, 0), "SP10"},
      {keys::SPSkin(3, 0), "SP30"},
      {keys::rareBuff(2), "rareBuff2"},
      {keys::idxBuff(0), "idxBuff0"},
      {keys::typeBuff(1), "typeBuff1"},
      {keys::SwitchCount("ForestSw"), "ForestSwcnt"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.made, c.expected);
}

TEST(SaveKeys, AFreshStoreReadsTheFirstStartValues) {
  // An empty store hands back the fallback passed to it, so these lines pin the default constants
  // themselves. FPS has two of them, 60 and 30, and which one applies depends on the reader.
  const platform::SaveStore fresh;
  EXPECT_EQ(fresh.GetInt(keys::LANG, defaults::LANG_UNSET), 2);
  EXPECT_EQ(fresh.GetInt(keys::FPS, defaults::FPS_TITLE), 60);
  EXPECT_EQ(fresh.GetInt(keys::FPS, defaults::FPS_MAIN), 30);
  EXPECT_EQ(fresh.GetInt(keys::LV, defaults::LV), 1);
  EXPECT_EQ(fresh.GetInt(keys::HP, defaults::HP), 60);
  EXPECT_EQ(fresh.GetInt(keys::MP, defaults::MP), 10);
  EXPECT_EQ(fresh.GetInt(keys::SetMedal, defaults::SetMedal), -1) << "no medal in use, not medal 0";
  EXPECT_EQ(fresh.GetInt(keys::SkinRare, defaults::SkinRare), 1);
  EXPECT_EQ(fresh.GetInt(keys::Skin), 0);
  EXPECT_EQ(fresh.GetInt(keys::SwordRare), 0);
  EXPECT_EQ(fresh.GetInt(keys::ItemHave, defaults::ItemHave), 10);
  EXPECT_EQ(fresh.GetString(keys::date, defaults::date), "No");
  EXPECT_EQ(fresh.GetInt(keys::ChangeCnt, defaults::ChangeCnt), 3);
  EXPECT_FLOAT_EQ(fresh.GetFloat(keys::BGM, defaults::BGM), 0.3f);
  EXPECT_FLOAT_EQ(fresh.GetFloat(keys::SE, defaults::SE), 0.5f);
  EXPECT_FLOAT_EQ(fresh.GetFloat(keys::Gasitu, defaults::Gasitu), 0.85f);
  EXPECT_EQ(fresh.GetInt(keys::Medal(0)), 0);
}

}  // namespace

namespace {

TEST(SaveKeys, TheCatalogueFindsExactKeysBeforeFamilies) {
  struct Case {
    std::string_view key;
    std::string_view row;  // empty: not in the catalogue
    bool family;
  };
  // "Item20" has a row of its own and must not be taken for a member of the family "Item", while
  // "Item3" must. A family name without a number matches only if it is also an exact key: "Sword"
  // is found, "Medal" is not. Case matters, so "lv" finds nothing.
  const Case cases[] = {
      {"LV", "LV", false},         {"Sword", "Sword", false},
      {"Sword13", "Sword", true},  {"SwordRare", "SwordRare", false},
      {"Item20", "Item20", false}, {"Item3", "Item", true},
      {"Medal30", "Medal", true},  {"Medal", "", false},
      {"Medalx", "", false},       {"SP10", "SP", true},
      {"ForestSwitch", "", false}, {"lv", "", false},
  };
  for (const Case& c : cases) {
    const boot::SaveKeyInfo* row = boot::FindSaveKey(c.key);
    if (c.row.empty()) {
      EXPECT_EQ(row, nullptr) << c.key;
      continue;
    }
    ASSERT_NE(row, nullptr) << c.key;
    EXPECT_EQ(row->name, c.row) << c.key;
    EXPECT_EQ(row->family, c.family) << c.key;
  }
}

TEST(SaveKeys, EveryCatalogueRowHasAUsableRange) {
  for (const boot::SaveKeyInfo& row : boot::SaveKeyCatalogue()) {
    if (row.kind == boot::SaveKind::kInt) {
      EXPECT_LE(row.ints.min, row.ints.max) << row.name;
      EXPECT_GE(row.ints.step, 1) << row.name;
      // Rounding counts steps up from the minimum, so a maximum off the grid could not be reached
      // by whole steps. For 30 to 60 in steps of 30, (60 - 30) % 30 is 0.
      EXPECT_EQ((row.ints.max - row.ints.min) % row.ints.step, 0) << row.name << ": the maximum is a step";
    } else if (row.kind == boot::SaveKind::kFloat) {
      EXPECT_LE(row.floats.min, row.floats.max) << row.name;
    }
  }
}

TEST(SaveKeys, OnlyTheAccountIdIsSecret) {
  EXPECT_TRUE(keys::IsSecret(keys::CUSTOM_ID_SAVE_KEY));
  EXPECT_FALSE(keys::IsSecret(keys::PLAYER_ID));
  EXPECT_FALSE(keys::IsSecret(keys::GOLD));
}

}  // namespace
