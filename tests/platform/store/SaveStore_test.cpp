#include "platform/core/SaveStore.hpp"

#include <gtest/gtest.h>

namespace {

TEST(SaveStore, EachReadersDefaultWhenAbsent) {
  platform::SaveStore store;
  EXPECT_EQ(store.GetInt("LANG", 2), 2);
  EXPECT_EQ(store.GetInt("LANG"), 0);
  EXPECT_FLOAT_EQ(store.GetFloat("BGM", 0.3f), 0.3f);
  EXPECT_EQ(store.GetString("date", "No"), "No");
  EXPECT_EQ(store.GetString("CUSTOM_ID_SAVE_KEY"), "");
}

TEST(SaveStore, WritesAreSeenByLaterReadsAndKeysAreCaseSensitive) {
  platform::SaveStore store;
  store.SetInt("GOLD", 200);
  store.SetInt("GOLD", 250);
  store.SetFloat("SE", 0.75f);
  store.SetString("date", "638712345678901234");
  EXPECT_EQ(store.GetInt("GOLD"), 250);
  EXPECT_EQ(store.GetInt("gold", -1), -1);
  EXPECT_FLOAT_EQ(store.GetFloat("SE", 0.5f), 0.75f);
  EXPECT_EQ(store.GetString("date", "No"), "638712345678901234");
}

TEST(SaveStore, AKeyReadAsAnotherKindYieldsTheDefault) {
  platform::SaveStore store;
  store.SetInt("n", 5);
  store.SetFloat("f", 1.5f);
  store.SetString("s", "7");
  EXPECT_FLOAT_EQ(store.GetFloat("n", -1.0f), -1.0f);
  EXPECT_EQ(store.GetString("n", "d"), "d");
  EXPECT_EQ(store.GetInt("f", -1), -1);
  EXPECT_EQ(store.GetInt("s", -1), -1);
  store.SetString("n", "text");
  EXPECT_EQ(store.GetInt("n", -1), -1) << "a key holds the kind of its last write";
}

TEST(SaveStore, HoldsJapaneseTextAndExtremeIntegers) {
  platform::SaveStore store;
  store.SetString("name", "ヴァルドルーン〜♪");
  store.SetInt("min", INT32_MIN);
  store.SetInt("max", INT32_MAX);
  EXPECT_EQ(store.GetString("name"), "ヴァルドルーン〜♪");
  EXPECT_EQ(store.GetInt("min"), INT32_MIN);
  EXPECT_EQ(store.GetInt("max"), INT32_MAX);
}

}  // namespace
