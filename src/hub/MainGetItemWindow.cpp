/*
 * Takes the number of a find, remembers it, and fills the window's picture, heading, name and
 * explanation for it in the stored language. PUB_SetItemIndex is the way in: it turns away unknown
 * numbers and shows the window, and PUB_Open then picks the tool or the bag branch from the
 * remembered number. Both branches also make sure that the save holds the find.
 */
#include "hub/MainGetItemWindow.hpp"

#include <algorithm>
#include <string>

#include "boot/SaveKeys.hpp"
#include "hub/MainMagicToolWindow.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace hub {
namespace {
// True when no entry is null, which lets Awake check a whole array as one reference.
template <class T, size_t N>
bool AllSet(const std::array<T*, N>& entries) {
  return std::find(entries.begin(), entries.end(), nullptr) == entries.end();
}

// Writes `value` only when the save holds something else: the chest has granted it already.
void Record(platform::SaveStore& store, std::string_view key, int value) {
  // A missing key reads as value - 1 and so always counts as different: for a tool, 0 is not 1 and
  // the 1 is written, while a stored 1 is left alone.
  if (store.GetInt(key, value - 1) != value) store.SetInt(key, value);
}
}  // namespace

void MainGetItemWindow::Awake() {
  // For the two arrays `this` serves only as a non-null pointer, meaning that every slot is
  // filled.
  platform::RequireSceneReferences(*this, "MainGetItemWindow",
                                   {{AllSet(m_MagicToolBtn) ? this : nullptr, "m_MagicToolBtn"},
                                    {AllSet(m_MagicToolSprite) ? this : nullptr, "m_MagicToolSprite"},
                                    VALDRUNE_SCENE_REF(m_ToolList),
                                    VALDRUNE_SCENE_REF(m_BagSprite),
                                    VALDRUNE_SCENE_REF(m_MagicToolImage),
                                    VALDRUNE_SCENE_REF(m_MagicToolTitleText),
                                    VALDRUNE_SCENE_REF(m_MagicToolNameText),
                                    VALDRUNE_SCENE_REF(m_MagicToolExpText),
                                    {gameObject().GetComponent<platform::WindowToggle>(), "its window"}});
}

void MainGetItemWindow::PUB_SetItemIndex(int idx) {
  if (!IsToolFind(idx)) {
    log().Error("GetNewMagicToolWindow: " + std::to_string(idx) + " is no magic tool or bag; nothing shown");
    return;
  }
  // Must be set before the window is shown, because PUB_Open takes no argument and reads the find
  // from here.
  m_idx = idx;
  auto* toggle = gameObject().GetComponent<platform::WindowToggle>();
  // Shown already (two finds in one moment): the window's own event would not run again.
  if (toggle->isOn())
    PUB_Open();
  else
    toggle->Show();
}

void MainGetItemWindow::PUB_Open() {
  const int lang = boot::StoredLanguage(store());
  if (m_idx == static_cast<int>(TOOL_TYPE::BAG1))
    ShowBag(lang);
  else
    ShowTool(m_idx, lang);
}

void MainGetItemWindow::ShowTool(int tool, int lang) {
  // Used as a row without a check: PUB_SetItemIndex lets only finds through, and PUB_Open has sent
  // the bag to ShowBag.
  const auto k = static_cast<size_t>(tool);
  Record(store(), boot::keys::Tool(tool), 1);
  m_MagicToolBtn[k]->SetActive(true);
  // An open list drops its "none yet" line and shows the new button in its place.
  if (m_ToolList->isOpen()) m_ToolList->PUB_Open();
  m_MagicToolImage->sprite = m_MagicToolSprite[k];
  m_MagicToolTitleText->SetText(boot::Localized(m_ToolTitle, lang));
  m_MagicToolNameText->SetText(boot::Localized(m_MagicToolName[k], lang));
  m_MagicToolExpText->SetText(boot::Localized(m_MagicToolExp[k], lang));
}

void MainGetItemWindow::ShowBag(int lang) {
  Record(store(), boot::keys::ItemHave, boot::defaults::ItemHaveWithBag);
  m_MagicToolImage->sprite = m_BagSprite;
  m_MagicToolTitleText->SetText(boot::Localized(m_BagTitle, lang));
  m_MagicToolNameText->SetText(boot::Localized(m_BagName, lang));
  m_MagicToolExpText->SetText(boot::Localized(m_BagExp, lang));
}

}  // namespace hub
