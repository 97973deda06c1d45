/*
 * Runs fades and moves in a test world and reads the animated fields as time passes. Each tween
 * gets the image as its first argument, the element whose end must also end the tween.
 */
#include "platform/ui/UiTweens.hpp"

#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "support/TestWorld.hpp"

namespace platform {
namespace {

TEST(UiTweens, FadeAndMoveReachTheirTargetsAndStopWithTheirElement) {
  testworld::TestWorld world;
  CanvasGroup* group = nullptr;
  Image* image = nullptr;
  world.Build([&](Scene& scene) {
    GameObject& object = scene.CreateObject("Panel");
    group = &object.AddComponent<CanvasGroup>();
    image = &object.AddComponent<Image>();
  });
  RectTransform& rect = image->rectTransform();
  UiTweens::Fade(*image, *group, 0, 0.5f);
  UiTweens::Fade(*image, *image, 0.25f, 0.5f).SetDelay(0.5f);
  UiTweens::AnchorMove(*image, rect, Vec2(100, 50), 1);
  // The group's fade is over here, while the image's delayed one is only due to begin, so its
  // alpha is still 1.
  world.AdvanceSeconds(0.5f);
  EXPECT_NEAR(group->alpha, 0, 1e-4f);
  EXPECT_NEAR(image->color.a, 1, 1e-4f);
  EXPECT_GT(rect.anchoredPosition.x, 50);  // ease-out: past half way at half time
  world.AdvanceSeconds(0.6f);
  EXPECT_NEAR(image->color.a, 0.25f, 1e-4f);
  EXPECT_NEAR(rect.anchoredPosition.x, 100, 1e-3f);
  UiTweens::AnchorMoveY(*image, rect, 0, 1);
  world.scene().Destroy(image->gameObject());
  // Runs past the move's full second; nothing is left to compare, the frames just have to pass.
  world.AdvanceSeconds(1.1f);
}

}  // namespace
}  // namespace platform
