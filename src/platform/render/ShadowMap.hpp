#pragma once
#include <epoxy/gl.h>

#include "platform/core/Math.hpp"

namespace platform {

// The sun's depth map: a square depth texture compared in hardware (filtered, so every tap of the
// lit shader's 3 × 3 kernel is itself a bilinear test: soft edges).
class ShadowMap {
 public:
  static constexpr int kSize = 2048;  // texels per side

  ShadowMap();
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // The sun's view-projection covering a sphere around `focus`, snapped to whole texels so the
  // edges do not crawl as the camera moves.
  static Mat4 LightViewProjection(Vec3 toSun, Vec3 focus, float radius);

  // Binds the map as the target and clears it; the caller draws the casters.
  void BeginCasting() const;
  GLuint texture() const { return texture_; }

 private:
  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
};

}  // namespace platform
