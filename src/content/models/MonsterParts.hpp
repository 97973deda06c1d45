#pragma once
#include "content/models/RigBuilder.hpp"
#include "content/models/Sculpt.hpp"
#include "platform/render/Primitives.hpp"

// Small pieces the monster models of every area share.
namespace content::monster_parts {

inline constexpr platform::Vec3 kForward{90, 0, 0};  // turns a shape built along +Y to point along +Z
inline constexpr platform::Vec3 kBack{-90, 0, 0};    // ... and along -Z

// The joint name for one side of a pair: `side` > 0 is the right.
inline const char* Side(float side, const char* left, const char* right) {
  return side > 0 ? right : left;
}

// A pair of glowing eyes on `joint`: what the hero's camera picks out first in fog or at dusk.
inline void GlowingEyes(RigBuilder& rig, platform::GameObject& joint, platform::Vec3 at, float radius,
                        platform::Vec3 glow) {
  Sculpt eyes;
  eyes.Pair(platform::primitives::Sphere(radius, 8, 5, platform::Vec4(glow, 1)), at, platform::Vec3(0),
            platform::Vec3(1, 0.8f, 0.6f));
  eyes.Attach(rig, joint, glow);
}

}  // namespace content::monster_parts
