/*
 * Feeds window events to a WindowVisibility and checks both its state and the answer of Handle,
 * which is true only for the event that brings the window back into sight. Two tests make up their
 * events; the last takes them from a real SDL window.
 */
#include "platform/window/WindowVisibility.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/window/Window.hpp"

namespace platform {
namespace {

// The rest of the event stays zero, as the tests set only the type and the kind of window event.
SDL_Event WindowEvent(Uint8 which) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = which;
  return e;
}

TEST(WindowVisibilityTest, HiddenOrMinimizedIsOutOfSightUntilShownAgain) {
  struct Case {
    Uint8 away;
    Uint8 back;
  };
  const Case cases[] = {{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
                        {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                        {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED},
                        {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_EXPOSED}};
  for (const Case& c : cases) {
    WindowVisibility visibility;
    EXPECT_TRUE(visibility.InSight());
    EXPECT_FALSE(visibility.Handle(WindowEvent(c.away)));
    EXPECT_FALSE(visibility.InSight()) << int(c.away);
    // Losing the focus while away is neither a return nor a change.
    EXPECT_FALSE(visibility.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)));
    EXPECT_FALSE(visibility.InSight());
    EXPECT_TRUE(visibility.Handle(WindowEvent(c.back))) << int(c.back);
    EXPECT_TRUE(visibility.InSight());
    EXPECT_FALSE(visibility.Handle(WindowEvent(c.back)));  // already in sight: no second return
  }
}

TEST(WindowVisibilityTest, OtherEventsLeaveItAsItIs) {
  WindowVisibility visibility;
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  EXPECT_FALSE(visibility.Handle(key));
  EXPECT_FALSE(visibility.Handle(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)));
  EXPECT_TRUE(visibility.InSight());
}

// The fault: the game kept drawing with its window hidden. The real window's events say so.
TEST(WindowVisibilityTest, HidingTheRealWindowTakesItOutOfSight) {
  // Must come before the window opens, since SDL picks its video driver when video starts. The
  // offscreen driver needs no display.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  auto window = Window::Open(Window::Desc{}, error);
  ASSERT_TRUE(window) << error;
  WindowVisibility visibility;
  // Takes the events of the opening out of the queue, so that the next poll shows what hiding did.
  window->PollEvents([&](const SDL_Event& e) { visibility.Handle(e); });
  EXPECT_TRUE(visibility.InSight());
  SDL_HideWindow(window->handle());
  window->PollEvents([&](const SDL_Event& e) { visibility.Handle(e); });
  EXPECT_FALSE(visibility.InSight());
  bool returned = false;
  SDL_ShowWindow(window->handle());
  // Collected with |= because one poll can deliver several events, and a later one answering false
  // must not wipe out the return.
  window->PollEvents([&](const SDL_Event& e) { returned |= visibility.Handle(e); });
  EXPECT_TRUE(returned);
  EXPECT_TRUE(visibility.InSight());
}

}  // namespace
}  // namespace platform
