#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "platform/physics/Shape.hpp"

namespace platform::detail {

// The cells an AABB covers, inclusive.
struct CellRange {
  glm::ivec2 lo{0};
  glm::ivec2 hi{-1};
  long Count() const;
  bool operator==(const CellRange&) const = default;
};

// A uniform grid over the ground plane (x, z), hashed into a fixed number of buckets, so moving
// volumes never allocate once the buckets have grown. Levels are flat, so height is left to the
// bounds test. Hash collisions only add candidates; callers test bounds afterwards and may see an id
// more than once.
class SpatialHash {
 public:
  explicit SpatialHash(float cellSize = 4.0f, int bucketCount = 16384);

  CellRange RangeOf(const Aabb& bounds) const;
  void Insert(int id, const CellRange& cells);
  void Remove(int id, const CellRange& cells);
  template <class Visit>
  void ForEach(const CellRange& cells, Visit&& visit) const;

 private:
  const std::vector<int>& Bucket(int x, int z) const;
  std::vector<int>& Bucket(int x, int z);

  float inverseCellSize_;
  std::vector<std::vector<int>> buckets_;
};

template <class Visit>
void SpatialHash::ForEach(const CellRange& cells, Visit&& visit) const {
  for (int x = cells.lo.x; x <= cells.hi.x; ++x)
    for (int z = cells.lo.y; z <= cells.hi.y; ++z)
      for (int id : Bucket(x, z)) visit(id);
}

}  // namespace platform::detail
