/*
 * Checks that saved values are repaired as they are read, so that callers get a usable value even
 * from a damaged save. Each test puts one value into a fresh store, reads it through a SaveReader
 * and compares both the result and the lines that reached the log. The broad tests walk the whole
 * catalogue, so a new integer or float row is covered without a new case, and the later ones pin
 * particular keys and the rounding rule. Numbers out of range move to the nearest valid value,
 * while text and values of the wrong kind give way to the fallback.
 */
#include "boot/SaveReader.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.hpp"

namespace {
namespace keys = boot::keys;
using boot::SaveKind;
using boot::SaveReader;

class SaveReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log.SetSink([this](platform::Log::Level, std::string_view line) { lines.emplace_back(line); });
  }
  // A store holding what a file could hold, damaged or not, reporting to the test's log.
  platform::SaveStore& Holding(std::string_view key, platform::StoreValue value) {
    // The value goes in through the constructor and not through a setter, as if it had been
    // loaded. Replacing the store ends the life of the previous one, so a reader made from an
    // earlier call must not be used again.
    platform::SaveStore::Map initial;
    initial.emplace(std::string(key), std::move(value));
    store = std::make_unique<platform::SaveStore>(nullptr, std::move(initial));
    store->ReportTo(log);
    // Starts the count afresh, so LinesAbout sees just the reads of the current case.
    lines.clear();
    return *store;
  }
  int LinesAbout(const std::string& key) const {
    int n = 0;
    // The space after the key keeps a search for "Item2" from counting lines about "Item20". Each
    // comparison adds 0 or 1.
    for (const auto& line : lines) n += line.starts_with("saved " + key + " ");
    return n;
  }
  platform::Log log;
  std::vector<std::string> lines;
  // Declared after the log so that it is destroyed first, while the log it reports to still
  // exists.
  std::unique_ptr<platform::SaveStore> store;
};

// A member of each catalogue row: the key itself, or its family's first member.
std::string KeyOf(const boot::SaveKeyInfo& row) {
  return std::string(row.name) + (row.family ? "0" : "");
}

// Every integer key of the catalogue, damaged below and above its range and stored as another
// kind: each reads as the nearest valid value (or the default), logged once however often read.
TEST_F(SaveReaderTest, EveryIntegerKeyReadsDamagedValuesAsTheNearestValidOne) {
  for (const boot::SaveKeyInfo& row : boot::SaveKeyCatalogue()) {
    if (row.kind != SaveKind::kInt) continue;
    const std::string key = KeyOf(row);
    struct Case {
      int stored, expected;
    };
    // The cases one below and one above the range need rows that stop short of INT_MIN and
    // INT_MAX, since the subtraction or addition would otherwise overflow.
    const Case cases[] = {{row.ints.min, row.ints.min},     {row.ints.max, row.ints.max},
                          {row.ints.min - 1, row.ints.min}, {row.ints.max + 1, row.ints.max},
                          {INT_MIN, row.ints.min},          {INT_MAX, row.ints.max}};
    for (const Case& c : cases) {
      const SaveReader read(Holding(key, c.stored));
      EXPECT_EQ(read.Int(key, 12345), c.expected) << key << " = " << c.stored;
      EXPECT_EQ(read.Int(key, 12345), c.expected) << key << " = " << c.stored;
      EXPECT_EQ(LinesAbout(key), c.stored == c.expected ? 0 : 1) << key << " = " << c.stored;
    }
    const SaveReader read(Holding(key, std::string("7")));
    // A value of the wrong kind yields the fallback exactly as given, even where it lies outside
    // the range: LANG allows 0 and 1, yet 12345 comes back.
    EXPECT_EQ(read.Int(key, 12345), 12345) << key << " stored as a string";
    EXPECT_EQ(LinesAbout(key), 1) << key;
  }
}

