/*
 * Turns styled characters into placed glyphs in two passes. BreakLines fills parallel arrays of
 * glyphs, advances, kerns and codes, with one entry a laid-out character, and cuts them into
 * lines; Align then reads lines and arrays to give each glyph its pen position. BestFit repeats
 * both passes at different sizes and finishes with the chosen one, so the members hold that
 * result.
 */
#include "platform/ui/TextLayout.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/ui/GlyphAtlas.hpp"

namespace platform {
namespace {

// Marks that the current line has no break point yet; 0 would not do, being a valid glyph index.
constexpr size_t kNoBreak = static_cast<size_t>(-1);

// Characters a line may not start with, and ones it may not end with.
constexpr std::u32string_view kNoLineStart = U"、。，．・：；？！ー〜…」』）】〕｝〉》’”)]}.,!?:;%";
constexpr std::u32string_view kNoLineEnd = U"「『（【〔｛〈《‘“([{";

// The ideographic space U+3000 counts too, so it hangs at a line end like an ordinary space.
bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\u3000';
}

}  // namespace

bool TextLayout::IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x2600 && c <= 0x27BF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// The punctuation rules come before the space rule, so even "a !" stays together: the space would
// allow a break, but "!" may not start a line.
bool TextLayout::MayBreakBetween(char32_t before, char32_t after) {
  if (kNoLineStart.find(after) != std::u32string_view::npos) return false;
  if (kNoLineEnd.find(before) != std::u32string_view::npos) return false;
  if (IsSpace(before)) return true;
  return IsCjk(before) || IsCjk(after);
}

void TextLayout::Layout(const std::vector<StyledChar>& chars, const TextLayoutDesc& desc,
                        GlyphSource& source) {
  BreakLines(chars, desc, source);
  Align(desc, source);
}

void TextLayout::BreakLines(const std::vector<StyledChar>& chars, const TextLayoutDesc& desc,
                            GlyphSource& source) {
  glyphs_.clear();
  advances_.clear();
  kerns_.clear();
  codes_.clear();
  lines_.clear();
  size_t lineStart = 0;
  size_t breakAt = kNoBreak;
  float width = 0;
  char32_t previous = 0;
  for (const StyledChar& ch : chars) {
    // A newline gets no glyph. Clearing previous keeps kerning and break points from reaching
    // across it; two in a row leave a line with count 0.
    if (ch.code == U'\n') {
      EndLine(glyphs_.size());
      lineStart = glyphs_.size();
      width = 0;
      breakAt = kNoBreak;
      previous = 0;
      continue;
    }
    const GlyphInfo& glyph = source.Glyph(ch.code, desc.pixelSize, desc.bold);
    const float kern = previous ? source.Kerning(previous, ch.code, desc.pixelSize, desc.bold) : 0;
    if (previous && MayBreakBetween(previous, ch.code)) breakAt = glyphs_.size();
    // A space does not start a new line but hangs past the edge. A line's first glyph is placed
    // even when wider than the box, or the line would stay empty.
    if (desc.wrap && glyphs_.size() > lineStart && width + kern + glyph.advance > desc.box.x &&
        !IsSpace(ch.code)) {
      // With glyphs 10 wide and a box of 45, "ab cd" overflows at d (40 + 10). The break noted
      // before c is index 3, so the line ends there and c, already placed, carries a width of 10
      // into the next line. Without a break point the word is cut before the current glyph.
      const size_t cut = breakAt != kNoBreak && breakAt > lineStart ? breakAt : glyphs_.size();
      EndLine(cut);
      lineStart = cut;
      width = Span(cut, glyphs_.size());
      breakAt = kNoBreak;
    }
    const bool startsLine = glyphs_.size() == lineStart;
    glyphs_.push_back(PlacedGlyph{&glyph, ch.code, Vec2(0), ch.color});
    advances_.push_back(glyph.advance);
    kerns_.push_back(kern);
    codes_.push_back(ch.code);
    width += glyph.advance + (startsLine ? 0 : kern);
    previous = ch.code;
  }
  EndLine(glyphs_.size());
}

// The line starts where the last one ended. Trailing spaces stay in its count but not in its
// width, so they don't push centred or right-aligned text to the left.
void TextLayout::EndLine(size_t end) {
  const size_t first = lines_.empty() ? 0 : lines_.back().first + lines_.back().count;
  size_t visibleEnd = end;
  while (visibleEnd > first && IsSpace(codes_[visibleEnd - 1])) --visibleEnd;
  lines_.push_back(Line{first, end - first, Span(first, visibleEnd)});
}

float TextLayout::Span(size_t first, size_t end) const {
  float width = 0;
  for (size_t i = first; i < end; ++i) width += advances_[i] + (i > first ? kerns_[i] : 0);
  return width;
}

void TextLayout::Align(const TextLayoutDesc& desc, GlyphSource& source) {
  const float lineHeight = std::round(source.LineHeight(desc.pixelSize) * desc.lineSpacing);
  const float total = lineHeight * static_cast<float>(lines_.size());
  // Relies on the order of TextAnchor, three columns a row: kMiddleRight is 5, which gives column
  // 2 and row 1.
  const int column = static_cast<int>(desc.alignment) % 3;
  const int row = static_cast<int>(desc.alignment) / 3;
  // Y grows upwards and this is the top edge of the text block: for a box 100 high and 40 of text,
  // 100, 70 or 40.
  const float top = row == 0 ? desc.box.y : row == 1 ? (desc.box.y + total) * 0.5f : total;
  float widest = 0;
  for (size_t l = 0; l < lines_.size(); ++l) {
    const Line& line = lines_[l];
    widest = std::max(widest, line.width);
    const float baseline =
        std::round(top - source.Ascender(desc.pixelSize) - lineHeight * static_cast<float>(l));
    float pen = column == 0 ? 0 : column == 1 ? (desc.box.x - line.width) * 0.5f : desc.box.x - line.width;
    for (size_t i = line.first; i < line.first + line.count; ++i) {
      if (i > line.first) pen += kerns_[i];
      // Just the stored position is rounded; pen keeps its fraction, so rounding errors don't add
      // up along the line.
      glyphs_[i].pen = Vec2(std::round(pen), baseline);
      pen += advances_[i];
    }
  }
  extent_ = Vec2(widest, total);
}

// A binary search, which counts on smaller sizes fitting whenever a larger one does. From 10 to 40
// it tries 25 first, then 33 if that fits or 17 if not.
int TextLayout::BestFit(const std::vector<StyledChar>& chars, TextLayoutDesc desc, int minSize, int maxSize,
                        GlyphSource& source) {
  int lo = std::max(1, std::min(minSize, maxSize)), hi = std::max(lo, maxSize);
  int best = lo;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    desc.pixelSize = mid;
    Layout(chars, desc, source);
    if (Fits(desc.box)) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  // The last size tried may not be the best one, so the text is laid out once more.
  desc.pixelSize = best;
  Layout(chars, desc, source);
  return best;
}

}  // namespace platform
