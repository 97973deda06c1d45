/*
 * Drives a character mover through small scenes of boxes and checks where its feet end up and what
 * it reports about ground and collisions. The fixture builds a floor with its top at y = 0 and a
 * hero with a mover, then lets him settle. A walker component passes a set velocity to SimpleMove
 * in every physics step. Tests add boxes, set the velocity for a while through Walk and compare
 * positions with limits worked out from the box sizes and the mover's radius of 0.5.
 */
#include "platform/physics/CharacterController.hpp"

#include <gtest/gtest.h>

#include "platform/core/World.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "support/TestWorld.hpp"

namespace {
using platform::BoxCollider;
using platform::CharacterController;
using platform::GameObject;
using platform::Scene;
using platform::Vec3;

// Walks its mover with a fixed horizontal velocity every physics step, as the game's actors do.
class Walker : public platform::Component {
 public:
  Vec3 velocity{0};
  void FixedUpdate() override { GetComponent<CharacterController>()->SimpleMove(velocity); }
};

class MoverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Build([&](Scene&) {
      // The box is 1 thick and centred at -0.5, which puts its top at y = 0.
      Solid(Vec3(0, -0.5f, 0), Vec3(60, 1, 60));
      hero = &world.scene().CreateObject("Hero");
      mover = &hero->AddComponent<CharacterController>();
      // Raises the mover's volume by 1 above the transform, so the object's position is at the
      // feet and Feet() can be compared with surface heights.
      mover->center = Vec3(0, 1, 0);
      walker = &hero->AddComponent<Walker>();
    });
    Settle();
  }
  // The position is the middle of the box, not its base, so walls 2 high are placed at y = 1. The
  // tests call this inside world.Build.
  BoxCollider& Solid(Vec3 position, Vec3 size, Vec3 euler = Vec3(0)) {
    GameObject& o = world.scene().CreateObject("Solid");
    o.transform().SetPosition(position);
    o.transform().SetLocalEulerAngles(euler);
    auto& box = o.AddComponent<BoxCollider>();
    box.size = size;
    return box;
  }
  void Settle() { world.StepFrames(10); }
  Vec3 Feet() const { return hero->transform().position(); }
  void Walk(Vec3 velocity, float seconds) {
    walker->velocity = velocity;
    world.AdvanceSeconds(seconds);
    // Without this reset the walker would keep walking through a later Settle or AdvanceSeconds.
    walker->velocity = Vec3(0);
  }

  testworld::TestWorld world;
  GameObject* hero = nullptr;
  CharacterController* mover = nullptr;
  Walker* walker = nullptr;
};

constexpr float kOnGround = 0.1f;  // feet within the skin width of the surface

TEST_F(MoverTest, StandsStillOnTheGround) {
  EXPECT_TRUE(mover->isGrounded());
  EXPECT_NEAR(Feet().y, 0, kOnGround);
  const Vec3 before = Feet();
  world.StepFrames(200);
  EXPECT_NEAR(glm::distance(Feet(), before), 0, 1e-3f) << "no drift, no sinking";
  EXPECT_TRUE(mover->isGrounded());
}

TEST_F(MoverTest, FallsWithGravityAndLands) {
  hero->transform().SetPosition(Vec3(0, 5, 0));
  world.StepFrames(1);
  EXPECT_FALSE(mover->isGrounded());
  world.StepFrames(24);
  // The single frame and the 24 after it make 25 steps. At 0.02 seconds a step that is half a
  // second and a fall of about 1.23 units. The tolerance leaves room for adding up the fall step
  // by step, which can differ from the formula by about 0.05.
  const float t = 25 * platform::Clock::kFixedStep;
  EXPECT_NEAR(5 - Feet().y, 0.5f * 9.81f * t * t, 0.06f) << "falls as a body under gravity";
  world.AdvanceSeconds(1);
  EXPECT_TRUE(mover->isGrounded());
  EXPECT_NEAR(Feet().y, 0, kOnGround);
}

TEST_F(MoverTest, WalksAtTheGivenSpeed) {
  Walk(Vec3(5, 0, 0), 1);
  EXPECT_NEAR(Feet().x, 5, 0.15f);
  EXPECT_TRUE(mover->isGrounded());
}

