/*
 * Cycles a group of monsters through the scene one at a time. Awake switches them all off and
 * sends out the first; after that m_Active decides what FixedUpdate does: nothing while a monster
 * is out, counting m_time up to m_Interval while none is. PUB_DeathMonster closes one round and
 * draws the delay that leads to the next.
 */
#include "enemies/EnemyManager.hpp"

#include <algorithm>
#include <cassert>

#include "platform/core/Clock.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"

namespace enemies {

void EnemyManager::Awake() {
  assert(!m_Monsters.empty() && !m_IntiPos.empty() && "EnemyManager needs monsters and spawn points");
  assert(std::all_of(m_Monsters.begin(), m_Monsters.end(), [](const auto& m) { return bool(m); }) &&
         std::find(m_IntiPos.begin(), m_IntiPos.end(), nullptr) == m_IntiPos.end() &&
         "EnemyManager: an entry of m_Monsters or m_IntiPos is unset");
  if (m_Monsters.empty() || m_IntiPos.empty()) {
    log().Error("EnemyManager on \"" + gameObject().name() + "\" has no monsters or no spawn points");
    return;
  }
  for (const auto& monster : m_Monsters)
    if (monster) monster->SetActive(false);
  ActiveMonster();
}

// Uniform among the monsters still in the scene.
platform::GameObject* EnemyManager::PickMonster() {
  const auto live =
      std::count_if(m_Monsters.begin(), m_Monsters.end(), [](const auto& m) { return bool(m); });
  if (live == 0) return nullptr;
  // The upper end is excluded: three live monsters give 0, 1 or 2. Empty handles don't count pick
  // down, so a 1 returns the second live monster.
  int pick = random().Range(0, static_cast<int>(live));
  for (const auto& monster : m_Monsters)
    if (monster && pick-- == 0) return monster.Get();
  return nullptr;
}

void EnemyManager::ActiveMonster() {
  if (m_IntiPos.empty()) return;
  platform::GameObject* monster = PickMonster();
  if (!monster) return;
  const platform::Transform& point =
      *m_IntiPos[static_cast<size_t>(random().Range(0, static_cast<int>(m_IntiPos.size())))];
  monster->transform().SetPosition(point.position());
  m_Out = monster;
  m_Active = true;
  monster->SetActive(true);
}

void EnemyManager::FixedUpdate() {
  // A removed monster reports no death; its emptied handle starts the delay instead.
  if (m_Active && !m_Out) PUB_DeathMonster();
  if (m_Active) return;
  m_time += time().DeltaTime();
  if (m_time >= m_Interval) ActiveMonster();
}

void EnemyManager::PUB_DeathMonster() {
  m_Active = false;
  m_time = 0;
  m_Interval = random().Range(m_MinInterval, std::max(m_MinInterval, m_MaxInterval));
}

}  // namespace enemies
