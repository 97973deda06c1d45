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
  const int children = display->gameObject().childCount();
  const Text& first = *display->gameObject().child(0).GetComponent<Text>();
  const float startY = first.rectTransform().anchoredPosition.y;
  world.AdvanceSeconds(0.7f);
  EXPECT_GT(first.rectTransform().anchoredPosition.y, startY);
  EXPECT_LT(first.color.a, 1);
  world.AdvanceSeconds(1.2f);
  EXPECT_EQ(display->activeCount(), 0);
  for (int i = 0; i < 40; ++i) display->Show(Vec3(0), "LEVEL UP", 5);
  EXPECT_EQ(display->gameObject().childCount(), children);
  EXPECT_EQ(display->gameObject().child(0).GetComponent<Text>()->color, display->styles[5].color);
}

}  // namespace
}  // namespace platform