TEST_F(SaveReaderTest, EveryFloatKeyReadsDamagedValuesAsTheNearestValidOne) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  for (const boot::SaveKeyInfo& row : boot::SaveKeyCatalogue()) {
    if (row.kind != SaveKind::kFloat) continue;
    const std::string key = KeyOf(row);
    const float mid = (row.floats.min + row.floats.max) / 2;
    struct Case {
      float stored, fallback, expected;
    };
    // Infinities have a nearest end and are clamped to it. NaN has none, so the fallback is used,
    // and here it is itself fitted into the range: a fallback of max + 5 reads as max. NaN equals
    // nothing, so the log check below expects one line for it.
    const Case cases[] = {{mid, 0, mid},
                          {row.floats.min - 1, 0, row.floats.min},
                          {row.floats.max + 1, 0, row.floats.max},
                          {kInf, 0, row.floats.max},
                          {-kInf, 0, row.floats.min},
                          {std::nanf(""), mid, mid},
                          {std::nanf(""), row.floats.max + 5, row.floats.max}};
    for (const Case& c : cases) {
      const SaveReader read(Holding(key, c.stored));
      EXPECT_FLOAT_EQ(read.Float(key, c.fallback), c.expected) << key << " = " << c.stored;
      EXPECT_EQ(LinesAbout(key), c.stored == c.expected ? 0 : 1) << key << " = " << c.stored;
    }
    // The integer 1 is not converted to 1.0; the key counts as holding the wrong kind.
    const SaveReader read(Holding(key, 1));
    EXPECT_FLOAT_EQ(read.Float(key, mid), mid) << key << " stored as an integer";
  }
}

TEST_F(SaveReaderTest, EveryTextKeyReadsATextItNeverHoldsAsTheDefault) {
  struct Case {
    std::string_view key;
    std::string stored;
    bool valid;
  };
  // A credential is empty or 32 digits and lower-case letters. The case with an embedded NUL
  // passes its length explicitly, because the string would otherwise end at 30 characters and test
  // the length rule instead. A date is "No" or a whole number, and twenty nines are refused
  // because they do not fit in 64 bits.
  const Case cases[] = {
      {keys::CUSTOM_ID_SAVE_KEY, "0123456789abcdefghijklmnopqrstuv", true},
      {keys::CUSTOM_ID_SAVE_KEY, "", true},
      {keys::CUSTOM_ID_SAVE_KEY, "0123456789ABCDEFGHIJKLMNOPQRSTUV", false},
      {keys::CUSTOM_ID_SAVE_KEY, "0123456789abcdefghijklmnopqrstu", false},
      {keys::CUSTOM_ID_SAVE_KEY, std::string("0123456789abcdefghijklmnopqrst\0v", 32), false},
      {keys::PLAYER_ID, "8F3A2C", true},
      {keys::PLAYER_ID, "two words", false},
      {keys::PLAYER_ID, std::string(129, 'a'), false},
      {keys::date, "No", true},
      {keys::date, "638712345678901234", true},
      {keys::date, "-5", true},
      {keys::date, "yesterday", false},
      {keys::date, "99999999999999999999", false},
      {keys::date, "", false},
  };
  for (const Case& c : cases) {
    const SaveReader read(Holding(c.key, c.stored));
    EXPECT_EQ(read.String(c.key, "fallback"), c.valid ? c.stored : "fallback") << c.key << " = " << c.stored;
    EXPECT_EQ(LinesAbout(std::string(c.key)), c.valid ? 0 : 1) << c.key;
  }
  for (const boot::SaveKeyInfo& row : boot::SaveKeyCatalogue()) {
    if (row.kind != SaveKind::kString) continue;
    const SaveReader read(Holding(row.name, 5));
    EXPECT_EQ(read.String(row.name, "d"), "d") << row.name << " stored as an integer";
  }
}

TEST_F(SaveReaderTest, TheCredentialNeverReachesTheLog) {
  const std::string damaged = "SECRET-credential-that-is-wrong";
  const SaveReader read(Holding(keys::CUSTOM_ID_SAVE_KEY, damaged));
  EXPECT_EQ(read.String(keys::CUSTOM_ID_SAVE_KEY), "");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].find("SECRET"), std::string::npos) << lines[0];
}

