/*
 * Turns contact with the hero's hurt volume into damage worth the boss's m_ATK. The hit spends the
 * sensor's own collider, which has to be enabled again from outside for the next strike.
 */
#include "enemies/BossAttackSenser.hpp"

#include "enemies/MainBossController.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/physics/Collider.hpp"
#include "player/MainPlayerController.hpp"

namespace enemies {

void BossAttackSenser::Awake() {
  if (platform::GameObject* hero = scene().FindWithTag("Player"))
    m_PlayerCon = hero->GetComponent<player::MainPlayerController>();
  m_spcol = GetComponent<platform::Collider>();
  platform::RequireSceneReferences(
      *this, "BossAttackSenser",
      {VALDRUNE_SCENE_REF(m_BossCon), VALDRUNE_SCENE_REF(m_PlayerCon), VALDRUNE_SCENE_REF(m_spcol)});
}

void BossAttackSenser::OnTriggerEnter(platform::Collider& other) {
  if (!other.gameObject().CompareTag("PlayerDamege")) return;
  // Switched off only after the tag check, so touching anything else does not use up the strike.
  m_spcol->SetEnabled(false);
  m_PlayerCon->PUB_Damege(m_BossCon->m_ATK, true);
}

}  // namespace enemies
