/*
 * Finds where a ray first enters a shape, and the surface normal there. CastRay picks the RayInto
 * overload for the shape held and applies the distance limit to its result. A capsule is treated
 * as two spheres and a cylinder side, and the nearest of their hits wins. The formulas rely on a
 * unit ray direction, so that the ray parameter is a distance.
 */
#include "platform/physics/Ray.hpp"

#include <cmath>
#include <limits>

namespace platform {
namespace {

using MaybeHit = std::optional<RayHit>;

MaybeHit Nearer(MaybeHit a, MaybeHit b) {
  if (!a) return b;
  if (!b) return a;
  return a->distance <= b->distance ? a : b;
}

// Slabs in the box's own frame: the ray enters at the largest entry distance over the three axes.
MaybeHit RayInto(const Ray& ray, const Obb& box) {
  // The transpose undoes the box's rotation because its axes are orthonormal; lengths are kept, so
  // distances found here hold in world space.
  const Vec3 origin = glm::transpose(box.axes) * (ray.origin - box.center);
  const Vec3 direction = glm::transpose(box.axes) * ray.direction;
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to a slab misses if it starts outside it; otherwise this slab sets no limit,
    // and the division by zero is avoided.
    if (std::abs(direction[i]) < 1e-9f) {
      if (std::abs(origin[i]) > box.halfExtents[i]) return std::nullopt;
      continue;
    }
    // From x = -5 along +x into half extent 1, near is 4 and far is 6, and the normal is -x.
    float near = (-box.halfExtents[i] - origin[i]) / direction[i];
    float far = (box.halfExtents[i] - origin[i]) / direction[i];
    if (near > far) std::swap(near, far);
    if (near > enter) {
      enter = near;
      enterAxis = i;
    }
    leave = std::min(leave, far);
  }
  if (enter > leave || enter < 0 || enterAxis < 0) return std::nullopt;
  const float side = direction[enterAxis] > 0 ? -1.0f : 1.0f;
  return RayHit{enter, box.axes[enterAxis] * side};
}

// Solves the quadratic with leading coefficient 1. Starting 5 before the center with radius 1
// gives b = -5, c = 24, discriminant 1 and distance 4. A start inside or on the sphere, or a ray
// heading away, gives no hit.
MaybeHit RayIntoSphere(const Ray& ray, Vec3 center, float radius) {
  const Vec3 offset = ray.origin - center;
  const float b = glm::dot(offset, ray.direction);
  const float c = glm::dot(offset, offset) - radius * radius;
  const float discriminant = b * b - c;
  if (c <= 0 || b > 0 || discriminant < 0) return std::nullopt;
  const float distance = -b - std::sqrt(discriminant);
  return RayHit{distance, (ray.origin + ray.direction * distance - center) / radius};
}

// The side of the capsule: an infinite cylinder, kept where the hit lies between the end caps.
MaybeHit RayIntoSide(const Ray& ray, const Capsule& capsule) {
  const Vec3 axis = capsule.b - capsule.a;
  const float length = glm::length(axis);
  if (length < 1e-6f) return std::nullopt;
  const Vec3 unit = axis / length;
  const Vec3 fromA = ray.origin - capsule.a;
  const Vec3 flatOrigin = fromA - unit * glm::dot(fromA, unit);
  // Left unnormalized, so the solution stays a distance along the real ray, not along its
  // projection.
  const Vec3 flatDirection = ray.direction - unit * glm::dot(ray.direction, unit);
  const float a = glm::dot(flatDirection, flatDirection);
  const float b = glm::dot(flatOrigin, flatDirection);
  const float c = glm::dot(flatOrigin, flatOrigin) - capsule.radius * capsule.radius;
  const float discriminant = b * b - a * c;
  // Tested before dividing by a, which nears zero when the ray runs along the axis; the caps
  // answer that case.
  if (a < 1e-9f || c <= 0 || b > 0 || discriminant < 0) return std::nullopt;
  const float distance = (-b - std::sqrt(discriminant)) / a;
  const float along = glm::dot(fromA + ray.direction * distance, unit);
  if (along < 0 || along > length) return std::nullopt;
  return RayHit{distance, (flatOrigin + flatDirection * distance) / capsule.radius};
}

MaybeHit RayInto(const Ray& ray, const Capsule& capsule) {
  const MaybeHit caps =
      Nearer(RayIntoSphere(ray, capsule.a, capsule.radius), RayIntoSphere(ray, capsule.b, capsule.radius));
  return Nearer(caps, RayIntoSide(ray, capsule));
}

MaybeHit RayInto(const Ray& ray, const Sphere& sphere) {
  return RayIntoSphere(ray, sphere.center, sphere.radius);
}

}  // namespace

std::optional<RayHit> CastRay(const Ray& ray, const Shape& shape, float maxDistance) {
  const MaybeHit hit = std::visit([&](const auto& s) { return RayInto(ray, s); }, shape);
  if (hit && hit->distance <= maxDistance) return hit;
  return std::nullopt;
}

}  // namespace platform
