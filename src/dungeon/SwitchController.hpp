#pragma once
#include <string>

#include "dungeon/SwitchCues.hpp"
#include "platform/core/Component.hpp"

namespace dungeon {

class SwitchManeger;

// One switch of a sword switch group: struck by the sword once, it lights for good (its own key)
// and tells its group.
class SwitchController : public platform::Component {
 public:
  // Set in the scene.
  platform::GameObject* m_On = nullptr;   // the pressed look
  platform::GameObject* m_Off = nullptr;  // the unpressed look
  SwitchManeger* m_Mng = nullptr;
  std::string m_key;
  SwitchCues m_Cues;  // press

  void Awake() override;
  void OnTriggerEnter(platform::Collider& other) override;

  bool Pressed() const { return m_SwitchFlag; }

 private:
  bool m_SwitchFlag = false;
};

}  // namespace dungeon
