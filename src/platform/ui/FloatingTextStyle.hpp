#pragma once
#include "platform/core/Math.hpp"

namespace platform {

// How one kind of floating text looks and moves.
struct FloatingTextStyle {
  Vec4 color{1};
  Vec4 outlineColor{0, 0, 0, 1};
  int fontSize = 44;
  bool bold = true;
  float rise = 90;        // reference units over the lifetime
  float lifetime = 1.0f;  // seconds of game time
  float pop = 1.0f;       // start scale, settling to 1 in the first fifth
};

}  // namespace platform
