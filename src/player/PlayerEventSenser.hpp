#pragma once
#include "platform/core/Component.hpp"

namespace player {

class MainPlayerController;

// The hero's examine sensor: turns the contacts of its trigger volume into examine targets.
class PlayerEventSenser : public platform::Component {
 public:
  MainPlayerController* m_PlayCon = nullptr;

  void Awake() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

 private:
  static bool Offers(const platform::GameObject& other);
};

}  // namespace player
