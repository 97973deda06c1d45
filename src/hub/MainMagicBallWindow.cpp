#include "hub/MainMagicBallWindow.hpp"

#include <algorithm>
#include <cassert>

#include "dungeon/HintBarMessage.hpp"
#include "dungeon/STAGE_IDX.hpp"
#include "dungeon/STAGE_TYPE.hpp"
#include "platform/audio/MusicPlayer.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/ui/MapTargetArrow.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainPlayerController.hpp"

namespace hub {
namespace {
constexpr float kArrival = 0.7f;  // seconds from the fade's start to the hero's arrival
constexpr float kBanner = 1.0f;   // seconds from the arrival to the hub's name
// More than any MP the hero can have: the return spends all of it.
constexpr int kAllMP = 1000;

// A notice that hides itself again: shown once, not restarted while it shows.
void Notice(platform::GameObject& notice) {
  if (!notice.activeSelf()) notice.SetActive(true);
}
}  // namespace

void MainMagicBallWindow::Awake() {
  m_Player = scene().FindWithTag("Player");
  if (m_Player) {
    m_CharCon = m_Player->GetComponent<platform::CharacterController>();
    m_PlayCon = m_Player->GetComponent<player::MainPlayerController>();
  }
  if (platform::GameObject* bar = scene().Find("HintBar"))
    m_HintBar = bar->GetComponent<dungeon::HintBarMessage>();
  assert(std::find(m_Area.begin(), m_Area.end(), nullptr) == m_Area.end() &&
         "MainMagicBallWindow: an entry of m_Area is unset");
  platform::RequireSceneReferences(*this, "MainMagicBallWindow",
                                   {VALDRUNE_SCENE_REF(m_MainText),
                                    VALDRUNE_SCENE_REF(m_OkText),
                                    VALDRUNE_SCENE_REF(m_NgText),
                                    {m_FadeInOutImg ? this : nullptr, "m_FadeInOutImg"},
                                    VALDRUNE_SCENE_REF(m_LoadTra),
                                    VALDRUNE_SCENE_REF(m_BaseArea),
                                    VALDRUNE_SCENE_REF(m_move),
                                    VALDRUNE_SCENE_REF(m_audio),
                                    VALDRUNE_SCENE_REF(m_BaseBGM),
                                    VALDRUNE_SCENE_REF(m_MapArrow),
                                    VALDRUNE_SCENE_REF(m_MPCharge),
                                    VALDRUNE_SCENE_REF(m_NoUse),
                                    {gameObject().GetComponent<platform::WindowToggle>(), "its window"},
                                    // Found, not set: the hero by his tag, the bar by its name.
                                    VALDRUNE_SCENE_REF(m_CharCon),
                                    VALDRUNE_SCENE_REF(m_PlayCon),
                                    VALDRUNE_SCENE_REF(m_HintBar)});
}

platform::WindowToggle& MainMagicBallWindow::Window() const {
  return *gameObject().GetComponent<platform::WindowToggle>();
}

bool MainMagicBallWindow::MayReturnNow() const {
  return m_UseOk && !m_PlayCon->m_GameOver && !m_PlayCon->m_EventOn;
}

bool MainMagicBallWindow::Travelling() const {
  return IsInvoking(&MainMagicBallWindow::MoveOn);
}

void MainMagicBallWindow::PUB_BtnOpen() {
  if (Travelling()) return;
  if (!MayReturnNow())
    Notice(*m_NoUse);
  else if (m_PlayCon->m_MP > 0)
    Window().Show();
  else
    Notice(*m_MPCharge);
}

void MainMagicBallWindow::PUB_Open() {
  const int lang = boot::StoredLanguage(store());
  m_MainText->SetText(boot::Localized(m_Main, lang));
  m_OkText->SetText(boot::Localized(m_Ok, lang));
  m_NgText->SetText(boot::Localized(m_Ng, lang));
}

void MainMagicBallWindow::BTN_ReturnOn() {
  if (!Window().isOn() || Travelling()) return;
  Window().Hide();
  // The question may have stood open while a monster killed the hero or a boss gate shut.
  if (!MayReturnNow()) {
    Notice(*m_NoUse);
    return;
  }
  m_PlayCon->PUB_UpdateMP(kAllMP);
  Move();
}

void MainMagicBallWindow::Move() {
  if (Travelling()) return;
  Window().Hide();  // a retry after a death leaves no question standing over the hub
  m_audio->Stop();
  scene().Instantiate(m_FadeInOutImg, &m_LoadTra->gameObject(), m_LoadTra->position(),
                      platform::Quat(1, 0, 0, 0));
  m_BaseArea->SetActive(true);
  m_MapArrow->ClearTarget();
  Invoke(&MainMagicBallWindow::MoveOn, kArrival);
}

void MainMagicBallWindow::MoveOn() {
  m_CharCon->Teleport(m_move->position());
  m_PlayCon->PUB_SerchOff();
  m_PlayCon->PUB_ArriveHome();
  for (platform::GameObject* area : m_Area) area->SetActive(false);
  Invoke(&MainMagicBallWindow::StageNameView, kBanner);
  m_audio->clip = m_BaseBGM;
  m_audio->Play();
}

void MainMagicBallWindow::StageNameView() {
  m_PlayCon->PUB_StageNameView(static_cast<int>(dungeon::STAGE_TYPE::BASE));
  m_HintBar->PUB_Message(dungeon::BASE);
}

}  // namespace hub
