#pragma once
#include "platform/core/Component.hpp"

namespace platform {

// What a layout group should give this element; a negative value means "no preference".
class LayoutElement : public Component {
 public:
  float preferredHeight = -1;
  float minHeight = -1;
  bool ignoreLayout = false;
};

}  // namespace platform
