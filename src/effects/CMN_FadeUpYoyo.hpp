#pragma once
#include "effects/FadeUpLabel.hpp"

namespace effects {

// A label that fades in while rising, over and over while it is enabled.
class CMN_FadeUpYoyo : public FadeUpLabel {
 public:
  void OnEnable() override;
};

}  // namespace effects
