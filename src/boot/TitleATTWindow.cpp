/*
 * Fills the window's two texts on opening from the language stored at that moment, so a switch
 * made earlier is picked up.
 */
#include "boot/TitleATTWindow.hpp"

#include <string>

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "platform/core/World.hpp"
#include "platform/ui/Text.hpp"

namespace boot {

void TitleATTWindow::PUB_Open() {
  const int lang = SaveReader(store()).Int(keys::LANG, JP);
  m_MainText->SetText(std::string(Localized(m_Main, lang)));
  m_SubText->SetText(std::string(Localized(m_Sub, lang)));
}

}  // namespace boot
