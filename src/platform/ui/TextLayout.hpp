#pragma once
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/ui/RichText.hpp"

namespace platform {

struct GlyphInfo;

// Horizontal and vertical placement of text in its rectangle.
enum class TextAnchor {
  kUpperLeft,
  kUpperCenter,
  kUpperRight,
  kMiddleLeft,
  kMiddleCenter,
  kMiddleRight,
  kLowerLeft,
  kLowerCenter,
  kLowerRight,
};

// Glyph metrics at a pixel size. The font implements it; tests use a fixed-width stand-in.
class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  // The glyph, rasterised into the atlas when first asked for; unknown codes give a placeholder box.
  virtual const GlyphInfo& Glyph(char32_t code, int pixelSize, bool bold) = 0;
  virtual float LineHeight(int pixelSize) const = 0;
  virtual float Ascender(int pixelSize) const = 0;
  // Pixels to add between `left` and `right` when they stand side by side (negative: closer);
  // a source without kerning adds nothing.
  virtual float Kerning(char32_t /*left*/, char32_t /*right*/, int /*pixelSize*/, bool /*bold*/) { return 0; }
};

// One placed glyph: its pen position (baseline, window pixels relative to the rectangle's lower
// left), colour and character.
struct PlacedGlyph {
  const GlyphInfo* glyph;
  char32_t code;
  Vec2 pen;
  Vec4 color;
};

struct TextLayoutDesc {
  Vec2 box{100};  // pixels
  int pixelSize = 32;
  bool bold = false;
  bool wrap = true;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::kUpperLeft;
};

// Lays out styled characters: "\n" breaks, wrapping at spaces and between CJK characters (never
// before closing or after opening punctuation), then alignment. Results are reused between calls.
class TextLayout {
 public:
  void Layout(const std::vector<StyledChar>& chars, const TextLayoutDesc& desc, GlyphSource& source);
  // The largest size in min..max at which the text fits the box (min when none fits).
  int BestFit(const std::vector<StyledChar>& chars, TextLayoutDesc desc, int minSize, int maxSize,
              GlyphSource& source);

  const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
  int lineCount() const { return static_cast<int>(lines_.size()); }
  Vec2 extent() const { return extent_; }  // width of the widest line, total height
  bool Fits(Vec2 box) const { return extent_.x <= box.x + 0.5f && extent_.y <= box.y + 0.5f; }

  static bool IsCjk(char32_t c);
  static bool MayBreakBetween(char32_t before, char32_t after);

 private:
  struct Line {
    size_t first;  // into glyphs_
    size_t count;
    float width;
  };
  void BreakLines(const std::vector<StyledChar>& chars, const TextLayoutDesc& desc, GlyphSource& source);
  void EndLine(size_t end);
  // Width of glyphs first .. end − 1 on one line: their advances and the kerning between them.
  float Span(size_t first, size_t end) const;
  void Align(const TextLayoutDesc& desc, GlyphSource& source);

  std::vector<PlacedGlyph> glyphs_;
  std::vector<float> advances_;
  std::vector<float> kerns_;  // before each glyph, from the one left of it; dropped at a line start
  std::vector<char32_t> codes_;
  std::vector<Line> lines_;
  Vec2 extent_{0};
};

}  // namespace platform
