#include "boot/TitleATTWindow.hpp"

#include "platform/core/SceneReferences.hpp"
#include "platform/core/World.hpp"
#include "platform/ui/Text.hpp"

namespace boot {

void TitleATTWindow::Awake() {
  platform::RequireSceneReferences(*this, "TitleATTWindow",
                                   {VALDRUNE_SCENE_REF(m_MainText), VALDRUNE_SCENE_REF(m_SubText)});
}

void TitleATTWindow::PUB_Open() {
  const int lang = StoredLanguage(store());
  m_MainText->SetText(Localized(m_Main, lang));
  m_SubText->SetText(Localized(m_Sub, lang));
}

}  // namespace boot
