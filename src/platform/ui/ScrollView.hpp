#pragma once
#include "platform/core/Component.hpp"
#include "platform/ui/PointerHandler.hpp"
#include "platform/ui/UiEvent.hpp"

namespace platform {

class RectTransform;

// A vertical scroll view: `content` (top-anchored, usually sized by a VerticalLayout) moves
// inside `viewport` (which carries a RectMask) by drag and wheel. The normalized position is
// 1 at the top and 0 at the bottom.
class ScrollView : public Component, public PointerHandler {
 public:
  RectTransform* viewport = nullptr;
  RectTransform* content = nullptr;
  float wheelStep = 60;  // reference units per wheel line
  UiEvent<float> onValueChanged;

  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);
  // How far the content can move, in reference units (0 when it fits).
  float ScrollRange() const;

  void OnDrag(PointerData& data) override;
  void OnScroll(float lines) override;
  bool HandlesDrag() const override { return true; }
  bool HandlesScroll() const override { return true; }

 private:
  void ScrollBy(float units);
  float PixelsPerUnit() const;
};

}  // namespace platform
