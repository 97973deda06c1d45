#include "hub/MainMenuWindow.hpp"

#include <string>
#include <utility>

#include "boot/SaveKeys.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/ui/Text.hpp"

namespace hub {

void MainMenuWindow::PUB_Open() {
  const size_t lang = store().GetInt(boot::keys::LANG, 0) == 1 ? 1 : 0;
  const std::pair<platform::Text*, const TextPair*> texts[] = {
      {m_TitleText, &m_title}, {m_MedalText, &m_medal}, {m_StatusText, &m_status}, {m_LogText, &m_log}};
  for (const auto& [text, pair] : texts) text->SetText(std::string((*pair)[lang]));
}

}  // namespace hub
