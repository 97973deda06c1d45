#pragma once
#include "platform/core/Math.hpp"
#include "platform/ui/RectTransform.hpp"

namespace platform {

class Canvas;
class GameObject;
class Graphic;

// What the walk knows about one element: its rectangle in window pixels (origin bottom left),
// the canvas groups' opacity and input switches above it, and the clip of its masks.
struct UiVisit {
  Graphic& graphic;
  UiRect pixelRect;
  float pixelsPerUnit;
  float alpha;
  bool receivesPointers;  // every canvas group above it blocks raycasts and is interactable
  bool clipped;
  UiRect clip;
};

// Walks a canvas's active elements in drawing order (parents before children, siblings in
// order). Recursion without allocation: only the call stack holds the state.
class UiWalker {
 public:
  template <class Visit>
  static void Walk(const Canvas& canvas, Visit&& visit);

 private:
  struct State {
    UiFrame frame;  // of the element's pivot, for its children
    UiRect local;   // the element's rectangle around its pivot
    UiRect world;   // canvas units
    float alpha;
    bool receivesPointers;
    bool clipped;
    UiRect clip;
  };
  template <class Visit>
  static void WalkObject(GameObject& object, const State& parent, float pixelsPerUnit, Visit& visit);
  static bool Enter(GameObject& object, const State& parent, float pixelsPerUnit, State& out,
                    Graphic*& graphic);
  static State RootState(const Canvas& canvas);
  static void ApplyGroup(const GameObject& object, State& state);
};

}  // namespace platform

#include "platform/ui/detail/UiWalkerImpl.hpp"  // IWYU pragma: export
