/*
 * Feeds hand-made SDL events into the world's Input object and checks which actions, stick values,
 * pointer events and wheel counts come out. The fixture's helpers build one event apiece and pass
 * it to HandleEvent. A test then steps a frame and reads the results, because queries answer for
 * the frame last stepped and not for events still waiting. Pressed, Released, pointer events and
 * wheel counts last for one frame, while Held carries on until a release. The parameterized suites
 * put tables of key, tilt and pixel-ratio cases through the same path.
 */
#include "platform/input/Input.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/core/World.hpp"
#include "platform/input/InputMap.hpp"
#include "support/TestWorld.hpp"

namespace platform {
namespace {

using A = InputAction;
using P = PointerEvent::Phase;

class InputTest : public testing::Test {
 protected:
  // Window and drawable start at the same size, so mouse coordinates pass through unscaled and a
  // finger at 0.5 lands on pixel 640 or 360.
  InputTest() : input(Input::Of(tw.world())) { input.SetWindowSize(Vec2(1280, 720), Vec2(1280, 720)); }

  void Key(SDL_Scancode key, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = key;
    e.key.repeat = repeat ? 1 : 0;
    input.HandleEvent(e);
  }
  void Button(SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<Uint8>(button);
    input.HandleEvent(e);
  }
  void Axis(SDL_GameControllerAxis axis, float tilt) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    // SDL reports an axis as a signed 16-bit number, so a tilt of 1 becomes 32767. The cast
    // truncates: 0.2 gives 6553, a hair below the exact 0.2.
    e.caxis.value = static_cast<Sint16>(tilt * 32767);
    input.HandleEvent(e);
  }
  void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // Motion and button events use different members of the SDL_Event union, so the coordinates
    // must go into the member that matches the type. The other branch serves both button down and
    // button up.
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which;
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    input.HandleEvent(e);
  }
  // Finger coordinates are fractions of the window, from 0 to 1, not pixels. The default touch
  // device is an ordinary one, so the event is not taken for a copy of the mouse.
  void Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    input.HandleEvent(e);
  }
  // The two data fields carry the new size for a size change. Events without a size, such as lost
  // focus, leave them at zero.
  void Window(Uint8 event, int w = 0, int h = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.data1 = w;
    e.window.data2 = h;
    input.HandleEvent(e);
  }
  void Frame() { tw.StepFrames(1); }
  // Compares in order of arrival, so the expected list must keep the order in which the events
  // were sent. ASSERT_EQ leaves this helper on a size mismatch, which keeps the loop from indexing
  // past the shorter list. An empty list demands that the frame had no pointer events.
  void ExpectPointers(std::vector<PointerEvent> expected) {
    const auto& got = input.PointerEvents();
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].pointerId, expected[i].pointerId) << i;
      EXPECT_EQ(got[i].phase, expected[i].phase) << i;
      EXPECT_NEAR(glm::distance(got[i].position, expected[i].position), 0, 1e-3f) << i;
    }
  }

  // Must stay declared before input: members are initialized in declaration order, and input is
  // bound to an object obtained from this world.
  testworld::TestWorld tw;
  Input& input;
};

TEST_F(InputTest, KeyGoesDownIsHeldAndComesUp) {
  Key(SDL_SCANCODE_SPACE, true);
  Frame();
  EXPECT_TRUE(input.Pressed(A::kAction));
  EXPECT_TRUE(input.Held(A::kAction));
  Key(SDL_SCANCODE_SPACE, true, true);  // auto-repeat
  Frame();
  EXPECT_FALSE(input.Pressed(A::kAction));
  EXPECT_TRUE(input.Held(A::kAction));
  Key(SDL_SCANCODE_SPACE, false);
  Frame();
  EXPECT_TRUE(input.Released(A::kAction));
  EXPECT_FALSE(input.Held(A::kAction));
  Frame();
  EXPECT_FALSE(input.Released(A::kAction));
}

// Both edges arrive before the frame is stepped, so looking at the key's final state alone would
// miss the tap.
TEST_F(InputTest, TapWithinOneFrameIsPressedAndReleasedButNotHeld) {
  Key(SDL_SCANCODE_ESCAPE, true);
  Key(SDL_SCANCODE_ESCAPE, false);
  Frame();
  EXPECT_TRUE(input.Pressed(A::kBack));
  EXPECT_TRUE(input.Released(A::kBack));
  EXPECT_FALSE(input.Held(A::kBack));
}

