/*
 * Checks rectangle layout and canvas scaling against results worked out by hand. The fixture hangs
 * a child under an 800 × 600 parent whose lower-left corner is the origin, so a world rectangle
 * can be read directly in the parent's units. The tests set anchors, pivot, size and position,
 * then compare the resulting rectangle within a small tolerance. The canvas tests at the end do
 * without the fixture.
 */
#include "platform/ui/RectTransform.hpp"

#include <gtest/gtest.h>

#include "platform/ui/Canvas.hpp"
#include "support/TestWorld.hpp"

namespace platform {
namespace {

// The first five vectors are set on the child; expectedMin is the lower-left corner that should
// result. Anchors and pivot are fractions of a rectangle, the other values are units.
struct RectCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  Vec2 expectedMin, expectedSize;
};

class RectTransformTest : public ::testing::Test {
 protected:
  // An 800 × 600 parent whose lower-left corner is the canvas origin.
  RectTransform& MakeChild() {
    // A new root is made on every call, so the cases of a table do not share a parent.
    GameObject& root = world.scene().CreateObject("Root");
    auto& parent = root.AddComponent<RectTransform>();
    parent.anchorMin = parent.anchorMax = parent.pivot = Vec2(0);
    parent.sizeDelta = Vec2(800, 600);
    return world.scene().CreateObject("Child", &root).AddComponent<RectTransform>();
  }
  // A child of that parent laid out by a case's anchors, pivot, size and position.
  template <class Case>
  RectTransform& MakeChild(const Case& c) {
    // A template, because RectCase and ReanchorCase are unrelated types that share only these five
    // field names.
    RectTransform& rect = MakeChild();
    rect.anchorMin = c.anchorMin;
    rect.anchorMax = c.anchorMax;
    rect.pivot = c.pivot;
    rect.sizeDelta = c.sizeDelta;
    rect.anchoredPosition = c.anchoredPosition;
    return rect;
  }
  static void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  }
  testworld::TestWorld world;
};

TEST_F(RectTransformTest, PlacesRectanglesByAnchorsPivotSizeAndPosition) {
  // The size is the anchor span plus sizeDelta, and the pivot sits at its anchor point plus
  // anchoredPosition. For "top bar" that is 800 - 40 by 0 + 80, so 760 × 80, with the pivot at
  // (400, 600 - 10); half the width to the left and the full height down gives the corner (20,
  // 510).
  const RectCase cases[] = {
      {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {350, 275}, {100, 50}},
      {"lower left", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20}, {100, 50}},
      {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {10, 20}, {780, 560}},
      {"upper right", {1, 1}, {1, 1}, {1, 1}, {100, 100}, {-5, -5}, {695, 495}, {100, 100}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {-40, 80}, {0, -10}, {20, 510}, {760, 80}},
      {"off-centre pivot",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.25f, 0.75f},
       {200, 100},
       {0, 0},
       {350, 225},
       {200, 100}},
      {"half span", {0.25f, 0}, {0.75f, 1}, {0, 0}, {0, 0}, {0, 0}, {200, 0}, {400, 600}},
  };
  for (const RectCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& rect = MakeChild(c);
    ExpectNear(rect.worldRect().min, c.expectedMin);
    ExpectNear(rect.worldRect().size, c.expectedSize);
    const auto corners = rect.worldCorners();
    // The corners run clockwise from the lower left: upper left, upper right, lower right.
    ExpectNear(corners[0], c.expectedMin);
    ExpectNear(corners[1], c.expectedMin + Vec2(0, c.expectedSize.y));
    ExpectNear(corners[2], c.expectedMin + c.expectedSize);
    ExpectNear(corners[3], c.expectedMin + Vec2(c.expectedSize.x, 0));
  }
}

// The target vectors are the new anchors; the expected rectangle is the one measured before the
// change.
struct ReanchorCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  Vec2 targetMin, targetMax;
};

// The re-anchoring rule game code applies to keep a rectangle where it is on screen.
void Reanchor(RectTransform& rect, Vec2 tMin, Vec2 tMax) {
  const Vec2 parent = rect.parentRect()->rect().size;
  // How far each anchor moves, in the parent's units. This must be worked out before the anchors
  // are overwritten below.
  const Vec2 dMin = (tMin - rect.anchorMin) * parent, dMax = (tMax - rect.anchorMax) * parent;
  rect.anchorMin = tMin;
  rect.anchorMax = tMax;
  // What the anchor span gains, sizeDelta must lose. From stretched to lower left, dMax is (-800,
  // -600), so (-100, -300) becomes (700, 300), the size it had on screen.
  rect.sizeDelta += dMin - dMax;
  // Takes out the shift of the pivot's anchor point, which lies between the two anchors in
  // proportion to the pivot. From centre to lower left the shift is (-400, -300), so (-150, -80)
  // becomes (250, 220).
  rect.anchoredPosition -= dMin * (Vec2(1) - rect.pivot) + dMax * rect.pivot;
}

