#include "content/hud/HudKeys.hpp"

#include "platform/core/World.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/Button.hpp"
#include "player/MainPlayerController.hpp"

namespace content {

void HudKeys::Start() {
  m_Input = world().Service<platform::Input>();
}

void HudKeys::Update() {
  if (!m_Input) return;
  for (const auto& [action, button] : m_Bindings)
    if (button && m_Input->Pressed(action) && button->gameObject().activeInHierarchy()) button->Press();
  if (m_Hero &&
      (m_Input->Pressed(platform::InputAction::kAction) || m_Input->Pressed(platform::InputAction::kRoll)))
    m_Hero->PUB_Action();
}

}  // namespace content
