#pragma once
#include "platform/core/Component.hpp"

namespace platform {

// Opacity and input for a whole subtree: alphas multiply down the tree; a group that does not
// block raycasts, is not interactable or is fully transparent lets pointers pass through its
// elements.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace platform
