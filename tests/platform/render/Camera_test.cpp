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

}  // namespace
}  // namespace platform
