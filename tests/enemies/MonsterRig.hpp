#pragma once
// Small monster scenes for the enemy tests: the hero of the player tests (with his hurt volume),
// the sound-effect player and groups of monsters, each monster wired as the scene builder does:
// mover and animator on its root (tagged "Enemy"), awareness and damage volumes as children, an
// attack volume on a claw, hit effects and a death effect.
#include <memory>
#include <string>
#include <vector>

#include "enemies/EnemyAttackSenser.hpp"
#include "enemies/EnemyDamegeSenser.hpp"
#include "enemies/EnemyManager.hpp"
#include "enemies/EnemySenser.hpp"
#include "enemies/MainEnemyController.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "player/HeroRig.hpp"

namespace monstertest {

// "move", "attack", "hit", the trigger "Die" and the state "Hit"; no events, so tests call them.
inline std::shared_ptr<const platform::AnimatorController> MonsterController() {
  auto controller = std::make_shared<platform::AnimatorController>();
  for (const char* name : {"move", "attack", "hit"})
    controller->AddParameter(name, platform::ParameterType::kBool);
  controller->AddParameter("Die", platform::ParameterType::kTrigger);
  controller->SetEntryState(
      controller->AddState("Idle", std::make_shared<platform::AnimationClip>("Idle", 1.0f, true)));
  controller->AddState("Hit", std::make_shared<platform::AnimationClip>("Hit", 0.4f, false));
  return controller;
}

struct Monster {
  platform::GameObject* root = nullptr;
  enemies::MainEnemyController* con = nullptr;
  platform::GameObject* awareness = nullptr;
  platform::GameObject* body = nullptr;   // the damage volume
  platform::BoxCollider* claw = nullptr;  // the attack volume
  platform::GameObject* magic = nullptr;  // "MagicEF", when the monster casts
};

struct Group {
  platform::GameObject* root = nullptr;
  enemies::EnemyManager* manager = nullptr;
  std::vector<platform::GameObject*> points;
};

struct MonsterRig {
  testworld::TestWorld& tw;
  herotest::HeroRig hero;
  platform::GameObject* hurt = nullptr;  // the hero's hurt volume
  platform::AudioClip sound{10, "MonsterSound", std::vector<float>(64, 0.0f)};
  int deathEffectsMade = 0;
  std::vector<Group> groups;
  std::vector<Monster> monsters;

  explicit MonsterRig(testworld::TestWorld& world) : tw(world) {}

  // `configure` runs inside the build scope, after the hero and before anything wakes.
  template <class F>
  void Build(F&& configure) {
    hero.Build(tw, [&](platform::Scene& s, player::MainPlayerController&) {
      hurt = &s.CreateObject("PlayerDamege", hero.hero);
      hurt->SetTag("PlayerDamege");
      auto& hurtVolume = hurt->AddComponent<platform::CapsuleCollider>();
      hurtVolume.isTrigger = true;
      platform::GameObject& se = s.CreateObject("SEAudio");
      se.SetTag("SEAudio");
      se.AddComponent<platform::SoundPlayer>();
      configure(s, *this);
    });
  }

  Group& AddGroup(platform::Scene& s, std::vector<platform::Vec3> points, float minInterval = 2,
                  float maxInterval = 4) {
    Group g;
    g.root = &s.CreateObject("Group" + std::to_string(groups.size()));
    g.manager = &g.root->AddComponent<enemies::EnemyManager>();
    g.manager->m_MinInterval = minInterval;
    g.manager->m_MaxInterval = maxInterval;
    for (const platform::Vec3& p : points) {
      platform::GameObject& point = s.CreateObject("Spawn", g.root);
      point.transform().SetPosition(p);
      g.points.push_back(&point);
      g.manager->m_IntiPos.push_back(&point.transform());
    }
    groups.push_back(g);
    return groups.back();
  }

  // A monster of `group` with level 1 stats: 30 HP, ATK 10, 5 EXP and 7 gold unless `tune` says
  // otherwise.
  template <class Tune>
  Monster& AddMonster(platform::Scene& s, Group& group, Tune&& tune, bool magic = false) {
    Monster m;
    m.root = &s.CreateObject("Monster" + std::to_string(monsters.size()), group.root);
    m.root->SetTag("Enemy");
    auto& mover = m.root->AddComponent<platform::CharacterController>();
    mover.radius = 0.4f;
    mover.height = 1.2f;
    m.root->AddComponent<platform::Animator>().controller = MonsterController();
    m.awareness = &s.CreateObject("Awareness", m.root);
    auto& sight = m.awareness->AddComponent<platform::SphereCollider>();
    sight.isTrigger = true;
    sight.radius = 8;
    m.awareness->AddComponent<enemies::EnemySenser>();
    m.body = &s.CreateObject("Body", m.root);
    auto& bodyVolume = m.body->AddComponent<platform::BoxCollider>();
    bodyVolume.isTrigger = true;
    m.body->AddComponent<enemies::EnemyDamegeSenser>();
    platform::GameObject& clawObj = s.CreateObject("Claw", m.root);
    clawObj.transform().SetLocalPosition(platform::Vec3(0, 0, 0.8f));
    m.claw = &clawObj.AddComponent<platform::BoxCollider>();
    m.claw->isTrigger = true;
    if (magic) {
      m.magic = &s.CreateObject("MagicEF", m.root);
      m.magic->AddComponent<platform::ParticleSystem>();
    }
    m.con = &m.root->AddComponent<enemies::MainEnemyController>();
    clawObj.AddComponent<enemies::EnemyAttackSenser>().m_EnemyCon = m.con;
    enemies::MainEnemyController& c = *m.con;
    c.m_HitSenser = m.claw;
    c.m_HitEffect = &s.CreateObject("HitEF", m.root).AddComponent<platform::ParticleSystem>();
    c.m_ClitHitEffect = &s.CreateObject("ClitEF", m.root).AddComponent<platform::ParticleSystem>();
    c.m_DeathEffect = [this](platform::GameObject& effect) {
      ++deathEffectsMade;
      effect.AddComponent<platform::ParticleSystem>().playOnAwake = false;
    };
    c.m_BaseHP = 30;
    c.m_BaseATK = 10;
    c.m_BaseEXP = 5;
    c.m_MinGold = c.m_MaxGold = 7;
    c.moveSpeed = 2;
    c.stopDistance = 1.5f;
    c.m_MagicAnimation = magic;
    c.m_DamegeSE = &sound;
    c.m_DieSE = &sound;
    tune(c);
    group.manager->m_Monsters.emplace_back(m.root);
    monsters.push_back(m);
    return monsters.back();
  }
  Monster& AddMonster(platform::Scene& s, Group& group) {
    return AddMonster(s, group, [](enemies::MainEnemyController&) {});
  }

  player::MainPlayerController& pc() { return *hero.pc; }
  void PlaceHero(platform::Vec3 at) {
    auto* mover = hero.hero->GetComponent<platform::CharacterController>();
    mover->SetEnabled(false);
    hero.hero->transform().SetPosition(at);
    mover->SetEnabled(true);
  }
  // The monster out in its group (at most one).
  Monster* Out(const Group& g) {
    Monster* out = nullptr;
    for (Monster& m : monsters)
      if (m.root->parent() == g.root && m.root->activeSelf()) out = &m;
    return out;
  }
};

}  // namespace monstertest
