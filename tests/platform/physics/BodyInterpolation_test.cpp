/*
 * Checks that moving bodies and turning parts are drawn smoothly between physics steps while game
 * code still sees the exact step poses. Components move or turn an object in FixedUpdate, note the
 * pose the step left and compare it in Update. Watchers record the pose in LateUpdate, where the
 * drawn, in-between pose is in place. After the frame the transform must hold the step pose again.
 * Further tests cover leaps, which must not be smeared, poses set by other code, and bodies that
 * leave and rejoin the set.
 */
#include "platform/physics/BodyInterpolation.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/core/World.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/physics/InterpolatedTurn.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "support/TestWorld.hpp"

namespace {
using platform::CharacterController;
using platform::GameObject;
using platform::Scene;
using platform::Vec3;
using platform::YawDegrees;

constexpr float kSpeed = 3.0f;  // units per second along +x

// Moves its mover at a steady speed in every physics step, as the game's actors do, and checks
// that every frame update sees the position its last step left.
class Runner : public platform::Component {
 public:
  // The order matters: stepX is taken last, after both the swept move and the leap. The leap goes
  // straight to the transform, and the exchange clears it so that it happens in one step and not
  // in those after.
  void FixedUpdate() override {
    GetComponent<CharacterController>()->Move(Vec3(kSpeed * time().DeltaTime(), 0, 0));
    transform().Translate(Vec3(std::exchange(jump, 0.0f), 0, 0));
    stepX = transform().position().x;
  }
  void Update() override {
    // The comparison is exact on purpose: a drawn pose still in place during Update would differ
    // by a fraction of a step.
    if (transform().position().x != stepX) updatesOffStep++;
  }
  float jump = 0;  // units to leap in the next step, as a travelling script does
  float stepX = 0;
  int updatesOffStep = 0;
};

// Writes down where its target is after the frame's updates: where a camera rig sees it.
class Watcher : public platform::Component {
 public:
  platform::Transform* target = nullptr;
  std::vector<Vec3> seen;
  void LateUpdate() override { seen.push_back(target->position()); }
};

class BodyInterpolationTest : public ::testing::Test {
 protected:
  // The watcher sits on an object of its own and reads the body from outside, so it sees what
  // other code sees in LateUpdate.
  void SetUp() override {
    world.Build([&](Scene& scene) {
      body = &scene.CreateObject("Body");
      body->AddComponent<CharacterController>();
      runner = &body->AddComponent<Runner>();
      watcher = &scene.CreateObject("Watcher").AddComponent<Watcher>();
      watcher->target = &body->transform();
    });
  }
  testworld::TestWorld world;
  GameObject* body = nullptr;
  Runner* runner = nullptr;
  Watcher* watcher = nullptr;
};

struct FrameCase {
  const char* name;
  float seconds;
};

class SmoothAtAnyFrameLength : public BodyInterpolationTest, public testing::WithParamInterface<FrameCase> {};

// The first 30 frames are thrown away so that the start-up does not count. At 16 ms the body must
// advance by 3 × 0.016 = 0.048 units in every recorded frame, within one percent.
TEST_P(SmoothAtAnyFrameLength, TheDrawnBodyAdvancesByItsSpeedTimesTheFrameEveryFrame) {
  const float frame = GetParam().seconds;
  world.StepFrames(30, frame);
  watcher->seen.clear();
  world.StepFrames(90, frame);
  // The starting values make an empty record fail as well: with fewer than two samples, slowest
  // stays at 1e9 and fastest at 0.
  float slowest = 1e9f, fastest = 0;
  for (size_t i = 1; i < watcher->seen.size(); ++i) {
    const float advance = watcher->seen[i].x - watcher->seen[i - 1].x;
    slowest = std::min(slowest, advance);
    fastest = std::max(fastest, advance);
  }
  // Step positions would advance by 0, 1 or 2 steps' travel (0.06 units) from frame to frame.
  const float expected = kSpeed * frame;
  EXPECT_NEAR(slowest, expected, 0.01f * expected) << "the drawn body stalls between steps";
  EXPECT_NEAR(fastest, expected, 0.01f * expected) << "the drawn body jumps at steps";
  EXPECT_EQ(runner->updatesOffStep, 0) << "the game's updates must see the physics positions";
}

// With a step of 0.02 seconds, 10 ms frames run a step every other frame, 33 ms frames run one or
// two, and 20 ms frames match the step, where rounding decides on which side of it a frame falls.
INSTANTIATE_TEST_SUITE_P(Frames, SmoothAtAnyFrameLength,
                         testing::Values(FrameCase{"TenMs", 0.010f}, FrameCase{"SixteenMs", 0.016f},
                                         FrameCase{"ThirtyThreeMs", 0.033f}, FrameCase{"FiftyHz", 0.020f}),
                         [](const testing::TestParamInfo<FrameCase>& param) { return param.param.name; });

// Frames of 13 ms mostly end between two steps, so the drawn pose differs from the step pose and
// has to be undone. The check is for equality, because a small error left behind would go into the
// next step and build up.
TEST_F(BodyInterpolationTest, AfterTheFrameTheBodyIsBackAtItsStepPoseBitForBit) {
  for (int i = 0; i < 50; ++i) {
    world.StepFrames(1, 0.013f);
    ASSERT_EQ(body->transform().position().x, runner->stepX) << "frame " << i;
  }
}

TEST_F(BodyInterpolationTest, ATeleportIsDrawnAtOnceWithoutASmear) {
  world.StepFrames(20, 0.016f);
  const float before = body->transform().position().x;
  body->transform().SetPosition(Vec3(before + 50, 0, 0));
  // The body is moved outside a step, so the runner's note of its last step position has to be
  // moved by hand too.
  runner->stepX = before + 50;
  watcher->seen.clear();
  world.StepFrames(5, 0.016f);
  // The runner only moves towards +x, so a drawn position below the new place can come only from
  // blending with the old one.
  for (const Vec3& seen : watcher->seen)
    EXPECT_GE(seen.x, before + 50) << "drawn between the old place and the new";
}

TEST_F(BodyInterpolationTest, AJumpWithinAStepFurtherThanABodyCanGoIsDrawnWithoutASmear) {
  world.StepFrames(20, 0.016f);
  const float before = body->transform().position().x;
  runner->jump = 50;
  watcher->seen.clear();
  world.StepFrames(10, 0.016f);
  // Ten frames cover 0.16 seconds, or about 0.48 units of ordinary running. A drawn position is
  // therefore within 1 unit of the start or beyond 49; anything between comes from blending across
  // the leap.
  for (const Vec3& seen : watcher->seen)
    EXPECT_TRUE(seen.x < before + 1 || seen.x > before + 49) << "drawn mid-way at x = " << seen.x;
}

// The drawn pose is in place when LateUpdate runs, and the step pose is put back afterwards. That
// must not overwrite a position which other code has set in the meantime.
TEST_F(BodyInterpolationTest, APlacementInALateUpdateIsKept) {
  class Placer : public platform::Component {
   public:
    void LateUpdate() override { transform().SetPosition(Vec3(-7, 0, 0)); }
  };
  world.StepFrames(5, 0.016f);
  world.Build([&](Scene&) { body->AddComponent<Placer>(); });
  world.StepFrames(1, 0.016f);
  EXPECT_EQ(body->transform().position(), Vec3(-7, 0, 0));
}

TEST_F(BodyInterpolationTest, BodiesLeavingInAnyOrderLeaveTheOthersDrawnSmoothly) {
  std::vector<Runner*> runners{runner};
  world.Build([&](Scene& scene) {
    for (int i = 0; i < 3; ++i) {
      GameObject& other = scene.CreateObject("Other");
      other.AddComponent<CharacterController>();
      runners.push_back(&other.AddComponent<Runner>());
    }
  });
  platform::BodyInterpolation& bodies = platform::PhysicsWorld::Of(world.world()).interpolation();
  ASSERT_EQ(bodies.Count(), 4);
  // The second body leaves before the first, and the first then rejoins behind the two that
  // stayed. Removing a body must not disturb the places of the others.
  runners[1]->GetComponent<CharacterController>()->SetEnabled(false);
  runners[0]->GetComponent<CharacterController>()->SetEnabled(false);
  EXPECT_EQ(bodies.Count(), 2);
  runners[0]->GetComponent<CharacterController>()->SetEnabled(true);
  world.StepFrames(5, 0.016f);  // back in: drawn from where it was re-enabled, a step late from then on
  watcher->seen.clear();
  world.StepFrames(40, 0.016f);
  for (size_t i = 1; i < watcher->seen.size(); ++i)
    EXPECT_NEAR(watcher->seen[i].x - watcher->seen[i - 1].x, kSpeed * 0.016f, 1e-3f) << "frame " << i;
  // The two that never left are checked as well: an entry mixed up on removal would show as a body
  // not put back to its own step pose.
  for (Runner* r : {runners[2], runners[3]})
    EXPECT_EQ(r->transform().position().x, r->stepX) << "a remaining body is put back to its step pose";
}

// Switching the mover off takes it out of the interpolation at once. The runner goes on calling
// Move, which has no effect on a disabled mover, so each drawn position must equal the resting one
// exactly.
TEST_F(BodyInterpolationTest, ADisabledMoverIsDrawnWhereItIs) {
  world.StepFrames(10, 0.016f);
  body->GetComponent<CharacterController>()->SetEnabled(false);
  EXPECT_EQ(platform::PhysicsWorld::Of(world.world()).interpolation().Count(), 0);
  const Vec3 at = body->transform().position();
  watcher->seen.clear();
  world.StepFrames(3, 0.016f);
  for (const Vec3& seen : watcher->seen) EXPECT_EQ(seen, at);
}

constexpr float kTurnRate = 90.0f;  // degrees per second

// Turns its mover and the mover's visible part in every physics step, as the hero turns his body
// to the stick, and checks that every frame update sees the rotations its last step left.
class Turner : public platform::Component {
 public:
  platform::Transform* part = nullptr;
  float flip = 0;  // degrees to turn the part at once in the next step
  platform::Quat stepOwn{1, 0, 0, 0};
  platform::Quat stepPart{1, 0, 0, 0};
  int updatesOffStep = 0;
  // The part is a child, so its world turn is its own plus the mover's: in a step of 0.02 seconds
  // the mover turns 1.8 degrees and the part -3.6 locally, which leaves -1.8 in the world. Both
  // rotations are noted after both turns.
  void FixedUpdate() override {
    transform().Rotate(Vec3(0, kTurnRate * time().DeltaTime(), 0));
    part->Rotate(Vec3(0, -2 * kTurnRate * time().DeltaTime() + std::exchange(flip, 0.0f), 0));
    stepOwn = transform().rotation();
    stepPart = part->localRotation();
  }
  void Update() override {
    // The part is compared by its local rotation, since that is what the step sets; its world
    // rotation would also change with the parent's.
    if (transform().rotation() != stepOwn || part->localRotation() != stepPart) updatesOffStep++;
  }
};

// Writes down, where a camera rig would, the drawn yaw of a mover and of its part.
class YawWatcher : public platform::Component {
 public:
  platform::Transform* own = nullptr;
  platform::Transform* part = nullptr;
  std::vector<std::pair<float, float>> seen;
  void LateUpdate() override { seen.emplace_back(YawDegrees(own->forward()), YawDegrees(part->forward())); }
};

// Brings a difference of angles into -180 to 180, so that crossing the seam does not look like a
// jump. From 179 to -179 the raw difference is -358, which becomes 2.
float Wrapped(float degrees) {
  return std::remainder(degrees, 360.0f);
}

class TurnInterpolationTest : public ::testing::Test {
 protected:
  // The part carries its own InterpolatedTurn, so it is registered apart from its parent's mover.
  void SetUp() override {
    world.Build([&](Scene& scene) {
      GameObject& mover = scene.CreateObject("Mover");
      mover.AddComponent<CharacterController>();
      GameObject& partObject = scene.CreateObject("Part", &mover);
      partObject.AddComponent<platform::InterpolatedTurn>();
      turner = &mover.AddComponent<Turner>();
      turner->part = &partObject.transform();
      watcher = &scene.CreateObject("Watcher").AddComponent<YawWatcher>();
      watcher->own = &mover.transform();
      watcher->part = turner->part;
    });
  }
  testworld::TestWorld world;
  Turner* turner = nullptr;
  YawWatcher* watcher = nullptr;
};

class TurnsSmoothlyAtAnyFrameLength : public TurnInterpolationTest,
                                      public testing::WithParamInterface<FrameCase> {};

// The mover turns one way at kTurnRate and its part twice as fast the other, so the part's drawn
// yaw turns back at kTurnRate: both must advance by the rate times the frame, every frame.
TEST_P(TurnsSmoothlyAtAnyFrameLength, TheDrawnMoverAndItsPartTurnByTheRateTimesTheFrameEveryFrame) {
  const float frame = GetParam().seconds;
  world.StepFrames(30, frame);
  watcher->seen.clear();
  world.StepFrames(60, frame);
  // At 16 ms this is 90 × 0.016 = 1.44 degrees a frame, for the part with the opposite sign.
  const float expected = kTurnRate * frame;
  for (size_t i = 1; i < watcher->seen.size(); ++i) {
    const float own = Wrapped(watcher->seen[i].first - watcher->seen[i - 1].first);
    const float part = Wrapped(watcher->seen[i].second - watcher->seen[i - 1].second);
    // Step rotations would turn by 0, 1 or 2 steps' worth (1.8 degrees) from frame to frame.
    EXPECT_NEAR(own, expected, 0.02f * expected) << "the mover's turn judders, frame " << i;
    EXPECT_NEAR(part, -expected, 0.02f * expected) << "the part's turn judders, frame " << i;
  }
  EXPECT_EQ(turner->updatesOffStep, 0) << "the game's updates must see the step rotations";
}

INSTANTIATE_TEST_SUITE_P(Frames, TurnsSmoothlyAtAnyFrameLength,
                         testing::Values(FrameCase{"TenMs", 0.010f}, FrameCase{"SixteenMs", 0.016f},
                                         FrameCase{"ThirtyThreeMs", 0.033f}),
                         [](const testing::TestParamInfo<FrameCase>& param) { return param.param.name; });

// Both rotations must match exactly, since the next step turns on from whatever is left in the
// transforms.
TEST_F(TurnInterpolationTest, AfterTheFrameThePartIsBackAtItsStepRotationBitForBit) {
  for (int i = 0; i < 50; ++i) {
    world.StepFrames(1, 0.013f);
    ASSERT_EQ(turner->part->localRotation(), turner->stepPart) << "frame " << i;
    ASSERT_EQ(turner->transform().rotation(), turner->stepOwn) << "frame " << i;
  }
}

TEST_F(TurnInterpolationTest, AFlipWithinAStepIsDrawnAtOnceWithoutASweep) {
  world.StepFrames(20, 0.016f);
  // Subtracting the mover's yaw leaves the part's local yaw, so the mover's own turning does not
  // enter the check.
  const float before = watcher->seen.back().second - watcher->seen.back().first;  // the part's own yaw
  turner->flip = 150;
  watcher->seen.clear();
  world.StepFrames(10, 0.016f);
  for (const auto& [own, part] : watcher->seen) {
    const float turned = std::abs(Wrapped(part - own - before));
    // In the 0.16 seconds recorded, the part turns about 29 degrees backwards by itself. Before
    // the flip it is thus less than 35 degrees from the start, and after it about 150 - 29 = 121
    // or more. Angles between the two limits would come from sweeping through the flip.
    EXPECT_TRUE(turned < 35 || turned > 115) << "drawn part-way round, " << turned << " degrees";
  }
}

// Update runs after the steps and before the drawn pose is seen, so a rotation set there must win
// over the blend of the last two steps. The part's yaw less its parent's must then be the 40
// degrees just set.
TEST_F(TurnInterpolationTest, APartTurnedInAnUpdateIsDrawnAsItWasTurned) {
  class Setter : public platform::Component {
   public:
    void Update() override { transform().SetLocalRotation(platform::EulerDegrees(0, 40, 0)); }
  };
  world.StepFrames(10, 0.016f);
  world.Build([&](Scene&) { turner->part->gameObject().AddComponent<Setter>(); });
  world.StepFrames(1, 0.016f);
  const auto [own, part] = watcher->seen.back();
  EXPECT_NEAR(Wrapped(part - own), 40, 1e-3f);
}

// The fixture's part and the three new ones make four. They leave by deactivating their objects,
// not by disabling a component, and the fixture's part then rejoins behind the others. The last
// loop shows that it is blended again after a few frames.
TEST_F(TurnInterpolationTest, PartsLeavingInAnyOrderLeaveTheRestRegistered) {
  platform::BodyInterpolation& bodies = platform::PhysicsWorld::Of(world.world()).interpolation();
  std::vector<GameObject*> parts;
  world.Build([&](Scene& scene) {
    for (int i = 0; i < 3; ++i) {
      parts.push_back(&scene.CreateObject("Other"));
      parts.back()->AddComponent<platform::InterpolatedTurn>();
    }
  });
  ASSERT_EQ(bodies.TurnCount(), 4);
  parts[1]->SetActive(false);
  turner->part->gameObject().SetActive(false);
  EXPECT_EQ(bodies.TurnCount(), 2);
  turner->part->gameObject().SetActive(true);
  EXPECT_EQ(bodies.TurnCount(), 3);
  world.StepFrames(5, 0.016f);
  watcher->seen.clear();
  world.StepFrames(20, 0.016f);
  for (size_t i = 1; i < watcher->seen.size(); ++i)
    EXPECT_NEAR(Wrapped(watcher->seen[i].second - watcher->seen[i - 1].second), -kTurnRate * 0.016f, 0.03f)
        << "frame " << i;
}

}  // namespace
