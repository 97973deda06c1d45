#pragma once
#include "platform/core/Component.hpp"

namespace platform {
class Device;
}

namespace effects {

// The back key closes the game at once. Nothing needs saving: every value is already stored.
class Quit : public platform::Component {
 public:
  void Awake() override;
  void Update() override;

 private:
  platform::Device* m_device = nullptr;
};

}  // namespace effects
