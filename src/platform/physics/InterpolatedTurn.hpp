#pragma once
#include "platform/core/Component.hpp"

namespace platform {

// Put on a part that its owner turns in the physics steps (a character's visible body under its
// mover) so its turning is drawn smoothly between steps, as movers are (BodyInterpolation).
class InterpolatedTurn final : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int slot_ = -1;
};

}  // namespace platform
