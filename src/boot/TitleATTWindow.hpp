#pragma once
#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"

namespace platform {
class Text;
}

namespace boot {

// The tracking-consent pre-prompt: prepares the player for a system permission request.
class TitleATTWindow : public platform::Component {
 public:
  static constexpr TextPair m_Main{
      "次のポップアップで、\n<color=red>「許可」</color>を選択することを\n推奨します！",
      "It is recommended that you\nselect <color=red>「Allow」</color>\nin the next pop-up!"};
  static constexpr TextPair m_Sub{"※許可することで、\n ゲーム内の広告が最適化されます",
                                  "※Allowing this will\n optimize the ads in the game."};

  // Set in the scene.
  platform::Text* m_MainText = nullptr;
  platform::Text* m_SubText = nullptr;

  // Bound to the window's shown event.
  void Awake() override;
  void PUB_Open();
};

}  // namespace boot
