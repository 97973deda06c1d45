#include "hub/MainMenuWindow.hpp"

#include "boot/TextPair.hpp"

namespace hub {

void MainMenuWindow::PUB_Open() {
  const boot::Caption captions[] = {
      {m_TitleText, &m_title}, {m_MedalText, &m_medal}, {m_StatusText, &m_status}, {m_LogText, &m_log}};
  boot::WriteCaptions(captions, store());
}

}  // namespace hub
