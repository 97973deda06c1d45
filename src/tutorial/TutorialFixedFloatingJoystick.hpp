#pragma once
#include "player/FixedFloatingJoystick.hpp"

namespace tutorial {

class TutorialPlayerController;

// The tutorial's stick: the hero's floating stick, whose tap goes to the tutorial hero (who acts
// only with the sword drawn). Hidden by the script, it lets go as the main stick does, so the hero
// stops instead of walking on under a conversation.
class TutorialFixedFloatingJoystick : public player::FixedFloatingJoystick {
 public:
  void Start() override;
  void Tap() override;

 private:
  TutorialPlayerController* m_TPC = nullptr;  // on the object tagged "Player"
};

}  // namespace tutorial
