/*
 * Checks that floating texts rise, fade out and hand their labels back for reuse, and that texts
 * shown close together are stacked. Each test builds a world with a display under a canvas, then
 * reads the labels back as the display's children. The second test takes child i to be the i-th
 * text shown.
 */
#include "platform/ui/FloatingTextDisplay.hpp"

#include <gtest/gtest.h>

#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "support/TestWorld.hpp"

namespace platform {
namespace {

TEST(FloatingTextDisplay, ShowsDozensAtOnceRisingAndFadingThenReusesTheLabels) {
  testworld::TestWorld world;
  FloatingTextDisplay* display = nullptr;
  world.Build([&](Scene& scene) {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    display = &scene.CreateObject("FloatingTextDisplay", &canvas).AddComponent<FloatingTextDisplay>();
  });
  for (int i = 0; i < 40; ++i) display->Show(Vec3(0), "123", i % FloatingTextDisplay::kKinds);
  EXPECT_EQ(display->activeCount(), 40);
  // Taken while 40 labels are live: the second round of 40 may not raise this count, which proves
  // that expired labels are used again.
  const int children = display->gameObject().childCount();
  const Text& first = *display->gameObject().child(0).GetComponent<Text>();
  const float startY = first.rectTransform().anchoredPosition.y;
  world.AdvanceSeconds(0.7f);
  EXPECT_GT(first.rectTransform().anchoredPosition.y, startY);
  EXPECT_LT(first.color.a, 1);
  // In all 1.9 seconds have now passed, enough for all 40 texts to end.
  world.AdvanceSeconds(1.2f);
  EXPECT_EQ(display->activeCount(), 0);
  for (int i = 0; i < 40; ++i) display->Show(Vec3(0), "LEVEL UP", 5);
  EXPECT_EQ(display->gameObject().childCount(), children);
  // All 40 labels are taken again, so child 0 is among them whatever the order of reuse. It had
  // faded, so equality with the style's colour also shows that its opacity was restored.
  EXPECT_EQ(display->gameObject().child(0).GetComponent<Text>()->color, display->styles[5].color);
}

// EXP and gold paid at the same moment over the hero read as two lines, not one smudge.
TEST(FloatingTextDisplay, TextsShownTogetherAtOnePlaceStandOneAboveAnother) {
  testworld::TestWorld world;
  FloatingTextDisplay* display = nullptr;
  world.Build([&](Scene& scene) {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    display = &scene.CreateObject("FloatingTextDisplay", &canvas).AddComponent<FloatingTextDisplay>();
  });
  auto y = [&](int i) {
    return display->gameObject().child(i).GetComponent<Text>()->rectTransform().anchoredPosition.y;
  };
  display->Show(Vec3(0), "+1200EXP", 4);
  // 0.1 units off still counts as the same place, while 5 units off, below, does not.
  display->Show(Vec3(0.1f, 0, 0), "+400G", 7);
  EXPECT_GE(y(1) - y(0), display->styles[7].fontSize) << "the gold stands a line above the EXP";
  display->Show(Vec3(5, 0, 0), "26", 0);
  EXPECT_LT(std::abs(y(2) - y(0)), 1.0f) << "elsewhere a text keeps its own place";
  world.AdvanceSeconds(0.5f);
  display->Show(Vec3(0), "+10G", 7);
  world.StepFrames(0);
  EXPECT_LT(display->gameObject().child(3).GetComponent<Text>()->rectTransform().anchoredPosition.y, y(1))
      << "a text shown later starts at the place again, below the risen ones";
}

}  // namespace
}  // namespace platform
