/*
 * Checks that moving a rectangle's anchors leaves it in the same place with the same size. Each
 * case sets up a child of an 800 × 600 parent, records its world rectangle, changes the anchors
 * and compares. Without a parent there is nothing to measure against, so the call must only log.
 */
#include "player/RectTransformExtensions.hpp"

#include <gtest/gtest.h>

#include "platform/ui/RectTransform.hpp"
#include "support/TestWorld.hpp"

namespace {
using platform::Vec2;

struct AnchorCase {
  Vec2 aMin, aMax, pivot, sizeDelta, pos, tMin, tMax;
};

class KeepingPosition : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(KeepingPosition, TheRectangleStaysWhereItIs) {
  testworld::TestWorld tw;
  platform::RectTransform* parent = nullptr;
  platform::RectTransform* rect = nullptr;
  tw.Build([&](platform::Scene& s) {
    platform::GameObject& p = s.CreateObject("Parent");
    parent = &p.AddComponent<platform::RectTransform>();
    parent->sizeDelta = Vec2(800, 600);
    rect = &s.CreateObject("Child", &p).AddComponent<platform::RectTransform>();
  });
  const AnchorCase c = GetParam();
  rect->anchorMin = c.aMin;
  rect->anchorMax = c.aMax;
  rect->pivot = c.pivot;
  rect->sizeDelta = c.sizeDelta;
  rect->anchoredPosition = c.pos;
  // The first case has its pivot at (400 − 250, 300 − 100) = (150, 200) from the parent's minimum
  // corner. With anchors at (0, 0), anchoredPosition has to become exactly that. In the third case
  // the width is 800 − 40 = 760; the new anchors span only 80, so sizeDelta.x has to make up 680.
  const platform::UiRect before = rect->worldRect();
  player::RectTransformExtensions::SetAnchorWithKeepingPosition(*rect, c.tMin, c.tMax);
  const platform::UiRect after = rect->worldRect();
  EXPECT_EQ(rect->anchorMin, c.tMin);
  EXPECT_EQ(rect->anchorMax, c.tMax);
  EXPECT_NEAR(after.min.x, before.min.x, 1e-3f);
  EXPECT_NEAR(after.min.y, before.min.y, 1e-3f);
  EXPECT_NEAR(after.size.x, before.size.x, 1e-3f);
  EXPECT_NEAR(after.size.y, before.size.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeepingPosition,
    ::testing::Values(
        AnchorCase{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {-250, -100}, {0, 0}, {0, 0}},
        AnchorCase{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {120, 80}, {30, 40}, {1, 1}, {1, 1}},
        AnchorCase{{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {5, 5}, {0.2f, 0.1f}, {0.3f, 0.9f}},
        AnchorCase{{0.1f, 0.2f}, {0.4f, 0.2f}, {0.25f, 0.75f}, {10, 60}, {0, 0}, {0, 0}, {1, 0}}));

TEST(KeepingPositionWithoutParent, LogsAndChangesNothing) {
  testworld::TestWorld tw;
  platform::RectTransform* rect = nullptr;
  tw.Build(
      [&](platform::Scene& s) { rect = &s.CreateObject("Loose").AddComponent<platform::RectTransform>(); });
  rect->anchoredPosition = Vec2(3, 4);
  player::RectTransformExtensions::SetAnchorWithKeepingPosition(*rect, Vec2(0));
  EXPECT_TRUE(tw.log().Contains("Parent cannot find."));
  // The anchors still hold their starting value of 0.5, so the call returned before writing
  // anything.
  EXPECT_EQ(rect->anchorMin, Vec2(0.5f));
  EXPECT_EQ(rect->anchoredPosition, Vec2(3, 4));
}

}  // namespace
