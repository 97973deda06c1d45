/*
 * Runs the contact maths from tables: whether two shapes overlap, how deep a capsule sits in a
 * solid and which way leads out, and which push ends a contact. A table row is one named case, and
 * a parameterised fixture applies the same checks to the rows of its table. PenetrationOf yields a
 * depth and a normal, RoleOf decides from such a contact between support and block, and
 * ContactPush turns contact and role into a movement. The push table writes its contacts by hand,
 * so its results don't depend on PenetrationOf.
 */
#include "platform/physics/Overlap.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using platform::Capsule;
using platform::ContactPush;
using platform::Obb;
using platform::Overlaps;
using platform::Penetration;
using platform::PenetrationOf;
using platform::Shape;
using platform::Sphere;
using platform::Vec3;

// The second argument holds half extents, so Vec3(1) makes a box 2 wide. The columns of the
// rotation matrix serve as the box axes.
Obb Box(Vec3 center, Vec3 half, Vec3 eulerDegrees = Vec3(0)) {
  return Obb{center, half, glm::mat3_cast(platform::EulerDegrees(eulerDegrees))};
}
// The segment leaves out the caps: halfSegment 0.5 with radius 0.5 gives a capsule 2 high.
Capsule Upright(Vec3 mid, float halfSegment, float radius) {
  return Capsule{mid - Vec3(0, halfSegment, 0), mid + Vec3(0, halfSegment, 0), radius};
}

struct OverlapCase {
  const char* name;
  Shape a;
  Shape b;
  bool overlap;
};

// Shapes that only touch do not overlap. Several rows sit just either side of a limit. A box
// turned 45 degrees about Y reaches sqrt(2) = 1.414 along X, so at 2.3 its corner is at 0.886,
// inside the face at 1, and at 2.5 it is at 1.086, outside. The crossed edges are separated along
// Y: the lower edge is at 1.414, the upper one at 2.7 - 1.414 = 1.286 or at 2.9 - 1.414 = 1.486.
const OverlapCase kOverlapCases[] = {
    {"BoxesApartOnX", Box(Vec3(0), Vec3(1)), Box(Vec3(2.1f, 0, 0), Vec3(1)), false},
    {"BoxesSharingAFaceOnly", Box(Vec3(0), Vec3(1)), Box(Vec3(2, 0, 0), Vec3(1)), false},
    {"BoxesInterpenetrating", Box(Vec3(0), Vec3(1)), Box(Vec3(1.9f, 0.5f, 0), Vec3(1)), true},
    {"BoxInsideBox", Box(Vec3(0), Vec3(3)), Box(Vec3(0.5f), Vec3(0.2f)), true},
    {"RotatedBoxCornerReaches", Box(Vec3(0), Vec3(1)), Box(Vec3(2.3f, 0, 0), Vec3(1), Vec3(0, 45, 0)), true},
    {"RotatedBoxCornerFallsShort", Box(Vec3(0), Vec3(1)), Box(Vec3(2.5f, 0, 0), Vec3(1), Vec3(0, 45, 0)),
     false},
    // Face axes alone would call these overlapping; only the cross axis of two edges separates them.
    {"CrossedEdgesNearlyTouching", Box(Vec3(0), Vec3(1), Vec3(0, 0, 45)),
     Box(Vec3(0, 2.7f, -0.5f), Vec3(1), Vec3(45, 0, 0)), true},
    {"CrossedEdgesSeparatedOnlyByTheirCrossAxis", Box(Vec3(0), Vec3(1), Vec3(0, 0, 45)),
     Box(Vec3(0, 2.9f, -0.5f), Vec3(1), Vec3(45, 0, 0)), false},
    {"SphereNearBoxFace", Box(Vec3(0), Vec3(1)), Sphere{Vec3(0, 1.4f, 0), 0.5f}, true},
    {"SphereOffBoxCorner", Box(Vec3(0), Vec3(1)), Sphere{Vec3(1.4f, 1.4f, 1.4f), 0.6f}, false},
    {"SphereInsideBox", Box(Vec3(0), Vec3(1)), Sphere{Vec3(0.2f), 0.1f}, true},
    {"SphereNearRotatedBoxDiagonal", Box(Vec3(0), Vec3(1), Vec3(0, 45, 0)), Sphere{Vec3(1.8f, 0, 0), 0.5f},
     true},
    {"CapsuleAlongBoxSide", Box(Vec3(0), Vec3(1)), Upright(Vec3(1.3f, 0, 0), 2, 0.4f), true},
    {"CapsuleAboveBox", Box(Vec3(0), Vec3(1)), Upright(Vec3(0, 2.4f, 0), 1, 0.5f), true},
    {"CapsuleClearOfBox", Box(Vec3(0), Vec3(1)), Upright(Vec3(0, 3.6f, 0), 1, 0.5f), false},
    {"CapsuleThroughBox", Box(Vec3(0), Vec3(0.1f, 1, 1)), Capsule{Vec3(-3, 0, 0), Vec3(3, 0, 0), 0.1f}, true},
    {"SpheresApart", Sphere{Vec3(0), 1}, Sphere{Vec3(2.1f, 0, 0), 1}, false},
    {"SpheresTouching", Sphere{Vec3(0), 1}, Sphere{Vec3(2, 0, 0), 1}, false},
    {"SpheresOverlapping", Sphere{Vec3(0), 1}, Sphere{Vec3(1.9f, 0, 0), 1}, true},
    {"SphereBesideCapsuleMiddle", Sphere{Vec3(0.9f, 0, 0), 0.5f}, Upright(Vec3(0), 1, 0.5f), true},
    {"SphereBeyondCapsuleEnd", Sphere{Vec3(0, 2.1f, 0), 0.5f}, Upright(Vec3(0), 1, 0.5f), false},
    {"CapsulesCrossing", Capsule{Vec3(-2, 0, 0), Vec3(2, 0, 0), 0.1f},
     Capsule{Vec3(0, 0.15f, -2), Vec3(0, 0.15f, 2), 0.1f}, true},
    {"CapsulesCrossingApart", Capsule{Vec3(-2, 0, 0), Vec3(2, 0, 0), 0.1f},
     Capsule{Vec3(0, 0.25f, -2), Vec3(0, 0.25f, 2), 0.1f}, false},
    {"CapsulesParallel", Upright(Vec3(0), 1, 0.5f), Upright(Vec3(0.9f, 1.5f, 0), 1, 0.5f), true},
    {"CapsulesEndToEnd", Upright(Vec3(0), 1, 0.5f), Upright(Vec3(0, 3.1f, 0), 1, 0.5f), false},
};

