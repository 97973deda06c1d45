#pragma once
#include "platform/core/Math.hpp"

namespace platform {

// Where the sun's shadow box stands. It follows the camera's focus only once the focus has
// drifted more than kDrift from the box's centre (or the sun or the reach changed), and reaches
// kDrift further to make up for it, so that while it stands the shadows of the parts that never
// move can be kept from frame to frame instead of being cast anew.
class ShadowAnchor {
 public:
  static constexpr float kDrift = 2;  // metres

  // Moves the box if it must: returns true when it did (what was cast in the old one is stale).
  bool Follow(Vec3 toSun, Vec3 focus, float radius);
  // The box's view-projection and its half-width.
  const Mat4& LightViewProjection() const { return lightViewProjection_; }
  float Radius() const { return radius_ + kDrift; }

 private:
  bool placed_ = false;
  Vec3 toSun_{0};
  Vec3 centre_{0};
  float radius_ = 0;
  Mat4 lightViewProjection_{1};
};

}  // namespace platform
