#include "player/FixedFloatingJoystick.hpp"

#include <gtest/gtest.h>

#include "platform/input/Input.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "player/HeroRig.hpp"

namespace {
using platform::PointerEvent;
using platform::Vec2;

// The hero and its stick on a headless canvas (1920 × 1080 at scale 1), driven by pointer events
// that the input service hands to the UI's router, as a finger would.
class JoystickTapOrDrag : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.Build(tw);
    stick = rig.stick;
    tw.StepFrames(1);
  }
  // One pointer event at a canvas point, routed in the next frame.
  void Finger(PointerEvent::Phase phase, Vec2 canvasPoint) {
    platform::Input::Of(tw.world())
        .InjectPointer(PointerEvent{1, phase, Vec2(canvasPoint.x, 1080 - canvasPoint.y)});
    tw.StepFrames(1);
  }
  bool Rolled() const { return !rig.pc->m_RollOk; }

  testworld::TestWorld tw;
  herotest::HeroRig rig;
  player::FixedFloatingJoystick* stick = nullptr;
};

using P = PointerEvent::Phase;

TEST_F(JoystickTapOrDrag, APressReleasedInPlaceIsTheActionInput) {
  ASSERT_FALSE(Rolled());  // the start-up press is not a tap
  Finger(P::kPress, {300, 250});
  EXPECT_FALSE(Rolled());
  Finger(P::kRelease, {300, 250});
  EXPECT_TRUE(Rolled());  // the run state rolls on the action input
}

TEST_F(JoystickTapOrDrag, ADragSteersAndItsReleaseIsNoAction) {
  Finger(P::kPress, {300, 250});
  Finger(P::kDrag, {375, 250});  // half the base's radius to the right
  EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-3f);
  EXPECT_NEAR(stick->Vertical(), 0, 1e-3f);
  Finger(P::kDrag, {300, 100});  // past the rim, straight down: the stick holds at full length
  EXPECT_NEAR(stick->Horizontal(), 0, 1e-3f);
  EXPECT_NEAR(stick->Vertical(), -1, 1e-3f);
  EXPECT_NEAR(stick->handle->anchoredPosition.y, -150, 1e-2f);
  Finger(P::kRelease, {300, 100});
  EXPECT_FALSE(Rolled());
  EXPECT_EQ(stick->Direction(), Vec2(0));
  EXPECT_EQ(stick->handle->anchoredPosition, Vec2(0));
}

}  // namespace
