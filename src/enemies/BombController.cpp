/*
 * Runs one mine through its armed and spent states, held in m_Rady. PUB_Exec arms it and starts
 * the count; a hit or the timeout in FixedUpdate then ends it through Explode, and only the hit
 * damages the hero.
 */
#include "enemies/BombController.hpp"

#include "platform/core/Clock.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "player/MainPlayerController.hpp"

namespace enemies {

void BombController::Awake() {
  if (platform::GameObject* hero = scene().FindWithTag("Player"))
    m_PlayCon = hero->GetComponent<player::MainPlayerController>();
  platform::RequireSceneReferences(*this, "BombController",
                                   {VALDRUNE_SCENE_REF(m_BombsSenserEF), VALDRUNE_SCENE_REF(m_BombsAtackEF),
                                    VALDRUNE_SCENE_REF(m_PlayCon)});
  m_timer = 0;
  m_Rady = false;
}

void BombController::PUB_Exec() {
  m_Rady = true;
  // Arming a mine that is already armed restarts its full wait.
  m_timer = 0;
  m_BombsSenserEF->SetActive(true);
}

void BombController::FixedUpdate() {
  if (!m_Rady) return;
  m_timer += time().DeltaTime();
  if (m_timer < m_Interval) return;
  log().Info("OK");
  Explode();
}

// Only an armed mine hurts: a sensor contact that arrives in the step it went off is spent.
void BombController::PUB_Hit() {
  if (!m_Rady) return;
  Explode();
  m_PlayCon->PUB_Damege(m_Atk, true);
}

void BombController::Explode() {
  // Clearing this stops the count and makes further hits harmless until PUB_Exec arms the mine
  // again.
  m_Rady = false;
  m_BombsAtackEF->Play();
  m_BombsSenserEF->SetActive(false);
}

}  // namespace enemies
