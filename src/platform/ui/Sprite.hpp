#pragma once
#include "platform/core/Math.hpp"

namespace platform {

// A region of a sprite atlas page. Sizes and borders are in pixels of the source image; one
// source pixel covers one reference unit when drawn sliced.
struct Sprite {
  int page = 0;
  Vec2 uvMin{0};
  Vec2 uvMax{1};
  Vec2 size{1};
  Vec4 border{0};       // left, bottom, right, top: the 9-patch's fixed edges
  bool hollow = false;  // the 9-patch's middle is clear: drawn sliced, it is left out
};

}  // namespace platform
