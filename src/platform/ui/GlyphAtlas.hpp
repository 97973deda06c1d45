#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/ui/AtlasPacker.hpp"

namespace platform {

// A rasterised glyph: where its coverage sits in the atlas and how to place it.
struct GlyphInfo {
  int page = 0;
  Vec2 uvMin{0};
  Vec2 uvMax{0};
  glm::ivec2 size{0};     // pixels
  glm::ivec2 bearing{0};  // from the pen to the bitmap's upper-left corner, y up
  float advance = 0;      // pixels
};

// Single-channel coverage pages for glyphs, filled on demand; a new page starts when one is full.
class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;
  struct Page {
    std::vector<uint8_t> coverage;  // row 0 at the bottom
    AtlasPacker packer{kPageSize};
    int revision = 0;
  };

  GlyphAtlas();
  // Copies a bitmap given top row first (as FreeType gives it) into a page; fills info's page and uvs.
  void Store(const uint8_t* rows, int width, int height, int pitch, GlyphInfo& info);
  const std::vector<std::unique_ptr<Page>>& pages() const { return pages_; }

 private:
  std::vector<std::unique_ptr<Page>> pages_;
};

}  // namespace platform
