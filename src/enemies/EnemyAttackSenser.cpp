/*
 * Turns contact with the hero's hurt volume into damage worth the monster's m_ATK. Awake finds the
 * hero and the box collider that each hit switches off.
 */
#include "enemies/EnemyAttackSenser.hpp"

#include "enemies/MainEnemyController.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "player/MainPlayerController.hpp"

namespace enemies {

void EnemyAttackSenser::Awake() {
  if (platform::GameObject* hero = scene().FindWithTag("Player"))
    m_PlayerCon = hero->GetComponent<player::MainPlayerController>();
  m_boxcol = GetComponent<platform::BoxCollider>();
  platform::RequireSceneReferences(
      *this, "EnemyAttackSenser",
      {VALDRUNE_SCENE_REF(m_EnemyCon), VALDRUNE_SCENE_REF(m_PlayerCon), VALDRUNE_SCENE_REF(m_boxcol)});
}

void EnemyAttackSenser::OnTriggerEnter(platform::Collider& other) {
  if (!other.gameObject().CompareTag("PlayerDamege")) return;
  // Off until enabled from outside, so one swing cannot hurt twice; contact with other tags leaves
  // it on.
  m_boxcol->SetEnabled(false);
  m_PlayerCon->PUB_Damege(m_EnemyCon->m_ATK, true);
}

}  // namespace enemies
