/*
 * Assembles a monster's object tree: first the model with its animator, then what it needs to
 * fight. BuildMonster returns the root, strike point and height, and BuildFightingMonster sizes
 * and places the mover, volumes, shadow and effects from these. The controller is added before
 * Tune and AddVolumes, since both write into it. The kind selects the name, model, animation and
 * stats, so it has to be one for which all of these exist.
 */
#include "content/monsters/MonsterTemplates.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/anim/MonsterAnimator.hpp"
#include "content/audio/SoundBank.hpp"
#include "content/effects/KeptEffect.hpp"
#include "content/effects/ParticleLooks.hpp"
#include "content/effects/ShadowBlob.hpp"
#include "content/models/MonsterModels.hpp"
#include "content/monsters/MonsterStats.hpp"
#include "enemies/EnemyAttackSenser.hpp"
#include "enemies/EnemyDamegeSenser.hpp"
#include "enemies/EnemySenser.hpp"
#include "enemies/MainEnemyController.hpp"
#include "hub/MainMedalWindow.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/render/ParticleSystem.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Vec3;

constexpr float kAwareness = 7;  // metres: the hero this near makes a monster come at him
// The monster measures from its feet to the hero's middle, this far above his feet.
constexpr float kHeroMiddle = 1.05f;

// Sight and body volumes hang on the root, the blow on the strike point so that it moves with it.
// The links run both ways: the attack sensor gets the controller, and the controller gets the
// blow's box.
void AddVolumes(platform::Scene& s, const MonsterParts& m, enemies::MainEnemyController& con) {
  GameObject& sight = s.CreateObject("EnemySenser", m.root);
  auto& sphere = sight.AddComponent<platform::SphereCollider>();
  sphere.isTrigger = true;
  sphere.radius = kAwareness;
  sight.AddComponent<enemies::EnemySenser>();

  GameObject& body = s.CreateObject("EnemyDamegeSenser", m.root);
  auto& box = body.AddComponent<platform::BoxCollider>();
  box.isTrigger = true;
  // The box stands on the feet: at a height of 2 m its centre is at 1 m and it spans 0 to 2.
  box.size = Vec3(1.1f, m.height, 1.1f);
  box.center = Vec3(0, m.height * 0.5f, 0);
  body.AddComponent<enemies::EnemyDamegeSenser>();

  GameObject& strike = s.CreateObject("EnemyAttackSenser", m.strike);
  auto& blow = strike.AddComponent<platform::BoxCollider>();
  blow.isTrigger = true;
  blow.size = Vec3(1.1f);
  strike.AddComponent<enemies::EnemyAttackSenser>().m_EnemyCon = &con;
  con.m_HitSenser = &blow;
}

void Tune(enemies::MainEnemyController& con, int kind) {
  const MonsterStats& k = StatsOf(kind);
  con.m_MonsterType = kind;
  con.m_BaseHP = k.baseHP;
  con.m_BiasHP = k.biasHP;
  con.m_BaseATK = k.baseATK;
  con.m_BiasATK = k.biasATK;
  con.m_BaseEXP = k.baseEXP;
  con.m_BiasEXP = k.biasEXP;
  con.m_MinLV = k.minLV;
  con.m_MaxLV = k.maxLV;
  con.m_MinGold = k.minGold;
  con.m_MaxGold = k.maxGold;
  con.moveSpeed = k.moveSpeed;
  // The distance runs on a slant from the feet to the hero's middle, so the ground reach is one
  // leg of a right triangle: 1.3 m gives sqrt(1.69 + 1.1025), about 1.67. With the bare reach the
  // monster would have to come closer than its stats say.
  con.stopDistance = std::sqrt(k.reach * k.reach + kHeroMiddle * kHeroMiddle);
}

}  // namespace

MonsterParts BuildMonster(platform::Scene& scene, GameObject* parent, int kind) {
  const std::string name(hub::MainMedalWindow::m_MonsterName[static_cast<size_t>(kind)][boot::EN]);
  GameObject& root = scene.CreateObject(name, parent);
  root.SetTag("Enemy");
  const MonsterModels::Built model = MonsterModels::Build(scene, root, kind);
  auto& animator = root.AddComponent<platform::Animator>();
  animator.controller = MonsterAnimator::Controller(kind);
  return {&root, &animator, model.strike, model.height};
}

enemies::MainEnemyController& BuildFightingMonster(platform::Scene& s, GameObject& group, int kind) {
  const MonsterParts m = BuildMonster(s, &group, kind);
  auto& mover = m.root->AddComponent<platform::CharacterController>();
  mover.radius = 0.45f;
  // A low model still gets a mover 1 m high, above twice the radius (0.9), and the centre follows
  // the raised height so that the bottom stays at the feet.
  mover.height = std::max(1.0f, m.height);
  mover.center = Vec3(0, mover.height * 0.5f, 0);
  auto& con = m.root->AddComponent<enemies::MainEnemyController>();
  Tune(con, kind);
  AddVolumes(s, m, con);
  effects::AddShadowBlob(s, *m.root, 0, std::max(0.55f, 0.4f * m.height));
  const Vec3 middle(0, m.height * 0.5f, 0);
  const SoundBank& sounds = SoundBank::Of(s.world());
  con.m_HitEffect = &effects::KeptEffect(s, *m.root, effects::HitSparks(), "HitEffect", middle);
  con.m_ClitHitEffect = &effects::KeptEffect(s, *m.root, effects::CriticalFlash(), "ClitHitEffect", middle);
  effects::CueSound(*con.m_ClitHitEffect, sounds.Clip(Sound::kCritical));
  con.m_DeathEffect = effects::DeathPuff();
  con.m_DamegeSE = &sounds.Clip(Sound::kHit);
  con.m_DieSE = &sounds.Clip(Sound::kDeath);
  if (Casts(kind)) {
    // The spell bursts where the attack volume sits, in front of the caster.
    con.m_MagicAnimation = true;
    // The effect hangs on the root, not on the strike point, so the point's world position is
    // converted into the root's space. This happens once, at build time.
    const Vec3 at = m.root->transform().InverseTransformPoint(m.strike->transform().position());
    effects::KeptEffect(s, *m.root, effects::MagicAura(), "MagicEF", at);
  }
  return con;
}

}  // namespace content
