#include "enemies/EnemyDamegeSenser.hpp"

#include "enemies/MainEnemyController.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/physics/Collider.hpp"
#include "player/MainPlayerController.hpp"

namespace enemies {

void EnemyDamegeSenser::Awake() {
  if (platform::GameObject* parent = gameObject().parent())
    m_EnemyCon = parent->GetComponent<MainEnemyController>();
  if (platform::GameObject* hero = scene().FindWithTag("Player"))
    m_PlayerCon = hero->GetComponent<player::MainPlayerController>();
  // Found, not set: the sensor is a child of its monster; the hero by his tag.
  platform::RequireSceneReferences(*this, "EnemyDamegeSenser",
                                   {VALDRUNE_SCENE_REF(m_EnemyCon), VALDRUNE_SCENE_REF(m_PlayerCon)});
}

void EnemyDamegeSenser::OnTriggerEnter(platform::Collider& other) {
  // A falling body takes no blow and stops no sword: the swing goes on to what it touches next.
  if (m_EnemyCon->m_DeathFlag) return;
  const platform::GameObject& hit = other.gameObject();
  if (hit.CompareTag("Sword")) {
    other.SetEnabled(false);
    m_EnemyCon->PUB_DamegeHit(m_PlayerCon->m_ATK, m_PlayerCon->m_AttackCnt);
  } else if (hit.CompareTag("Hammer")) {
    m_EnemyCon->PUB_DamegeHit(m_PlayerCon->m_ATK, MainEnemyController::kHammerHit);
  } else if (hit.CompareTag("Axe")) {
    m_EnemyCon->PUB_DamegeHit(m_PlayerCon->m_ATK, MainEnemyController::kAxeHit);
  }
}

}  // namespace enemies
