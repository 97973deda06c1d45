#pragma once
#include "platform/core/Math.hpp"

namespace platform {

// How a mesh renderer's surface looks. The base colour multiplies the mesh's vertex colours.
struct Material {
  Vec4 baseColor{1};
  Vec3 emissive{0};          // added after lighting, unaffected by shadows
  bool unlit = false;        // base colour as is: no light, no shadow (fog still applies)
  bool transparent = false;  // drawn in the sorted transparent pass
  // 0..1; below 1 the surface is drawn in the transparent pass (fades need nothing else).
  float opacity = 1;

  bool IsTransparent() const { return transparent || opacity < 1 || baseColor.w < 1; }
};

}  // namespace platform
