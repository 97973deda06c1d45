#pragma once
#include "platform/core/Component.hpp"

namespace platform {

// Clips the drawing and the pointer hits of its descendants to its own rectangle.
class RectMask : public Component {};

}  // namespace platform
