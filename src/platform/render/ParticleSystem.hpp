#pragma once
#include <span>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Random.hpp"
#include "platform/render/ParticleDesc.hpp"

namespace platform {

// CPU-simulated particles in a fixed pool (no allocation after Awake), drawn as camera-facing soft
// quads in the transparent pass. Simulates in game time, headless too.
class ParticleSystem : public Component {
 public:
  struct Particle {
    Vec3 position{0};  // in the simulation space
    Vec3 velocity{0};
    float age = 0;       // seconds
    float lifetime = 1;  // seconds
    float size = 1;      // metres at birth
  };
  enum class StopAction { kNone, kDestroy };  // kDestroy removes the object once all particles die

  ParticleDesc desc;  // set before the object wakes
  bool playOnAwake = true;
  // Grows sizes, the emitter shape and speeds together; 1 by default (the boss's charge tweens it).
  float scale = 1;
  StopAction stopAction = StopAction::kNone;

  // Starts (or resumes) the emission cycle from its beginning, unless paused, where it resumes.
  void Play();
  // Freezes the particles and the emission where they are.
  void Pause();
  // Ends emission; living particles finish their lives unless `clear`.
  void Stop(bool clear = false);
  // True while emitting (after Play, before Stop or the end of a cycle that does not loop).
  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsPaused() const { return paused_; }
  // True while emitting or while particles live.
  bool IsAlive() const { return playing_ || count_ > 0; }
  void Emit(int count);

  std::span<const Particle> Particles() const { return {pool_.data(), static_cast<size_t>(count_)}; }
  Vec4 ColorOf(const Particle& p) const { return desc.colorOverLife.Evaluate(p.age / p.lifetime); }
  float SizeOf(const Particle& p) const {
    return p.size * scale * desc.sizeOverLife.Evaluate(p.age / p.lifetime);
  }
  // Position in the world (applies the object's placement for local simulation).
  Vec3 WorldPositionOf(const Particle& p) const;
  Vec3 WorldVelocityOf(const Particle& p) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  int registrySlot = -1;  // owned by the registry

 private:
  void Advance(float dt);
  void RunEmission(float dt);
  void Simulate(float dt);
  void Spawn();
  void SpawnPoint(Vec3& position, Vec3& direction);

  std::vector<Particle> pool_;
  int count_ = 0;
  Random random_;
  float cycleTime_ = 0;
  float emitDebt_ = 0;
  size_t nextBurst_ = 0;
  float spawnPhase_ = 0;  // 0..1 of the cycle at which the next particle is born
  bool playing_ = false;
  bool paused_ = false;
};

}  // namespace platform
