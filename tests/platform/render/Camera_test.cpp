#include "platform/render/Camera.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(CameraTest, ALaggingViewIsRedrawnEveryFewFramesAndAtOnceWhenNew) {
  Camera camera;
  struct Case {
    int every;
    long frame, drawnFrame;
    bool due;
  };
  const Case cases[] = {
      {2, 10, -1, true},                                                              // never drawn
      {2, 10, 10, false}, {2, 11, 10, false}, {2, 12, 10, true},                      // every second frame
      {3, 12, 10, false}, {3, 13, 10, true},  {1, 10, 10, false}, {1, 11, 10, true},  // every frame
      {2, 5, 10, true},  // the clock went back: a new scene
  };
  for (const Case& c : cases) {
    camera.redrawEvery = c.every;
    EXPECT_EQ(camera.RedrawDue(c.frame, c.drawnFrame), c.due)
        << c.every << " " << c.frame << " " << c.drawnFrame;
  }
}

// Depth in normalized device coordinates of a point `ahead` metres in front of the camera.
float DepthOf(const Camera& camera, float ahead) {
  const Vec4 clip = camera.ProjectionMatrix(16.0f / 9.0f) * Vec4(0, 0, ahead, 1);
  return clip.z / clip.w;
}

// A hint sign's close-up asks for a near plane of −5: an orthographic lens then sees behind it;
// a perspective one keeps the smallest positive near plane instead of a broken projection.
TEST(CameraTest, ANegativeNearPlaneHoldsOnlyForAnOrthographicLens) {
  Camera camera;
  camera.nearClipPlane = -5;
  const struct {
    bool orthographic;
    float ahead;
    bool seen;
  } cases[] = {{false, 0.5f, true}, {false, 0.02f, true}, {false, 0.005f, false},
               {true, -3, true},    {true, -6, false},    {true, 0.5f, true}};
  for (const auto& c : cases) {
    camera.orthographic = c.orthographic;
    const float depth = DepthOf(camera, c.ahead);
    const bool inside = (c.orthographic || c.ahead > 0) && depth >= -1 && depth <= 1;
    EXPECT_EQ(inside, c.seen) << (c.orthographic ? "orthographic " : "perspective ") << c.ahead;
  }
}

// A mini map leaves out what would cover less than a pixel or so: the size on screen of a sphere.
TEST(CameraTest, PixelRadiusIsTheScreenSizeOfASphereThroughEitherLens) {
  Camera camera;
  camera.fieldOfView = 90;  // half the view height at 1 m ahead is 1 m
  camera.orthographicSize = 10;
  const struct {
    bool orthographic;
    float radius, ahead, pixels;
  } cases[] = {
      {true, 1, 5, 10},   {true, 1, 50, 10},  {true, 0.5f, -2, 5},  // the same at any distance, behind too
      {false, 1, 1, 100}, {false, 1, 10, 10}, {false, 0.1f, 10, 1},
  };
  for (const auto& c : cases) {
    camera.orthographic = c.orthographic;
    EXPECT_NEAR(camera.PixelRadius(c.radius, c.ahead, 200), c.pixels, 1e-3f)
        << (c.orthographic ? "orthographic " : "perspective ") << c.radius << " at " << c.ahead;
  }
  camera.orthographic = false;
  EXPECT_GT(camera.PixelRadius(0.1f, 0, 200), 1e6f) << "at the eye: never too small";
}

}  // namespace
}  // namespace platform
