/*
 * Writes a medal's heading, name and description in the stored language and then shows the window.
 * The caller hands the monster kind straight to PUB_Open, and the name and description come from
 * the medal window's own tables, so both windows use the same words.
 */
#include "hub/MainGetNewMedalWindow.hpp"

#include <string>

#include "hub/MainMedalWindow.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace hub {

void MainGetNewMedalWindow::Awake() {
  platform::RequireSceneReferences(*this, "MainGetNewMedalWindow",
                                   {VALDRUNE_SCENE_REF(m_MedalWind),
                                    VALDRUNE_SCENE_REF(m_MedalTitle),
                                    VALDRUNE_SCENE_REF(m_MedalName),
                                    VALDRUNE_SCENE_REF(m_MedalExpText),
                                    {gameObject().GetComponent<platform::WindowToggle>(), "its window"}});
}

void MainGetNewMedalWindow::PUB_Open(int idx) {
  // Only the corrected number is used as a row below; a kind outside the catalogue costs a log
  // line, not a read past the tables.
  const int i = MainMedalWindow::NearestMedal(idx);
  if (i != idx)
    log().Error("GetNewMedalWindow: " + std::to_string(idx) + " is no medal; medal " + std::to_string(i) +
                " shown");
  const int lang = boot::StoredLanguage(store());
  const auto k = static_cast<size_t>(i);
  m_MedalTitle->SetText(boot::Localized(m_Title, lang));
  m_MedalName->SetText(boot::Localized(m_MedalWind->m_MonsterName[k], lang));
  m_MedalExpText->SetText(boot::Localized(m_MedalWind->m_TypeMes[k], lang));
  gameObject().GetComponent<platform::WindowToggle>()->Show();
}

}  // namespace hub
