#pragma once
#include "effects/FadeUpLabel.hpp"

namespace effects {

// A label that fades in while rising, once each time it is enabled, then disables its object.
class CMN_FadeUpOneTime : public FadeUpLabel {
 public:
  void OnEnable() override;
  void OnDisable() override;
  // Delayed call 1.1 s after enabling.
  void Disable();
};

}  // namespace effects
