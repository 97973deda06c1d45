#pragma once
#include <array>
#include <optional>
#include <string>

#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"
#include "platform/input/InputAction.hpp"

namespace platform {
class Input;
class Text;
}  // namespace platform

namespace hub {

// The page of key and pad bindings ("KeyConfigWindow"), opened from the settings: each action with
// its key and pad button. Choosing one waits for the next key or pad button; one that another action
// holds is refused and the page says which action holds it. The back action is shown but fixed, so
// the way out stays. Changes are stored at once; on creation the stored ones go into the input
// table, so they hold from the scene's first step.
class MainKeyConfigWindow : public platform::Component {
 public:
  using TextPair = boot::TextPair;
  using Action = platform::InputAction;
  static constexpr int kActions = platform::kInputActionCount;
  // By action number (InputAction).
  static constexpr std::array<TextPair, kActions> mc_ActionNames = {{
      {"アクション", "Action"},
      {"戻る（終了）", "Back (quit)"},
      {"たたかう", "Fight"},
      {"にげる", "Run"},
      {"魔道具", "Magic"},
      {"回避", "Roll"},
      {"アイテム", "Items"},
      {"メニュー", "Menu"},
      {"調べる", "Examine"},
      {"マップ拡大", "Map zoom in"},
      {"マップ縮小", "Map zoom out"},
      {"上へ移動", "Move up"},
      {"下へ移動", "Move down"},
      {"左へ移動", "Move left"},
      {"右へ移動", "Move right"},
  }};
  static constexpr TextPair m_Title{"キー・パッド設定", "Keys & Pad"};
  static constexpr TextPair m_KeyHeading{"キー", "Key"};
  static constexpr TextPair m_PadHeading{"パッド", "Pad"};
  static constexpr TextPair m_Choose{"変えたい操作のキーかボタンを選んでください",
                                     "Choose a key or button to change"};
  static constexpr TextPair m_PressKey{"「%1」の新しいキーを押してください", "Press a key for %1"};
  static constexpr TextPair m_PressButton{"「%1」の新しいパッドのボタンを押してください",
                                          "Press a pad button for %1"};
  // %1 the key or button pressed, %2 the action that holds it.
  static constexpr TextPair m_Taken{"「%1」は「%2」に使われています", "%1 is already bound to %2"};
  static constexpr TextPair m_Fixed{"戻るキーは変えられません", "The back key cannot be changed"};
  static constexpr TextPair m_Reset{"初期設定に戻す", "Reset to defaults"};
  static constexpr TextPair m_ResetDone{"初期設定に戻しました", "Back to the defaults"};
  static constexpr TextPair m_Unbound{"なし", "none"};
  // In the cell of the choice being waited for.
  static constexpr std::string_view mc_Waiting = "...";

  // Set in the scene, by action number.
  std::array<platform::Text*, kActions> m_NameTexts{};
  std::array<platform::Text*, kActions> m_KeyTexts{};
  std::array<platform::Text*, kActions> m_PadTexts{};
  platform::Text* m_TitleText = nullptr;
  platform::Text* m_KeyHeadingText = nullptr;
  platform::Text* m_PadHeadingText = nullptr;
  platform::Text* m_StatusText = nullptr;
  platform::Text* m_ResetText = nullptr;

  void Awake() override;
  void Update() override;

  // Bound to the window's shown and hidden events.
  void PUB_Open();
  void PUB_Close();
  // The buttons of an action's row.
  void BTN_Key(Action action);
  void BTN_Pad(Action action);
  void BTN_Reset();

  // The action waiting for its new key or button, if any.
  std::optional<Action> Waiting() const { return m_waiting; }

 private:
  enum class Device { kKeyboard, kPad };
  void LoadStoredBindings();
  void Wait(Action action, Device device);
  // Takes the input the player pressed, if this frame has one.
  void TakeInput(int pressed);
  void StoreBinding(Action action, int input);
  void Relabel();
  void ShowStatus(const TextPair& pair, std::string_view first = {}, std::string_view second = {});
  std::string InputName(int input) const;

  platform::Input* m_Input = nullptr;
  std::optional<Action> m_waiting;
  Device m_device = Device::kKeyboard;
  // The frame's input was read before the press that chose the row: the next frame's is the answer.
  bool m_armed = false;
  int m_lang = boot::JP;
};

}  // namespace hub
