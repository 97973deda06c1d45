/*
 * Shows how many of each healing item the hero carries and uses one up per tap. Awake finds the
 * hero and ties the buttons to Use, and PUB_Open fills in names and counts. Use reads the stored
 * count again, heals through the hero and writes the lower count back, so the save holds the real
 * stock and m_num is the copy on display.
 */
#include "hub/MainItemWindow.hpp"

#include "boot/SaveKeys.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/core/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainPlayerController.hpp"

namespace hub {

void MainItemWindow::Awake() {
  if (platform::GameObject* hero = scene().FindWithTag("Player"))
    m_PlayCon = hero->GetComponent<player::MainPlayerController>();
  // The sound player may be missing: it is not among the required references below, and Use tests
  // it before playing.
  if (platform::GameObject* se = scene().FindWithTag("SEAudio"))
    m_audio = se->GetComponent<platform::SoundPlayer>();
  platform::RequireSceneReferences(
      *this, "MainItemWindow",
      {VALDRUNE_SCENE_REF(m_PlayCon), VALDRUNE_SCENE_REF(m_Window), VALDRUNE_SCENE_REF(m_UseSE)});
  for (size_t i = 0; i < m_ItemBtn.size(); ++i) {
    if (!m_ItemBtn[i]) continue;
    // Captured by value, so each button keeps its own kind after the loop has moved on.
    const int idx = static_cast<int>(i);
    if (MainItemStock::RestoresHP(idx))
      m_ItemBtn[i]->onClick.AddListener(*this, [this, idx] { BTN_HealHP(idx); });
    else
      m_ItemBtn[i]->onClick.AddListener(*this, [this, idx] { BTN_HealMP(idx); });
  }
}

void MainItemWindow::PUB_Open() {
  m_open = true;  // however it was opened, the item button's next tap closes it
  const int lang = boot::StoredLanguage(store());
  for (size_t i = 0; i < m_num.size(); ++i) {
    if (m_ItemNameText[i]) m_ItemNameText[i]->SetText(boot::Localized(m_ItemName[i], lang));
    m_num[i] = MainItemStock::Count(store(), static_cast<int>(i));
    ShowCount(static_cast<int>(i));
  }
}

void MainItemWindow::BTN_OpenClick() {
  const bool wasOpen = m_open;
  m_open = !m_open;
  // wasOpen is the state from before the flip, so a closed list passes true and an open one false.
  m_Window->Toggle(!wasOpen);
}

void MainItemWindow::ShowCount(int idx) {
  platform::Text* count = m_ItemNumText[static_cast<size_t>(idx)];
  if (!count) return;
  const int n = m_num[static_cast<size_t>(idx)];
  count->SetText("x" + std::to_string(n));
  count->color = n < 1 ? kEmptyColor : MainItemStock::RestoresHP(idx) ? kHPColor : kMPColor;
}

void MainItemWindow::Use(int idx) {
  // A fallen hero drinks nothing: the game-over window, not a potion, decides what comes next.
  if (idx < 0 || idx >= HEAL_NUM || !m_PlayCon || m_PlayCon->m_GameOver) return;
  const auto i = static_cast<size_t>(idx);
  // The stored count, not the one read at opening: a chest or a purchase since then counts too.
  m_num[i] = MainItemStock::Count(store(), idx);
  ShowCount(idx);
  if (m_num[i] < 1) return;
  const bool hp = MainItemStock::RestoresHP(idx);
  // The hero's refusal comes before the draw and the decrement, so it costs no item.
  if (!(hp ? m_PlayCon->PUB_GetHPHealCheack() : m_PlayCon->PUB_GetMPHealCheack())) return;
  // The upper bound is excluded: kind 0 has {40, 71} and restores 40 to 70.
  const int amount = random().Range(m_HealPoint[i][0], m_HealPoint[i][1]);
  m_num[i] -= 1;
  if (hp)
    m_PlayCon->PUB_HPHeal(amount);
  else
    m_PlayCon->PUB_MPHeal(amount);
  ShowCount(idx);
  store().SetInt(boot::keys::Item(idx), m_num[i]);
  if (m_audio) m_audio->PlayOneShot(*m_UseSE);
}

}  // namespace hub
