#pragma once
#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"

namespace platform {
class Text;
}

namespace boot {

// The title's information window: points the player to the makers' social-media page.
class TitleInfoWindow : public platform::Component {
 public:
  static constexpr TextPair m_Tweet{
      "アップデート情報や、\n\n新作ゲームのお知らせは\n\nTwitterで確認できます！\n\n\n\n\nフォローしてチェッ"
      "ク！！",
      "Update information and\n\nnews of our new games\n\nare posted on Twitter!\n\n\n\n\nFollow us and "
      "check it out!!"};

  // Set in the scene.
  platform::Text* m_TweetText = nullptr;

  // Bound to the window's shown event.
  void Awake() override;
  void PUB_Open();
  void BTN_Twitter();
};

}  // namespace boot
