#pragma once
#include "platform/core/Math.hpp"

namespace platform {

// One pointer's press, drag or release, from the mouse (pointer 0) or a finger (1 and up).
// Positions are drawable pixels (as the UI lays out) with the origin at the top left.
struct PointerEvent {
  enum class Phase { kPress, kDrag, kRelease };
  int pointerId = 0;
  Phase phase = Phase::kPress;
  Vec2 position{0};
};

}  // namespace platform
