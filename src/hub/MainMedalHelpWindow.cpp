/*
 * Writes the window's title and text in the stored language each time it is opened, so a language
 * change shows at the next opening.
 */
#include "hub/MainMedalHelpWindow.hpp"

#include "platform/core/SceneReferences.hpp"

namespace hub {

void MainMedalHelpWindow::Awake() {
  platform::RequireSceneReferences(*this, "MainMedalHelpWindow",
                                   {VALDRUNE_SCENE_REF(m_TitleText), VALDRUNE_SCENE_REF(m_SubText)});
}

void MainMedalHelpWindow::PUB_Open() {
  const boot::Caption captions[] = {{m_TitleText, &m_title}, {m_SubText, &m_sub}};
  boot::WriteCaptions(captions, store());
}

}  // namespace hub
