/*
 * Passes the hero's entering and leaving of the trigger volume on to the MainEnemyController of
 * the parent object, which chases and attacks only between those two calls; colliders without the
 * tag "Player" are ignored.
 */
#include "enemies/EnemySenser.hpp"

#include "enemies/MainEnemyController.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/physics/Collider.hpp"

namespace enemies {

void EnemySenser::Awake() {
  if (platform::GameObject* parent = gameObject().parent())
    m_EnemyCon = parent->GetComponent<MainEnemyController>();
  // Found, not set: the sensor is a child of its monster.
  platform::RequireSceneReferences(*this, "EnemySenser", {VALDRUNE_SCENE_REF(m_EnemyCon)});
}

void EnemySenser::OnTriggerEnter(platform::Collider& other) {
  if (other.gameObject().CompareTag("Player")) m_EnemyCon->PUB_SenserHitPlayer();
}

void EnemySenser::OnTriggerExit(platform::Collider& other) {
  if (other.gameObject().CompareTag("Player")) m_EnemyCon->PUB_SenserNotHitPlayer();
}

}  // namespace enemies
