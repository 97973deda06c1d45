/*
 * Drives the UI with presses, drags, releases and wheel steps, and checks which element answers.
 * The fixture owns one canvas, and AddButton makes each button append its name to `clicks`, so a
 * test compares that list with the clicks it expects, in order. Points are written in canvas units
 * and Send turns them into window pixels. Tests with overlapping elements rely on a sibling
 * created later lying on top of the earlier ones. The last test needs no world and calls the
 * joystick's input function directly.
 */
#include "platform/ui/PointerRouter.hpp"

#include <gtest/gtest.h>

#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/RectMask.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/VerticalLayout.hpp"
#include "platform/ui/VirtualJoystick.hpp"
#include "support/TestWorld.hpp"

namespace platform {
namespace {

// Headless canvases are 1920 × 1080 at scale 1: window pixel (x, y) is canvas (x, 1080 − y).
class PointerRouterTest : public ::testing::Test {
 protected:
  // The canvas has to exist before AddButton runs, which uses it as the parent when none is given.
  void SetUp() override {
    world.Build([&](Scene& scene) { canvas = &scene.CreateObject("Canvas").AddComponent<Canvas>(); });
  }
  // A button with its lower-left corner at canvas (x, y).
  Button& AddButton(const char* name, Vec2 at, Vec2 size, GameObject* parent = nullptr) {
    Button* button = nullptr;
    world.Build([&](Scene& scene) {
      GameObject& object = scene.CreateObject(name, parent ? parent : &canvas->gameObject());
      object.AddComponent<RectTransform>().Place(Vec2(0), at, size);
      object.AddComponent<Image>();
      button = &object.AddComponent<Button>();
    });
    // The name is read when the click arrives, and a repeated click adds a repeated entry, so both
    // the order and the number of clicks can be checked.
    button->onClick.AddListener([this, button] { clicks.push_back(button->gameObject().name()); });
    return *button;
  }
  // Flips y for the window: canvas (150, 150) is sent as pixel (150, 930). The result is that of
  // Dispatch, which the joystick test uses to see that its press was taken.
  bool Send(int id, PointerEvent::Phase phase, Vec2 canvasPoint) {
    return UiSystem::Of(world.world())
        .Dispatch(PointerEvent{id, phase, Vec2(canvasPoint.x, 1080 - canvasPoint.y)});
  }
  // Press and release at one point with no drag and no frame between them, so a click has to come
  // from the events alone.
  void Tap(int id, Vec2 at) {
    Send(id, PointerEvent::Phase::kPress, at);
    Send(id, PointerEvent::Phase::kRelease, at);
  }
  testworld::TestWorld world;
  Canvas* canvas = nullptr;
  std::vector<std::string> clicks;
};

using P = PointerEvent::Phase;

TEST_F(PointerRouterTest, ThePressGoesToTheTopmostTargetAndLabelsDoNotCatchIt) {
  AddButton("Below", {100, 100}, {200, 100});
  Button& above = AddButton("Above", {150, 120}, {200, 100});
  world.Build([&](Scene& scene) {
    GameObject& label = scene.CreateObject("Label", &above.gameObject());
    label.AddComponent<RectTransform>().Stretch();
    label.AddComponent<Text>().SetText("OK");
  });
  // (160, 130) lies in both buttons and under the label, so Above must win. (110, 110) lies in
  // Below only, and (1000, 1000) in neither, so the third tap adds no entry.
  Tap(0, {160, 130});
  Tap(0, {110, 110});
  Tap(0, {1000, 1000});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Above", "Below"}));
}

TEST_F(PointerRouterTest, AGroupThatDoesNotBlockRaycastsLetsThePointerThrough) {
  AddButton("Below", {100, 100}, {200, 100});
  Button& above = AddButton("Above", {100, 100}, {200, 100});
  auto& group = above.gameObject().AddComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  Tap(0, {150, 150});
  group.blocksRaycasts = true;
  // A group that blocks raycasts but is not interactable does not swallow the tap either: it goes
  // on to Below, hence the second "Below".
  group.interactable = false;
  Tap(0, {150, 150});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Below", "Below"}));
}

// A HUD hidden by opacity (the boss's introduction fades it out) takes no taps, whether the
// group is on an element or on the canvas itself.
TEST_F(PointerRouterTest, AGroupFadedOutLetsThePointerThrough) {
  AddButton("Below", {100, 100}, {200, 100});
  Button& above = AddButton("Above", {100, 100}, {200, 100});
  auto& group = above.gameObject().AddComponent<CanvasGroup>();
  group.alpha = 0;
  Tap(0, {150, 150});
  // Any visible trace is enough: at 0.01 the group catches the tap again.
  group.alpha = 0.01f;
  Tap(0, {150, 150});
  // With the whole canvas at zero opacity neither button may answer, although Above's own group is
  // still at 0.01. The third tap therefore leaves the list at two entries.
  auto& whole = canvas->gameObject().AddComponent<CanvasGroup>();
  whole.alpha = 0;
  Tap(0, {150, 150});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Below", "Above"}));
}

// A fade over the screen: while it covers it, nothing under it is reached; once all but clear,
// taps go through again.
TEST_F(PointerRouterTest, AFadeTakesThePointerOnlyWhileItCoversTheScreen) {
  Button& button = AddButton("Button", {100, 100}, {200, 100});
  Image* black = nullptr;
  world.Build([&](Scene& scene) {
    GameObject& fade = scene.CreateObject("Fade", &canvas->gameObject());
    fade.AddComponent<RectTransform>().Stretch();
    black = &fade.AddComponent<Image>();
    black->color = Color(0, 0, 0, 1);
    // The image catches the pointer at opacity 1 and 0.06, above this threshold, and lets it
    // through at 0.04. Of the three taps only the last one clicks.
    black->alphaHitTestMinimumThreshold = 0.05f;
  });
  UiSystem& ui = UiSystem::Of(world.world());
  Tap(0, {150, 150});
  EXPECT_FALSE(ui.ReachedByPointer(button.gameObject()));
  black->color.a = 0.06f;
  Tap(0, {150, 150});
  black->color.a = 0.04f;
  Tap(0, {150, 150});
  EXPECT_TRUE(ui.ReachedByPointer(button.gameObject()));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Button"}));
}

// Asks about reachability without sending any event. Zero opacity, a cover on top and an inactive
// object each make the button unreachable, and undoing the first two makes it reachable again.
TEST_F(PointerRouterTest, AnElementIsReachedByPointerUnlessHiddenOrCovered) {
  Button& button = AddButton("Button", {100, 100}, {200, 100});
  UiSystem& ui = UiSystem::Of(world.world());
  EXPECT_TRUE(ui.ReachedByPointer(button.gameObject()));
  auto& group = button.gameObject().AddComponent<CanvasGroup>();
  group.alpha = 0;
  EXPECT_FALSE(ui.ReachedByPointer(button.gameObject()));
  group.alpha = 1;
  // Covers the whole canvas and is created after the button, so it lies on top.
  Button& cover = AddButton("Cover", {0, 0}, {1920, 1080});
  EXPECT_FALSE(ui.ReachedByPointer(button.gameObject()));
  EXPECT_TRUE(ui.ReachedByPointer(cover.gameObject()));
  cover.gameObject().SetActive(false);
  EXPECT_TRUE(ui.ReachedByPointer(button.gameObject()));
  button.gameObject().SetActive(false);
  EXPECT_FALSE(ui.ReachedByPointer(button.gameObject()));
}

TEST_F(PointerRouterTest, DraggingOffAButtonAndReleasingOutsideDoesNotClick) {
  Button& button = AddButton("Button", {100, 100}, {200, 100});
  Send(0, P::kPress, {150, 150});
  EXPECT_EQ(button.state(), Button::State::kPressed);
  // The button that took the press goes on following this pointer outside its rectangle, and so it
  // can drop its pressed look and later take it up again.
  Send(0, P::kDrag, {600, 600});
  EXPECT_NE(button.state(), Button::State::kPressed);
  Send(0, P::kRelease, {600, 600});
  EXPECT_EQ(button.state(), Button::State::kNormal);
  // Coming back before the release still clicks.
  Send(0, P::kPress, {150, 150});
  Send(0, P::kDrag, {600, 600});
  Send(0, P::kDrag, {160, 150});
  Send(0, P::kRelease, {160, 150});
  // Two gestures were made but only the second, released inside, may count.
  EXPECT_EQ(clicks, (std::vector<std::string>{"Button"}));
}

TEST_F(PointerRouterTest, DisabledButtonsNeitherClickNorLookPressed) {
  Button& button = AddButton("Button", {100, 100}, {200, 100});
  button.SetInteractable(false);
  Send(0, P::kPress, {150, 150});
  EXPECT_EQ(button.state(), Button::State::kDisabled);
  Send(0, P::kRelease, {150, 150});
  // Pressing from code, without a pointer, is refused in the same way.
  button.Press();
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(button.targetGraphic->tint(), button.tints.disabled);
}

// Pointer 1 holds the stick through the whole test while pointer 2 taps, so each id must keep its
// own target.
TEST_F(PointerRouterTest, OneFingerHoldsTheStickWhileAnotherTapsAButton) {
  VirtualJoystick* stick = nullptr;
  world.Build([&](Scene& scene) {
    GameObject& area = scene.CreateObject("Stick", &canvas->gameObject());
    area.AddComponent<RectTransform>().Place(Vec2(0), Vec2(0), Vec2(600, 600));
    area.AddComponent<Image>();
    GameObject& background = scene.CreateObject("Background", &area);
    background.AddComponent<RectTransform>().Place(Vec2(0), Vec2(100, 100), Vec2(200, 200));
    GameObject& handle = scene.CreateObject("Handle", &background);
    handle.AddComponent<RectTransform>().sizeDelta = Vec2(80);
    stick = &area.AddComponent<VirtualJoystick>();
    stick->background = background.GetComponent<RectTransform>();
    stick->handle = handle.GetComponent<RectTransform>();
  });
  AddButton("Attack", {1500, 100}, {200, 200});
  // Start has to run before the press, since the numbers below are measured from the pivot it
  // moves.
  world.StepFrames(1);
  // Start puts the background's pivot at its centre, which lands on (100, 100); radius 100.
  EXPECT_TRUE(Send(1, P::kPress, {150, 100}));
  // 150 is 50 units right of the centre, and 50 / 100 gives 0.5.
  EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-4f);
  // 300 units above the centre is three times the radius: the input is clamped to 1 and the handle
  // stops 100 units out.
  Send(1, P::kDrag, {100, 400});
  EXPECT_NEAR(stick->Vertical(), 1, 1e-4f);
  EXPECT_EQ(stick->handle->anchoredPosition, Vec2(0, 100));
  Tap(2, {1600, 200});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Attack"}));
  EXPECT_NEAR(stick->Vertical(), 1, 1e-4f);
  Send(1, P::kRelease, {100, 400});
  // Letting go must reset both the input and the handle, or the stick would keep steering.
  EXPECT_EQ(stick->Direction(), Vec2(0));
  EXPECT_EQ(stick->handle->anchoredPosition, Vec2(0));
}

TEST_F(PointerRouterTest, DraggingInAScrollViewScrollsInsteadOfClickingTheEntryUnderTheFinger) {
  ScrollView* scroll = nullptr;
  GameObject* content = nullptr;
  world.Build([&](Scene& scene) {
    GameObject& view = scene.CreateObject("Scroll", &canvas->gameObject());
    view.AddComponent<RectTransform>().Place(Vec2(0), Vec2(100, 100), Vec2(400, 300));
    view.AddComponent<Image>();
    view.AddComponent<RectMask>();
    content = &scene.CreateObject("Content", &view);
    auto& rect = content->AddComponent<RectTransform>();
    // Anchored to the view's top edge with its pivot there, the content grows downwards as entries
    // are added, and a positive y position moves it up to reveal later entries.
    rect.anchorMin = Vec2(0, 1);
    rect.anchorMax = Vec2(1, 1);
    rect.pivot = Vec2(0.5f, 1);
    rect.sizeDelta = Vec2(0);
    content->AddComponent<VerticalLayout>().fitHeight = true;
    scroll = &view.AddComponent<ScrollView>();
    scroll->viewport = view.GetComponent<RectTransform>();
    scroll->content = &rect;
  });
  for (int i = 0; i < 10; ++i) {
    Button& entry = AddButton(("Entry" + std::to_string(i)).c_str(), Vec2(0), Vec2(100), content);
    entry.gameObject().AddComponent<LayoutElement>().preferredHeight = 100;
  }
  // Ten entries of 100 make 1000 units of content; less the 300 of the view, 700 are left to
  // scroll. Position 1 is the top and 0 the bottom.
  EXPECT_FLOAT_EQ(scroll->ScrollRange(), 700);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  // Entry 0 fills the top 100 units of the view (canvas y 300..400).
  Send(0, P::kPress, {200, 350});
  Send(0, P::kDrag, {200, 380});
  Send(0, P::kDrag, {200, 450});
  Send(0, P::kRelease, {200, 450});
  EXPECT_TRUE(clicks.empty());
  // The move that passes the drag threshold counts whole.
  EXPECT_NEAR(scroll->content->anchoredPosition.y, 100, 1e-3f);
  // Entry 0 is now above the view and cannot be hit; entry 1 is under the pointer.
  Tap(0, {200, 405});
  // The content has moved up by 100, so entry 1 now covers canvas y 300 to 400, where entry 0 was.
  Tap(0, {200, 395});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Entry1"}));
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(scroll->content->anchoredPosition.y, 700);
  // At the bottom the last entry fills canvas y 100 to 200.
  Tap(0, {200, 150});
  EXPECT_EQ(clicks.back(), "Entry9");
  // Scroll is given window pixels here, unlike Send: (200, 800) is canvas (200, 280), inside the
  // view. Positive steps go back towards the top, so the offset falls from 700.
  EXPECT_TRUE(UiSystem::Of(world.world()).pointers().Scroll(Vec2(200, 800), 2));
  EXPECT_NEAR(scroll->content->anchoredPosition.y, 700 - 2 * scroll->wheelStep, 1e-3f);
}

TEST(VirtualJoystickInput, ScalesClampsAndHonoursTheDeadZone) {
  struct Case {
    Vec2 offset;
    float deadZone;
    Vec2 expected;
  };
  // The limit applies to the length, so direction is kept: (3, 4) has length 5 and becomes (0.6,
  // 0.8). A length up to and including the dead zone gives zero, as (0, -0.2) shows. Beyond it
  // nothing is rescaled: (0.3, 0.4), of length 0.5, comes back as it is.
  const Case cases[] = {
      {{0.5f, 0}, 0, {0.5f, 0}},          {{2, 0}, 0, {1, 0}},
      {{3, 4}, 0, {0.6f, 0.8f}},          {{0.1f, 0.1f}, 0.2f, {0, 0}},
      {{0.3f, 0.4f}, 0.2f, {0.3f, 0.4f}}, {{0, 0}, 0, {0, 0}},
      {{0, -0.2f}, 0.2f, {0, 0}},
  };
  for (const Case& c : cases) {
    const Vec2 v = VirtualJoystick::InputFor(c.offset, c.deadZone);
    EXPECT_NEAR(v.x, c.expected.x, 1e-5f) << c.offset.x << "," << c.offset.y;
    EXPECT_NEAR(v.y, c.expected.y, 1e-5f) << c.offset.x << "," << c.offset.y;
  }
}

}  // namespace
}  // namespace platform
