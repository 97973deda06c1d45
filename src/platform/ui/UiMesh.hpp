#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/ui/RectTransform.hpp"

namespace platform {

// One UI vertex in window pixels (origin bottom left).
struct UiVertex {
  Vec2 position;
  Vec2 uv;
  uint32_t color;  // RGBA8
};

// A run of quads drawn with one call: all glyphs or all sprites, from one page, in one clip
// rectangle. Glyphs sit on whole pixels at their own size, so they are sampled without filtering,
// a third of the UI's cost on llvmpipe; sprites are scaled and filtered.
struct UiBatch {
  int page = 0;
  bool glyph = false;
  bool clipped = false;
  UiRect clip;  // window pixels
  uint32_t firstQuad = 0;
  uint32_t quadCount = 0;
};

// The CPU side of a UI frame: quads in drawing order, grouped into batches. Cleared, not freed,
// between frames, so a steady frame allocates nothing.
class UiMesh {
 public:
  void Clear();
  // Corners in the order lower left, upper left, upper right, lower right.
  void AddQuad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Vec4 color, int page, bool glyph);
  void AddRect(const UiRect& rect, Vec2 uvMin, Vec2 uvMax, Vec4 color, int page, bool glyph);
  // Clipping applies to the quads added until the next change; an empty optional stops clipping.
  void SetClip(bool clipped, const UiRect& clip = UiRect{});

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<UiBatch>& batches() const { return batches_; }
  uint32_t quadCount() const { return static_cast<uint32_t>(vertices_.size() / 4); }

  static uint32_t PackColor(Vec4 color);

 private:
  UiBatch& BatchFor(int page, bool glyph);

  std::vector<UiVertex> vertices_;
  std::vector<UiBatch> batches_;
  bool clipped_ = false;
  UiRect clip_;
};

}  // namespace platform
