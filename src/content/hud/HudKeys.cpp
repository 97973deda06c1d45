/*
 * Turns input actions into presses of HUD buttons and the hero's action, checking each frame that
 * a pointer could reach the element.
 */
#include "content/hud/HudKeys.hpp"

#include "platform/core/World.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UiSystem.hpp"
#include "player/MainPlayerController.hpp"

namespace content {

void HudKeys::Start() {
  m_Input = world().Service<platform::Input>();
  m_Ui = world().Service<platform::UiSystem>();
}

void HudKeys::Update() {
  if (!m_Input) return;
  for (const auto& [action, button] : m_Bindings)
    if (button && m_Input->Pressed(action) && button->gameObject().activeInHierarchy() &&
        Reachable(button->gameObject()))
      button->Press();
  // Both keys pressed in one frame still give a single action.
  if (m_Hero &&
      (m_Input->Pressed(platform::InputAction::kAction) || m_Input->Pressed(platform::InputAction::kRoll)) &&
      (!m_Pad || Reachable(*m_Pad)))
    m_Hero->PUB_Action();
}

bool HudKeys::Reachable(const platform::GameObject& element) const {
  // Without a UI system every element counts as reachable.
  return !m_Ui || m_Ui->ReachedByPointer(element);
}

}  // namespace content
