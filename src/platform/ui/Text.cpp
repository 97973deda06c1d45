/*
 * Turns a string into glyph quads in two cached stages: parsing markup into characters, then
 * laying them out in pixels. Draw refreshes the layout through LayoutFor and adds the shadow, the
 * outline and the text itself to the mesh from the same placed glyphs. Colour is applied only
 * while drawing, so changing it leaves both caches intact.
 */
#include "platform/ui/Text.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/Font.hpp"
#include "platform/ui/UiMesh.hpp"
#include "platform/ui/UiSystem.hpp"

namespace platform {
namespace {

// Characters outside colour markup carry this and take the text's colour when drawn, so a fade
// of the colour does not redo the layout.
constexpr Vec4 kBaseColor{-1, -1, -1, 1};

void AddGlyph(UiMesh& mesh, Vec2 pen, const GlyphInfo& g, Color color) {
  const Vec2 topLeft = pen + Vec2(g.bearing);
  // The bearing leads to the glyph's top left, but UiRect starts at the lower left with y up, so
  // the height is taken off.
  const UiRect quad{Vec2(topLeft.x, topLeft.y - static_cast<float>(g.size.y)), Vec2(g.size)};
  mesh.AddRect(quad, g.uvMin, g.uvMax, color, g.page, true);
}

}  // namespace

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  // Keeps the buffer, so a label rewritten every frame allocates only when it grows.
  text_.assign(text);
  textChanged_ = true;
}

// Whatever changes the layout, apart from the string, must be in this key, or LayoutFor returns an
// outdated layout. The string is tracked by textChanged_.
Text::LayoutKey Text::CurrentKey(Vec2 box, float pixelsPerUnit) const {
  return LayoutKey{box,      pixelsPerUnit, fontSize, minSize,     maxSize,  bold,
                   richText, wrap,          bestFit,  lineSpacing, alignment};
}

const TextLayout& Text::LayoutFor(UiSystem& ui, Vec2 boxPixels, float pixelsPerUnit) {
  const LayoutKey key = CurrentKey(boxPixels, pixelsPerUnit);
  if (!textChanged_ && key == key_) return layout_;
  Font* font = ui.font();
  // Without a font the key and textChanged_ stay as they are, so a later call tries again.
  if (!font) return layout_;
  // A new box or font size lays the text out again but reuses the parsed characters.
  if (textChanged_ || key.richText != key_.richText) RichText::Parse(text_, kBaseColor, richText, chars_);
  textChanged_ = false;
  key_ = key;
  // No computed radius is negative, so this makes DrawOutline collect its glyphs again; they must
  // match layout_ index by index.
  outlineRadius_ = -1;
  const auto toPixels = [&](int size) {
    // A size of 14 at 1.5 pixels per unit becomes 21 pixels; tiny sizes stop at 1.
    return std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit)));
  };
  TextLayoutDesc desc{boxPixels, toPixels(fontSize), bold, wrap, lineSpacing, alignment};
  if (bestFit) {
    pixelSize_ = layout_.BestFit(chars_, desc, toPixels(minSize), toPixels(maxSize), *font);
  } else {
    layout_.Layout(chars_, desc, *font);
    pixelSize_ = desc.pixelSize;
  }
  return layout_;
}

void Text::Draw(const UiDrawContext& context) {
  // This must come first: the copies and the outline read layout_ and pixelSize_.
  LayoutFor(context.ui, context.pixelRect.size, context.pixelsPerUnit);
  if (shadow.enabled) DrawCopy(context, shadow.distance * context.pixelsPerUnit, &shadow.color);
  if (outline.enabled) DrawOutline(context);
  DrawCopy(context, Vec2(0), nullptr);
}

void Text::DrawOutline(const UiDrawContext& context) {
  Font* font = context.ui.font();
  if (!font) return;
  // Between what copies shifted diagonally by the distance reached along the axes (the distance)
  // and on the diagonals (√2 times it).
  const Vec2 d = glm::abs(outline.distance * context.pixelsPerUnit);
  // A distance of (1, 1) at 2 pixels per unit gives a radius of 2.4 pixels.
  const float radius = std::max(d.x, d.y) * 1.2f;
  if (radius != outlineRadius_) {
    outlineRadius_ = radius;
    outlineGlyphs_.clear();
    for (const PlacedGlyph& placed : layout_.glyphs())
      outlineGlyphs_.push_back(&font->OutlineGlyph(placed.code, pixelSize_, bold, radius));
  }
  const Color base = DrawColor(context.alpha);
  const Color c(Vec3(outline.color), outline.color.a * base.a);
  // Starting on a whole pixel, as DrawCopy does without an offset, keeps outline and text aligned.
  const Vec2 origin = glm::round(context.pixelRect.min);
  for (size_t i = 0; i < outlineGlyphs_.size(); ++i) {
    const GlyphInfo& g = *outlineGlyphs_[i];
    if (g.size.x > 0) AddGlyph(context.mesh, origin + layout_.glyphs()[i].pen, g, c);
  }
}

void Text::DrawCopy(const UiDrawContext& context, Vec2 offsetPixels, const Color* overrideColor) const {
  const Color base = DrawColor(context.alpha);
  const Vec2 origin = glm::round(context.pixelRect.min + offsetPixels);
  for (const PlacedGlyph& placed : layout_.glyphs()) {
    const GlyphInfo& g = *placed.glyph;
    // Glyphs without width have nothing to draw.
    if (g.size.x == 0) continue;
    // Negative red marks kBaseColor. Markup colours are multiplied by the tint and fade with the
    // text: alpha 0.5 under a base alpha of 0.5 gives 0.25.
    Color c = placed.color.r < 0 ? base : placed.color * Color(Vec3(tint()), base.a);
    // An override replaces markup colours too, so the shadow has one colour, but it still fades
    // with the text.
    if (overrideColor) c = Color(Vec3(*overrideColor), overrideColor->a * base.a);
    AddGlyph(context.mesh, origin + placed.pen, g, c);
  }
}

}  // namespace platform
