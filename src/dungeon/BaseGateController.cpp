/*
 * Takes the hero from an area back to the hub in timed steps, each queuing the next with Invoke.
 * PUB_Move starts the fade and switches the hub on, MoveOn teleports the hero and switches the old
 * area off, and StageNameView follows 1.7 s after the start. The pending MoveOn call itself marks
 * a journey under way, so no separate flag has to be kept in step. The steps use the references
 * gathered in Awake without null checks.
 */
#include "dungeon/BaseGateController.hpp"

#include "dungeon/HintBarMessage.hpp"
#include "dungeon/STAGE_IDX.hpp"
#include "dungeon/STAGE_TYPE.hpp"
#include "platform/audio/MusicPlayer.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/ui/MapTargetArrow.hpp"
#include "player/MainPlayerController.hpp"

namespace dungeon {
namespace {
constexpr float kArrival = 0.7f;  // seconds from the fade's start to the hero's arrival
constexpr float kCaption = 1.0f;  // seconds from the arrival to the hub's name
}  // namespace

void BaseGateController::Awake() {
  m_Player = scene().FindWithTag("Player");
  if (m_Player) {
    m_CharCon = m_Player->GetComponent<platform::CharacterController>();
    m_PlayCon = m_Player->GetComponent<player::MainPlayerController>();
  }
  if (platform::GameObject* bar = scene().Find("HintBar")) m_HintBar = bar->GetComponent<HintBarMessage>();
  // The template is not a pointer, so its presence is passed as this or null to fit the list.
  platform::RequireSceneReferences(*this, "BaseGateController",
                                   {{m_FadeInOutImg ? this : nullptr, "m_FadeInOutImg"},
                                    VALDRUNE_SCENE_REF(m_LoadTra),
                                    VALDRUNE_SCENE_REF(m_BaseArea),
                                    VALDRUNE_SCENE_REF(m_NowArea),
                                    VALDRUNE_SCENE_REF(m_move),
                                    VALDRUNE_SCENE_REF(m_audio),
                                    VALDRUNE_SCENE_REF(m_BaseBGM),
                                    VALDRUNE_SCENE_REF(m_MapArrow),
                                    // Found, not set: the hero by his tag, the bar by its name.
                                    VALDRUNE_SCENE_REF(m_CharCon),
                                    VALDRUNE_SCENE_REF(m_PlayCon),
                                    VALDRUNE_SCENE_REF(m_HintBar)});
}

// Covers only the 0.7 s up to the arrival; the second that StageNameView then waits does not
// count.
bool BaseGateController::Travelling() const {
  return IsInvoking(&BaseGateController::MoveOn);
}

void BaseGateController::PUB_Move() {
  if (Travelling()) return;
  m_PlayCon->PUB_SerchOff();  // no second examine while the screen fades
  m_audio->Stop();
  scene().Instantiate(m_FadeInOutImg, &m_LoadTra->gameObject(), m_LoadTra->position(),
                      platform::Quat(1, 0, 0, 0));
  // Switched on before the teleport, so the hub is already active when the hero lands in it.
  m_BaseArea->SetActive(true);
  m_MapArrow->ClearTarget();
  m_PlayCon->PUB_WrapBallUseMode(true);
  Invoke(&BaseGateController::MoveOn, kArrival);
}

void BaseGateController::MoveOn() {
  m_CharCon->Teleport(m_move->position());
  m_PlayCon->PUB_SerchOff();
  m_PlayCon->PUB_ArriveHome();
  // Goes off only after the teleport, so the hero is never left standing in an area that is
  // switched off.
  m_NowArea->SetActive(false);
  Invoke(&BaseGateController::StageNameView, kCaption);
  m_audio->clip = m_BaseBGM;
  m_audio->Play();
}

void BaseGateController::StageNameView() {
  m_PlayCon->PUB_StageNameView(static_cast<int>(STAGE_TYPE::BASE));
  m_HintBar->PUB_Message(BASE);
}

}  // namespace dungeon
