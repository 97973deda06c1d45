/*
 * Assembles a boss in dependency order: the root, then the model under it, then the volumes and
 * effects sized from the model's measurements. The model's height, girth and strike point drive
 * the placement, so a new model needs no separate collider figures. The slam's volume and its
 * burst share one reach, which keeps what is seen and what hurts together.
 */
#include "content/monsters/BossBody.hpp"

#include <string>

#include "content/anim/BossAnimator.hpp"
#include "content/audio/SoundBank.hpp"
#include "content/effects/KeptEffect.hpp"
#include "content/effects/ParticleLooks.hpp"
#include "content/effects/ShadowBlob.hpp"
#include "content/models/BossModels.hpp"
#include "content/monsters/BossEffects.hpp"
#include "hub/MainMedalWindow.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/render/ParticleSystem.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Vec3;

// The offset moves the new child object, not the volume's own centre, so whatever else goes on
// that object shares its origin.
template <typename Volume>
Volume& TriggerOn(platform::Scene& s, const char* name, GameObject& parent, Vec3 at = Vec3(0)) {
  GameObject& holder = s.CreateObject(name, &parent);
  holder.transform().SetLocalPosition(at);
  auto& volume = holder.AddComponent<Volume>();
  volume.isTrigger = true;
  return volume;
}

void AddVolumes(platform::Scene& s, BossBodyParts& b, const BossModels::Built& model) {
  const float middle = model.height * 0.5f;
  auto& capsule = b.root->AddComponent<platform::CapsuleCollider>();
  capsule.radius = model.girth * 0.35f;
  // Centred at half height, a 3 m model gets a 2.9 m capsule from 0.05 to 2.95, just clear of the
  // ground.
  capsule.height = model.height - 0.1f;
  capsule.center = Vec3(0, middle, 0);
  b.body = &capsule;

  b.damage = &TriggerOn<platform::BoxCollider>(s, "BossDamegeSenser", *b.root);
  b.damage->size = Vec3(model.girth * 0.9f, model.height, model.girth * 0.8f);
  // With a girth of 2 the box reaches 0.9 to the sides and front, against the capsule's 0.7; the
  // forward shift leaves the back flush at 0.7.
  b.damage->center = Vec3(0, middle, 0.1f);

  // The model must supply a strike object, since it is dereferenced here as the parent.
  b.attack = &TriggerOn<platform::BoxCollider>(s, "BossAttackSenser", *model.strike);
  b.attack->size = Vec3(1.3f);
  b.attack->SetEnabled(false);

  // Centred 1.8 ahead with radius 4.5, the sphere reaches 6.3 in front of the root and 2.7 behind
  // it, so standing at the boss's back is no escape.
  b.specialAttack =
      &TriggerOn<platform::SphereCollider>(s, "BossSPAttackSenser", *b.root, Vec3(0, 0.5f, kSlamReach));
  b.specialAttack->radius = kSlamRadius;
  b.specialAttack->SetEnabled(false);
}

void AddEffects(platform::Scene& s, BossBodyParts& b, int monsterType, const SoundBank& sounds) {
  const Vec3 middle(0, b.height * 0.55f, 0.2f);
  // Low, so the funnel rises from around the legs to the raised claws as it grows.
  b.charge =
      &effects::KeptEffect(s, *b.root, BossCharge(monsterType), "SPeffect", Vec3(0, b.height * 0.3f, 0));
  b.charge->gameObject().SetActive(false);
  // Uses the same reach as the special attack's sphere; move both through kSlamReach.
  b.burst =
      &effects::KeptEffect(s, *b.root, BossSlamBurst(monsterType), "SPeffect2", Vec3(0, 0.1f, kSlamReach));
  effects::CueSound(*b.burst, sounds.Clip(Sound::kBossSlam));
  b.hitEffect = &effects::KeptEffect(s, *b.root, effects::HitSparks(), "HitEffect", middle);
  b.critEffect = &effects::KeptEffect(s, *b.root, effects::CriticalFlash(), "ClitHitEffect", middle);
  effects::CueSound(*b.critEffect, sounds.Clip(Sound::kCritical));
  b.deathEffect = BossDeathBurst();
}

}  // namespace

BossBodyParts BuildBossBody(platform::Scene& scene, GameObject* parent, int monsterType) {
  // The kind picks the row of the name table, so monsterType must lie within it.
  const auto kind = static_cast<size_t>(monsterType);
  BossBodyParts b;
  b.root = &scene.CreateObject(std::string(hub::MainMedalWindow::m_MonsterName[kind][boot::EN]), parent);
  b.root->SetTag("Boss");
  const BossModels::Built model = BossModels::Build(scene, *b.root, monsterType);
  // Must be set before AddEffects, which reads it: at the default of 1, a 3 m boss's hit sparks
  // would sit at 0.55 instead of 1.65.
  b.height = model.height;
  b.animator = &b.root->AddComponent<platform::Animator>();
  b.animator->controller = BossAnimator::Controller(monsterType);
  AddVolumes(scene, b, model);
  effects::AddShadowBlob(scene, *b.root, 0, model.girth * 0.6f);
  const SoundBank& sounds = SoundBank::Of(scene.world());
  AddEffects(scene, b, monsterType, sounds);
  // These are borrowed pointers to the bank's clips, so the body must not be used after those
  // clips are gone.
  b.hitSound = &sounds.Clip(Sound::kHit);
  b.dieSound = &sounds.Clip(Sound::kBossDeath);
  b.voice = &sounds.Clip(Sound::kBossRoar);
  return b;
}

}  // namespace content
