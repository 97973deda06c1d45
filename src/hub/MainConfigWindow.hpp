#pragma once
#include <vector>

#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"
#include "platform/ui/UiEvent.hpp"

namespace platform {
class CanvasGroup;
class MusicPlayer;
class Slider;
class SoundPlayer;
class Text;
}  // namespace platform
namespace player {
class MainPlayerController;
}

namespace hub {

// The hub's settings ("ConfigWindow"): frame rate, music and sound volume, picture quality, the
// move pad, the hint bar, the attack mode, the language, the text size and the HUD's outline. It sits on an
// object of its own that stays active, so the stored settings hold from the scene's first step, not only once
// the window has been opened.
class MainConfigWindow : public platform::Component {
 public:
  using TextPair = boot::TextPair;
  static constexpr TextPair m_Gasitu{"画質", "quality"};
  static constexpr TextPair m_MovePadOn{"移動パッド：表示", "Move Pad：ON"};
  static constexpr TextPair m_MovePadOff{"移動パッド：非表示", "Move Pad：OFF"};
  static constexpr TextPair m_HintOn{"ヒントメッセージ：表示", "Hint Mes：ON"};
  static constexpr TextPair m_HintOff{"ヒントメッセージ：非表示", "Hint Mes：OFF"};
  static constexpr TextPair m_AutoOn{"攻撃方法：オート", "Attack Mode：Auto"};
  static constexpr TextPair m_AutoOff{"攻撃方法：マニュアル", "Attack Mode：Manual"};
  // The language button names the language it switches to.
  static constexpr TextPair m_LangName{"English", "日本語"};
  // Beyond the hub's own settings: large text for a phone held far away, a dark outline behind
  // the HUD's text and icons, and the page of key and pad bindings.
  static constexpr TextPair m_TextSizeNormal{"文字サイズ：ふつう", "Text Size：Normal"};
  static constexpr TextPair m_TextSizeLarge{"文字サイズ：大きい", "Text Size：Large"};
  static constexpr TextPair m_OutlineOn{"縁取り：あり", "Outline：ON"};
  static constexpr TextPair m_OutlineOff{"縁取り：なし", "Outline：OFF"};
  static constexpr TextPair m_Bindings{"キー・パッド設定", "Keys & Pad"};

  // Set in the scene.
  platform::Slider* m_BGMSlider = nullptr;
  platform::Slider* m_SESlider = nullptr;
  platform::Slider* m_GasituSlider = nullptr;
  platform::MusicPlayer* m_BGM = nullptr;
  platform::SoundPlayer* m_SE = nullptr;
  platform::SoundPlayer* m_ClickSE = nullptr;
  // Every other sound player of the scene that plays at the sound-effect volume.
  std::vector<platform::SoundPlayer*> m_OtherSE;
  platform::Text* m_GasituText = nullptr;
  platform::Text* m_MovePadText = nullptr;
  platform::Text* m_HintText = nullptr;
  platform::Text* m_FPSText = nullptr;
  platform::Text* m_LangText = nullptr;
  platform::Text* m_AutoText = nullptr;
  platform::Text* m_TextSizeText = nullptr;
  platform::Text* m_OutlineText = nullptr;
  platform::Text* m_BindingsText = nullptr;
  // Raised after the language changed (and was stored): the main screen's labels and the open
  // windows write their texts again.
  platform::UiEvent<> onLanguageChanged;
  // Raised when the text size or the outline changed, and once on creation with the stored ones.
  platform::UiEvent<> onTextStyleChanged;

  void Awake() override;
  void FixedUpdate() override;

  // Bound to the window's shown and hidden events.
  void PUB_Open();
  void PUB_Close();
  void BTN_Fps();
  void BTN_Language();
  void BTN_MovePad();
  void BTN_Hint();
  void BTN_Auto();
  void BTN_TextSize();
  void BTN_Outline();

  bool LargeText() const { return m_textSize == 1; }
  bool Outline() const { return m_outline == 1; }

  // Read by the hero for the target's name.
  int m_lang = boot::JP;

 private:
  void ApplyVolumes();
  void ApplyPad();
  void ApplyHint();
  void Relabel();

  // Found, not set: the canvas groups of the move pad's body and of the hint bar, the hero by his tag.
  platform::CanvasGroup* m_JoystickBody = nullptr;
  platform::CanvasGroup* m_HintMes = nullptr;
  player::MainPlayerController* m_PlayCon = nullptr;
  int m_fps = 30;
  int m_pad = 1;
  int m_hint = 1;
  bool m_auto = false;
  bool m_open = false;
  int m_textSize = 0;
  int m_outline = 0;
};

}  // namespace hub
