#include "enemies/FireWallAttack.hpp"

#include "platform/core/Clock.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "player/MainPlayerController.hpp"

namespace enemies {
namespace {
constexpr float kTick = 1.0f;  // seconds between two burns of a hero standing in the fire
}

void FireWallAttack::Awake() {
  if (platform::GameObject* hero = scene().FindWithTag("Player"))
    m_PlayCon = hero->GetComponent<player::MainPlayerController>();
  m_EF = GetComponent<platform::ParticleSystem>();
  m_Col = GetComponent<platform::Collider>();
  // Found, not set: the effect and the volume on the wall's own object, the hero by his tag.
  platform::RequireSceneReferences(
      *this, "FireWallAttack",
      {VALDRUNE_SCENE_REF(m_EF), VALDRUNE_SCENE_REF(m_Col), VALDRUNE_SCENE_REF(m_PlayCon)});
}

// The burning flag keeps its value: a wall switched back on resumes the phase it was in.
void FireWallAttack::OnEnable() {
  m_timer = 0;
  m_EF->Stop();
  m_Col->SetEnabled(false);
}

void FireWallAttack::FixedUpdate() {
  const float dt = time().DeltaTime();
  m_timer += dt;
  if (m_FireStart) {
    if (m_timer >= m_ExecInterVal) {
      m_timer = 0;
      Burn(false);
    }
    m_Waitetimer += dt;
  } else if (m_timer >= m_RadyInterVal) {
    m_timer = 0;
    Burn(true);
  }
}

void FireWallAttack::Burn(bool on) {
  if (on)
    m_EF->Play();
  else
    m_EF->Stop();
  m_Col->SetEnabled(on);
  m_FireStart = on;
}

void FireWallAttack::OnTriggerEnter(platform::Collider& other) {
  if (other.gameObject().CompareTag("PlayerDamege")) Hurt();
}

void FireWallAttack::OnTriggerStay(platform::Collider& other) {
  if (other.gameObject().CompareTag("PlayerDamege") && m_Waitetimer >= kTick) Hurt();
}

void FireWallAttack::Hurt() {
  m_PlayCon->PUB_Damege(m_Atk, false);
  m_Waitetimer = 0;
}

}  // namespace enemies
