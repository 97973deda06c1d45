#pragma once
#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"

namespace platform {
class Text;
}

namespace hub {

// The hub menu: its entries open the medal window, the status window, the battle log and the
// settings.
class MainMenuWindow : public platform::Component {
 public:
  using TextPair = boot::TextPair;
  static constexpr TextPair m_title{"メニュー", "Menu"};
  static constexpr TextPair m_medal{"魔物メダル", "Monster Medal"};
  static constexpr TextPair m_status{"ステータス", "Status"};
  static constexpr TextPair m_log{"戦歴ログ", "Battle Log"};
  static constexpr TextPair m_config{"設定", "Config"};

  // Set in the scene.
  platform::Text* m_TitleText = nullptr;
  platform::Text* m_MedalText = nullptr;
  platform::Text* m_StatusText = nullptr;
  platform::Text* m_LogText = nullptr;
  platform::Text* m_ConfigText = nullptr;

  void Awake() override;
  void PUB_Open();
};

}  // namespace hub
