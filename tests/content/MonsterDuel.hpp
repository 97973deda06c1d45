#pragma once
// A hero of a chosen level against one monster kind, with the real components: the kind built by
// its template against the hero's own controller. The balance tests of the areas fight with it.
#include <cstdint>

#include "boot/SaveKeys.hpp"
#include "content/monsters/MonsterTemplates.hpp"
#include "enemies/EnemyManager.hpp"
#include "enemies/MainEnemyController.hpp"
#include "hub/MainMedalWindow.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "player/HeroRig.hpp"
#include "support/TestWorld.hpp"

namespace monsterduel {

constexpr int kSwordStep = 0;  // the first swing of the combo

// One monster of `kind` in a group of its own, `distance` metres in front of a hero of `level` at
// full health (far by default), respawning at once.
struct Duel {
  testworld::TestWorld tw;
  herotest::HeroRig hero;
  enemies::EnemyManager* group = nullptr;
  int level;

  Duel(int kind, uint64_t seed, int heroLevel, float distance = 60) : tw(seed), level(heroLevel) {
    tw.store().SetInt(boot::keys::LV, level);
    hero.Build(tw, [&](platform::Scene& s, player::MainPlayerController& pc) {
      pc.m_MonsterName = hub::MainMedalWindow::m_MonsterName;
      platform::GameObject& hurt = s.CreateObject("PlayerDamege", hero.hero);
      hurt.SetTag("PlayerDamege");
      hurt.AddComponent<platform::CapsuleCollider>().isTrigger = true;
      platform::GameObject& ground = s.CreateObject("Ground");
      ground.transform().SetPosition(platform::Vec3(0, -1.5f, 0));
      ground.AddComponent<platform::BoxCollider>().size = platform::Vec3(400, 1, 400);
      platform::GameObject& se = s.CreateObject("SEAudio");
      se.SetTag("SEAudio");
      se.AddComponent<platform::SoundPlayer>();
      platform::GameObject& g = s.CreateObject("Group");
      g.transform().SetPosition(platform::Vec3(0, -1, distance));
      group = &g.AddComponent<enemies::EnemyManager>();
      group->m_MinInterval = group->m_MaxInterval = 0.1f;
      platform::GameObject& point = s.CreateObject("Spawn", &g);
      group->m_IntiPos.push_back(&point.transform());
      group->m_Monsters.emplace_back(&content::BuildFightingMonster(s, g, kind).gameObject());
    });
    tw.StepFrames(2);
    hero.pc->m_HP = Row()[player::MainPlayerController::HP];
  }
  enemies::MainEnemyController& Out() {
    return *group->m_Monsters.front().Get()->GetComponent<enemies::MainEnemyController>();
  }
  const std::array<int, player::MainPlayerController::NUM>& Row() const {
    return hero.pc->mc_LevelParamTable[static_cast<size_t>(level - 1)];
  }
  int SwordAttack() const { return Row()[player::MainPlayerController::ATK]; }
};

struct Tally {
  double swordHits = 0, monsterHits = 0;
  int kills = 0, downs = 0;
  double ToKill() const { return swordHits / kills; }
  double ToDown() const { return monsterHits / downs; }
};

// Over `seeds` duels: how many of its hits a kind needs to bring the hero down, and how many sword
// hits it takes, `killsPerSeed` times each (rolled levels and criticals included).
inline Tally Fight(int kind, int heroLevel, int seeds = 8, int killsPerSeed = 4) {
  Tally t;
  for (uint64_t seed = 1; seed <= static_cast<uint64_t>(seeds); ++seed) {
    Duel d(kind, seed, heroLevel);
    player::MainPlayerController& pc = *d.hero.pc;
    const int attack = d.Out().m_ATK;
    int taken = 0;
    while (pc.m_HP > 0 && taken < 1000) {
      pc.PUB_Damege(attack, false);
      ++taken;
    }
    t.monsterHits += taken;
    ++t.downs;
    for (int k = 0; k < killsPerSeed; ++k) {
      enemies::MainEnemyController& m = d.Out();
      int hits = 0;
      while (!m.m_DeathFlag && hits < 1000) {
        m.PUB_DamegeHit(d.SwordAttack(), kSwordStep);
        ++hits;
      }
      t.swordHits += hits;
      ++t.kills;
      d.tw.AdvanceSeconds(1.6f);  // the fall, the payout and the next one out
    }
  }
  return t;
}

}  // namespace monsterduel
