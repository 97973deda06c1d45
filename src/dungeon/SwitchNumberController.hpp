#pragma once
#include "dungeon/SwitchCues.hpp"
#include "platform/core/Component.hpp"
#include "platform/tween/Tween.hpp"

namespace platform {
class BoxCollider;
}

namespace dungeon {

class SwitchNumberManager;

// One button of a number puzzle's row, struck down by the hammer; its manager judges the order.
class SwitchNumberController : public platform::Component {
 public:
  static constexpr float kPressedY = -0.5f;  // world heights of the button
  static constexpr float kRaisedY = 0;

  // Set in the scene.
  int m_num = 0;
  SwitchCues m_Cues;  // press

  void Awake() override;
  void OnTriggerEnter(platform::Collider& other) override;

  // Shown as solved: down and solid.
  void PUB_OK();
  // Raised again.
  void PUB_NG();

  bool Pressed() const { return m_Exec; }

 private:
  void MoveTo(float height, float seconds);

  bool m_Exec = false;
  SwitchNumberManager* m_Mng = nullptr;
  platform::Tween m_tw;
};

}  // namespace dungeon
