#pragma once
#include "platform/core/Scene.hpp"

namespace platform {
class Animator;
class AudioClip;
class BoxCollider;
class CapsuleCollider;
class ParticleSystem;
class SphereCollider;
}  // namespace platform

namespace content {

// A boss's body, everything its controller works with except the controller itself. The names in
// brackets are the MainBossController fields (and the boss gate's) each part is meant for.
struct BossBodyParts {
  // Tag "Boss", named after the boss ("Were Wolf"); carries the animator, and the controller
  // goes on it too. The model hangs below it, facing +Z, feet on its origin.
  platform::GameObject* root = nullptr;
  platform::Animator* animator = nullptr;  // BossAnimator's state machine
  // [m_capCol] Solid, on the root: the hero can neither walk through the boss nor miss it with his
  // lock-on sensor.
  platform::CapsuleCollider* body = nullptr;
  // Trigger on the child "BossDamegeSenser", a little larger than the body so every swing that
  // looks like a hit is one: the BossDamegeSenser goes on this object.
  platform::BoxCollider* damage = nullptr;
  // [m_HitSenser] Trigger box on the child "BossAttackSenser" at the right claws, moving with the
  // blow; off until ANM_AttackStart. Its BossAttackSenser goes on that object.
  platform::BoxCollider* attack = nullptr;
  // [m_SPHitSenser] Trigger sphere (radius kSlamRadius) on the child "BossSPAttackSenser" around
  // the slam's landing point in front of the boss; off until ANM_SPAttackStart.
  platform::SphereCollider* specialAttack = nullptr;
  // [m_SPeffect] The charge's swirl on the child "SPeffect", inactive, at scale 1: activate it,
  // play this system and tween the object's scale to 15 over 2.5 s.
  platform::ParticleSystem* charge = nullptr;
  // [m_SPeffect2] The slam's shockwave and dust on the child "SPeffect2" at the landing point;
  // playing it starts its parts and the slam's sound.
  platform::ParticleSystem* burst = nullptr;
  platform::ParticleSystem* hitEffect = nullptr;   // [m_HitEffect] at the boss's middle
  platform::ParticleSystem* critEffect = nullptr;  // [m_ClitHitEffect] with the critical's sound
  platform::Template deathEffect;                  // [m_DeathEffect] removes itself
  const platform::AudioClip* hitSound = nullptr;   // [m_DamegeSE] the sword's hit
  const platform::AudioClip* dieSound = nullptr;   // [m_DieSE]
  const platform::AudioClip* voice = nullptr;      // [the boss gate's m_Voice] the roar
  float height = 1;                                // metres, feet to the tips of the ears
};

// Builds the boss `monsterType` (a MONSTER_TYPE with a BossModels model) under `parent`.
BossBodyParts BuildBossBody(platform::Scene& scene, platform::GameObject* parent, int monsterType);

// Metres: the special attack's slam lands this far in front of the boss and hurts within this
// radius of there.
inline constexpr float kSlamReach = 1.8f;
inline constexpr float kSlamRadius = 4.5f;

}  // namespace content
