#pragma once
#include <variant>

#include "platform/core/Math.hpp"

namespace platform {

// World-space shapes of the physics volumes. All lengths are in world units.
struct Aabb {
  Vec3 min{0};
  Vec3 max{0};
  bool Overlaps(const Aabb& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
           min.z <= other.max.z && other.min.z <= max.z;
  }
  Aabb Expanded(float margin) const { return Aabb{min - Vec3(margin), max + Vec3(margin)}; }
};

// An oriented box: the columns of `axes` are its unit axes.
struct Obb {
  Vec3 center{0};
  Vec3 halfExtents{0.5f};
  glm::mat3 axes{1};
};

struct Sphere {
  Vec3 center{0};
  float radius = 0.5f;
};

// Every point within `radius` of the segment a–b; a sphere when a == b.
struct Capsule {
  Vec3 a{0};
  Vec3 b{0};
  float radius = 0.5f;
};

using Shape = std::variant<Obb, Sphere, Capsule>;

Aabb BoundsOf(const Shape& shape);

}  // namespace platform
