/*
 * Checks how the brain picks one of several virtual cameras and moves the real camera to it, at
 * once or in a blend. The fixture puts camera A at x = 0 and B at x = 10, so the camera's x shows
 * directly how far a blend has come: ten times the eased fraction. Tests change priorities or
 * activity, step frames, and then read the active camera and the position. The first frame
 * matters: the brain takes its first camera without a blend, so most tests step once before making
 * a change.
 */
#include "platform/render/CameraBrain.hpp"

#include <gtest/gtest.h>

#include "platform/render/Camera.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "support/TestWorld.hpp"

namespace platform {
namespace {

class CameraBrainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Build([&](Scene& scene) {
      GameObject& main = scene.CreateObject("DangeonCamera");
      camera = &main.AddComponent<Camera>();
      brain = &main.AddComponent<CameraBrain>();
      a = &AddRig(scene, "A", Vec3(0, 0, 0), 10, 0.3f);
      b = &AddRig(scene, "B", Vec3(10, 0, 0), 5, 0.05f);
    });
  }

  // The near planes differ between the rigs, so a test can tell that the lens is taken over as
  // well as the position.
  static VirtualCamera& AddRig(Scene& scene, const char* name, Vec3 at, int priority, float nearClip) {
    GameObject& rig = scene.CreateObject(name);
    rig.transform().SetPosition(at);
    auto& v = rig.AddComponent<VirtualCamera>();
    v.priority = priority;
    v.lens.nearClipPlane = nearClip;
    return v;
  }

  float CameraX() const { return brain->transform().position().x; }

  testworld::TestWorld world;
  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
  VirtualCamera* a = nullptr;
  VirtualCamera* b = nullptr;
};

TEST_F(CameraBrainTest, FollowsTheHighestPriorityAtOnceOnTheFirstFrame) {
  world.StepFrames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_FLOAT_EQ(CameraX(), 0);
  EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.3f);
}

TEST_F(CameraBrainTest, RaisingAPriorityBlendsOverTheDefaultTwoSecondsWithEaseInOut) {
  world.StepFrames(1);
  b->priority = 20;
  world.StepFrames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
  EXPECT_TRUE(brain->IsBlending());
  EXPECT_FLOAT_EQ(brain->ActiveBlend().duration, 2);
  // A quarter of the way on a straight line would be x = 2.5, so the upper bound proves the slow
  // start.
  world.AdvanceSeconds(0.5f);  // a quarter: eased, behind a straight line
  EXPECT_GT(CameraX(), 0.5f);
  EXPECT_LT(CameraX(), 2.5f);
  EXPECT_NEAR(CameraX(), 10 * CameraBrain::EaseInOut(0.25f), 0.05f);
  world.AdvanceSeconds(0.5f);  // halfway: the middle
  EXPECT_NEAR(CameraX(), 5, 0.05f);
  // Together 0.5 + 0.5 + 1.02 = 2.02 seconds, just past the duration of 2.
  world.AdvanceSeconds(1.02f);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_FLOAT_EQ(CameraX(), 10);
  EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.05f);
}

TEST_F(CameraBrainTest, CutStyleJumpsInOneFrame) {
  world.StepFrames(1);
  brain->defaultBlend.style = CameraBrain::BlendStyle::kCut;
  b->priority = 20;
  world.StepFrames(1);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_FLOAT_EQ(CameraX(), 10);
}

TEST_F(CameraBrainTest, DefaultBlendTimeChangedAtRunTimeAppliesToTheNextChange) {
  world.StepFrames(1);
  brain->defaultBlend.time = 0.5f;
  b->priority = 20;
  world.StepFrames(1);
  EXPECT_FLOAT_EQ(brain->ActiveBlend().duration, 0.5f);
  // Frames last 0.02 seconds, so 12 frames are 0.24 of the 0.5 seconds, and 13 more bring the
  // total to 25 frames, exactly the end of the blend.
  world.StepFrames(12);
  EXPECT_NEAR(CameraX(), 10 * CameraBrain::EaseInOut(0.24f / 0.5f), 1e-3f);
  world.StepFrames(13);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_FLOAT_EQ(CameraX(), 10);
}

TEST_F(CameraBrainTest, DeactivatingTheLiveCameraHandsBackToTheNextHighest) {
  b->priority = 20;
  world.StepFrames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
  b->gameObject().SetActive(false);
  world.StepFrames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
  // The blend still runs although the camera it leaves is no longer active.
  EXPECT_TRUE(brain->IsBlending());
}

TEST_F(CameraBrainTest, AmongEqualPrioritiesTheLatestActivatedWins) {
  b->priority = 10;
  world.StepFrames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);  // went live after A
  // Off and on without a frame in between is enough to make A the latest activated.
  a->gameObject().SetActive(false);
  a->gameObject().SetActive(true);
  world.StepFrames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
}

TEST_F(CameraBrainTest, InterruptedBlendContinuesFromWhereTheViewIs) {
  world.StepFrames(1);
  b->priority = 20;
  world.StepFrames(1);
  world.AdvanceSeconds(1);
  const float midway = CameraX();
  b->priority = 0;  // back to A, starting from the middle
  world.StepFrames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
  // The new blend begins at the point the view had reached, about x = 5. Starting from B's own
  // position would make the camera jump to 10.
  EXPECT_NEAR(CameraX(), midway, 1e-4f);
  // Long enough for a whole new blend of the default 2 seconds.
  world.AdvanceSeconds(2.05f);
  EXPECT_FLOAT_EQ(CameraX(), 0);
}

TEST(CameraBrainEaseTest, EaseInOutIsSmoothAndSymmetric) {
  EXPECT_FLOAT_EQ(CameraBrain::EaseInOut(0), 0);
  EXPECT_FLOAT_EQ(CameraBrain::EaseInOut(1), 1);
  EXPECT_FLOAT_EQ(CameraBrain::EaseInOut(0.5f), 0.5f);
  // Input outside 0 to 1 is clamped, so a blend that runs past its duration stays at its target.
  EXPECT_FLOAT_EQ(CameraBrain::EaseInOut(-1), 0);
  EXPECT_FLOAT_EQ(CameraBrain::EaseInOut(2), 1);
  for (float t : {0.1f, 0.2f, 0.3f}) {
    // The curve lags behind a straight line in the first half, and the sum of 1 means that it
    // leads by the same amount in the second.
    EXPECT_LT(CameraBrain::EaseInOut(t), t);
    EXPECT_NEAR(CameraBrain::EaseInOut(t) + CameraBrain::EaseInOut(1 - t), 1, 1e-6f);
  }
}

}  // namespace
}  // namespace platform
