#include "platform/physics/detail/SpatialHash.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <utility>

namespace platform::detail {

long CellRange::Count() const {
  const glm::ivec3 span = hi - lo + glm::ivec3(1);
  if (span.x <= 0 || span.y <= 0 || span.z <= 0) return 0;
  return static_cast<long>(span.x) * span.y * span.z;
}

SpatialHash::SpatialHash(float cellSize, int bucketCount)
    : inverseCellSize_(1.0f / cellSize), buckets_(static_cast<size_t>(bucketCount)) {}

CellRange SpatialHash::RangeOf(const Aabb& bounds) const {
  const auto cell = [this](Vec3 p) { return glm::ivec3(glm::floor(p * inverseCellSize_)); };
  return CellRange{cell(bounds.min), cell(bounds.max)};
}

void SpatialHash::Insert(int id, const CellRange& cells) {
  for (int x = cells.lo.x; x <= cells.hi.x; ++x)
    for (int y = cells.lo.y; y <= cells.hi.y; ++y)
      for (int z = cells.lo.z; z <= cells.hi.z; ++z) Bucket(x, y, z).push_back(id);
}

void SpatialHash::Remove(int id, const CellRange& cells) {
  for (int x = cells.lo.x; x <= cells.hi.x; ++x)
    for (int y = cells.lo.y; y <= cells.hi.y; ++y)
      for (int z = cells.lo.z; z <= cells.hi.z; ++z) {
        std::vector<int>& bucket = Bucket(x, y, z);
        const auto at = std::find(bucket.begin(), bucket.end(), id);
        assert(at != bucket.end() && "removed from cells it was never inserted in");
        *at = bucket.back();
        bucket.pop_back();
      }
}

const std::vector<int>& SpatialHash::Bucket(int x, int y, int z) const {
  const uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
                     static_cast<uint32_t>(z) * 83492791u;
  return buckets_[h % buckets_.size()];
}

std::vector<int>& SpatialHash::Bucket(int x, int y, int z) {
  return const_cast<std::vector<int>&>(std::as_const(*this).Bucket(x, y, z));
}

}  // namespace platform::detail