class OverlapTable : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(OverlapTable, AgreesBothWays) {
  const OverlapCase& c = GetParam();
  // The answer must not depend on the argument order, even where the two shapes are of different
  // types.
  EXPECT_EQ(Overlaps(c.a, c.b), c.overlap);
  EXPECT_EQ(Overlaps(c.b, c.a), c.overlap);
}

// GoogleTest needs these names to be unique within the suite and made of letters, digits and
// underscores, which binds the name of a new row too.
INSTANTIATE_TEST_SUITE_P(Shapes, OverlapTable, ::testing::ValuesIn(kOverlapCases),
                         [](const auto& param) { return std::string(param.param.name); });

// The normal points from the solid towards the mover, and a negative depth is the width of the gap
// between them.
struct PenetrationCase {
  const char* name;
  Capsule mover;
  Shape solid;
  float depth;
  Vec3 normal;
};

const PenetrationCase kPenetrationCases[] = {
    {"StandingInFloor", Upright(Vec3(0, 0.9f, 0), 0.5f, 0.5f), Box(Vec3(0, -0.5f, 0), Vec3(5, 0.5f, 5)), 0.1f,
     Vec3(0, 1, 0)},
    {"HoveringAboveFloor", Upright(Vec3(0, 1.2f, 0), 0.5f, 0.5f), Box(Vec3(0, -0.5f, 0), Vec3(5, 0.5f, 5)),
     -0.2f, Vec3(0, 1, 0)},
    {"IntoWallFromMinusX", Upright(Vec3(-0.45f, 1, 0), 0.5f, 0.5f), Box(Vec3(0.1f, 1, 0), Vec3(0.1f, 2, 2)),
     0.05f, Vec3(-1, 0, 0)},
    {"OnTheEdgeOfALedge", Upright(Vec3(1.3f, 0.9f, 0), 0.5f, 0.5f), Box(Vec3(0, -0.5f, 0), Vec3(1, 0.5f, 1)),
     0, Vec3(0.6f, 0.8f, 0)},
    {"AxisInsideWallNearItsFarFace", Upright(Vec3(0.15f, 1, 0), 0.5f, 0.5f),
     Box(Vec3(0.1f, 1, 0), Vec3(0.1f, 2, 2)), 0.55f, Vec3(1, 0, 0)},
    {"AgainstSphere", Upright(Vec3(0), 1, 0.5f), Sphere{Vec3(0.8f, 0.5f, 0), 0.5f}, 0.2f, Vec3(-1, 0, 0)},
    {"AgainstCapsule", Upright(Vec3(0), 1, 0.5f), Upright(Vec3(0, 0, 0.9f), 1, 0.3f), -0.1f, Vec3(0, 0, -1)},
};