// The two keys and the pad button all drive kFight. Letting go of two of them must not report a
// release while J is still down; the release comes with the last one.
TEST_F(InputTest, ActionStaysHeldWhileAnyOfItsKeysIs) {
  Key(SDL_SCANCODE_1, true);
  Button(SDL_CONTROLLER_BUTTON_X, true);
  Key(SDL_SCANCODE_J, true);
  Frame();
  Key(SDL_SCANCODE_1, false);
  Button(SDL_CONTROLLER_BUTTON_X, false);
  Frame();
  EXPECT_TRUE(input.Held(A::kFight));
  EXPECT_FALSE(input.Released(A::kFight));
  Key(SDL_SCANCODE_J, false);
  Frame();
  EXPECT_TRUE(input.Released(A::kFight));
}

TEST_F(InputTest, InjectedActionsBehaveLikeKeys) {
  input.InjectAction(A::kMenu, true);
  Frame();
  EXPECT_TRUE(input.Pressed(A::kMenu));
  input.InjectAction(A::kMenu, false);
  Frame();
  EXPECT_TRUE(input.Released(A::kMenu));
}

struct KeyStickCase {
  const char* name;
  std::vector<SDL_Scancode> keys;
  Vec2 expected;
};

class KeyStick : public InputTest, public testing::WithParamInterface<KeyStickCase> {};

TEST_P(KeyStick, PushesTheStick) {
  for (SDL_Scancode key : GetParam().keys) Key(key, true);
  Frame();
  // Opposite keys sum to zero. W with D sums to (1, 1), whose length 1.414 is brought back to 1,
  // giving 0.7071 on both axes.
  EXPECT_NEAR(glm::distance(input.Stick(), GetParam().expected), 0, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyStick,
    testing::Values(KeyStickCase{"Up", {SDL_SCANCODE_W}, Vec2(0, 1)},
                    KeyStickCase{"ArrowDown", {SDL_SCANCODE_DOWN}, Vec2(0, -1)},
                    KeyStickCase{
                        "DiagonalStaysOnTheCircle", {SDL_SCANCODE_W, SDL_SCANCODE_D}, Vec2(0.70710677f)},
                    KeyStickCase{"OppositesCancel", {SDL_SCANCODE_A, SDL_SCANCODE_RIGHT}, Vec2(0)},
                    KeyStickCase{"NoKeys", {}, Vec2(0)}),
    [](const auto& param) { return std::string(param.param.name); });

struct PadStickCase {
  const char* name;
  Vec2 tilt;  // as SDL reports it: +y is down
  Vec2 expected;
};

class PadStick : public InputTest, public testing::WithParamInterface<PadStickCase> {};

TEST_P(PadStick, AppliesTheDeadZone) {
  Axis(SDL_CONTROLLER_AXIS_LEFTX, GetParam().tilt.x);
  Axis(SDL_CONTROLLER_AXIS_LEFTY, GetParam().tilt.y);
  Frame();
  EXPECT_NEAR(glm::distance(input.Stick(), GetParam().expected), 0, 1e-3f);
}

// The expected values fit a dead zone of 0.2 with the rest stretched over the full range: a tilt
// of 0.6 gives (0.6 - 0.2) / (1 - 0.2) = 0.5. The first case has length 0.18 and so yields
// nothing. The stick's y is the negative of SDL's, and the corner (1, 1) is shortened to length 1.
INSTANTIATE_TEST_SUITE_P(Tilts, PadStick,
                         testing::Values(PadStickCase{"InsideDeadZone", Vec2(0.15f, 0.1f), Vec2(0)},
                                         PadStickCase{"OnDeadZoneEdge", Vec2(0.2f, 0), Vec2(0)},
                                         PadStickCase{"HalfPastDeadZone", Vec2(0.6f, 0), Vec2(0.5f, 0)},
                                         PadStickCase{"FullRight", Vec2(1, 0), Vec2(1, 0)},
                                         PadStickCase{"FullForwardIsUp", Vec2(0, -1), Vec2(0, 1)},
                                         PadStickCase{"CornerClampsToCircle", Vec2(1, 1),
                                                      Vec2(0.70710677f, -0.70710677f)}),
                         [](const auto& param) { return std::string(param.param.name); });

// The key adds 1 to the injected 0.5, and the sum of 1.5 is cut back to length 1.
TEST_F(InputTest, StickSourcesAddUpWithinTheCircle) {
  input.SetInjectedStick(Vec2(0, 0.5f));
  Frame();
  EXPECT_NEAR(input.Stick().y, 0.5f, 1e-5f);
  Key(SDL_SCANCODE_UP, true);
  Frame();
  EXPECT_NEAR(glm::length(input.Stick()), 1, 1e-5f);
}

// The first motion comes before the button is down, so it moves the mouse but makes no pointer
// event: four events in, three out. The next frame starts with an empty list.
TEST_F(InputTest, MouseIsPointerZero) {
  Mouse(SDL_MOUSEMOTION, 5, 5);
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
  Mouse(SDL_MOUSEMOTION, 30, 40);
  Mouse(SDL_MOUSEBUTTONUP, 31, 41);
  Frame();
  ExpectPointers({{0, P::kPress, Vec2(10, 20)}, {0, P::kDrag, Vec2(30, 40)}, {0, P::kRelease, Vec2(31, 41)}});
  EXPECT_EQ(input.MousePosition(), Vec2(31, 41));
  Frame();
  ExpectPointers({});
}

// SDL can send a mouse event for a touch and a touch event for the mouse, marked with these
// special ids. Keeping the copies would count one press twice, under two pointers.
TEST_F(InputTest, TouchCopiesOfTheMouseAndMouseCopiesOfTouchAreDropped) {
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_TOUCH_MOUSEID);
  Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
  Frame();
  ExpectPointers({});
}