TEST_F(MoverTest, SlidesAlongAWall) {
  world.Build([&](Scene&) { Solid(Vec3(2, 1, 0), Vec3(0.2f, 2, 40)); });
  Walk(Vec3(5, 0, 5), 1);
  // The wall's middle is at 2, its half thickness 0.1 and the mover's radius 0.5, so the feet can
  // come no further than x = 1.4.
  EXPECT_LE(Feet().x, 2 - 0.1f - 0.5f + 1e-3f);
  EXPECT_GT(Feet().z, 4.5f) << "the motion along the wall is kept";
  EXPECT_TRUE(mover->collisionFlags() & platform::kCollisionSides);
}

// A gate puts the hero beyond a wall at once and he walks on from there.
TEST_F(MoverTest, ATeleportPassesWallsAndLeavesTheMoverWorking) {
  world.Build([&](Scene&) { Solid(Vec3(2, 1, 0), Vec3(0.2f, 2, 40)); });
  mover->Teleport(Vec3(6, 0, 0));
  EXPECT_EQ(Feet(), Vec3(6, 0, 0));
  EXPECT_TRUE(mover->enabled());
  // Half a second at 2 units per second adds 1 to the 6, which shows that the mover starts from
  // the new place and not from the old side of the wall.
  Walk(Vec3(2, 0, 0), 0.5f);
  EXPECT_NEAR(Feet().x, 7, 0.15f);
  mover->SetEnabled(false);
  mover->Teleport(Vec3(10, 0, 0));
  EXPECT_FALSE(mover->enabled()) << "a mover switched off stays off";
}

class Tunnelling : public MoverTest, public ::testing::WithParamInterface<float> {};

// Even 13 units per second covers 0.26 units in a step of 0.02 seconds, more than the wall's 0.2,
// so checking the end of each step alone could miss the wall.
TEST_P(Tunnelling, ThinWallsStopFastMovers) {
  world.Build([&](Scene&) { Solid(Vec3(3, 1, 0), Vec3(0.2f, 2, 10)); });
  Walk(Vec3(GetParam(), 0, 0), 1);
  EXPECT_LT(Feet().x, 3);
}

// The roll speed, a lunge at twice a monster's run, and far beyond.
INSTANTIATE_TEST_SUITE_P(Speeds, Tunnelling, ::testing::Values(13.0f, 26.0f, 60.0f));

struct LedgeCase {
  float height;
  bool climbs;
};

class Ledges : public MoverTest, public ::testing::WithParamInterface<LedgeCase> {};

TEST_P(Ledges, ClimbsOnlyUpToTheStepOffset) {
  const float height = GetParam().height;
  // Centred at half its height, the box stands on the floor with its top at the height under test.
  // Its near face is at x = 2, so a hero who cannot climb stops at 2 - 0.5 = 1.5.
  world.Build([&](Scene&) { Solid(Vec3(4, height / 2, 0), Vec3(4, height, 10)); });
  Walk(Vec3(4, 0, 0), 1.5f);
  Settle();
  if (GetParam().climbs) {
    EXPECT_GT(Feet().x, 2.2f);
    EXPECT_NEAR(Feet().y, height, kOnGround);
  } else {
    EXPECT_LT(Feet().x, 2 - 0.5f + 1e-3f);
    EXPECT_NEAR(Feet().y, 0, kOnGround);
  }
  EXPECT_TRUE(mover->isGrounded());
}

// The heights 0.25 and 0.45 close in on the step offset from both sides.
INSTANTIATE_TEST_SUITE_P(Heights, Ledges,
                         ::testing::Values(LedgeCase{0.1f, true}, LedgeCase{0.25f, true},
                                           LedgeCase{0.45f, false}, LedgeCase{1.0f, false}));

struct RampCase {
  float degrees;
  bool walkable;
};

class Ramps : public MoverTest, public ::testing::WithParamInterface<RampCase> {};

