#pragma once
#include "platform/core/Math.hpp"

namespace platform {

// One drawn copy of a mesh as the GPU reads it (instance attributes 3..9 of the mesh programs).
struct MeshInstance {
  Mat4 model{1};
  Vec4 color{1};           // base colour × opacity in alpha
  Vec4 emissive{0};        // rgb added after lighting
  Vec4 flags{0, 1, 0, 0};  // x: unlit, y: receives shadows
};

}  // namespace platform
