/*
 * Packs images into square pages and records where each one landed as a Sprite. Add finds room,
 * copies the pixels with a repeated edge, derives the UVs, and then looks for a single-coloured
 * middle that can be drawn without the texture. The constructor makes the first page and the white
 * sprite, so Add can rely on a last page being there.
 */
#include "platform/ui/SpriteAtlas.hpp"

#include <algorithm>
#include <cassert>

#include "platform/ui/SpriteImage.hpp"

namespace platform {
namespace {

std::unique_ptr<SpriteAtlas::Page> NewPage() {
  auto page = std::make_unique<SpriteAtlas::Page>();
  page->pixels.assign(static_cast<size_t>(SpriteAtlas::kPageSize) * SpriteAtlas::kPageSize * 4, 0);
  return page;
}

// A 9-patch's middle, widened by the texel filtering reads beside it.
struct MiddleWithHalo {
  // The ranges are half-open. A 16-pixel width with borders of 4 gives x0 = 3 and x1 = 13: the
  // middle columns 4 to 11 and one more on each side.
  MiddleWithHalo(const SpriteImage& source, Vec4 border)
      : image(source),
        x0(std::max(0, static_cast<int>(border.x) - 1)),
        y0(std::max(0, static_cast<int>(border.y) - 1)),
        x1(std::min(source.width(), source.width() - static_cast<int>(border.z) + 1)),
        y1(std::min(source.height(), source.height() - static_cast<int>(border.w) + 1)) {}

  const uint8_t* Texel(int x, int y) const {
    return &image.pixels()[(static_cast<size_t>(y) * image.width() + x) * 4];
  }
  bool Flat(int xa, int xb, int ya, int yb, const uint8_t* colour) const {
    for (int y = ya; y < yb; ++y)
      for (int x = xa; x < xb; ++x)
        if (!std::equal(colour, colour + 4, Texel(x, y))) return false;
    return true;
  }
  // Texels from the edge where the flat colour begins along one side: the texel before it (read
  // by filtering) is flat too, or it is the edge itself, repeated in the atlas.
  template <class LineFlat>
  static float Inset(int border, LineFlat lineFlat) {
    int first = border;  // the first line of the run of flat lines that reaches the middle
    while (first > 0 && lineFlat(first - 1)) --first;
    return static_cast<float>(first == 0 ? 0 : std::min(first + 1, border));
  }

  const SpriteImage& image;
  int x0, y0, x1, y1;
};

void FindFlatMiddle(const SpriteImage& image, Sprite& sprite) {
  // The early returns below leave this value standing for sprites without a flat middle.
  sprite.flatInset = sprite.border;
  const MiddleWithHalo m(image, sprite.border);
  // Overlapping borders can leave an empty range, which has no first texel to compare with.
  if (m.x0 >= m.x1 || m.y0 >= m.y1) return;
  const uint8_t* colour = m.Texel(m.x0, m.y0);
  if (!m.Flat(m.x0, m.x1, m.y0, m.y1, colour)) return;
  sprite.flatMiddle = Vec4(colour[0], colour[1], colour[2], colour[3]) / 255.0f;
  const int w = image.width(), h = image.height();
  const glm::ivec4 border(sprite.border);
  // Each side is tested only along the middle's extent, so the corners don't count. The right and
  // top sides count lines inwards from the far edge: x = 0 is column w - 1.
  sprite.flatInset = Vec4(
      MiddleWithHalo::Inset(border.x, [&](int x) { return m.Flat(x, x + 1, m.y0, m.y1, colour); }),
      MiddleWithHalo::Inset(border.y, [&](int y) { return m.Flat(m.x0, m.x1, y, y + 1, colour); }),
      MiddleWithHalo::Inset(border.z, [&](int x) { return m.Flat(w - 1 - x, w - x, m.y0, m.y1, colour); }),
      MiddleWithHalo::Inset(border.w, [&](int y) { return m.Flat(m.x0, m.x1, h - 1 - y, h - y, colour); }));
}

}  // namespace

SpriteAtlas::SpriteAtlas() {
  pages_.push_back(NewPage());
  SpriteImage white(4, 4);
  // A distance of -10 everywhere means full coverage, so each texel becomes opaque white.
  white.Fill([](Vec2) { return -10.0f; }, Vec4(1));
  white_ = &Add(white);
}

const Sprite& SpriteAtlas::Add(const SpriteImage& image, Vec4 border) {
  const int w = image.width(), h = image.height();
  assert(w + 2 <= kPageSize && h + 2 <= kPageSize && "sprite larger than an atlas page");
  // Only the newest page is tried; the 2 extra pixels hold the repeated edge on both sides.
  auto at = pages_.back()->packer.Allocate(w + 2, h + 2);
  if (!at) {
    pages_.push_back(NewPage());
    at = pages_.back()->packer.Allocate(w + 2, h + 2);
  }
  Page& page = *pages_.back();
  // Copies with the edge pixels repeated once around, so filtering never reads a neighbour.
  for (int y = -1; y <= h; ++y)
    for (int x = -1; x <= w; ++x) {
      // Clamping maps -1 to the first pixel and w or h to the last, which repeats the edge.
      const int sx = std::clamp(x, 0, w - 1), sy = std::clamp(y, 0, h - 1);
      const size_t src = (static_cast<size_t>(sy) * w + sx) * 4;
      const size_t dst =
          (static_cast<size_t>(at->y + 1 + y) * kPageSize + static_cast<size_t>(at->x + 1 + x)) * 4;
      for (int c = 0; c < 4; ++c) page.pixels[dst + c] = image.pixels()[src + c];
    }
  ++page.revision;
  // The UVs skip the repeated edge: a 16-pixel-wide image in a slot at x = 0 spans 1/1024 to
  // 17/1024.
  const glm::ivec2 origin = *at + glm::ivec2(1);
  Sprite sprite;
  sprite.page = static_cast<int>(pages_.size()) - 1;
  sprite.uvMin = Vec2(origin) / static_cast<float>(kPageSize);
  sprite.uvMax = Vec2(origin + glm::ivec2(w, h)) / static_cast<float>(kPageSize);
  sprite.size = Vec2(w, h);
  sprite.border = border;
  FindFlatMiddle(image, sprite);
  // A fully clear image without borders is not hollow, as it has no edges to draw around the gap.
  sprite.hollow = border != Vec4(0) && sprite.flatMiddle && sprite.flatMiddle->a == 0;
  // A deque doesn't move its elements when it grows at the end, so references handed out earlier,
  // white_ included, stay valid.
  sprites_.push_back(sprite);
  return sprites_.back();
}

}  // namespace platform
