#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Tracked.hpp"

namespace platform {
class Collider;
}

namespace player {

class MainPlayerController;

// The hero's examine sensor: turns the contacts of its trigger volume into examine targets. It
// keeps the examine volumes it stands in, so that leaving the target's volume hands the target to
// one still in reach, and leaving any other volume takes nothing away.
class PlayerEventSenser : public platform::Component {
 public:
  MainPlayerController* m_PlayCon = nullptr;

  void Awake() override;
  void OnDisable() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

 private:
  static bool Offers(const platform::GameObject& other);
  // Whether `volume` still takes part and overlaps this sensor: a volume switched off sends no exit.
  bool StillInReach(const platform::Collider* volume) const;
  void Forget(const platform::Collider& volume);
  void OfferNewestInReach();

  platform::Collider* m_Volume = nullptr;
  std::vector<platform::Ref<platform::Collider>> m_Inside;  // oldest first
};

}  // namespace player
