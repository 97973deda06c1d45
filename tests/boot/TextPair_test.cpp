/*
 * Checks that two-language texts are picked by the stored language and written to labels. A stored
 * number outside the two languages is taken as the nearest one, so a damaged save still shows
 * readable text. The captions pair a label with a text by pointer, and both must outlive the call
 * that writes them.
 */
#include "boot/TextPair.hpp"

#include <gtest/gtest.h>

#include <climits>

#include "boot/SaveKeys.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "support/TestWorld.hpp"

namespace {
constexpr boot::TextPair kGold{"ゴールド", "Gold"};

TEST(TextPair, StoredLanguageReadsOutOfRangeValuesAsTheNearestLanguage) {
  testworld::TestWorld tw;
  EXPECT_EQ(boot::StoredLanguage(tw.store()), boot::JP);  // nothing stored yet
  const struct {
    int stored;
    int lang;
  } cases[] = {{0, boot::JP},  {1, boot::EN},       {2, boot::EN},
               {-1, boot::JP}, {INT_MIN, boot::JP}, {INT_MAX, boot::EN}};
  for (const auto& c : cases) {
    tw.store().SetInt(boot::keys::LANG, c.stored);
    EXPECT_EQ(boot::StoredLanguage(tw.store()), c.lang) << c.stored;
    EXPECT_EQ(boot::Localized(kGold, tw.store()), c.lang == boot::EN ? "Gold" : "ゴールド") << c.stored;
  }
}

TEST(TextPair, CaptionsAreWrittenInTheStoredLanguage) {
  testworld::TestWorld tw;
  constexpr boot::TextPair kMenu{"メニュー", "Menu"};
  platform::Text* gold = nullptr;
  platform::Text* menu = nullptr;
  tw.Build([&](platform::Scene& s) {
    // Loops over the addresses of the outer pointers, so each new label is stored where the test
    // can reach it after the scene is built.
    for (platform::Text** text : {&gold, &menu}) {
      platform::GameObject& o = s.CreateObject("Label");
      o.AddComponent<platform::RectTransform>();
      *text = &o.AddComponent<platform::Text>();
    }
  });
  const boot::Caption captions[] = {{gold, &kGold}, {menu, &kMenu}};
  tw.store().SetInt(boot::keys::LANG, boot::EN);
  boot::WriteCaptions(captions, tw.store());
  EXPECT_EQ(gold->text(), "Gold");
  EXPECT_EQ(menu->text(), "Menu");
  // Passing a language bypasses the store, which still holds English here.
  boot::WriteCaptions(captions, boot::JP);
  EXPECT_EQ(gold->text(), "ゴールド");
  EXPECT_EQ(menu->text(), "メニュー");
}

}  // namespace
