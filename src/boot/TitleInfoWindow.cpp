#include "boot/TitleInfoWindow.hpp"

#include "platform/core/SceneReferences.hpp"
#include "platform/core/World.hpp"
#include "platform/services/Device.hpp"
#include "platform/ui/Text.hpp"

namespace boot {

void TitleInfoWindow::Awake() {
  platform::RequireSceneReferences(*this, "TitleInfoWindow", {VALDRUNE_SCENE_REF(m_TweetText)});
}

void TitleInfoWindow::PUB_Open() {
  m_TweetText->SetText(Localized(m_Tweet, store()));
}

void TitleInfoWindow::BTN_Twitter() {
  platform::Device::Of(world()).OpenURI(VALDRUNE_SOCIAL_URL);
}

}  // namespace boot
