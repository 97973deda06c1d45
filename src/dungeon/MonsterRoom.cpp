#include "dungeon/MonsterRoom.hpp"

#include "boot/SaveReader.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainPlayerController.hpp"

namespace dungeon {
namespace {
// Seconds between the scenes' steps.
constexpr float kLockDelays[] = {2, 1, 1};
constexpr float kUnLockDelays[] = {1, 2, 1, 2, 1, 1};
constexpr float kReviewDelay = 1;
}  // namespace

void MonsterRoom::Awake() {
  if (platform::GameObject* hero = scene().FindWithTag("Player"))
    m_PlayCon = hero->GetComponent<player::MainPlayerController>();
  platform::RequireSceneReferences(*this, "MonsterRoom",
                                   {VALDRUNE_SCENE_REF(m_MidleBoss),
                                    VALDRUNE_SCENE_REF(m_InitPos),
                                    VALDRUNE_SCENE_REF(m_DoorLock),
                                    VALDRUNE_SCENE_REF(m_Senser),
                                    VALDRUNE_SCENE_REF(m_OBJ),
                                    {m_key.empty() ? nullptr : this, "m_key"},
                                    VALDRUNE_SCENE_REF(m_VCam),
                                    VALDRUNE_SCENE_REF(m_VCam2),
                                    VALDRUNE_SCENE_REF(m_Canvas),
                                    // Found, not set: the hero by his tag.
                                    VALDRUNE_SCENE_REF(m_PlayCon)});
  m_DoorLock->SetActive(false);
  if (IsCleared()) {
    ShowCleared();
  } else {
    m_MidleBoss->SetActive(true);
    m_OBJ->SetActive(false);
  }
}

bool MonsterRoom::IsCleared() const {
  return boot::SaveReader(store()).Int(m_key, 0, {0, 1}) != 0;
}

void MonsterRoom::ShowCleared() {
  m_MidleBoss->SetActive(false);
  m_OBJ->SetActive(true);
  m_Senser->SetActive(false);
  m_DoorLock->SetActive(false);
}

// Leaving the area mid-scene (the return orb, a retry) ends the scene where it stands and gives
// the HUD, the cameras and the hero back; a cleared room stays cleared, an armed one is armed anew.
void MonsterRoom::OnDisable() {
  if (m_InScene) StopScene();
  if (IsCleared()) {
    ShowCleared();
    return;
  }
  auto* mover = m_MidleBoss->GetComponent<platform::CharacterController>();
  if (mover) mover->SetEnabled(false);
  m_MidleBoss->transform().SetPosition(m_InitPos->position());
  if (mover) mover->SetEnabled(true);
  m_DoorLock->SetActive(false);
  m_Senser->SetActive(true);
}

void MonsterRoom::SceneBegins() {
  m_InScene = true;
  m_Canvas->SetActive(false);
  m_PlayCon->m_EventOn = true;  // held: nothing hurts the hero while the HUD is away
}

void MonsterRoom::SceneEnds() {
  m_InScene = false;
  m_Canvas->SetActive(true);
  m_PlayCon->m_EventOn = false;
}

void MonsterRoom::StopScene() {
  CancelInvoke();
  m_VCam->priority = 0;
  m_VCam2->priority = 0;
  SceneEnds();
}

// A dying hero keeps his HUD, for the game-over window: no scene then.
void MonsterRoom::PUB_Lock() {
  if (IsCleared() || m_InScene || m_PlayCon->m_GameOver) return;
  SceneBegins();
  m_VCam->priority = kSceneCamera;
  Invoke(&MonsterRoom::LockStep1, kLockDelays[0]);
}

void MonsterRoom::LockStep1() {
  m_DoorLock->SetActive(true);
  Invoke(&MonsterRoom::LockStep2, kLockDelays[1]);
}

void MonsterRoom::LockStep2() {
  m_VCam->priority = 0;
  Invoke(&MonsterRoom::LockStep3, kLockDelays[2]);
}

void MonsterRoom::LockStep3() {
  SceneEnds();
}

// Stored at once, so that leaving the area during the scene cannot arm the room again; a guardian
// felled from outside also takes the entry sensor with it.
void MonsterRoom::PUB_UnLock() {
  store().SetInt(m_key, 1);
  m_Senser->SetActive(false);
  if (m_InScene) StopScene();  // felled while the barrier was still coming down
  if (m_PlayCon->m_GameOver) {
    ShowCleared();
    return;
  }
  SceneBegins();
  Invoke(&MonsterRoom::UnLockStep0, kUnLockDelays[0]);
}

void MonsterRoom::UnLockStep0() {
  m_VCam2->priority = kSceneCamera;
  Invoke(&MonsterRoom::UnLockStep1, kUnLockDelays[1]);
}

void MonsterRoom::UnLockStep1() {
  m_OBJ->SetActive(true);
  Invoke(&MonsterRoom::UnLockStep2, kUnLockDelays[2]);
}

void MonsterRoom::UnLockStep2() {
  m_VCam2->priority = 0;
  m_VCam->priority = kSceneCamera;
  Invoke(&MonsterRoom::UnLockStep3, kUnLockDelays[3]);
}

void MonsterRoom::UnLockStep3() {
  m_DoorLock->SetActive(false);
  Invoke(&MonsterRoom::UnLockStep4, kUnLockDelays[4]);
}

void MonsterRoom::UnLockStep4() {
  m_VCam->priority = 0;
  Invoke(&MonsterRoom::UnLockStep5, kUnLockDelays[5]);
}

void MonsterRoom::UnLockStep5() {
  SceneEnds();
  store().SetInt(m_key, 1);
  if (m_Review) Invoke(&MonsterRoom::ReviewPrease, kReviewDelay);
}

void MonsterRoom::ReviewPrease() {
  platform::WindowToggle::ToggleAll(world(), "ReviewWindow", true);
}

}  // namespace dungeon
