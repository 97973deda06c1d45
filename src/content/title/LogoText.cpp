/*
 * Draws the text into a private mesh each frame and uses those vertices as the key to a small
 * cache of flattened pictures. On a hit, Draw emits one sprite quad; on a miss, Settle counts
 * unchanged frames and eventually has Lay rasterize the glyphs on the CPU into the sprite atlas.
 * Until a picture exists, or when Lay could not make one, the ordinary glyphs are drawn.
 */
#include "content/title/LogoText.hpp"

#include <climits>
#include <cmath>
#include <cstring>

#include "platform/ui/GlyphAtlas.hpp"
#include "platform/ui/SpriteAtlas.hpp"
#include "platform/ui/SpriteImage.hpp"
#include "platform/ui/UiSystem.hpp"

namespace content {
namespace {

using platform::UiVertex;
using platform::Vec2;
using platform::Vec4;

// Compares bytes with no tolerance, so even a tiny subpixel shift counts as a change. The size
// test comes first because memcmp reads a.size() vertices from both.
bool SameGlyphs(const std::vector<UiVertex>& a, const std::vector<UiVertex>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(UiVertex)) == 0;
}

// Red is in the lowest byte and alpha in the highest: 0x800000ff gives red 1, green and blue 0,
// alpha about 0.5.
Vec4 Unpacked(uint32_t color) {
  return Vec4(color & 0xff, color >> 8 & 0xff, color >> 16 & 0xff, color >> 24) / 255.0f;
}

// The pixels whose centres a quad from `lo` to `hi` covers, as the rasterizer fills them.
glm::ivec2 FirstPixel(Vec2 lo) {
  // A pixel counts when its centre is at or past the edge: 2.3 gives 2, whose centre is 2.5.
  return glm::ivec2(glm::ceil(lo - 0.5f));
}
// One past the last pixel. A centre exactly on the edge is left out, so 5.5 gives 5, and quads
// that touch do not both fill the same pixel.
glm::ivec2 EndPixel(Vec2 hi) {
  return glm::ivec2(glm::ceil(hi - 0.5f));
}

// Lays one glyph quad over the picture whose lower left pixel is `origin`, sampling its coverage
// without filtering, as the screen does.
void LayGlyph(platform::SpriteImage& picture, glm::ivec2 origin, const UiVertex* quad,
              const std::vector<uint8_t>& coverage) {
  constexpr int kPage = platform::GlyphAtlas::kPageSize;
  const Vec2 lo = quad[0].position, hi = quad[2].position;
  const Vec2 uvLo = quad[0].uv, uvHi = quad[2].uv;
  const Vec4 color = Unpacked(quad[0].color);
  const glm::ivec2 first = FirstPixel(lo), end = EndPixel(hi);
  for (int y = first.y; y < end.y; ++y)
    for (int x = first.x; x < end.x; ++x) {
      // The pixel centre's place in the quad, from 0 to 1. A quad without width or height covers
      // no pixels, so this never divides by zero.
      const Vec2 t = (Vec2(x, y) + 0.5f - lo) / (hi - lo);
      const glm::ivec2 texel = glm::clamp(glm::ivec2(glm::floor((uvLo + t * (uvHi - uvLo)) * float(kPage))),
                                          glm::ivec2(0), glm::ivec2(kPage - 1));
      const float covered =
          coverage[static_cast<size_t>(texel.y) * kPage + static_cast<size_t>(texel.x)] / 255.0f;
      picture.Blend(x - origin.x, y - origin.y, color, covered);
    }
}

}  // namespace

void LogoText::Draw(const platform::UiDrawContext& context) {
  // Drawn relative to the whole pixel below the text's corner, so moving it by whole pixels
  // keeps its picture.
  const Vec2 corner = glm::floor(context.pixelRect.min);
  glyphs_.Clear();
  // Alpha is fixed at 1 here and applied to the finished quad instead, so a fade does not change
  // the glyphs and the picture still matches.
  const platform::UiDrawContext own{glyphs_, context.ui,
                                    platform::UiRect{context.pixelRect.min - corner, context.pixelRect.size},
                                    context.pixelsPerUnit, 1};
  Text::Draw(own);
  const Picture* picture = Find();
  if (!picture) {
    Settle(context.ui);
    // Settle may just have added the picture, so look again.
    picture = Find();
  }
  if (!picture || !picture->sprite) {
    Text::Draw(context);
    return;
  }
  const platform::Sprite& sprite = *picture->sprite;
  context.mesh.AddRect(platform::UiRect{corner + picture->rect.min, picture->rect.size}, sprite.uvMin,
                       sprite.uvMax, Vec4(1, 1, 1, context.alpha), sprite.page, false);
}

const LogoText::Picture* LogoText::Find() const {
  for (const Picture& picture : pictures_)
    if (SameGlyphs(picture.glyphs, glyphs_.vertices())) return &picture;
  return nullptr;
}

// Runs only on frames without a matching picture. New glyphs reset the count to 0, and ten equal
// frames after that lay the picture. Nothing is evicted: once four are held, further variants stay
// as glyphs.
void LogoText::Settle(platform::UiSystem& ui) {
  if (SameGlyphs(last_, glyphs_.vertices())) {
    ++steadyFrames_;
  } else {
    last_ = glyphs_.vertices();
    steadyFrames_ = 0;
  }
  if (steadyFrames_ >= kSettleFrames && static_cast<int>(pictures_.size()) < kMostPictures)
    pictures_.push_back(Lay(ui));
}

// On failure the result still carries the glyphs but no sprite; storing it stops Settle from
// trying the same glyphs again.
LogoText::Picture LogoText::Lay(platform::UiSystem& ui) const {
  Picture out;
  out.glyphs = glyphs_.vertices();
  const std::vector<UiVertex>& v = glyphs_.vertices();
  if (v.empty()) return out;
  glm::ivec2 first(INT_MAX), end(INT_MIN);
  for (size_t q = 0; q < v.size(); q += 4) {
    first = glm::min(first, FirstPixel(v[q].position));
    end = glm::max(end, EndPixel(v[q + 2].position));
  }
  const glm::ivec2 size = end - first;
  constexpr int kRoom = platform::SpriteAtlas::kPageSize - 2;  // an atlas page less its border
  if (size.x <= 0 || size.y <= 0 || size.x > kRoom || size.y > kRoom) return out;
  platform::SpriteImage picture(size.x, size.y);
  // Batches and quads are blended in drawing order, which keeps the shadow and outline beneath the
  // letters.
  for (const platform::UiBatch& batch : glyphs_.batches()) {
    if (!batch.glyph || batch.clipped) return out;
    const std::vector<uint8_t>& coverage = ui.glyphAtlas().pages()[static_cast<size_t>(batch.page)]->coverage;
    for (uint32_t q = batch.firstQuad; q < batch.firstQuad + batch.quadCount; ++q)
      LayGlyph(picture, first, &v[static_cast<size_t>(q) * 4], coverage);
  }
  out.sprite = &ui.spriteAtlas().Add(picture);
  out.rect = platform::UiRect{Vec2(first), Vec2(size)};
  return out;
}

}  // namespace content
