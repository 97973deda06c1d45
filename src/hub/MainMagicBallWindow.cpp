#include "hub/MainMagicBallWindow.hpp"

#include <algorithm>
#include <cassert>

#include "platform/audio/MusicPlayer.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/physics/CharacterController.hpp"
#include "player/MainPlayerController.hpp"

namespace hub {
namespace {
constexpr float kArrival = 0.7f;  // seconds from the fade's start to the hero's arrival
constexpr float kBanner = 1.0f;   // seconds from the arrival to the hub's name
constexpr int kBaseStage = 0;     // STAGE_TYPE BASE
}  // namespace

void MainMagicBallWindow::Awake() {
  m_Player = scene().FindWithTag("Player");
  if (m_Player) {
    m_CharCon = m_Player->GetComponent<platform::CharacterController>();
    m_PlayCon = m_Player->GetComponent<player::MainPlayerController>();
  }
  assert(std::find(m_Area.begin(), m_Area.end(), nullptr) == m_Area.end() &&
         "MainMagicBallWindow: an entry of m_Area is unset");
  platform::RequireSceneReferences(*this, "MainMagicBallWindow",
                                   {{m_FadeInOutImg ? this : nullptr, "m_FadeInOutImg"},
                                    VALDRUNE_SCENE_REF(m_LoadTra),
                                    VALDRUNE_SCENE_REF(m_BaseArea),
                                    VALDRUNE_SCENE_REF(m_move),
                                    VALDRUNE_SCENE_REF(m_audio),
                                    VALDRUNE_SCENE_REF(m_BaseBGM),
                                    // Found, not set: the hero by his tag.
                                    VALDRUNE_SCENE_REF(m_CharCon),
                                    VALDRUNE_SCENE_REF(m_PlayCon)});
}

void MainMagicBallWindow::Move() {
  m_audio->Stop();
  scene().Instantiate(m_FadeInOutImg, &m_LoadTra->gameObject(), m_LoadTra->position(),
                      platform::Quat(1, 0, 0, 0));
  m_BaseArea->SetActive(true);
  Invoke(&MainMagicBallWindow::MoveOn, kArrival);
}

void MainMagicBallWindow::MoveOn() {
  m_CharCon->SetEnabled(false);
  m_Player->transform().SetPosition(m_move->position());
  m_CharCon->SetEnabled(true);
  m_PlayCon->PUB_SerchOff();
  for (platform::GameObject* area : m_Area) area->SetActive(false);
  Invoke(&MainMagicBallWindow::StageNameView, kBanner);
  m_audio->clip = m_BaseBGM;
  m_audio->Play();
}

void MainMagicBallWindow::StageNameView() {
  m_PlayCon->PUB_StageNameView(kBaseStage);
}

}  // namespace hub