class PenetrationTable : public ::testing::TestWithParam<PenetrationCase> {};

TEST_P(PenetrationTable, GivesDepthAndWayOut) {
  const PenetrationCase& c = GetParam();
  const Penetration p = PenetrationOf(c.mover, c.solid);
  EXPECT_NEAR(p.depth, c.depth, 1e-3f);
  EXPECT_NEAR(glm::length(p.normal - c.normal), 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PenetrationTable, ::testing::ValuesIn(kPenetrationCases),
                         [](const auto& param) { return std::string(param.param.name); });

struct PushCase {
  const char* name;
  Penetration contact;
  float edgeSupportBelow;
  platform::ContactRole role;
  Vec3 push;
};

// The push table reads these values while it is being initialised. Namespace-scope variables of
// one file are initialised in order, so they have to stay above it.
const float kCos45 = std::cos(45 * platform::kDeg2Rad);
const float kSin30 = 0.5f;
const float kCos30 = std::cos(30 * platform::kDeg2Rad);
const float kCos60 = 0.5f;
const float kSin60 = kCos30;

constexpr auto kSupport = platform::ContactRole::kSupport;
constexpr auto kBlock = platform::ContactRole::kBlock;
constexpr float kAnyHeight = 100;  // faces ignore where the feet are

// Support pushes straight up by depth / normal.y, so a slope doesn't make the mover slide: 0.1 /
// 0.866 = 0.115 on the ramp. Block pushes a steep slope's mover sideways, by 0.1 / 0.866 along X,
// without lifting it. For edges the height decides instead of the steepness: the contact at 0.2 is
// below the limit of 0.25 and holds despite its steep normal, while the one at 0.3 blocks despite
// its flat one.
const PushCase kPushCases[] = {
    {"FlatGroundLiftsStraightUp", {0.1f, Vec3(0, 1, 0)}, kAnyHeight, kSupport, Vec3(0, 0.1f, 0)},
    {"WalkableRampLiftsStraightUp",
     {0.1f, Vec3(kSin30, kCos30, 0)},
     false,
     kSupport,
     Vec3(0, 0.1f / kCos30, 0)},
    {"SteepSlopePushesSideways",
     {0.1f, Vec3(kSin60, kCos60, 0)},
     kAnyHeight,
     kBlock,
     Vec3(0.1f / kSin60, 0, 0)},
    {"WallPushesAlongNormal", {0.1f, Vec3(0, 0, -1)}, kAnyHeight, kBlock, Vec3(0, 0, -0.1f)},
    {"CeilingPushesDown", {0.1f, Vec3(0, -1, 0)}, kAnyHeight, kBlock, Vec3(0, -0.1f, 0)},
    {"EdgeBelowTheFeetHolds",
     {0.1f, Vec3(kSin60, kCos60, 0), Vec3(0, 0.2f, 0), true},
     0.25f,
     kSupport,
     Vec3(0, 0.1f / kCos60, 0)},
    {"EdgeAboveTheFeetBlocks",
     {0.1f, Vec3(kSin30, kCos30, 0), Vec3(0, 0.3f, 0), true},
     0.25f,
     kBlock,
     Vec3(0.1f / kSin30, 0, 0)},
};

class PushTable : public ::testing::TestWithParam<PushCase> {};

TEST_P(PushTable, ResolvesTheContact) {
  const PushCase& c = GetParam();
  // The expected push only makes sense for the expected role, so a wrong role ends the test. The
  // slope limit lies at cos 45 = 0.707: a normal with y = 0.866 supports, one with y = 0.5 blocks.
  ASSERT_EQ(platform::RoleOf(c.contact, kCos45, c.edgeSupportBelow), c.role);
  const Vec3 push = ContactPush(c.contact, c.role);
  EXPECT_NEAR(glm::length(push - c.push), 0, 1e-4f) << push.x << " " << push.y << " " << push.z;
  // Only the part of the push along the normal reduces the depth. For a push of (0, 0.2, 0) and
  // the normal (0.866, 0.5, 0) that part is 0.2 * 0.5 = 0.1.
  EXPECT_NEAR(glm::dot(push, c.contact.normal), c.contact.depth, 1e-4f)
      << "the push must end the overlap exactly";
}

INSTANTIATE_TEST_SUITE_P(Mover, PushTable, ::testing::ValuesIn(kPushCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
