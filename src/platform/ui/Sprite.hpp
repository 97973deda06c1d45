#pragma once
#include <optional>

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
  // The colour of every texel of the middle (all of a sprite without borders) and of those filtering
  // reads beside it, when they are all one: that part is drawn as plain colour, without a texture
  // fetch, which is most of what a pixel of the UI costs llvmpipe.
  std::optional<Vec4> flatMiddle;
  // Source pixels from each edge (left, bottom, right, top) where the flat middle's colour begins
  // on the middle's side of each border: drawn sliced, the rest of that border is plain colour too.
  // The border itself without a flat middle.
  Vec4 flatInset{0};
};

}  // namespace platform
