#include "platform/ui/Text.hpp"

#include <cmath>

#include "platform/ui/Font.hpp"
#include "platform/ui/UiMesh.hpp"
#include "platform/ui/UiSystem.hpp"

namespace platform {
namespace {

// Characters outside colour markup carry this and take the text's colour when drawn, so a fade
// of the colour does not redo the layout.
constexpr Vec4 kBaseColor{-1, -1, -1, 1};

}  // namespace

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  // Keeps the buffer, so a label rewritten every frame allocates only when it grows.
  text_.assign(text);
  textChanged_ = true;
}

Text::LayoutKey Text::CurrentKey(Vec2 box, float pixelsPerUnit) const {
  return LayoutKey{box,      pixelsPerUnit, fontSize, minSize,     maxSize,  bold,
                   richText, wrap,          bestFit,  lineSpacing, alignment};
}

const TextLayout& Text::LayoutFor(UiSystem& ui, Vec2 boxPixels, float pixelsPerUnit) {
  const LayoutKey key = CurrentKey(boxPixels, pixelsPerUnit);
  if (!textChanged_ && key == key_) return layout_;
  Font* font = ui.font();
  if (!font) return layout_;
  if (textChanged_ || key.richText != key_.richText) RichText::Parse(text_, kBaseColor, richText, chars_);
  textChanged_ = false;
  key_ = key;
  const auto toPixels = [&](int size) {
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
  LayoutFor(context.ui, context.pixelRect.size, context.pixelsPerUnit);
  if (shadow.enabled) DrawCopy(context, shadow.distance * context.pixelsPerUnit, &shadow.color);
  if (outline.enabled) {
    const Vec2 d = outline.distance * context.pixelsPerUnit;
    for (const Vec2 sign : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)})
      DrawCopy(context, d * sign, &outline.color);
  }
  DrawCopy(context, Vec2(0), nullptr);
}

void Text::DrawCopy(const UiDrawContext& context, Vec2 offsetPixels, const Color* overrideColor) const {
  const Color base = DrawColor(context.alpha);
  const Vec2 origin = glm::round(context.pixelRect.min + offsetPixels);
  for (const PlacedGlyph& placed : layout_.glyphs()) {
    const GlyphInfo& g = *placed.glyph;
    if (g.size.x == 0) continue;
    Color c = placed.color.r < 0 ? base : placed.color * Color(Vec3(tint()), base.a);
    if (overrideColor) c = Color(Vec3(*overrideColor), overrideColor->a * base.a);
    const Vec2 topLeft = origin + placed.pen + Vec2(g.bearing);
    const UiRect quad{Vec2(topLeft.x, topLeft.y - static_cast<float>(g.size.y)), Vec2(g.size)};
    context.mesh.AddRect(quad, g.uvMin, g.uvMax, c, g.page, true);
  }
}

}  // namespace platform
