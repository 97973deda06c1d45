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

// Whether a 9-patch's middle, and the texels filtering reads beside it, are fully transparent.
bool ClearMiddle(const SpriteImage& image, Vec4 border) {
  if (border == Vec4(0)) return false;
  const int x0 = std::max(0, static_cast<int>(border.x) - 1),
            y0 = std::max(0, static_cast<int>(border.y) - 1);
  const int x1 = std::min(image.width(), image.width() - static_cast<int>(border.z) + 1);
  const int y1 = std::min(image.height(), image.height() - static_cast<int>(border.w) + 1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (image.pixels()[(static_cast<size_t>(y) * image.width() + x) * 4 + 3] != 0) return false;
  return x0 < x1 && y0 < y1;
}

}  // namespace

SpriteAtlas::SpriteAtlas() {
  pages_.push_back(NewPage());
  SpriteImage white(4, 4);
  white.Fill([](Vec2) { return -10.0f; }, Vec4(1));
  white_ = &Add(white);
}

const Sprite& SpriteAtlas::Add(const SpriteImage& image, Vec4 border) {
  const int w = image.width(), h = image.height();
  assert(w + 2 <= kPageSize && h + 2 <= kPageSize && "sprite larger than an atlas page");
  auto at = pages_.back()->packer.Allocate(w + 2, h + 2);
  if (!at) {
    pages_.push_back(NewPage());
    at = pages_.back()->packer.Allocate(w + 2, h + 2);
  }
  Page& page = *pages_.back();
  // Copies with the edge pixels repeated once around, so filtering never reads a neighbour.
  for (int y = -1; y <= h; ++y)
    for (int x = -1; x <= w; ++x) {
      const int sx = std::clamp(x, 0, w - 1), sy = std::clamp(y, 0, h - 1);
      const size_t src = (static_cast<size_t>(sy) * w + sx) * 4;
      const size_t dst =
          (static_cast<size_t>(at->y + 1 + y) * kPageSize + static_cast<size_t>(at->x + 1 + x)) * 4;
      for (int c = 0; c < 4; ++c) page.pixels[dst + c] = image.pixels()[src + c];
    }
  ++page.revision;
  const glm::ivec2 origin = *at + glm::ivec2(1);
  Sprite sprite;
  sprite.page = static_cast<int>(pages_.size()) - 1;
  sprite.uvMin = Vec2(origin) / static_cast<float>(kPageSize);
  sprite.uvMax = Vec2(origin + glm::ivec2(w, h)) / static_cast<float>(kPageSize);
  sprite.size = Vec2(w, h);
  sprite.border = border;
  sprite.hollow = ClearMiddle(image, border);
  sprites_.push_back(sprite);
  return sprites_.back();
}

}  // namespace platform
