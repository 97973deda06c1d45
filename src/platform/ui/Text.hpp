#pragma once
#include <string>
#include <string_view>

#include "platform/ui/Graphic.hpp"
#include "platform/ui/RichText.hpp"
#include "platform/ui/TextLayout.hpp"

namespace platform {

// Drawn behind the text: a shifted copy for a shadow; for an outline, each glyph grown by about
// the distance, so it reads as the text drawn shifted every way round.
struct TextEffect {
  bool enabled = false;
  Color color{0, 0, 0, 0.5f};
  Vec2 distance{2, -2};  // reference units
};

// A label. Fields may be changed at any time; the layout is redone only when something that
// affects it changed. Sizes are reference units.
class Text : public Graphic {
 public:
  int fontSize = 36;
  bool bold = false;
  TextAnchor alignment = TextAnchor::kUpperLeft;
  bool richText = true;
  bool wrap = true;
  float lineSpacing = 1;
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;
  TextEffect shadow;
  TextEffect outline;

  Text() { raycastTarget = false; }
  const std::string& text() const { return text_; }
  void SetText(std::string_view text);

  void Draw(const UiDrawContext& context) override;
  // Lays out for the given pixel scale if anything changed; tests and best fit read the result.
  const TextLayout& LayoutFor(UiSystem& ui, Vec2 boxPixels, float pixelsPerUnit);
  // The size used by the last layout (best fit may shrink it), in pixels.
  int laidOutPixelSize() const { return pixelSize_; }

 private:
  struct LayoutKey {
    Vec2 box{-1};
    float pixelsPerUnit = 0;
    int fontSize = 0, minSize = 0, maxSize = 0;
    bool bold = false, richText = false, wrap = false, bestFit = false;
    float lineSpacing = 0;
    TextAnchor alignment = TextAnchor::kUpperLeft;
    bool operator==(const LayoutKey&) const = default;
  };
  LayoutKey CurrentKey(Vec2 box, float pixelsPerUnit) const;
  void DrawCopy(const UiDrawContext& context, Vec2 offsetPixels, const Color* overrideColor) const;
  void DrawOutline(const UiDrawContext& context);

  std::string text_;
  bool textChanged_ = true;
  LayoutKey key_;
  int pixelSize_ = 0;
  std::vector<StyledChar> chars_;
  TextLayout layout_;
  // The outline's grown glyphs, one per laid-out glyph; remade when the layout or width changes.
  std::vector<const GlyphInfo*> outlineGlyphs_;
  float outlineRadius_ = -1;
};

}  // namespace platform