TEST_F(RectTransformTest, ReanchoringByTheKeepPositionRuleLeavesTheRectangleInPlace) {
  const ReanchorCase cases[] = {
      {"centre to lower left",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {200, 200},
       {-150, -80},
       {0, 0},
       {0, 0}},
      {"stretch to lower left", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -300}, {10, 5}, {0, 0}, {0, 0}},
      {"lower left to upper right", {0, 0}, {0, 0}, {0, 0}, {120, 60}, {30, 40}, {1, 1}, {1, 1}},
      {"point to stretch", {0.3f, 0.6f}, {0.3f, 0.6f}, {0.2f, 0.9f}, {90, 70}, {12, -7}, {0, 0}, {1, 1}},
      {"odd pivot to a span", {0.5f, 0}, {0.5f, 0}, {1, 0}, {300, 150}, {0, 20}, {0.1f, 0.2f}, {0.7f, 0.4f}},
  };
  for (const ReanchorCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& rect = MakeChild(c);
    const UiRect before = rect.worldRect();
    Reanchor(rect, c.targetMin, c.targetMax);
    ExpectNear(rect.worldRect().min, before.min);
    ExpectNear(rect.worldRect().size, before.size);
    // Shows that the anchors did change, since a rule that did nothing would also leave the
    // rectangle in place.
    EXPECT_EQ(rect.anchorMin, c.targetMin);
  }
}

TEST_F(RectTransformTest, LocalPositionIsThePivotInTheParentsSpaceAndMovesTheAnchoredPosition) {
  RectTransform& rect = MakeChild();
  // With the anchor on the parent's pivot, local and anchored positions are the same numbers.
  rect.SetAnchor(Vec2(0));
  rect.anchoredPosition = Vec2(30, 40);
  // The parent's pivot is its lower-left corner, so local space starts there.
  ExpectNear(rect.localPosition(), Vec2(30, 40));
  rect.SetLocalPosition(Vec2(30, 190));
  ExpectNear(rect.anchoredPosition, Vec2(30, 190));
}

TEST_F(RectTransformTest, ObjectScaleScalesTheRectangleAndItsChildrenAboutThePivot) {
  RectTransform& rect = MakeChild();
  rect.sizeDelta = Vec2(100, 100);
  rect.transform().SetLocalScale(Vec3(2, 2, 1));
  auto& child = world.scene().CreateObject("Grandchild", &rect.gameObject()).AddComponent<RectTransform>();
  child.sizeDelta = Vec2(10, 10);
  child.anchoredPosition = Vec2(10, 0);
  // The pivot stays at the parent's centre (400, 300) while 100 units grow to 200, so the corner
  // is 100 units away on each axis.
  ExpectNear(rect.worldRect().min, Vec2(300, 200));
  ExpectNear(rect.worldRect().size, Vec2(200, 200));
  // The parent's scale doubles the child's offset as well as its size: 400 + 2 * 10 is 420.
  ExpectNear(child.worldRect().center(), Vec2(420, 300));
  ExpectNear(child.worldRect().size, Vec2(20, 20));
}

TEST_F(RectTransformTest, StretchWithInsetsKeepsThemOnEverySide) {
  RectTransform& rect = MakeChild();
  // An uneven pivot shows that the insets do not depend on it. The upper corner is (800 - 30, 600
  // - 40).
  rect.pivot = Vec2(0.2f, 0.7f);
  rect.Stretch(Vec2(10, 20), Vec2(30, 40));
  ExpectNear(rect.worldRect().min, Vec2(10, 20));
  ExpectNear(rect.worldRect().max(), Vec2(770, 560));
}

TEST(CanvasScale, FollowsTheScreenFromTheReferenceResolution) {
  struct Case {
    Vec2 screen;
    Canvas::ScaleMode mode;
    float match;
    float expected;
  };
  // kExpand takes the smaller of the two ratios to 1920 × 1080, so the reference area always fits.
  // kMatch goes from the width ratio at 0 to the height ratio at 1, and blends by powers: ratios 2
  // and 1 at 0.5 give the square root of 2, not 1.5.
  const Case cases[] = {
      {{1920, 1080}, Canvas::ScaleMode::kExpand, 0, 1},
      {{1280, 720}, Canvas::ScaleMode::kExpand, 0, 2.0f / 3.0f},
      {{2400, 1080}, Canvas::ScaleMode::kExpand, 0, 1},                 // wide phone: extra width
      {{1024, 768}, Canvas::ScaleMode::kExpand, 0, 1024.0f / 1920.0f},  // 4:3: extra height
      {{2400, 1080}, Canvas::ScaleMode::kMatch, 0, 1.25f},
      {{2400, 1080}, Canvas::ScaleMode::kMatch, 1, 1},
      {{3840, 1080}, Canvas::ScaleMode::kMatch, 0.5f, std::sqrt(2.0f)},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Canvas::ScaleFor(c.screen, c.mode, c.match), c.expected, 1e-4f)
        << c.screen.x << "x" << c.screen.y;
}

TEST(CanvasScale, ConvertsWindowPixelsToCanvasUnitsWithYUp) {
  testworld::TestWorld world;
  Canvas* canvas = nullptr;
  world.Build([&](Scene& scene) { canvas = &scene.CreateObject("Canvas").AddComponent<Canvas>(); });
  // Both ratios are 2/3 here. Window y 720 is the bottom edge and maps to 0, while y 0 is the top
  // and maps to 720 / (2/3), which is 1080.
  canvas->SetScreenSize(Vec2(1280, 720));
  EXPECT_EQ(canvas->ScreenToCanvas(Vec2(0, 720)), Vec2(0, 0));
  EXPECT_NEAR(canvas->ScreenToCanvas(Vec2(640, 0)).y, 1080, 1e-3f);
  EXPECT_NEAR(canvas->rectTransform().rect().size.x, 1920, 1e-3f);
}

}  // namespace
}  // namespace platform
