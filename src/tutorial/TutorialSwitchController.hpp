#pragma once
#include "platform/core/Component.hpp"

namespace tutorial {

class TutorialManager;

// The white crystal of the fourth control mission: the first sword stroke lights it and tells
// the script; later strokes do nothing.
class TutorialSwitchController : public platform::Component {
 public:
  // Set in the scene.
  platform::GameObject* m_On = nullptr;   // the lit look
  platform::GameObject* m_Off = nullptr;  // the unlit look
  TutorialManager* m_Mng = nullptr;

  bool m_SwitchFlag = false;  // already struck

  void Awake() override;
  void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace tutorial
