#pragma once
#include <epoxy/gl.h>

#include "platform/core/Math.hpp"

namespace platform {

// The sun's depth map: a square depth texture compared in hardware, filtered, so the lit shader's
// one tap is a bilinear test of four texels: soft edges at a quarter of the cost of four taps.
class ShadowMap {
 public:
  // Texels per side. 512 over the shadowed 40 m looks like 1024 did on low-poly shapes, and its
  // filling and lookups cost a quarter.
  static constexpr int kSize = 512;

  ShadowMap();
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // The sun's view-projection covering a sphere around `focus`, snapped to whole texels so the
  // edges do not crawl as the camera moves.
  static Mat4 LightViewProjection(Vec3 toSun, Vec3 focus, float radius);
  // Whether a caster of bounding `radius` leaves more than a speck in a map covering `mapRadius`:
  // smaller ones are not drawn into it.
  static bool CastsVisibly(float radius, float mapRadius);
  // How far along the light a caster whose top is at height `top` can throw a shadow that still
  // lands on or above `floor`, the lowest receiver in view.
  static Vec3 CasterSweep(Vec3 lightDirection, float top, float floor);

  // Binds the map as the target and clears it; the caller draws the casters.
  void BeginCasting() const;
  // Binds the map as the target holding a copy of `still`'s depths; the caller draws the casters
  // that were not in it.
  void BeginCastingOver(const ShadowMap& still) const;
  GLuint texture() const { return texture_; }

 private:
  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
};

}  // namespace platform
