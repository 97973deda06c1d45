/*
 * Recurses through a canvas's children, calling the visitor on a parent's graphic before its
 * children. The canvas object itself only supplies the root state; a graphic on it is not visited.
 */
#pragma once
#include "platform/core/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/UiWalker.hpp"

namespace platform {

template <class Visit>
void UiWalker::Walk(const Canvas& canvas, Visit&& visit) {
  const State root = RootState(canvas);
  for (GameObject* child : canvas.gameObject().children())
    WalkObject(*child, root, canvas.scaleFactor(), visit);
}

template <class Visit>
void UiWalker::WalkObject(GameObject& object, const State& parent, float pixelsPerUnit, Visit& visit) {
  // One state per call, so siblings never see each other's changes.
  State state;
  Graphic* graphic = nullptr;
  if (!Enter(object, parent, pixelsPerUnit, state, graphic)) return;
  if (graphic) {
    const UiRect pixels{state.world.min * pixelsPerUnit, state.world.size * pixelsPerUnit};
    visit(UiVisit{*graphic, pixels, pixelsPerUnit, state.alpha, state.receivesPointers, state.clipped,
                  state.clip});
  }
  // Runs without a graphic too, so plain containers still pass their state down.
  for (GameObject* child : object.children()) WalkObject(*child, state, pixelsPerUnit, visit);
}

}  // namespace platform
