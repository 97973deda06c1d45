/*
 * Labels the menu's title and four entries in the stored language at each opening; what the
 * entries open is not decided here.
 */
#include "hub/MainMenuWindow.hpp"

#include "boot/TextPair.hpp"
#include "platform/core/SceneReferences.hpp"

namespace hub {

void MainMenuWindow::Awake() {
  platform::RequireSceneReferences(
      *this, "MainMenuWindow",
      {VALDRUNE_SCENE_REF(m_TitleText), VALDRUNE_SCENE_REF(m_MedalText), VALDRUNE_SCENE_REF(m_StatusText),
       VALDRUNE_SCENE_REF(m_LogText), VALDRUNE_SCENE_REF(m_ConfigText)});
}

void MainMenuWindow::PUB_Open() {
  // Each label is paired with its text by position in the braces, so a new entry needs a line here
  // and one in Awake's check.
  const boot::Caption captions[] = {{m_TitleText, &m_title},
                                    {m_MedalText, &m_medal},
                                    {m_StatusText, &m_status},
                                    {m_LogText, &m_log},
                                    {m_ConfigText, &m_config}};
  boot::WriteCaptions(captions, store());
}

}  // namespace hub