// A ramp is a box turned about Z; its slope starts at x = 2 on the ground.
TEST_P(Ramps, WalksUpOnlyWalkableSlopes) {
  const float angle = GetParam().degrees * platform::kDeg2Rad;
  const float length = 12;
  world.Build([&](Scene&) {
    // This is the middle of the sloping top, half the length along the slope from its foot. The
    // box is 1 thick and placed by its centre, so it is then moved half a unit down along the
    // slope's normal.
    const Vec3 middle(2 + std::cos(angle) * length / 2, std::sin(angle) * length / 2, 0);
    const Vec3 up(-std::sin(angle), std::cos(angle), 0);
    Solid(middle - up * 0.5f, Vec3(length, 1, 6), Vec3(0, 0, GetParam().degrees));
  });
  Walk(Vec3(3, 0, 0), 2);
  // The height of the slope right under the feet, measured from its foot at x = 2.
  const float rampHeightAtFeet = (Feet().x - 2) * std::tan(angle);
  if (GetParam().walkable) {
    EXPECT_GT(Feet().x, 5.5f);
    EXPECT_NEAR(Feet().y, rampHeightAtFeet, 0.15f) << "on the slope, not floating or sunk";
    EXPECT_TRUE(mover->isGrounded());
    const Vec3 before = Feet();
    Settle();
    EXPECT_NEAR(glm::distance(Feet(), before), 0, 0.02f) << "standing on a ramp never slides";
  } else {
    EXPECT_LT(Feet().y, 0.5f) << "a slope steeper than the limit is not climbed";
  }
}

INSTANTIATE_TEST_SUITE_P(Slopes, Ramps,
                         ::testing::Values(RampCase{15, true}, RampCase{35, true}, RampCase{60, false}));

TEST_F(MoverTest, WalksDownARampWithoutLeavingIt) {
  world.Build([&](Scene&) { Solid(Vec3(0, 0.5f, 0), Vec3(4, 1, 4)); });
  // The block is built where the hero stands, so he has to be lifted onto its top first. The top
  // ends at x = 2, and the walk of 4 units takes him over that edge and down to the floor.
  hero->transform().SetPosition(Vec3(0, 1, 0));
  Settle();
  ASSERT_NEAR(Feet().y, 1, kOnGround);
  Walk(Vec3(4, 0, 0), 1);
  EXPECT_NEAR(Feet().y, 0, kOnGround) << "steps down off the block";
  EXPECT_TRUE(mover->isGrounded());
}

TEST_F(MoverTest, DisabledItStaysWhereItIsAndCanBeTeleported) {
  mover->SetEnabled(false);
  walker->velocity = Vec3(5, 0, 0);
  world.StepFrames(10);
  EXPECT_NEAR(glm::distance(Feet(), Vec3(0)), 0, kOnGround) << "a disabled mover does not move";
  hero->transform().SetPosition(Vec3(10, 3, -4));
  EXPECT_EQ(mover->Move(Vec3(1, 0, 0)), platform::kCollisionNone);
  EXPECT_EQ(Feet(), Vec3(10, 3, -4));
  // Clearing the velocity first makes the hero fall straight down once enabled. Falling 3 units
  // takes about 0.8 of the 1.5 seconds.
  walker->velocity = Vec3(0);
  mover->SetEnabled(true);
  world.AdvanceSeconds(1.5f);
  EXPECT_NEAR(glm::distance(Feet(), Vec3(10, 0, -4)), 0, kOnGround) << "it goes on from the new place";
  EXPECT_TRUE(mover->isGrounded());
}

TEST_F(MoverTest, ATriggerBoxTurnedSolidBlocks) {
  BoxCollider* gate = nullptr;
  world.Build([&](Scene&) {
    gate = &Solid(Vec3(2, 1, 0), Vec3(0.5f, 2, 10));
    gate->isTrigger = true;
  });
  Walk(Vec3(5, 0, 0), 1);
  EXPECT_GT(Feet().x, 4) << "a trigger does not block";
  // The flag is changed on a box already in the scene, after the hero has walked through it, and
  // must take effect without building it anew. Coming back, he stops at the far face, 2.25, plus
  // his radius.
  gate->isTrigger = false;
  Walk(Vec3(-5, 0, 0), 1);
  EXPECT_GT(Feet().x, 2.25f + 0.5f - 1e-3f) << "once solid it does";
}

TEST_F(MoverTest, AnotherMoverBlocksButItsOwnVolumesDoNot) {
  world.Build([&](Scene& scene) {
    GameObject& other = scene.CreateObject("Other");
    other.transform().SetPosition(Vec3(3, 0, 0));
    other.AddComponent<CharacterController>().center = Vec3(0, 1, 0);
    // A box wrapped round the hero himself; if it blocked him, he would not get past x = 1.5. The
    // other mover stops him at about x = 2, where the two radii of 0.5 meet.
    hero->AddComponent<BoxCollider>().size = Vec3(1, 3, 1);
  });
  Walk(Vec3(4, 0, 0), 1);
  EXPECT_LT(Feet().x, 3 - 1 + 0.01f);
  EXPECT_GT(Feet().x, 1.5f);
}

}  // namespace
