#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace platform {

// Stacks the active children from the top: each child is stretched to the width inside the
// padding and given its LayoutElement's preferred height (else its own height), separated by
// spacing. With fitHeight the group's own height becomes the stack's (scroll-view content).
// The UI system runs it once per frame before drawing and pointer routing.
class VerticalLayout : public Component {
 public:
  Vec4 padding{0};  // left, bottom, right, top
  float spacing = 0;
  bool fitHeight = false;

  void OnEnable() override;
  void OnDisable() override;
  void Apply();
};

}  // namespace platform
