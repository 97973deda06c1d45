#include "enemies/BossDamegeSenser.hpp"

#include "enemies/MainBossController.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/physics/Collider.hpp"
#include "player/MainPlayerController.hpp"

namespace enemies {

void BossDamegeSenser::Awake() {
  if (platform::GameObject* parent = gameObject().parent())
    m_BossCon = parent->GetComponent<MainBossController>();
  if (platform::GameObject* hero = scene().FindWithTag("Player"))
    m_PlayerCon = hero->GetComponent<player::MainPlayerController>();
  // Found, not set: the sensor is a child of its boss; the hero by his tag.
  platform::RequireSceneReferences(*this, "BossDamegeSenser",
                                   {VALDRUNE_SCENE_REF(m_BossCon), VALDRUNE_SCENE_REF(m_PlayerCon)});
}

void BossDamegeSenser::OnTriggerEnter(platform::Collider& other) {
  if (m_BossCon->m_DeathFlag) return;  // as a dying monster, it stops no sword
  const platform::GameObject& hit = other.gameObject();
  if (hit.CompareTag("Sword")) {
    other.SetEnabled(false);
    m_BossCon->PUB_DamegeHit(m_PlayerCon->m_ATK, m_PlayerCon->m_AttackCnt);
  } else if (hit.CompareTag("Hammer")) {
    other.SetEnabled(false);
  }
}

}  // namespace enemies
