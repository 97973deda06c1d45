#include "platform/ui/UiMesh.hpp"

#include <algorithm>

namespace platform {

void UiMesh::Clear() {
  vertices_.clear();
  batches_.clear();
  clipped_ = false;
}

void UiMesh::SetClip(bool clipped, const UiRect& clip) {
  clipped_ = clipped;
  clip_ = clip;
}

uint32_t UiMesh::PackColor(Vec4 color) {
  const auto channel = [](float v) {
    return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
  };
  return channel(color.r) | channel(color.g) << 8 | channel(color.b) << 16 | channel(color.a) << 24;
}

UiBatch& UiMesh::BatchFor(int page, bool glyph) {
  if (!batches_.empty()) {
    UiBatch& last = batches_.back();
    const bool sameClip = last.clipped == clipped_ &&
                          (!clipped_ || (last.clip.min == clip_.min && last.clip.size == clip_.size));
    if (sameClip && last.glyph == glyph && last.page == page) return last;
    if (sameClip && last.quadCount == 0) {
      last.page = page;
      last.glyph = glyph;
      return last;
    }
  }
  batches_.push_back(UiBatch{page, glyph, clipped_, clip_, quadCount(), 0});
  return batches_.back();
}

void UiMesh::AddQuad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Vec4 color, int page, bool glyph) {
  if (color.a <= 0) return;
  UiBatch& batch = BatchFor(page, glyph);
  const uint32_t packed = PackColor(color);
  for (int i = 0; i < 4; ++i) vertices_.push_back(UiVertex{corners[i], uvs[i], packed});
  ++batch.quadCount;
}

void UiMesh::AddRect(const UiRect& rect, Vec2 uvMin, Vec2 uvMax, Vec4 color, int page, bool glyph) {
  const Vec2 hi = rect.max();
  const Vec2 corners[4] = {rect.min, {rect.min.x, hi.y}, hi, {hi.x, rect.min.y}};
  const Vec2 uvs[4] = {uvMin, {uvMin.x, uvMax.y}, uvMax, {uvMax.x, uvMin.y}};
  AddQuad(corners, uvs, color, page, glyph);
}

}  // namespace platform
