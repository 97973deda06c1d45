#include "hub/MainMenuWindow.hpp"

#include "player/LocalizedCaptions.hpp"

namespace hub {

void MainMenuWindow::PUB_Open() {
  const player::LocalizedCaptions::Caption captions[] = {
      {m_TitleText, &m_title}, {m_MedalText, &m_medal}, {m_StatusText, &m_status}, {m_LogText, &m_log}};
  player::LocalizedCaptions::Write(captions, store());
}

}  // namespace hub
