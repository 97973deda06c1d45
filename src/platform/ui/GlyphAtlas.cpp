#include "platform/ui/GlyphAtlas.hpp"

namespace platform {
namespace {
constexpr int kPadding = 1;  // empty pixels around each glyph against bleeding
}

GlyphAtlas::GlyphAtlas() {
  pages_.push_back(std::make_unique<Page>());
  pages_.back()->coverage.assign(static_cast<size_t>(kPageSize) * kPageSize, 0);
}

void GlyphAtlas::Store(const uint8_t* rows, int width, int height, int pitch, GlyphInfo& info) {
  auto at = pages_.back()->packer.Allocate(width + 2 * kPadding, height + 2 * kPadding);
  if (!at) {
    pages_.push_back(std::make_unique<Page>());
    pages_.back()->coverage.assign(static_cast<size_t>(kPageSize) * kPageSize, 0);
    at = pages_.back()->packer.Allocate(width + 2 * kPadding, height + 2 * kPadding);
  }
  Page& page = *pages_.back();
  const glm::ivec2 origin = *at + glm::ivec2(kPadding);
  for (int y = 0; y < height; ++y) {
    const uint8_t* src = rows + static_cast<ptrdiff_t>(y) * pitch;
    // The bitmap's top row goes to the highest row of its area: page rows count from the bottom.
    uint8_t* dst = &page.coverage[static_cast<size_t>(origin.y + height - 1 - y) * kPageSize +
                                  static_cast<size_t>(origin.x)];
    for (int x = 0; x < width; ++x) dst[x] = src[x];
  }
  ++page.revision;
  info.page = static_cast<int>(pages_.size()) - 1;
  info.uvMin = Vec2(origin) / static_cast<float>(kPageSize);
  info.uvMax = Vec2(origin + glm::ivec2(width, height)) / static_cast<float>(kPageSize);
}

}  // namespace platform
