#pragma once
#include "platform/core/Component.hpp"

namespace effects {

// Removes its object a fixed time after it first becomes active (notices, effects).
class CMN_DestoryObject : public platform::Component {
 public:
  // Set in the scene: seconds of game time; 3 by default.
  float m_DestoryTime = 3;

  void Start() override;
};

}  // namespace effects
