/*
 * Checks that PUB_Open on an event spot turns on the window it was given and that the window's
 * onShown listeners run once.
 */
#include "dungeon/EventWindowController.hpp"

#include <gtest/gtest.h>

#include "platform/ui/WindowToggle.hpp"
#include "support/TestWorld.hpp"

namespace {

TEST(EventWindow, OpeningTurnsItsWindowOnAndTellsTheWindow) {
  testworld::TestWorld tw;
  platform::WindowToggle* window = nullptr;
  dungeon::EventWindowController* spot = nullptr;
  tw.Build([&](platform::Scene& s) {
    window = &s.CreateObject("GateWindow").AddComponent<platform::WindowToggle>();
    window->windowName = "GateWindow";
    spot = &s.CreateObject("Gate").AddComponent<dungeon::EventWindowController>();
    spot->m_Window = window;
  });
  int shown = 0;
  window->onShown.AddListener([&] { ++shown; });
  // Without this, a window that was on from the start would pass the check below.
  ASSERT_FALSE(window->isOn());
  spot->PUB_Open();
  EXPECT_TRUE(window->isOn());
  EXPECT_EQ(shown, 1);
}

}  // namespace
