/*
 * Runs an emitter over a pool whose living particles fill the first count_ slots without gaps.
 * Each unpaused Update goes through Advance: RunEmission turns elapsed time into Emit calls,
 * Simulate ages and moves everything alive, newborn particles included, and a finished system may
 * then destroy its object. Awake must run first, because it sizes the pool, sorts the bursts and
 * seeds the random stream; Emit adds nothing to an empty pool.
 */
#include "platform/render/ParticleSystem.hpp"

#include <algorithm>

#include "platform/core/Scene.hpp"
#include "platform/core/World.hpp"
#include "platform/render/RenderRegistry.hpp"

namespace platform {
namespace {

constexpr float kMinLifetime = 1e-3f;  // seconds

float Between(Random& random, Vec2 range) {
  // A range given the wrong way round collapses to its first value: {2, 1} yields 2.
  return random.Range(range.x, std::max(range.x, range.y));
}

Vec3 UnitVector(Random& random) {
  // A uniform height and a uniform turn spread points evenly over a sphere. The max below keeps
  // rounding from handing sqrt a negative number.
  const float z = random.Range(-1.0f, 1.0f);
  const float phi = random.Range(0.0f, 2 * kPi);
  const float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return Vec3(r * std::cos(phi), z, r * std::sin(phi));
}

// A direction within `degrees` of +Y, uniform over the spherical cap.
Vec3 ConeDirection(Random& random, float degrees) {
  // The height runs from the cap's rim to the pole: 60 degrees gives 0.5 to 1, 0 gives straight
  // up, and 180 covers the whole sphere.
  const float y = random.Range(std::cos(std::clamp(degrees, 0.0f, 180.0f) * kDeg2Rad), 1.0f);
  const float phi = random.Range(0.0f, 2 * kPi);
  const float r = std::sqrt(std::max(0.0f, 1 - y * y));
  return Vec3(r * std::cos(phi), y, r * std::sin(phi));
}

}  // namespace

void ParticleSystem::Awake() {
  pool_.resize(static_cast<size_t>(std::max(desc.maxParticles, 1)));
  // RunEmission moves a single cursor forward through the bursts, so they must be in order of
  // time.
  std::sort(desc.bursts.begin(), desc.bursts.end(),
            [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
  // One number from the world's generator seeds a private stream, so later spawns do not disturb
  // the world's sequence.
  random_.Seed(world().random().NextU32());
  if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
  RenderRegistry::Of(world()).particles.Add(this);
}

void ParticleSystem::OnDisable() {
  RenderRegistry::Of(world()).particles.Remove(this);
}

void ParticleSystem::Play() {
  // A paused cycle resumes; one paused before it ever played (or after it ended) starts afresh.
  const bool resume = paused_ && playing_;
  paused_ = false;
  if (resume) return;
  // Calling Play on a running system also arrives here: the cycle restarts while the living
  // particles stay.
  playing_ = true;
  cycleTime_ = 0;
  emitDebt_ = 0;
  nextBurst_ = 0;
}

void ParticleSystem::Pause() {
  paused_ = true;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  // Leaving the pause lets the remaining particles age and die, which Update would otherwise hold
  // back.
  paused_ = false;
  if (clear) count_ = 0;
}

void ParticleSystem::Emit(int count) {
  // This limit is what keeps Spawn inside the pool; whatever does not fit is dropped, not
  // postponed.
  for (int i = 0; i < count && count_ < static_cast<int>(pool_.size()); ++i) Spawn();
}

void ParticleSystem::Update() {
  if (paused_) return;
  Advance(time().DeltaTime());
}

void ParticleSystem::Advance(float dt) {
  if (playing_) RunEmission(dt);
  Simulate(dt);
  if (stopAction == StopAction::kDestroy && !IsAlive() && !gameObject().IsBeingDestroyed())
    scene().Destroy(gameObject());
}

void ParticleSystem::RunEmission(float dt) {
  const float start = cycleTime_;
  cycleTime_ += dt;
  // The comparison includes equality, so a burst at time 0 fires in the first step of a cycle. A
  // long step fires all the bursts it passed.
  for (; nextBurst_ < desc.bursts.size() && desc.bursts[nextBurst_].time <= cycleTime_; ++nextBurst_) {
    spawnPhase_ = desc.bursts[nextBurst_].time / std::max(desc.duration, kMinLifetime);
    Emit(desc.bursts[nextBurst_].count);
  }
  // The fraction of a particle is carried over between steps. At a rate of 10 and steps of 0.016 s
  // the debt grows by 0.16, so the seventh step reaches 1.12, emits one and keeps 0.12.
  emitDebt_ += desc.rate * dt;
  const int due = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(due);
  for (int i = 0; i < due; ++i) {
    // Spreads the particles due over the step, so that a sweeping arc has no clumps: two particles
    // between 0.2 and 0.3 get the times 0.25 and 0.3.
    const float at = start + (cycleTime_ - start) * static_cast<float>(i + 1) / static_cast<float>(due);
    spawnPhase_ = std::min(at / std::max(desc.duration, kMinLifetime), 1.0f);
    Emit(1);
  }
  if (cycleTime_ < desc.duration) return;
  if (desc.loop) {
    // Subtracting keeps the overshoot, so the cycle does not drift: 1.01 of a 1 second cycle
    // continues at 0.01.
    cycleTime_ -= desc.duration;
    nextBurst_ = 0;
  } else {
    playing_ = false;
  }
}

void ParticleSystem::SpawnPoint(Vec3& position, Vec3& direction) {
  switch (desc.shape) {
    case ParticleShape::kSphere:
      direction = UnitVector(random_);
      // The distance is linear in the random value, without the root used for the cone's disc, so
      // particles gather towards the centre.
      position = direction * desc.radius * random_.Value();
      return;
    case ParticleShape::kCone: {
      // The square root evens out the density: a quarter of the disc's area lies within half its
      // radius, and a value of 0.25 gives just that half.
      const float r = desc.radius * std::sqrt(random_.Value());
      const float a = random_.Range(0.0f, 2 * kPi);
      position = Vec3(r * std::cos(a), 0, r * std::sin(a));
      direction = ConeDirection(random_, desc.angle);
      return;
    }
    case ParticleShape::kRing:
    case ParticleShape::kArc: {
      const bool arc = desc.shape == ParticleShape::kArc;
      const float along = arc && desc.sweep ? spawnPhase_ : random_.Value();
      // Angles start at +Z and grow towards +X. A sweep at phase 0.5 over 120 degrees places the
      // particle at 60.
      const float theta = along * (arc ? desc.arcDegrees * kDeg2Rad : 2 * kPi);
      const Vec3 out(std::sin(theta), 0, std::cos(theta));
      position = out * desc.radius;
      const float lift = desc.angle * kDeg2Rad;
      direction = out * std::cos(lift) + Vec3(0, std::sin(lift), 0);
      return;
    }
    case ParticleShape::kBox:
      position = (Vec3(random_.Value(), random_.Value(), random_.Value()) - 0.5f) * desc.boxSize;
      direction = ConeDirection(random_, desc.angle);
      return;
  }
}

void ParticleSystem::Spawn() {
  // The slot may hold a dead particle's data, so every field is written below. The caller must
  // have checked that there is room.
  Particle& p = pool_[static_cast<size_t>(count_++)];
  Vec3 position(0);
  Vec3 direction(0, 1, 0);
  SpawnPoint(position, direction);
  // Place and speed take the scale once, at birth, whereas SizeOf applies it at each read; a later
  // change of scale therefore resizes living particles but does not alter their speed.
  position *= scale;
  const Vec3 velocity = direction * Between(random_, desc.startSpeed) * scale;
  const bool world = desc.space == ParticleSpace::kWorld;
  p.position = world ? transform().TransformPoint(position) : position;
  p.velocity = world ? transform().TransformDirection(velocity) : velocity;
  p.age = 0;
  // The floor keeps age / lifetime from dividing by zero.
  p.lifetime = std::max(Between(random_, desc.lifetime), kMinLifetime);
  p.size = Between(random_, desc.startSize);
}

void ParticleSystem::Simulate(float dt) {
  const bool world = desc.space == ParticleSpace::kWorld;
  // World particles circle the object's current up axis through its current position; local ones
  // circle the Y axis of their own frame.
  const Vec3 axis = world ? transform().up() : Vec3(0, 1, 0);
  const Vec3 center = world ? transform().position() : Vec3(0);
  const Quat orbit = glm::angleAxis(desc.orbitSpeed * kDeg2Rad * dt, axis);
  // A drag of 2 over 0.1 s keeps 0.8 of the speed. Without the floor, a long step would reverse
  // the motion.
  const float keep = std::max(0.0f, 1 - desc.drag * dt);
  for (int i = 0; i < count_;) {
    Particle& p = pool_[static_cast<size_t>(i)];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last living particle fills the gap, and `i` stays put so that the moved one is still
      // simulated in this step. The order of particles is not preserved.
      p = pool_[static_cast<size_t>(--count_)];
      continue;
    }
    p.velocity = (p.velocity + desc.gravity * dt) * keep;
    p.position += p.velocity * dt;
    if (desc.orbitSpeed != 0) {
      // Position and velocity turn together, so a particle's flight keeps its angle to the line
      // from the axis.
      p.position = center + orbit * (p.position - center);
      p.velocity = orbit * p.velocity;
    }
    ++i;
  }
}

Vec3 ParticleSystem::WorldPositionOf(const Particle& p) const {
  return desc.space == ParticleSpace::kWorld ? p.position : transform().TransformPoint(p.position);
}

Vec3 ParticleSystem::WorldVelocityOf(const Particle& p) const {
  return desc.space == ParticleSpace::kWorld ? p.velocity : transform().TransformDirection(p.velocity);
}

}  // namespace platform
