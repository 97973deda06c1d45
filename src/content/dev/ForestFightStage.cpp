#include "content/dev/ForestFightStage.hpp"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "content/areas/ReradodOvezadArea.hpp"
#include "enemies/EnemyManager.hpp"
#include "enemies/MainEnemyController.hpp"
#include "player/MainPlayerController.hpp"

namespace content {

using platform::Vec3;

void ForestFightStage::Start() {
  platform::GameObject* player = scene().FindWithTag("Player");
  hero_ = player ? player->GetComponent<player::MainPlayerController>() : nullptr;
  platform::GameObject* clearing = scene().Find("EnemyGroup0");
  if (!hero_ || !clearing || !clearing->activeInHierarchy())
    throw std::runtime_error("ForestFightStage: \"Main\" was not started in the forest");
  const Vec3 centre = clearing->transform().position() + Vec3(0, hero_->transform().position().y, 0);
  hero_->transform().SetPosition(centre);
  hero_->m_MHP = hero_->m_HP = kToughness;
  GatherMonsters(centre);
  hero_->BTN_Attack();  // sword drawn: the lock-on takes the first monster to come near
}

void ForestFightStage::GatherMonsters(Vec3 centre) {
  for (int i = 0;; ++i) {
    platform::GameObject* group = scene().Find("EnemyGroup" + std::to_string(i));
    if (!group) break;
    for (auto& ref : group->GetComponent<enemies::EnemyManager>()->m_Monsters) {
      platform::GameObject* monster = ref.Get();
      if (!monster || !monster->activeSelf()) continue;
      auto* enemy = monster->GetComponent<enemies::MainEnemyController>();
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 8.0f;
      const Vec3 at = centre + Vec3(std::sin(angle), 0, std::cos(angle)) * kRingRadius;
      monster->transform().SetPosition(Vec3(at.x, monster->transform().position().y, at.z));
      enemy->m_MAXHP = enemy->m_HP = kToughness;
      // Every hit on the hero knocks him back: with all of them striking he would never swing.
      // The others press in on him without starting an attack.
      if (i >= kAttackers) enemy->stopDistance = 0;
      monsters_.push_back(enemy);
      break;
    }
  }
}

// As a player would: a tap of the action button whenever a monster is locked on and the hero is
// not swinging already; from a swing on the auto-attack keeps him at it.
void ForestFightStage::FixedUpdate() {
  if (hero_->m_Enemy && !hero_->m_AttackOn) hero_->PUB_Action();
}

bool ForestFightStage::swinging() const {
  return hero_ && hero_->m_AttackOn;
}

}  // namespace content
