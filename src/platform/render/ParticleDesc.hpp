#pragma once
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/render/LifeCurve.hpp"

namespace platform {

// Where new particles appear and which way they fly, in the system's local frame (+Y up).
enum class ParticleShape {
  kSphere,  // in a ball of `radius`, flying outwards
  kCone,    // on a disc of `radius`, flying up within `angle` degrees of +Y
  kRing,    // on a circle of `radius` in the XZ plane, flying outwards, lifted by `angle` degrees
  kArc,     // like kRing over `arcDegrees` from +Z towards +X (slash trails); see `sweep`
  kBox,     // in a box of `boxSize`, flying up within `angle` degrees of +Y
};
enum class ParticleSpace { kWorld, kLocal };  // local particles move with their object
enum class ParticleBlend { kAdditive, kAlpha };

struct ParticleBurst {
  float time = 0;  // seconds into the cycle
  int count = 10;
};

// Everything a particle system is made of; defaults give a small white fountain.
struct ParticleDesc {
  int maxParticles = 64;  // the pool; emission beyond it is dropped
  float duration = 1;     // seconds of one emission cycle
  bool loop = true;
  float rate = 10;  // particles per second, continuous
  std::vector<ParticleBurst> bursts;

  Vec2 lifetime{1, 1};         // seconds, random between min and max
  Vec2 startSpeed{1, 2};       // metres per second
  Vec2 startSize{0.2f, 0.3f};  // metres across
  ParticleShape shape = ParticleShape::kCone;
  float radius = 0.1f;     // metres
  float angle = 20;        // degrees, see ParticleShape
  float arcDegrees = 120;  // kArc only
  bool sweep = false;      // kArc: emit along the arc over the cycle instead of at random on it
  Vec3 boxSize{1};

  Vec3 gravity{0};       // metres per second squared, in the simulation space
  float drag = 0;        // fraction of speed lost per second
  float orbitSpeed = 0;  // degrees per second about the system's Y axis (whirlwinds, auras)
  float stretch = 0;     // seconds of motion a particle is drawn stretched along (sparks)

  LifeCurve<Vec4> colorOverLife;  // multiplies by age / lifetime
  LifeCurve<float> sizeOverLife;
  ParticleSpace space = ParticleSpace::kWorld;
  ParticleBlend blend = ParticleBlend::kAdditive;
};

}  // namespace platform
