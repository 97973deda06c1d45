#pragma once
#include <string>

#include "dungeon/SwitchCues.hpp"
#include "platform/core/Component.hpp"

namespace dungeon {

class ObjectMoveCamEvent;
class TimerSwitchEvent;

// A sword switch that opens a timer switch's object for good (the shortcut beside a timed gate),
// and may show another object sinking as well.
class SwordSwitchEvent : public platform::Component {
 public:
  // Set in the scene.
  platform::GameObject* m_On = nullptr;
  platform::GameObject* m_Off = nullptr;
  TimerSwitchEvent* m_Mng = nullptr;
  ObjectMoveCamEvent* m_Mng2 = nullptr;  // required with m_CamMove
  std::string m_key;
  bool m_CamMove = false;
  SwitchCues m_Cues;  // press

  void Awake() override;
  void OnTriggerEnter(platform::Collider& other) override;

  bool Pressed() const { return m_SwitchFlag; }

 private:
  bool m_SwitchFlag = false;
};

}  // namespace dungeon
