/*
 * Writes the notice in the language stored when the window opens, and has the device open the
 * social page when its button is pressed.
 */
#include "boot/TitleInfoWindow.hpp"

#include <string>

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "platform/core/World.hpp"
#include "platform/services/Device.hpp"
#include "platform/ui/Text.hpp"

namespace boot {

void TitleInfoWindow::PUB_Open() {
  m_TweetText->SetText(std::string(Localized(m_Tweet, SaveReader(store()).Int(keys::LANG, JP))));
}

void TitleInfoWindow::BTN_Twitter() {
  platform::Device::Of(world()).OpenURI(VALDRUNE_SOCIAL_URL);
}

}  // namespace boot
