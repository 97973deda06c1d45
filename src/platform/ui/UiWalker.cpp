/*
 * Works out the state that the walk hands from parent to child: placement, opacity, pointer switch
 * and clip. RootState seeds it from the canvas, then Enter copies the parent's state for each
 * active object and adjusts it by that object's own rectangle, group and mask. Rectangles are in
 * canvas units except the clip, which is in window pixels.
 */
#include "platform/ui/UiWalker.hpp"

#include <algorithm>

#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/RectMask.hpp"

namespace platform {
namespace {

// Rectangles that do not meet give a zero size, not a negative one: x spans 0..10 and 20..30 give
// lo 20, hi 10, width 0.
UiRect Intersect(const UiRect& a, const UiRect& b) {
  const Vec2 lo = glm::max(a.min, b.min), hi = glm::min(a.max(), b.max());
  return UiRect{lo, glm::max(hi - lo, Vec2(0))};
}

}  // namespace

void UiWalker::ApplyGroup(const GameObject& object, State& state) {
  const CanvasGroup* group = object.GetComponent<CanvasGroup>();
  if (!group || !group->enabled()) return;
  // Nested groups multiply: 0.5 inside 0.5 draws at 0.25.
  state.alpha *= group->alpha;
  // Hidden by opacity is hidden from pointers too.
  state.receivesPointers =
      state.receivesPointers && group->blocksRaycasts && group->interactable && group->alpha > 0;
}

UiWalker::State UiWalker::RootState(const Canvas& canvas) {
  const RectTransform& rect = canvas.rectTransform();
  const UiRect local = rect.rect();
  const UiFrame frame = rect.frame();
  State root{frame, local,   UiRect{frame.ToCanvas(local.min), local.size * frame.scale}, 1, true,
             false, UiRect{}};
  ApplyGroup(canvas.gameObject(), root);  // a whole canvas fades with a group of its own
  return root;
}

bool UiWalker::Enter(GameObject& object, const State& parent, float pixelsPerUnit, State& out,
                     Graphic*& graphic) {
  // False makes the walk skip the whole subtree.
  if (!object.activeSelf()) return false;
  out = parent;
  if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
    out.frame = rect->FrameFor(parent.frame, parent.local);
    out.local = rect->RectFor(parent.local);
    out.world = UiRect{out.frame.ToCanvas(out.local.min), out.local.size * out.frame.scale};
  }
  ApplyGroup(object, out);
  // The clip covers this object's own graphic as well as its children, and a nested mask can only
  // shrink it.
  if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
    const UiRect pixels{out.world.min * pixelsPerUnit, out.world.size * pixelsPerUnit};
    out.clip = parent.clipped ? Intersect(parent.clip, pixels) : pixels;
    out.clipped = true;
  }
  graphic = object.GetComponent<Graphic>();
  // A disabled graphic is not visited, but its children still are.
  if (graphic && !graphic->enabled()) graphic = nullptr;
  return true;
}

}  // namespace platform
