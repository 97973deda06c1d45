#pragma once
#include "platform/core/Component.hpp"
#include "platform/tween/Tween.hpp"

namespace effects {

// A notice that shows for 2 s, fades out in 1 s and removes itself 3.5 s after creation.
class CMN_FadeDestory : public platform::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Tween m_tw;
};

}  // namespace effects
