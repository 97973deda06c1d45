/*
 * Maps bounds to cells on the x and z axes and files ids in the hashed bucket of each cell
 * covered. Remove must get the same range as Insert, or entries stay behind.
 */
#include "platform/physics/detail/SpatialHash.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <utility>

namespace platform::detail {

// An inverted range counts as empty; without the check two negative spans would multiply to a
// positive count.
long CellRange::Count() const {
  const glm::ivec2 span = hi - lo + glm::ivec2(1);
  if (span.x <= 0 || span.y <= 0) return 0;
  return static_cast<long>(span.x) * span.y;
}

SpatialHash::SpatialHash(float cellSize, int bucketCount)
    : inverseCellSize_(1.0f / cellSize), buckets_(static_cast<size_t>(bucketCount)) {}

CellRange SpatialHash::RangeOf(const Aabb& bounds) const {
  // Floor, unlike truncation, keeps negative cells apart: with 4-unit cells, x from -1 to 5 covers
  // cells -1 to 1.
  const auto cell = [this](Vec3 p) { return glm::ivec2(glm::floor(Vec2(p.x, p.z) * inverseCellSize_)); };
  return CellRange{cell(bounds.min), cell(bounds.max)};
}

void SpatialHash::Insert(int id, const CellRange& cells) {
  for (int x = cells.lo.x; x <= cells.hi.x; ++x)
    for (int z = cells.lo.y; z <= cells.hi.y; ++z) Bucket(x, z).push_back(id);
}

void SpatialHash::Remove(int id, const CellRange& cells) {
  for (int x = cells.lo.x; x <= cells.hi.x; ++x)
    for (int z = cells.lo.y; z <= cells.hi.y; ++z) {
      std::vector<int>& bucket = Bucket(x, z);
      const auto at = std::find(bucket.begin(), bucket.end(), id);
      assert(at != bucket.end() && "removed from cells it was never inserted in");
      *at = bucket.back();
      bucket.pop_back();
    }
}

const std::vector<int>& SpatialHash::Bucket(int x, int z) const {
  // Unsigned arithmetic lets negative cells wrap without overflow.
  const uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(z) * 83492791u;
  return buckets_[h % buckets_.size()];
}

std::vector<int>& SpatialHash::Bucket(int x, int z) {
  return const_cast<std::vector<int>&>(std::as_const(*this).Bucket(x, z));
}

}  // namespace platform::detail
