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

// A run of quads drawn with one call: all glyphs, all sprites from one page, or all plain colour,
// in one clip rectangle. Glyphs sit on whole pixels at their own size, so they are sampled without
// filtering, a third of the UI's cost on llvmpipe; sprites are scaled and filtered; plain quads
// (one-colour sprites and the one-colour middles of sliced ones) fetch no texture at all.
struct UiBatch {
  int page = 0;  // of glyphs and sprites
  bool glyph = false;
  bool plain = false;
  bool clipped = false;
  UiRect clip;  // window pixels
  uint32_t firstQuad = 0;
  uint32_t quadCount = 0;
};

// The CPU side of a UI frame: quads grouped into batches, drawn batch after batch. A quad joins
// the latest batch of its kind (ink, page, clip) among the last few when none of the batches after
// that one overlaps it, so the picture is the one drawing order gives with far fewer batches (a
// panel's plain middle and its textured rim no longer split every window in three). Cleared, not
// freed, between frames, so a steady frame allocates nothing.
class UiMesh {
 public:
  // How many batches back a quad may join one: keeps adding linear in the quads.
  static constexpr size_t kLookBack = 16;

  void Clear();
  // Corners in the order lower left, upper left, upper right, lower right.
  void AddQuad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Vec4 color, int page, bool glyph);
  void AddRect(const UiRect& rect, Vec2 uvMin, Vec2 uvMax, Vec4 color, int page, bool glyph);
  void AddPlainRect(const UiRect& rect, Vec4 color);
  // Clipping applies to the quads added until the next change; an empty optional stops clipping.
  void SetClip(bool clipped, const UiRect& clip = UiRect{});

  // Every batch's quads, batch after batch (joined on the first call after a change).
  const std::vector<UiVertex>& vertices() const;
  const std::vector<UiBatch>& batches() const;
  uint32_t quadCount() const { return quadCount_; }

  static uint32_t PackColor(Vec4 color);

 private:
  struct Run {
    std::vector<UiVertex> vertices;
    UiRect bounds;  // of its quads, window pixels
  };
  Run& RunFor(int page, bool glyph, bool plain, const UiRect& bounds);
  void Join() const;

  std::vector<Run> runs_;  // one a batch; more may be kept, empty, from a busier frame
  mutable std::vector<UiBatch> batches_;
  mutable std::vector<UiVertex> vertices_;
  mutable bool joined_ = true;
  uint32_t quadCount_ = 0;
  bool clipped_ = false;
  UiRect clip_;
};

}  // namespace platform
