#include "platform/ui/Graphic.hpp"

namespace platform {

void Graphic::Awake() {
  rect_ = GetComponent<RectTransform>();
  if (!rect_) rect_ = &gameObject().AddComponent<RectTransform>();
}

}  // namespace platform
