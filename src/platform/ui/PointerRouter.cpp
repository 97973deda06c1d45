/*
 * Turns press, drag and release events into handler calls, with one slot of state per pointer id.
 * A press searches upwards from the raycast hit for a press handler and a drag handler, which may
 * differ; later events use those stored targets instead of choosing again. Further raycasts during
 * a drag or at the release only decide highlighting and whether a click follows. Targets are read
 * through Get() each time because a callback may remove the component behind them.
 */
#include "platform/ui/PointerRouter.hpp"

#include "platform/core/Component.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/UiSystem.hpp"

namespace platform {
namespace {

// Two nulls do not count as the same, so empty space under the pointer never matches an empty
// press target.
bool Same(Component* a, Component* b) {
  return a && a == b;
}

}  // namespace

// The search goes on past a free slot, because the same id may still hold its state in a later
// one. A slot that is hovering does not count as free even when its pointer is up.
PointerRouter::Pointer& PointerRouter::Slot(int pointerId) {
  Pointer* free = nullptr;
  for (Pointer& p : pointers_) {
    if (p.id == pointerId) return p;
    if (!free && !p.down && !p.hover.Get()) free = &p;
  }
  // Out of slots: reuse the first idle one (it was only hovering).
  Pointer& slot = free ? *free : pointers_[0];
  slot = Pointer{};
  slot.id = pointerId;
  return slot;
}

PointerRouter::Target PointerRouter::HandlerAt(Vec2 position, bool wantDrag, bool wantScroll) const {
  Graphic* hit = ui_->Raycast(position);
  for (GameObject* object = hit ? &hit->gameObject() : nullptr; object; object = object->parent()) {
    for (const auto& component : object->components()) {
      auto* handler = dynamic_cast<PointerHandler*>(component.get());
      if (!handler || !component->isActiveAndEnabled()) continue;
      if ((wantDrag && !handler->HandlesDrag()) || (wantScroll && !handler->HandlesScroll())) continue;
      return Target{component.get(), handler};
    }
    // The canvas's own object is searched before the walk stops, so a handler beside the Canvas
    // still gets input but nothing above it does.
    if (object->GetComponent<Canvas>()) break;
  }
  return Target{};
}

bool PointerRouter::Dispatch(const PointerEvent& event) {
  Pointer& p = Slot(event.pointerId);
  switch (event.phase) {
    case PointerEvent::Phase::kPress:
      Press(p, event.position);
      return IsCaptured(event.pointerId);
    case PointerEvent::Phase::kDrag:
      if (!p.down) return false;
      Drag(p, event.position);
      return true;
    case PointerEvent::Phase::kRelease: {
      // Read before Release, which clears the down flag and both targets and would make the answer
      // false.
      const bool captured = IsCaptured(event.pointerId);
      if (p.down) Release(p, event.position);
      return captured;
    }
  }
  return false;
}

bool PointerRouter::IsCaptured(int pointerId) const {
  for (const Pointer& p : pointers_)
    if (p.id == pointerId && p.down) return p.press.Get() || p.drag.Get();
  return false;
}

void PointerRouter::Press(Pointer& p, Vec2 position) {
  // A second press without a release first ends the old one at its last position, so the earlier
  // handler still hears OnPointerUp.
  if (p.down) Release(p, p.data.position);
  p.down = true;
  p.data = PointerData{p.id, position, position, Vec2(0), false};
  p.press = HandlerAt(position, false, false);
  p.drag = HandlerAt(position, true, false);
  Hover(p, p.press);
  if (PointerHandler* handler = p.press.Get()) handler->OnPointerDown(p.data);
}

void PointerRouter::Drag(Pointer& p, Vec2 position) {
  p.data.delta = position - p.data.position;
  p.data.position = position;
  // Measured from the press and not from the last event, so small steps add up: four steps of 3 px
  // in one direction make 12, which passes the threshold of 10.
  const bool startsDragging =
      !p.data.dragging && glm::length(position - p.data.pressPosition) > kDragThreshold;
  if (startsDragging) p.data.dragging = true;
  const bool dragIsPress = Same(p.drag.component.Get(), p.press.component.Get());
  if (startsDragging && !dragIsPress && p.drag.Get()) {
    // Another handler (a scroll view) takes the gesture: the pressed element lets go, no click.
    if (PointerHandler* pressed = p.press.Get()) pressed->OnPointerUp(p.data);
    p.press = Target{};
  }
  // A handler that is both pressed and dragged hears the first movement at once; a separate drag
  // handler waits until the threshold is passed.
  if (PointerHandler* dragger = p.drag.Get(); dragger && (dragIsPress || p.data.dragging))
    dragger->OnDrag(p.data);
  // The pressed element is highlighted only while the pointer is over it, and nothing else lights
  // up during the press.
  if (p.press.Get()) {
    const Target over = HandlerAt(position, false, false);
    Hover(p, Same(over.component.Get(), p.press.component.Get()) ? over : Target{});
  }
}

void PointerRouter::Release(Pointer& p, Vec2 position) {
  p.data.delta = position - p.data.position;
  p.data.position = position;
  // The slot is emptied before any callback runs, so a handler that asks the router about this
  // pointer finds it already up.
  const Target press = p.press;
  p.down = false;
  p.press = Target{};
  p.drag = Target{};
  if (PointerHandler* handler = press.Get()) {
    handler->OnPointerUp(p.data);
    const Target over = HandlerAt(position, false, false);
    // Checked again because OnPointerUp may have removed the component. If another handler took
    // over the drag, press was already emptied in Drag and no click can follow.
    if (press.Get() && Same(over.component.Get(), press.component.Get())) handler->OnPointerClick(p.data);
  }
  // Fingers do not hover once lifted; the mouse goes on pointing at what is under it.
  Hover(p, p.id == 0 ? HandlerAt(position, false, false) : Target{});
}

void PointerRouter::Hover(Pointer& p, const Target& over) {
  if (Same(p.hover.component.Get(), over.component.Get())) return;
  if (PointerHandler* old = p.hover.Get()) old->OnPointerExit();
  p.hover = over;
  if (PointerHandler* now = p.hover.Get()) now->OnPointerEnter();
}

void PointerRouter::MouseMoved(Vec2 position) {
  Pointer& p = Slot(0);
  if (!p.down) Hover(p, HandlerAt(position, false, false));
}

bool PointerRouter::Scroll(Vec2 position, float lines) {
  const Target target = HandlerAt(position, false, true);
  if (PointerHandler* handler = target.Get()) handler->OnScroll(lines);
  return target.Get() != nullptr;
}

void PointerRouter::ReleaseAll() {
  for (Pointer& p : pointers_)
    if (p.down) {
      // Copied first, since resetting the slot also empties its press target.
      const Target press = p.press;
      p = Pointer{};
      if (PointerHandler* handler = press.Get()) handler->OnPointerUp(p.data);
    }
}

}  // namespace platform
