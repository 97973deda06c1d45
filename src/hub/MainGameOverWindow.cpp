/*
 * Lets the player retry in the hub or return to the title: a retry starts the teleport, hides the
 * window and revives the hero through a delayed call.
 */
#include "hub/MainGameOverWindow.hpp"

#include "hub/MainMagicBallWindow.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/core/World.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainPlayerController.hpp"

namespace hub {
namespace {
constexpr float kRevival = 1.0f;  // seconds: the hero stands up after he has arrived in the hub
}

void MainGameOverWindow::Awake() {
  m_Window = GetComponent<platform::WindowToggle>();
  platform::RequireSceneReferences(*this, "MainGameOverWindow",
                                   {VALDRUNE_SCENE_REF(m_RetryText), VALDRUNE_SCENE_REF(m_WarpMng),
                                    VALDRUNE_SCENE_REF(m_PlayCon), VALDRUNE_SCENE_REF(m_Window)});
}

void MainGameOverWindow::PUB_Open() {
  // Read at each opening, because the language may have changed since the last one.
  const int lang = boot::StoredLanguage(store());
  m_RetryText->SetText(boot::Localized(m_retry, lang));
  if (m_GameOverText) m_GameOverText->SetText(boot::Localized(m_gameOver, lang));
  if (m_TitleText) m_TitleText->SetText(boot::Localized(m_title, lang));
}

void MainGameOverWindow::BTN_Title() {
  world().LoadScene("Title");
  m_Window->Hide();
}

void MainGameOverWindow::BTN_Retry() {
  // This only schedules ResetPlayer: Move() below starts first, and the revival follows one second
  // after the press.
  Invoke(&MainGameOverWindow::ResetPlayer, kRevival);
  m_WarpMng->Move();
  m_Window->Hide();
}

void MainGameOverWindow::ResetPlayer() {
  m_PlayCon->PUB_RebornParm();
}

}  // namespace hub
