/*
 * Shows one chest item, chosen by its number, and keeps the hero's event flag raised from the
 * moment the item is accepted until PUB_Close. PUB_SetItemIndex checks and remembers the number
 * and shows the window; PUB_Open turns the number into a table row and hands picture, name and
 * text to Show.
 */
#include "hub/MainGetNormalItemWindow.hpp"

#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainPlayerController.hpp"

namespace hub {

void MainGetNormalItemWindow::Awake() {
  platform::RequireSceneReferences(*this, "MainGetNormalItemWindow",
                                   {{Hero(), "the hero (tag \"Player\")"},
                                    VALDRUNE_SCENE_REF(m_ItemImage),
                                    VALDRUNE_SCENE_REF(m_ItemNameText),
                                    VALDRUNE_SCENE_REF(m_ItemExpText),
                                    {gameObject().GetComponent<platform::WindowToggle>(), "its window"}});
}

// A chest may call before the window was ever shown, and so before it woke.
player::MainPlayerController* MainGetNormalItemWindow::Hero() {
  // Only a successful search is remembered; while the hero is not found, each call looks again.
  if (!m_PlayCon)
    if (platform::GameObject* hero = scene().FindWithTag("Player"))
      m_PlayCon = hero->GetComponent<player::MainPlayerController>();
  return m_PlayCon;
}

void MainGetNormalItemWindow::PUB_SetItemIndex(int idx) {
  if (!MainItemStock::IsChestItem(idx)) {
    log().Error("GetNewItemWindow: item number " + std::to_string(idx) +
                " is none of 0..4, 20 and 50 that a chest may hold; nothing shown");
    return;
  }
  // Raised only after the number has passed the check, so a rejected one does not hold the hero
  // with no window to close.
  if (player::MainPlayerController* hero = Hero()) hero->m_EventOn = true;
  m_idx = idx;
  gameObject().GetComponent<platform::WindowToggle>()->Show();
}

void MainGetNormalItemWindow::PUB_Open() {
  const int lang = boot::StoredLanguage(store());
  // The ranges are tested in ascending order and each later one is shifted to start at row 0: item
  // 3 is row 3 of the healing tables, 20 is row 0 of the key's and 50 is row 0 of the gold's.
  if (m_idx < HEAL_NUM) {
    const auto i = static_cast<size_t>(m_idx);
    Show(m_HealItemSprite[i], boot::Localized(m_HealItemName[i], lang), m_HealItemExp[i], lang);
  } else if (m_idx < ITEM_NUM) {
    const auto i = static_cast<size_t>(m_idx - CATHLE_KEY);
    Show(m_SPItemSprite[i], boot::Localized(m_SPItemName[i], lang), m_SPItemExp[i], lang);
  } else {
    const auto i = static_cast<size_t>(m_idx - GOLD_100);
    // The name is built on the spot and is the same in both languages; the temporary string lives
    // until Show returns, which is as long as its view is needed.
    Show(m_GOLDItemSprite[i], std::to_string(m_Gold[i]) + "G", m_GoldItemExp[i], lang);
  }
}

void MainGetNormalItemWindow::Show(const platform::Sprite* sprite, std::string_view name, const TextPair& exp,
                                   int lang) {
  // Without a sprite the image keeps what it had, while the name and text still change.
  if (sprite) m_ItemImage->sprite = sprite;
  m_ItemNameText->SetText(name);
  m_ItemExpText->SetText(boot::Localized(exp, lang));
}

void MainGetNormalItemWindow::PUB_Close() {
  if (player::MainPlayerController* hero = Hero()) hero->m_EventOn = false;
}

}  // namespace hub
