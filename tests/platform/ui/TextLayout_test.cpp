#include "platform/ui/TextLayout.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "platform/ui/GlyphAtlas.hpp"

namespace platform {
namespace {

// Every character is half the pixel size wide; lines are the pixel size tall.
class FixedWidthGlyphs : public GlyphSource {
 public:
  const GlyphInfo& Glyph(char32_t code, int pixelSize, bool /*bold*/) override {
    auto [it, added] = glyphs_.try_emplace({code, pixelSize});
    if (added) {
      it->second.advance = static_cast<float>(pixelSize) * 0.5f;
      it->second.size = code == U' ' ? glm::ivec2(0) : glm::ivec2(pixelSize / 2, pixelSize);
      codes_[&it->second] = code;
    }
    return it->second;
  }
  float LineHeight(int pixelSize) const override { return static_cast<float>(pixelSize); }
  float Ascender(int pixelSize) const override { return static_cast<float>(pixelSize) * 0.8f; }

  // The laid-out lines joined by '|', trailing spaces dropped.
  std::u32string Lines(const TextLayout& layout) const {
    std::u32string out;
    float lineY = 0;
    for (size_t i = 0; i < layout.glyphs().size(); ++i) {
      const PlacedGlyph& g = layout.glyphs()[i];
      // Lines are 20 px apart; empty lines leave a larger gap.
      for (int gap = i > 0 ? static_cast<int>(std::lround((lineY - g.pen.y) / 20)) : 0; gap > 0; --gap) {
        while (!out.empty() && out.back() == U' ') out.pop_back();
        out.push_back(U'|');
      }
      lineY = g.pen.y;
      out.push_back(codes_.at(g.glyph));
    }
    while (!out.empty() && out.back() == U' ') out.pop_back();
    return out;
  }

 private:
  std::map<std::pair<char32_t, int>, GlyphInfo> glyphs_;
  std::map<const GlyphInfo*, char32_t> codes_;
};

std::vector<StyledChar> Chars(const char* text) {
  std::vector<StyledChar> out;
  RichText::Parse(text, Vec4(1), true, out);
  return out;
}

struct WrapCase {
  const char* text;
  float width;
  bool wrap;
  std::u32string lines;
};

TEST(TextLayout, BreaksAtNewlinesSpacesAndBetweenJapaneseCharacters) {
  // 20 px text: 10 px per character.
  const WrapCase cases[] = {
      {"hello world", 60, true, U"hello|world"},
      {"hello world", 20, false, U"hello world"},
      {"a\nb", 500, true, U"a|b"},
      {"a\n\nb", 500, true, U"a||b"},
      {"abcdefgh", 35, true, U"abc|def|gh"},
      {"あいうえお", 25, true, U"あい|うえ|お"},
      {"これは「テスト」です。", 30, true, U"これは|「テス|ト」で|す。"},
      {"あい「う", 30, true, U"あい|「う"},
      {"m(_ _)m", 40, true, U"m(_|_)m"},
      {"HP<color=red>回復</color>しました", 40, true, U"HP回復|しました"},
      {"", 100, true, U""},
  };
  FixedWidthGlyphs glyphs;
  TextLayout layout;
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.text);
    TextLayoutDesc desc;
    desc.box = Vec2(c.width, 500);
    desc.pixelSize = 20;
    desc.wrap = c.wrap;
    layout.Layout(Chars(c.text), desc, glyphs);
    EXPECT_EQ(glyphs.Lines(layout), c.lines);
  }
}

TEST(TextLayout, AlignsInAllNinePlaces) {
  struct Case {
    TextAnchor anchor;
    Vec2 firstPen;
  };
  // "ab" is 20 × 20 in a 100 × 100 box; the baseline sits 16 px under the line's top.
  const Case cases[] = {
      {TextAnchor::kUpperLeft, {0, 84}},     {TextAnchor::kUpperCenter, {40, 84}},
      {TextAnchor::kUpperRight, {80, 84}},   {TextAnchor::kMiddleLeft, {0, 44}},
      {TextAnchor::kMiddleCenter, {40, 44}}, {TextAnchor::kMiddleRight, {80, 44}},
      {TextAnchor::kLowerLeft, {0, 4}},      {TextAnchor::kLowerCenter, {40, 4}},
      {TextAnchor::kLowerRight, {80, 4}},
  };
  FixedWidthGlyphs glyphs;
  TextLayout layout;
  for (const Case& c : cases) {
    TextLayoutDesc desc;
    desc.box = Vec2(100);
    desc.pixelSize = 20;
    desc.alignment = c.anchor;
    layout.Layout(Chars("ab"), desc, glyphs);
    EXPECT_EQ(layout.glyphs().at(0).pen, c.firstPen) << static_cast<int>(c.anchor);
  }
}

TEST(TextLayout, BestFitPicksTheLargestSizeThatFits) {
  struct Case {
    Vec2 box;
    bool wrap;
    int expected;
  };
  const Case cases[] = {
      {{50, 40}, false, 10},   // one line: 10 characters × size/2 ≤ 50
      {{50, 40}, true, 20},    // two lines of five at 20; three lines at 21 are too tall
      {{500, 500}, true, 30},  // everything fits: the maximum
      {{5, 5}, true, 4},       // nothing fits: the minimum
  };
  FixedWidthGlyphs glyphs;
  TextLayout layout;
  for (const Case& c : cases) {
    TextLayoutDesc desc;
    desc.box = c.box;
    desc.wrap = c.wrap;
    EXPECT_EQ(layout.BestFit(Chars("abcdefghij"), desc, 4, 30, glyphs), c.expected)
        << c.box.x << " " << c.wrap;
  }
}

// The stand-in with one kerning pair: "A" and "V" stand 3 px closer.
class KernedGlyphs : public FixedWidthGlyphs {
 public:
  float Kerning(char32_t left, char32_t right, int, bool) override {
    return left == U'A' && right == U'V' ? -3.0f : 0.0f;
  }
};

TEST(TextLayout, KerningMovesThePairAndNarrowsTheLine) {
  KernedGlyphs glyphs;
  TextLayout layout;
  TextLayoutDesc desc;
  desc.box = Vec2(500, 100);
  desc.pixelSize = 20;  // 10 px a character
  layout.Layout(Chars("AVA"), desc, glyphs);
  ASSERT_EQ(layout.glyphs().size(), 3u);
  EXPECT_FLOAT_EQ(layout.glyphs()[1].pen.x, 7);
  EXPECT_FLOAT_EQ(layout.glyphs()[2].pen.x, 17);  // "VA" is no pair
  EXPECT_FLOAT_EQ(layout.extent().x, 27);
  desc.alignment = TextAnchor::kUpperRight;
  layout.Layout(Chars("AV"), desc, glyphs);
  EXPECT_FLOAT_EQ(layout.glyphs()[1].pen.x, 490);  // the kerned width is what is aligned
}

TEST(TextLayout, KerningIsDroppedWhereTheLineBreaks) {
  KernedGlyphs glyphs;
  TextLayout layout;
  TextLayoutDesc desc;
  desc.box = Vec2(15, 100);  // room for one character a line
  desc.pixelSize = 20;
  layout.Layout(Chars("AV"), desc, glyphs);
  ASSERT_EQ(layout.lineCount(), 2);
  EXPECT_FLOAT_EQ(layout.glyphs()[1].pen.x, 0);
  EXPECT_FLOAT_EQ(layout.extent().x, 10);
  layout.Layout(Chars("A\nV"), desc, glyphs);
  EXPECT_FLOAT_EQ(layout.glyphs()[1].pen.x, 0);
}

}  // namespace
}  // namespace platform
