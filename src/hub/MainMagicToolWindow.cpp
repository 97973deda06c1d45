/*
 * Fills the tool list from the save whenever it is shown and tracks in m_open whether it is
 * showing, so one button can both open and close it. PUB_Open and PUB_Close set the flag too,
 * which keeps the button right when something else moves the window.
 */
#include "hub/MainMagicToolWindow.hpp"

#include <algorithm>

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace hub {
namespace {
template <class T, size_t N>
bool AllSet(const std::array<T*, N>& entries) {
  return std::find(entries.begin(), entries.end(), nullptr) == entries.end();
}
}  // namespace

void MainMagicToolWindow::Awake() {
  // Each array is checked as one entry: `this` passes as non-null when the array is complete, and
  // a single gap turns it into null.
  platform::RequireSceneReferences(*this, "MainMagicToolWindow",
                                   {{AllSet(m_MagicToolBtn) ? this : nullptr, "m_MagicToolBtn"},
                                    {AllSet(m_MagicToolText) ? this : nullptr, "m_MagicToolText"},
                                    VALDRUNE_SCENE_REF(m_NoToolText),
                                    {gameObject().GetComponent<platform::WindowToggle>(), "its window"}});
}

platform::WindowToggle& MainMagicToolWindow::Window() const {
  return *gameObject().GetComponent<platform::WindowToggle>();
}

void MainMagicToolWindow::PUB_Open() {
  m_open = true;  // opened by anyone, the next click on the command button closes it
  const int lang = boot::StoredLanguage(store());
  const boot::SaveReader saved(store());
  bool anyFound = false;
  for (size_t i = 0; i < m_MagicToolText.size(); ++i) {
    const bool found = saved.Int(boot::keys::Tool(static_cast<int>(i)), 0) != 0;
    // Captions are written for hidden buttons too; only the button's active state depends on the
    // find.
    m_MagicToolText[i]->SetText(boot::Localized(m_MagicTool[i], lang));
    m_MagicToolBtn[i]->SetActive(found);
    anyFound = anyFound || found;
  }
  m_NoToolText->SetText(boot::Localized(m_NoToolMes, lang));
  m_NoToolText->gameObject().SetActive(!anyFound);
}

void MainMagicToolWindow::PUB_Close() {
  m_open = false;
}

void MainMagicToolWindow::BTN_OpenClick() {
  // The state is copied before the flip because Toggle can lead to PUB_Open or PUB_Close, which
  // write m_open themselves.
  const bool wasOpen = m_open;
  m_open = !m_open;
  Window().Toggle(!wasOpen);
}

}  // namespace hub
