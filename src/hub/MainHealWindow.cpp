#include "hub/MainHealWindow.hpp"

#include "platform/audio/SoundPlayer.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiTweens.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainPlayerController.hpp"

namespace hub {

void MainHealWindow::Awake() {
  if (platform::GameObject* hero = scene().FindWithTag("Player"))
    m_PlayerCon = hero->GetComponent<player::MainPlayerController>();
  if (platform::GameObject* se = scene().FindWithTag("SEAudio"))
    m_audio = se->GetComponent<platform::SoundPlayer>();
  if (m_BlackFade) m_BlackImage = m_BlackFade->GetComponent<platform::Image>();
  m_Window = GetComponent<platform::WindowToggle>();
  platform::RequireSceneReferences(
      *this, "MainHealWindow",
      {VALDRUNE_SCENE_REF(m_TitleText),
       VALDRUNE_SCENE_REF(m_MainText),
       VALDRUNE_SCENE_REF(m_payText),
       VALDRUNE_SCENE_REF(m_NameText),
       VALDRUNE_SCENE_REF(m_MesText),
       VALDRUNE_SCENE_REF(m_AlertWindow),
       VALDRUNE_SCENE_REF(m_AlertMainText),
       VALDRUNE_SCENE_REF(m_HealSE),
       {m_BlackImage, "the image of m_BlackFade"},
       // Found, not set: the hero by his tag, the sound player by its tag, the toggle on this object.
       VALDRUNE_SCENE_REF(m_PlayerCon),
       VALDRUNE_SCENE_REF(m_audio),
       VALDRUNE_SCENE_REF(m_Window)});
}

void MainHealWindow::PUB_Open() {
  m_lang = boot::StoredLanguage(store());
  const boot::Caption captions[] = {{m_NameText, &m_name},    {m_MesText, &m_mes},
                                    {m_TitleText, &m_title},  {m_AlertMainText, &m_AlertMes},
                                    {m_MainText, &m_mainPay}, {m_payText, &m_pay2}};
  boot::WriteCaptions(captions, m_lang);
}

bool MainHealWindow::Praying() const {
  return m_BlackFade->activeSelf();
}

// The hero is healed as the black starts to fall, so the gauges are already full behind it. A
// second tap before the fade has gone prays nothing more.
void MainHealWindow::BTN_Heal() {
  if (Praying()) return;
  m_BlackFade->SetActive(true);
  platform::UiTweens::Fade(*this, *m_BlackImage, 1, kFadeSeconds);
  m_PlayerCon->PUB_AllHeal();
  m_audio->PlayOneShot(*m_HealSE);
  Invoke(&MainHealWindow::FadeEnd, kFadeEndAfter);
}

void MainHealWindow::FadeEnd() {
  platform::UiTweens::Fade(*this, *m_BlackImage, 0, kFadeSeconds).SetDelay(kFadeOutDelay);
  m_AlertWindow->Show();
  m_Window->Hide();
  Invoke(&MainHealWindow::FadeDisActive, kDisActiveAfter);
}

void MainHealWindow::FadeDisActive() {
  m_BlackFade->SetActive(false);
}

}  // namespace hub
