#pragma once
#include "platform/core/Math.hpp"
#include "platform/ui/VirtualJoystick.hpp"

namespace player {

class MainPlayerController;

// The hero's stick: it floats to where the finger lands, and a press released without moving the
// handle by 0.2 or more is the action input.
class FixedFloatingJoystick : public platform::VirtualJoystick {
 public:
  platform::Vec2 InitPos{0};
  // The hero of the scene "Main", found by the tag "Player"; none where the hero is another
  // controller (the tutorial's), and then a tap acts on nothing.
  MainPlayerController* m_MPC = nullptr;

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnPointerDown(platform::PointerData& data) override;
  void OnPointerUp(platform::PointerData& data) override;

  // The action input of a tap: the hero's PUB_Action.
  virtual void Tap();

  // Whether a release ends a tap: the handle moved less than 0.2 in x and in y since the press.
  static bool IsTap(platform::Vec2 startPos, platform::Vec2 handlePos);

 private:
  platform::Vec2 m_StartPos{0};
};

}  // namespace player
