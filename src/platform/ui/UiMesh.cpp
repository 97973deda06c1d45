/*
 * Collects coloured quads and sorts them into as few batches as drawing order allows. Adding a
 * quad picks a batch through RunFor and appends four vertices to that batch's run. Reading
 * vertices or batches first joins the runs into one array and sets where each batch starts. The
 * clip set last applies to the quads that follow.
 */
#include "platform/ui/UiMesh.hpp"

#include <algorithm>

namespace platform {
namespace {

// Whether two rectangles share any pixel (touching edges do not).
bool Overlap(const UiRect& a, const UiRect& b) {
  return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

UiRect Union(const UiRect& a, const UiRect& b) {
  const Vec2 lo = glm::min(a.min, b.min);
  return UiRect{lo, glm::max(a.max(), b.max()) - lo};
}

}  // namespace

void UiMesh::Clear() {
  // Must come before batches_ is cleared, as its size tells which runs are in use. Clearing the
  // vertices keeps their memory for the next frame.
  for (size_t i = 0; i < batches_.size(); ++i) runs_[i].vertices.clear();
  batches_.clear();
  vertices_.clear();
  joined_ = true;
  quadCount_ = 0;
  clipped_ = false;
}

void UiMesh::SetClip(bool clipped, const UiRect& clip) {
  clipped_ = clipped;
  clip_ = clip;
}

// Red goes in the lowest byte. Adding 0.5 rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
uint32_t UiMesh::PackColor(Vec4 color) {
  const auto channel = [](float v) {
    return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
  };
  return channel(color.r) | channel(color.g) << 8 | channel(color.b) << 16 | channel(color.a) << 24;
}

// Walks back from the newest batch and counts the quad in the one it returns, so the caller must
// push exactly four vertices.
UiMesh::Run& UiMesh::RunFor(int page, bool glyph, bool plain, const UiRect& bounds) {
  const size_t count = batches_.size();
  for (size_t back = 0; back < std::min(count, kLookBack); ++back) {
    const size_t i = count - 1 - back;
    UiBatch& b = batches_[i];
    const bool sameClip =
        b.clipped == clipped_ && (!clipped_ || (b.clip.min == clip_.min && b.clip.size == clip_.size));
    // Plain quads fetch no texture, so page and glyph don't matter to them.
    const bool sameInk = b.plain == plain && (plain || (b.glyph == glyph && b.page == page));
    // Tested before the overlap: a quad may cover others in its own batch, since quads there keep
    // the order they were added in.
    if (sameClip && sameInk) {
      ++b.quadCount;
      runs_[i].bounds = Union(runs_[i].bounds, bounds);
      return runs_[i];
    }
    if (Overlap(runs_[i].bounds, bounds)) break;  // it must be drawn after that batch
  }
  batches_.push_back(UiBatch{page, glyph, plain, clipped_, clip_, 0, 1});
  if (runs_.size() < batches_.size()) runs_.emplace_back();
  runs_[count].bounds = bounds;
  return runs_[count];
}

void UiMesh::AddQuad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Vec4 color, int page, bool glyph) {
  // Leaves before RunFor, which would already have counted the quad.
  if (color.a <= 0) return;
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  Run& run = RunFor(page, glyph, false, UiRect{lo, hi - lo});
  const uint32_t packed = PackColor(color);
  for (int i = 0; i < 4; ++i) run.vertices.push_back(UiVertex{corners[i], uvs[i], packed});
  ++quadCount_;
  joined_ = false;
}

void UiMesh::AddRect(const UiRect& rect, Vec2 uvMin, Vec2 uvMax, Vec4 color, int page, bool glyph) {
  const Vec2 hi = rect.max();
  const Vec2 corners[4] = {rect.min, {rect.min.x, hi.y}, hi, {hi.x, rect.min.y}};
  const Vec2 uvs[4] = {uvMin, {uvMin.x, uvMax.y}, uvMax, {uvMax.x, uvMin.y}};
  AddQuad(corners, uvs, color, page, glyph);
}

void UiMesh::AddPlainRect(const UiRect& rect, Vec4 color) {
  if (color.a <= 0) return;
  Run& run = RunFor(0, false, true, rect);
  const Vec2 hi = rect.max();
  const uint32_t packed = PackColor(color);
  for (const Vec2 corner : {rect.min, Vec2(rect.min.x, hi.y), hi, Vec2(hi.x, rect.min.y)})
    run.vertices.push_back(UiVertex{corner, Vec2(0), packed});
  ++quadCount_;
  joined_ = false;
}

const std::vector<UiVertex>& UiMesh::vertices() const {
  Join();
  return vertices_;
}

const std::vector<UiBatch>& UiMesh::batches() const {
  Join();
  return batches_;
}

// firstQuad counts quads, not vertices: batches of 3 and 2 quads start at 0 and 3. It is not valid
// until this has run, hence the call in both accessors.
void UiMesh::Join() const {
  if (joined_) return;
  vertices_.clear();
  for (size_t i = 0; i < batches_.size(); ++i) {
    batches_[i].firstQuad = static_cast<uint32_t>(vertices_.size() / 4);
    vertices_.insert(vertices_.end(), runs_[i].vertices.begin(), runs_[i].vertices.end());
  }
  joined_ = true;
}

}  // namespace platform
