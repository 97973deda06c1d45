#pragma once
#include <vector>

#include "platform/core/Component.hpp"

namespace player {

class MainPlayerController;

// The hero's lock-on sensor: turns monsters and bosses coming near into the lock-on target. It
// keeps the volumes of those that entered, so that when the target is released the nearest one
// still overlapping is taken.
class PlayerEnemySenser : public platform::Component {
 public:
  MainPlayerController* m_PlayCon = nullptr;  // found on the parent object

  void Awake() override;
  void OnDisable() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

  // The nearest monster inside that can be fought, other than `except`; null when there is none.
  platform::GameObject* NearestInside(const platform::GameObject* except) const;

 private:
  // Can be fought and still overlaps this sensor's volume (a monster deactivated and sent out
  // elsewhere never reported leaving).
  bool StillInside(const platform::Collider& volume) const;
  // Tagged "Enemy" (a monster) or "Boss".
  static bool CanBeFought(const platform::GameObject& object);
  void Forget(const platform::GameObject& object);

  static constexpr size_t kTypicalCrowd = 16;
  platform::Collider* m_Volume = nullptr;  // found: the sensor's own volume
  std::vector<platform::Ref<platform::Collider>> m_Inside;
};

}  // namespace player