// Fixed cases the issue names, and the two-choice keys whose nearest value is one of the choices.
TEST_F(SaveReaderTest, NamedDamagedValues) {
  struct Case {
    std::string_view key;
    int stored, expected;
  };
  // FPS allows 30 and 60: 44 is nearer to 30, and 45, exactly halfway, goes up to 60. ItemHave
  // allows 10 and 12, so 11 becomes 12. "Item3" is held to its family's limit of 12, while
  // "Item20" has its own row and keeps 40.
  const Case cases[] = {
      {keys::LV, 0, 1},         {keys::LV, 999, 50},      {keys::GOLD, 100000000, 99999999},
      {keys::GOLD, -1, 0},      {keys::LANG, INT_MIN, 0}, {keys::LANG, 2, 1},
      {keys::FPS, 44, 30},      {keys::FPS, 45, 60},      {keys::FPS, 120, 60},
      {keys::ItemHave, 11, 12}, {keys::ItemHave, 3, 10},  {keys::SetMedal, -7, -1},
      {keys::SetMedal, 31, 30}, {"Item3", 40, 12},        {"Item20", 40, 40},
      {"Medal30", 2, 1},        {"Sword13", -1, 0},       {keys::Sword, 12, 9},
      {"typeBuff2", 3, 2},      {keys::ChangeCnt, 4, 3},  {keys::Kill, -1, 0},
  };
  for (const Case& c : cases) {
    const SaveReader read(Holding(c.key, c.stored));
    EXPECT_EQ(read.Int(c.key, 0), c.expected) << c.key << " = " << c.stored;
  }
}

TEST_F(SaveReaderTest, AnAbsentKeyReadsTheDefaultUnchecked) {
  const SaveReader read(Holding("other", 1));
  // The fallback 2 lies outside the valid languages 0 and 1 on purpose. Clamping it would give 1
  // and hide that no language has been chosen yet.
  EXPECT_EQ(read.Int(keys::LANG, boot::defaults::LANG_UNSET), 2) << "the title's first read";
  EXPECT_FLOAT_EQ(read.Float(keys::BGM, boot::defaults::BGM), 0.3f);
  EXPECT_EQ(read.String(keys::date, boot::defaults::date), "No");
  EXPECT_TRUE(lines.empty());
}

TEST_F(SaveReaderTest, AReaderBoundNarrowsTheCatalogue) {
  platform::SaveStore& s = Holding(keys::HP, 200);
  const SaveReader read(s);
  EXPECT_EQ(read.Int(keys::HP, 60, {0, 90}), 90);
  // This key is not in the catalogue, so the range passed by the caller is the one that applies.
  EXPECT_EQ(read.Int("ForestSwitch", 0, {0, 1}), 0) << "a key named in the scene, absent";
  s.SetInt("ForestSwitch", 5);
  EXPECT_EQ(read.Int("ForestSwitch", 0, {0, 1}), 1);
}

TEST_F(SaveReaderTest, ADamagedValueIsReportedAgainOnlyAfterItWasWritten) {
  platform::SaveStore& s = Holding(keys::LV, 0);
  const SaveReader read(s);
  read.Int(keys::LV, 1);
  read.Int(keys::LV, 1);
  EXPECT_EQ(LinesAbout("LV"), 1);
  // 60 is still above the limit of 50, but the write makes it a new value, so the next read
  // reports it once more and the one after stays silent.
  s.SetInt(keys::LV, 60);
  read.Int(keys::LV, 1);
  read.Int(keys::LV, 1);
  EXPECT_EQ(LinesAbout("LV"), 2);
}

TEST(SaveReaderNearest, StepsCountFromTheMinimum) {
  struct Case {
    int value;
    boot::IntRange range;
    int expected;
  };
  // 44 is 14 above the minimum of 30, less than half a step of 30, so it stays at 30; 45 is 15
  // above and rounds up to 60. The INT_MAX and INT_MIN cases cover values so far out that
  // arithmetic on them could overflow if they were not clamped first.
  const Case cases[] = {
      {5, {0, 10}, 5},        {-3, {0, 10}, 0},      {13, {0, 10}, 10},           {44, {30, 60, 30}, 30},
      {45, {30, 60, 30}, 60}, {11, {10, 12, 2}, 12}, {INT_MAX, {30, 60, 30}, 60}, {INT_MIN, {-1, 30}, -1}};
  for (const Case& c : cases) EXPECT_EQ(SaveReader::Nearest(c.value, c.range), c.expected) << c.value;
}

}  // namespace
