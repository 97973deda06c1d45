#pragma once
#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"

namespace platform {
class Text;
}

namespace content {

// A HUD caption in both languages, written in the stored "LANG" when it becomes active and again
// whenever the settings change the language.
class LocalizedLabel : public platform::Component {
 public:
  boot::TextPair m_Text{};  // Japanese, English; set in the scene
  platform::Text* m_Label = nullptr;

  void OnEnable() override;
  void Relabel();
};

}  // namespace content
