#pragma once
#include "platform/core/Component.hpp"
#include "platform/ui/PointerHandler.hpp"

namespace platform {

class Canvas;
class RectTransform;

// An on-screen stick. The press and drag put the handle toward the pointer, at most handleRange
// radii from the background's centre, and set the values; the release centres it. A subclass
// extends the three handlers and calls these versions from its own.
class VirtualJoystick : public Component, public PointerHandler {
 public:
  RectTransform* background = nullptr;
  RectTransform* handle = nullptr;
  float handleRange = 1;  // in background radii
  float deadZone = 0;     // input lengths up to this read as zero

  void Start() override;

  float Horizontal() const { return input_.x; }
  float Vertical() const { return input_.y; }
  Vec2 Direction() const { return input_; }

  void OnPointerDown(PointerData& data) override;
  void OnDrag(PointerData& data) override;
  void OnPointerUp(PointerData& data) override;
  bool HandlesDrag() const override { return true; }

  // Stick values for a pointer offset measured in background radii (a pure rule).
  static Vec2 InputFor(Vec2 offsetInRadii, float deadZone);

 protected:
  // A window pixel as an anchored position of the background (its anchors inside its parent).
  Vec2 ScreenPointToAnchoredPosition(Vec2 windowPixel) const;
  Canvas* canvas() const { return canvas_; }

 private:
  Canvas* canvas_ = nullptr;
  Vec2 input_{0};
};

}  // namespace platform
