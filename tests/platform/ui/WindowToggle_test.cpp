/*
 * Shows and hides named windows and compares the log of their events with the expected order. The
 * fixture's windows write to one shared list, so a single comparison covers both which windows
 * changed and in what order. The last test drives UiEvent alone, the listener list behind onShown
 * and onHidden.
 */
#include "platform/ui/WindowToggle.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestWorld.hpp"

namespace platform {
namespace {

class WindowToggleTest : public ::testing::Test {
 protected:
  WindowToggle& AddWindow(const std::string& name, bool startOn = false) {
    WindowToggle* toggle = nullptr;
    world.Build([&](Scene& scene) {
      // The running number keeps apart the objects that share a window name: two "ItemWindow"
      // toggles log as ItemWindow0 and ItemWindow1.
      toggle = &scene.CreateObject(name + std::to_string(count_++)).AddComponent<WindowToggle>();
      toggle->windowName = name;
      toggle->startOn = startOn;
    });
    // Added after the build scope, so a window that starts on logs no "shown" for its start.
    toggle->onShown.AddListener([this, toggle] { events.push_back("shown " + toggle->gameObject().name()); });
    toggle->onHidden.AddListener(
        [this, toggle] { events.push_back("hidden " + toggle->gameObject().name()); });
    return *toggle;
  }
  testworld::TestWorld world;
  std::vector<std::string> events;
  int count_ = 0;
};

TEST_F(WindowToggleTest, StartsHiddenUnlessAskedAndFiresEventsOnlyOnChange) {
  WindowToggle& off = AddWindow("ItemWindow");
  WindowToggle& on = AddWindow("ToolWindow", true);
  EXPECT_FALSE(off.isOn());
  EXPECT_TRUE(on.isOn());
  off.Show();
  off.Show();
  on.Hide();
  EXPECT_TRUE(off.gameObject().activeSelf());
  EXPECT_EQ(events, (std::vector<std::string>{"shown ItemWindow0", "hidden ToolWindow1"}));
}

TEST_F(WindowToggleTest, TogglesEveryWindowOfOneNameAndNoOther) {
  WindowToggle& a = AddWindow("ItemWindow");
  WindowToggle& b = AddWindow("ItemWindow");
  WindowToggle& other = AddWindow("MedalWindow");
  WindowToggle::ToggleAll(world.world(), "ItemWindow", true);
  EXPECT_TRUE(a.isOn());
  EXPECT_TRUE(b.isOn());
  EXPECT_FALSE(other.isOn());
  WindowToggle::ToggleAll(world.world(), "ItemWindow", false);
  // A name that no window has changes nothing and adds no event.
  WindowToggle::ToggleAll(world.world(), "NoSuchWindow", true);
  EXPECT_EQ(events, (std::vector<std::string>{"shown ItemWindow0", "shown ItemWindow1", "hidden ItemWindow0",
                                              "hidden ItemWindow1"}));
}

TEST_F(WindowToggleTest, RemovedWindowsAreSkipped) {
  WindowToggle& a = AddWindow("ReviewWindow");
  AddWindow("ReviewWindow");
  world.scene().Destroy(a.gameObject());
  // The frame lets the removal take effect before the name is used again.
  world.StepFrames(1);
  WindowToggle::ToggleAll(world.world(), "ReviewWindow", true);
  EXPECT_EQ(events, (std::vector<std::string>{"shown ReviewWindow1"}));
}

TEST_F(WindowToggleTest, ListenersCanBeRemovedAndReplaced) {
  WindowToggle& window = AddWindow("GameOverWindow");
  int opened = 0;
  const int id = window.onShown.AddListener([&] { ++opened; });
  window.Show();
  window.Hide();
  window.onShown.RemoveListener(id);
  window.Show();
  window.Hide();
  EXPECT_EQ(opened, 1);
  // SetListener drops the whole list, the fixture's logging listener included, which is why one
  // listener remains. The counter goes from 1 to 11.
  window.onShown.SetListener([&] { opened += 10; });
  window.Show();
  EXPECT_EQ(opened, 11);
  EXPECT_EQ(window.onShown.ListenerCount(), 1);
}

TEST(UiEvent, ListenersMayChangeTheListWhileItRunsAndOwnedOnesDieWithTheirOwner) {
  testworld::TestWorld world;
  UiEvent<int> event;
  std::vector<int> calls;
  // Captured by reference, because the id is known only once AddListener has returned.
  int selfId = 0;
  selfId = event.AddListener([&](int v) {
    calls.push_back(v);
    event.RemoveListener(selfId);
    event.AddListener([&](int w) { calls.push_back(w * 10); });
  });
  GameObject& owner = world.scene().CreateObject("Owner");
  event.AddListener(owner, [&](int v) { calls.push_back(-v); });
  event.Invoke(1);
  world.scene().Destroy(owner);
  world.StepFrames(1);
  event.Invoke(2);
  // Invoke(1) logs 1, then -1 from the owned listener, then 10 from the listener added during that
  // same call. By Invoke(2) the first has removed itself and the owner is gone, so only 20
  // follows.
  EXPECT_EQ(calls, (std::vector<int>{1, -1, 10, 20}));
}

}  // namespace
}  // namespace platform