TEST_F(InputTest, FingersArePointersOneAndUpInWindowPixels) {
  Finger(SDL_FINGERDOWN, 100, 0.25f, 0.5f);
  Finger(SDL_FINGERDOWN, 200, 0.75f, 0.25f);
  Finger(SDL_FINGERMOTION, 100, 0.3f, 0.5f);
  Finger(SDL_FINGERUP, 200, 0.75f, 0.3f);
  Frame();
  ExpectPointers({{1, P::kPress, Vec2(320, 360)},
                  {2, P::kPress, Vec2(960, 180)},
                  {1, P::kDrag, Vec2(384, 360)},
                  {2, P::kRelease, Vec2(960, 216)}});
}

// Finger 100 takes number 1 and 200 takes number 2. Lifting 100 frees number 1, which 300 then
// gets. The motion of the unknown finger 999 adds no event, so the count stays at four.
TEST_F(InputTest, FingerNumbersAreReusedOnceLifted) {
  Finger(SDL_FINGERDOWN, 100, 0, 0);
  Finger(SDL_FINGERDOWN, 200, 0, 0);
  Finger(SDL_FINGERUP, 100, 0, 0);
  Finger(SDL_FINGERDOWN, 300, 0.5f, 0.5f);
  Finger(SDL_FINGERMOTION, 999, 0.5f, 0.5f);  // never went down
  Frame();
  ASSERT_EQ(input.PointerEvents().size(), 4u);
  EXPECT_EQ(input.PointerEvents()[3].pointerId, 1);
}

TEST_F(InputTest, WindowResizeRescalesTouches) {
  Window(SDL_WINDOWEVENT_SIZE_CHANGED, 1920, 1080);
  Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
  Frame();
  ExpectPointers({{1, P::kPress, Vec2(960, 540)}});
}

struct HiDpiCase {
  const char* name;
  Vec2 drawable;  // of a 1280 × 720 window
  Vec2 mouse;     // expected drawable pixels of the mouse at window (100, 50)
  Vec2 finger;    // expected drawable pixels of a finger at (0.25, 0.5) of the window
};

class HiDpi : public InputTest, public testing::WithParamInterface<HiDpiCase> {};

// Both sources must end in the same unit though they arrive in different ones. At ratio 2 the
// mouse's 100 is multiplied to 200, while the finger's 0.25 is taken of the 2560 drawable pixels
// and gives 640.
TEST_P(HiDpi, PointersAreDrawablePixels) {
  input.SetWindowSize(Vec2(1280, 720), GetParam().drawable);
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
  Finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f);
  Frame();
  ExpectPointers({{0, P::kPress, GetParam().mouse}, {1, P::kPress, GetParam().finger}});
  EXPECT_EQ(input.MousePosition(), GetParam().mouse);
}

// The size event gives window units and no drawable size, so the ratio set before must be applied
// to it. At ratio 2 a 640 × 360 window has 1280 × 720 drawable pixels, and a finger in its middle
// is at (640, 360), a quarter of the first drawable size.
TEST_P(HiDpi, ResizeKeepsTheRatio) {
  input.SetWindowSize(Vec2(1280, 720), GetParam().drawable);
  Window(SDL_WINDOWEVENT_SIZE_CHANGED, 640, 360);
  Mouse(SDL_MOUSEMOTION, 200, 100);
  Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
  Frame();
  EXPECT_EQ(input.MousePosition(), GetParam().mouse * 2.0f);
  ExpectPointers({{1, P::kPress, GetParam().drawable / 4.0f}});
}

INSTANTIATE_TEST_SUITE_P(Ratios, HiDpi,
                         testing::Values(HiDpiCase{"One", Vec2(1280, 720), Vec2(100, 50), Vec2(320, 360)},
                                         HiDpiCase{"Two", Vec2(2560, 1440), Vec2(200, 100), Vec2(640, 720)},
                                         HiDpiCase{"OneAndAHalf", Vec2(1920, 1080), Vec2(150, 75),
                                                   Vec2(480, 540)}),
                         [](const auto& param) { return std::string(param.param.name); });

