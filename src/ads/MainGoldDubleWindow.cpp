/*
 * Runs the 15-minute gold-doubling countdown: PUB_Exec sets the flag and timer fields, then
 * FixedUpdate counts them down and clears the flag at the end.
 */
#include "ads/MainGoldDubleWindow.hpp"

#include <cstdio>

#include "boot/TextPair.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/World.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace ads {

void MainGoldDubleWindow::BTN_ClickOpen() {
  // While doubling runs a second video could not add anything.
  if (!m_GoldModeOn && m_Window) m_Window->Show();
}

void MainGoldDubleWindow::PUB_Open() {
  const boot::Caption captions[] = {{m_MainText, &m_Main}, {m_OkBtnText, &m_OkBtn}, {m_NgBtnText, &m_NgBtn}};
  boot::WriteCaptions(captions, store());
}

void MainGoldDubleWindow::PUB_Exec() {
  m_GoldModeOn = true;
  // The first minute counts as 14, so minutes 14 down to 0 make fifteen; running this again
  // mid-countdown starts over rather than adding time.
  m_min = 14;
  m_time = 0;
  if (m_TimeText) m_TimeText->SetText("15:00");
  if (m_Window) m_Window->Hide();
}

void MainGoldDubleWindow::ShowTime(int minutes, int seconds) {
  if (!m_TimeText) return;
  char label[32];  // room for any two ints
  std::snprintf(label, sizeof label, "%02d:%02d", minutes, seconds);
  m_TimeText->SetText(label);
}

void MainGoldDubleWindow::FixedUpdate() {
  if (!m_GoldModeOn) return;
  m_time += time().FixedDeltaTime();
  // At 12.7 s this truncates to 12 and gives 47. On the step that reaches 60 it drops below 0, so
  // the rollover shows 59 itself.
  m_sec = 59 - static_cast<int>(m_time);
  if (m_time < 60) {
    ShowTime(m_min, m_sec);
    return;
  }
  m_time = 0;
  m_min -= 1;
  if (m_min >= 0) {
    ShowTime(m_min, 59);
    return;
  }
  m_GoldModeOn = false;
  m_min = 14;
  if (m_TimeText) m_TimeText->SetText(kIdleLabel);
}

}  // namespace ads
