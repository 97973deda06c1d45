#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "platform/physics/Shape.hpp"

namespace platform::detail {

// The cells an AABB covers, inclusive.
struct CellRange {
  glm::ivec3 lo{0};
  glm::ivec3 hi{-1};
  long Count() const;
  bool operator==(const CellRange&) const = default;
};

// A uniform grid hashed into a fixed number of buckets, so moving volumes never allocate once the
// buckets have grown. Hash collisions only add candidates; callers test bounds afterwards and may
// see an id more than once.
class SpatialHash {
 public:
  explicit SpatialHash(float cellSize = 4.0f, int bucketCount = 4096);

  CellRange RangeOf(const Aabb& bounds) const;
  void Insert(int id, const CellRange& cells);
  void Remove(int id, const CellRange& cells);
  template <class Visit>
  void ForEach(const CellRange& cells, Visit&& visit) const;

 private:
  const std::vector<int>& Bucket(int x, int y, int z) const;
  std::vector<int>& Bucket(int x, int y, int z);

  float inverseCellSize_;
  std::vector<std::vector<int>> buckets_;
};

template <class Visit>
void SpatialHash::ForEach(const CellRange& cells, Visit&& visit) const {
  for (int x = cells.lo.x; x <= cells.hi.x; ++x)
    for (int y = cells.lo.y; y <= cells.hi.y; ++y)
      for (int z = cells.lo.z; z <= cells.hi.z; ++z)
        for (int id : Bucket(x, y, z)) visit(id);
}

}  // namespace platform::detail