// A ratio of drawable to window size would divide zero by zero here; the mouse must come through
// at ratio 1 instead.
TEST_F(InputTest, AWindowWithoutASizeLeavesTheMouseUnscaled) {
  input.SetWindowSize(Vec2(0), Vec2(0));
  Mouse(SDL_MOUSEMOTION, 100, 50);
  Frame();
  EXPECT_EQ(input.MousePosition(), Vec2(100, 50));
}

// The presses are used up in a frame of their own, so the second frame shows what losing focus
// adds: a release for the action and one for each pointer, at the place where it was last seen.
TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
  Key(SDL_SCANCODE_LSHIFT, true);
  Mouse(SDL_MOUSEBUTTONDOWN, 1, 2);
  Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
  Frame();
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  Frame();
  EXPECT_TRUE(input.Released(A::kRoll));
  EXPECT_FALSE(input.Held(A::kRoll));
  ExpectPointers({{0, P::kRelease, Vec2(1, 2)}, {1, P::kRelease, Vec2(640, 360)}});
}

// F and 1 go down together and F alone comes up. If 1 were still bound, the action would stay
// held.
TEST_F(InputTest, KeysFollowTheChangedBindings) {
  ASSERT_TRUE(input.EditBindings().BindKey(A::kFight, SDL_SCANCODE_F).done);
  Key(SDL_SCANCODE_F, true);
  Key(SDL_SCANCODE_1, true);
  Frame();
  EXPECT_TRUE(input.Pressed(A::kFight));
  Key(SDL_SCANCODE_F, false);
  Frame();
  EXPECT_FALSE(input.Held(A::kFight)) << "1 no longer fights";
}

// A key held while its action moves must not leave the old action held for ever.
TEST_F(InputTest, ChangingTheBindingsLetsGoOfHeldKeys) {
  Key(SDL_SCANCODE_K, true);
  Frame();
  ASSERT_TRUE(input.Held(A::kRun));
  input.EditBindings().BindKey(A::kItem, SDL_SCANCODE_2);
  input.EditBindings().BindKey(A::kRun, SDL_SCANCODE_R);
  Frame();
  EXPECT_TRUE(input.Released(A::kRun));
  EXPECT_FALSE(input.Held(A::kRun));
  // The late release of K belongs to no action any more: it must neither touch kItem nor report
  // kRun as released a second time.
  Key(SDL_SCANCODE_K, false);
  Frame();
  EXPECT_FALSE(input.Held(A::kItem));
  EXPECT_FALSE(input.Released(A::kRun));
}

// F5 arrives before Space and is the one kept, although no action here uses it. A frame without a
// new press reports -1; a release and an auto-repeat do not count as one.
TEST_F(InputTest, TheFirstKeyAndButtonOfAFrameAreKeptBoundOrNot) {
  Key(SDL_SCANCODE_F5, true);
  Key(SDL_SCANCODE_SPACE, true);
  Button(SDL_CONTROLLER_BUTTON_GUIDE, true);
  Frame();
  EXPECT_EQ(input.PressedKey(), SDL_SCANCODE_F5);
  EXPECT_EQ(input.PressedButton(), SDL_CONTROLLER_BUTTON_GUIDE);
  Key(SDL_SCANCODE_F5, false);
  Key(SDL_SCANCODE_SPACE, true, true);  // auto-repeat is no new choice
  Frame();
  EXPECT_EQ(input.PressedKey(), -1);
  EXPECT_EQ(input.PressedButton(), -1);
}

TEST_F(InputTest, AnInjectedActionCountsAsAPressOfItsKey) {
  input.InjectAction(A::kExamine, true);
  Frame();
  EXPECT_EQ(input.PressedKey(), SDL_SCANCODE_E);
  input.InjectAction(A::kExamine, false);
  Frame();
  EXPECT_EQ(input.PressedKey(), -1);
}

// The same event sent twice adds up to 2 + 2 = 4 within the frame, and the next frame starts from
// zero again.
TEST_F(InputTest, WheelCountsForOneFrame) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = 2;
  input.HandleEvent(e);
  input.HandleEvent(e);
  Frame();
  EXPECT_EQ(input.Wheel(), Vec2(0, 4));
  Frame();
  EXPECT_EQ(input.Wheel(), Vec2(0));
}

TEST_F(InputTest, InjectedPointersArriveInTheNextFrame) {
  input.InjectPointer({3, P::kPress, Vec2(7, 8)});
  EXPECT_TRUE(input.PointerEvents().empty());
  Frame();
  ExpectPointers({{3, P::kPress, Vec2(7, 8)}});
}

}  // namespace
}  // namespace platform
