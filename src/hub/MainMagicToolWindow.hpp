#pragma once
#include <array>

#include "boot/TextPair.hpp"
#include "hub/TOOL_TYPE.hpp"
#include "platform/core/Component.hpp"

namespace platform {
class GameObject;
class Text;
class WindowToggle;
}  // namespace platform

namespace hub {

// The tool command list on the main screen (window toggle "ToolWindow" on its own object): the
// return orb and the three tools, each shown once found.
class MainMagicToolWindow : public platform::Component {
 public:
  using TextPair = boot::TextPair;
  static constexpr std::array<TextPair, kToolNum> m_MagicTool{{
      {"魔法の珠", "Ball"},
      {"魔法の槌", "Hammer"},
      {"魔法の斧", "Axe"},
      {"魔法の弓", "Arrow"},
  }};

  // Said in the list while it has no button to show.
  static constexpr TextPair m_NoToolMes{"魔道具は\nまだ\nありません", "No magic\ntools\nyet"};

  // Set in the scene: by tool number, the list's buttons and their captions.
  std::array<platform::GameObject*, kToolNum> m_MagicToolBtn{};
  std::array<platform::Text*, kToolNum> m_MagicToolText{};
  platform::Text* m_NoToolText = nullptr;  // active only while no tool has been found

  void Awake() override;
  // Runs when the list is shown: the captions in the stored language, and a button for each tool
  // found ("Tool" + n not 0).
  void PUB_Open();
  // Runs when the list closes, whoever closed it.
  void PUB_Close();
  // The tool command button: opens the list, or closes it when open.
  void BTN_OpenClick();

  bool isOpen() const { return m_open; }

 private:
  platform::WindowToggle& Window() const;

  bool m_open = false;
};

}  // namespace hub
