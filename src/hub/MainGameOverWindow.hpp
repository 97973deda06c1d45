#pragma once
#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"

namespace platform {
class Text;
class WindowToggle;
}  // namespace platform
namespace player {
class MainPlayerController;
}

namespace hub {

class MainMagicBallWindow;

// The game-over window ("GameOverWindow"): retry in the hub, revived, or back to the title.
class MainGameOverWindow : public platform::Component {
 public:
  using TextPair = boot::TextPair;
  static constexpr TextPair m_retry{"リトライ", "RETRY"};
  static constexpr TextPair m_gameOver{"ゲームオーバー", "GAME OVER"};
  static constexpr TextPair m_title{"タイトルへ", "TITLE"};

  // Set in the scene.
  platform::Text* m_RetryText = nullptr;
  // Optional: the heading and the title button's caption, shown in the stored language when set.
  platform::Text* m_GameOverText = nullptr;
  platform::Text* m_TitleText = nullptr;
  MainMagicBallWindow* m_WarpMng = nullptr;  // its teleport to the hub
  player::MainPlayerController* m_PlayCon = nullptr;
  platform::WindowToggle* m_Window = nullptr;  // found: the toggle on this window's object

  void Awake() override;
  void PUB_Open();
  void BTN_Title();
  void BTN_Retry();
  void ResetPlayer();
};

}  // namespace hub
