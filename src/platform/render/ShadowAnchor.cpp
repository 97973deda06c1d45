/*
 * Decides when the sun's shadow box has to be rebuilt, and keeps the values it was built from to
 * compare the next call with.
 */
#include "platform/render/ShadowAnchor.hpp"

#include "platform/render/ShadowMap.hpp"

namespace platform {

bool ShadowAnchor::Follow(Vec3 toSun, Vec3 focus, float radius) {
  if (placed_ && toSun == toSun_ && radius == radius_ && glm::distance(focus, centre_) <= kDrift)
    return false;
  placed_ = true;
  toSun_ = toSun;
  centre_ = focus;
  radius_ = radius;
  lightViewProjection_ = ShadowMap::LightViewProjection(toSun, focus, Radius());
  return true;
}

}  // namespace platform
