/*
 * Casts single rays at boxes, spheres and capsules and checks the distance and the surface normal
 * of the first hit. The cases sit in one table, and a parameterised test runs CastRay on each row.
 * Rows that expect a miss cover a reach that is too short, rays that pass beside the shape or
 * point away from it, and a start inside a box.
 */
#include "platform/physics/Ray.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using platform::CastRay;
using platform::Ray;
using platform::Shape;
using platform::Vec3;

// For a miss, distance and normal are only fillers and are not compared.
struct RayCase {
  const char* name;
  Ray ray;
  Shape shape;
  float maxDistance;
  bool hit;
  float distance;
  Vec3 normal;
};

const platform::Obb kUnitBox{Vec3(0), Vec3(1), glm::mat3(1)};
const platform::Obb kRamp{Vec3(0), Vec3(1), glm::mat3_cast(platform::EulerDegrees(0, 0, 45))};
const platform::Capsule kPillar{Vec3(0, -1, 0), Vec3(0, 1, 0), 0.5f};

// On the ramp the outline is |x| + |y| = sqrt(2). At y = 0.5 the ray meets it at x = 0.5 - 1.414 =
// -0.914, which is 5.5 - 1.414 = 4.086 from the start at -5. The pillar's cap adds its radius to
// the end at y = 1, so a ray from y = 5 travels 3.5.
const RayCase kCases[] = {
    {"BoxFaceHeadOn", {Vec3(-5, 0, 0), Vec3(1, 0, 0)}, kUnitBox, 10, true, 4, Vec3(-1, 0, 0)},
    {"BoxFromAbove", {Vec3(0.5f, 5, 0.5f), Vec3(0, -1, 0)}, kUnitBox, 10, true, 4, Vec3(0, 1, 0)},
    {"BoxBeyondReach", {Vec3(-5, 0, 0), Vec3(1, 0, 0)}, kUnitBox, 3.9f, false, 0, Vec3(0)},
    {"BoxMissedAbove", {Vec3(-5, 1.1f, 0), Vec3(1, 0, 0)}, kUnitBox, 10, false, 0, Vec3(0)},
    {"BoxBehindTheRay", {Vec3(5, 0, 0), Vec3(1, 0, 0)}, kUnitBox, 10, false, 0, Vec3(0)},
    {"FromInsideTheBox", {Vec3(0), Vec3(1, 0, 0)}, kUnitBox, 10, false, 0, Vec3(0)},
    {"RotatedBoxSlope",
     {Vec3(-5, 0.5f, 0), Vec3(1, 0, 0)},
     kRamp,
     10,
     true,
     5.5f - std::sqrt(2.0f),
     glm::normalize(Vec3(-1, 1, 0))},
    {"Sphere", {Vec3(0, 0, -5), Vec3(0, 0, 1)}, platform::Sphere{Vec3(0), 2}, 10, true, 3, Vec3(0, 0, -1)},
    {"SphereGrazedOutside",
     {Vec3(0, 2.1f, -5), Vec3(0, 0, 1)},
     platform::Sphere{Vec3(0), 2},
     10,
     false,
     0,
     Vec3(0)},
    {"CapsuleSide", {Vec3(-5, 0.5f, 0), Vec3(1, 0, 0)}, kPillar, 10, true, 4.5f, Vec3(-1, 0, 0)},
    {"CapsuleTopCap", {Vec3(0, 5, 0), Vec3(0, -1, 0)}, kPillar, 10, true, 3.5f, Vec3(0, 1, 0)},
    {"CapsuleMissedBeside", {Vec3(-5, 0, 0.6f), Vec3(1, 0, 0)}, kPillar, 10, false, 0, Vec3(0)},
};

class RayTable : public ::testing::TestWithParam<RayCase> {};

TEST_P(RayTable, FindsTheFirstSurface) {
  const RayCase& c = GetParam();
  const auto hit = CastRay(c.ray, c.shape, c.maxDistance);
  // Must be an ASSERT: if a hit is expected but missing, the lines below would read an empty
  // optional.
  ASSERT_EQ(hit.has_value(), c.hit);
  if (!c.hit) return;
  EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
  EXPECT_NEAR(glm::length(hit->normal - c.normal), 0, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RayTable, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
