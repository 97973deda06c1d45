#pragma once
#include <optional>

#include "platform/physics/Shape.hpp"

namespace platform {

// `direction` is a unit vector.
struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};
};

struct RayHit {
  float distance = 0;
  Vec3 normal{0, 1, 0};
};

// The first surface the ray enters within maxDistance. A ray that starts inside a shape does not hit it.
std::optional<RayHit> CastRay(const Ray& ray, const Shape& shape, float maxDistance);

}  // namespace platform
