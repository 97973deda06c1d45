/*
 * Checks how text becomes coloured characters: decoding UTF-8, applying colour tags and looking up
 * colour names. Most checks run over tables that pair an input with the exact characters expected.
 * The loops pass one output vector to every case, so Parse and DecodeUtf8 must replace what it
 * held before and not append to it.
 */
#include "platform/ui/RichText.hpp"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// A grey that none of the tags below asks for, so untagged characters can be told from coloured
// ones.
constexpr Vec4 kBase{0.5f, 0.5f, 0.5f, 1};
constexpr Vec4 kRed{1, 0, 0, 1};
constexpr Vec4 kBlue{0, 0, 1, 1};

std::u32string Plain(const std::vector<StyledChar>& chars) {
  std::u32string out;
  for (const auto& c : chars) out.push_back(c.code);
  return out;
}

// The index counts decoded characters after the tags are removed, not bytes: in the Japanese case
// the first yellow character is number 7.
struct ColorAt {
  size_t index;
  Vec4 color;
};
// An empty colour list means that only the characters are compared.
struct MarkupCase {
  const char* text;
  std::u32string plain;
  std::vector<ColorAt> colors;
};

TEST(RichText, AppliesWellFormedMarkupAndKeepsAnythingElseAsText) {
  // A tag takes effect only when its colour is known and it is closed; otherwise it stays in the
  // text, letter for letter. Nested tags return to the outer colour when the inner one closes, and
  // a closing tag with nothing left to close is plain text. In an eight-digit colour the last pair
  // is the opacity: 80 gives 128 / 255.
  const MarkupCase cases[] = {
      {"abc", U"abc", {{0, kBase}, {2, kBase}}},
      {"<color=red>ab</color>c", U"abc", {{0, kRed}, {1, kRed}, {2, kBase}}},
      {"<color=#00ff00>x</color>", U"x", {{0, {0, 1, 0, 1}}}},
      {"<color=#0000FF80>x</color>", U"x", {{0, {0, 0, 1, 128.0f / 255}}}},
      {"<color=\"blue\">x</color>", U"x", {{0, kBlue}}},
      {"<COLOR=Red>a</Color>", U"a", {{0, kRed}}},
      {"<color=red>a<color=blue>b</color>c</color>d",
       U"abcd",
       {{0, kRed}, {1, kBlue}, {2, kRed}, {3, kBase}}},
      {"<color=red>unclosed", U"<color=red>unclosed", {{0, kBase}}},
      {"stray</color>", U"stray</color>", {{5, kBase}}},
      {"<color=nosuch>x</color>", U"<color=nosuch>x</color>", {}},
      {"<color=#12345>x</color>", U"<color=#12345>x</color>", {}},
      {"<color=#gg0000>x</color>", U"<color=#gg0000>x</color>", {}},
      {"<color=red x</color>", U"<color=red x</color>", {}},
      {"<colour=red>x</colour>", U"<colour=red>x</colour>", {}},
      {"<color=red>a</color></color>", U"a</color>", {{0, kRed}, {1, kBase}}},
      {"<", U"<", {}},
      {"「こんにちは」<color=yellow>〜♪</color>",
       U"「こんにちは」〜♪",
       {{7, {1, 1, 0, 1}}, {8, {1, 1, 0, 1}}}},
      {"m(_ _)m (´∀｀)", U"m(_ _)m (´∀｀)", {}},
      {"bad \xff byte", U"bad \uFFFD byte", {}},
      {"cut \xe3\x81", U"cut \uFFFD", {}},  // one replacement for the whole broken sequence
      // An overlong '<' opened a colour tag.
      {"\xc0\xbc"
       "color=red>x</color>",
       U"\uFFFD\uFFFDcolor=red>x</color>",
       {{12, kBase}}},
  };
  std::vector<StyledChar> out;
  for (const MarkupCase& c : cases) {
    SCOPED_TRACE(c.text);
    RichText::Parse(c.text, kBase, true, out);
    EXPECT_EQ(Plain(out), c.plain);
    for (const ColorAt& at : c.colors) {
      // Must stop the test here, as the next line would otherwise read past the end.
      ASSERT_LT(at.index, out.size());
      EXPECT_EQ(out[at.index].color, at.color) << "at " << at.index;
    }
  }
}

TEST(RichText, DecodesOnlyWellFormedUtf8) {
  // A sequence that begins correctly and is then cut short gives a single replacement, as with e3
  // 81 before '<'. Where the second byte may not follow the first, each byte is replaced by
  // itself: e0 80 bc gives three, and so never decodes to '<'.
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"a\x7f", U"a\x7f"},
      {"\xc2\x80\xdf\xbf", U"\u0080\u07ff"},
      {"\xe0\xa0\x80\xef\xbf\xbf", U"\u0800\uffff"},
      {"\xf0\x90\x80\x80\xf4\x8f\xbf\xbf", U"\U00010000\U0010ffff"},
      {"\xed\x9f\xbf\xee\x80\x80", U"\ud7ff\ue000"},      // either side of the surrogates
      {"\xc0\xbc", U"\uFFFD\uFFFD"},                      // overlong '<'
      {"\xc1\xbf", U"\uFFFD\uFFFD"},                      // overlong DEL
      {"\xe0\x80\xbc", U"\uFFFD\uFFFD\uFFFD"},            // overlong '<' in three bytes
      {"\xf0\x80\x80\xbc", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // and in four
      {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate, U+D800
      {"\xed\xbf\xbf", U"\uFFFD\uFFFD\uFFFD"},            // U+DFFF
      {"\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // U+110000
      {"\xf5\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // no lead byte at all
      {"\xe3\x81<", U"\uFFFD<"},                          // a cut sequence spares the next character
      {"\x80\xbf", U"\uFFFD\uFFFD"},                      // stray continuation bytes
  };
  std::vector<char32_t> out;
  for (const auto& [text, decoded] : cases) {
    RichText::DecodeUtf8(text, out);
    EXPECT_EQ(std::u32string(out.begin(), out.end()), decoded) << testing::PrintToString(std::string(text));
  }
}

TEST(RichText, MarkupOffShowsTagsVerbatim) {
  std::vector<StyledChar> out;
  RichText::Parse("<color=red>a</color>", kBase, false, out);
  EXPECT_EQ(Plain(out), U"<color=red>a</color>");
}

TEST(RichText, MarkupColoursKeepTheTextsOpacity) {
  std::vector<StyledChar> out;
  RichText::Parse("<color=red>a</color>", Vec4(1, 1, 1, 0.25f), true, out);
  // The tag supplies red, green and blue, while 0.25 comes from the base colour, so text that is
  // fading fades as a whole.
  EXPECT_EQ(out[0].color, Vec4(1, 0, 0, 0.25f));
}

TEST(RichText, KnowsTheUsualColourNames) {
  for (const char* name :
       {"aqua", "black", "blue", "brown", "cyan", "green", "grey", "lime", "magenta", "maroon", "navy",
        "olive", "orange", "purple", "red", "silver", "teal", "white", "yellow"})
    EXPECT_TRUE(RichText::ParseColor(name).has_value()) << name;
  // Failure is reported as no value, which lets a caller tell a bad name from black.
  EXPECT_FALSE(RichText::ParseColor("").has_value());
  EXPECT_FALSE(RichText::ParseColor("#").has_value());
}

}  // namespace
}  // namespace platform
