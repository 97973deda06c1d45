/*
 * Sells healing items for gold. Awake writes the prices and ties each button to its item number,
 * PUB_Open reads the language and the carrying limit and fills in the texts, and each tap goes
 * through BTN_GetItem, which ends in either an alert or a purchase with a message and a sound. The
 * alerts and messages use the language read at the last opening.
 */
#include "hub/MainItemShopWindow.hpp"

#include <string>

#include "boot/SaveKeys.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainPlayerController.hpp"

namespace hub {

void MainItemShopWindow::Awake() {
  if (platform::GameObject* hero = scene().FindWithTag("Player"))
    m_PlayCon = hero->GetComponent<player::MainPlayerController>();
  if (platform::GameObject* se = scene().FindWithTag("SEAudio"))
    m_audio = se->GetComponent<platform::SoundPlayer>();
  platform::RequireSceneReferences(
      *this, "MainItemShopWindow",
      {VALDRUNE_SCENE_REF(m_PlayCon), VALDRUNE_SCENE_REF(m_AlertWindow), VALDRUNE_SCENE_REF(m_AlertMainText),
       VALDRUNE_SCENE_REF(m_EasyMessageTra), VALDRUNE_SCENE_REF(m_BuySE)});
  for (size_t i = 0; i < m_ItemBtn.size(); ++i) {
    // A price reads the same in every language, so it is written once here and not in PUB_Open.
    if (m_ItemGoldText[i]) m_ItemGoldText[i]->SetText(std::to_string(m_ItemGold[i]) + "G");
    const int item = static_cast<int>(i);
    // The number is captured by value, so each button keeps its own after the loop has moved on.
    if (m_ItemBtn[i]) m_ItemBtn[i]->onClick.AddListener(*this, [this, item] { BTN_GetItem(item); });
  }
}

void MainItemShopWindow::PUB_Open() {
  m_lang = boot::StoredLanguage(store());
  // The limit for each item is read at opening, whereas BTN_GetItem reads stock and gold at every
  // tap.
  m_Have = MainItemStock::Have(store());
  const boot::Caption captions[] = {
      {m_TitleText, &m_Title}, {m_MegamiNameText, &m_MegamiName}, {m_MegamiMesText, &m_MegamiMes}};
  // These texts are not among the references Awake requires, so an unset one is skipped.
  for (const boot::Caption& caption : captions)
    if (caption.text) caption.text->SetText(boot::Localized(*caption.pair, m_lang));
  for (size_t i = 0; i < m_ItemNameText.size(); ++i) {
    if (m_ItemNameText[i]) m_ItemNameText[i]->SetText(boot::Localized(m_ItemName[i], m_lang));
    if (m_ItemExpText[i]) m_ItemExpText[i]->SetText(boot::Localized(m_ItemExp[i], m_lang));
  }
}

// Every tap is checked against the stock and the gold as they are at that moment, so taps in
// quick succession buy one each and stop at the limit or the last coin.
void MainItemShopWindow::BTN_GetItem(int i) {
  if (i < 0 || i >= HEAL_NUM || !m_PlayCon) return;
  const int count = MainItemStock::Count(store(), i);
  // The limit comes before the price, so a full stock gives this alert even when the gold is short
  // too. With a limit of 3 and 2 held, one tap stores 3 and the next is refused.
  if (count >= m_Have) return Alert(m_AlertHave);
  const int price = m_ItemGold[static_cast<size_t>(i)];
  // Gold equal to the price is enough.
  if (m_PlayCon->PUB_GetGold() < price) return Alert(m_AlertGold);
  {
    // The gold and the stock reach the save in one commit: quitting between them loses neither.
    const platform::SaveStore::Group purchase(store());
    m_PlayCon->PUB_UpdateGold2(price);
    store().SetInt(boot::keys::Item(i), count + 1);
  }
  // Comes after the block, when the purchase group has already been closed.
  ShowPurchased();
  if (m_audio) m_audio->PlayOneShot(*m_BuySE);
}

void MainItemShopWindow::Alert(const TextPair& text) {
  m_AlertMainText->SetText(boot::Localized(text, m_lang));
  m_AlertWindow->Show();
}

void MainItemShopWindow::ShowPurchased() {
  // The message is optional: without its template the purchase still counts and the sound still
  // plays.
  if (!m_EasyMessage) return;
  platform::GameObject& message = scene().Instantiate(
      m_EasyMessage, m_EasyMessageTra, m_EasyMessageTra->transform().position(), platform::Quat(1, 0, 0, 0));
  // The label is expected on the first child; if there is none, the message appears with its text
  // unchanged.
  auto* label = message.childCount() > 0 ? message.child(0).GetComponent<platform::Text>() : nullptr;
  if (label) label->SetText(boot::Localized(m_EasyMes, m_lang));
}

}  // namespace hub
