#pragma once
#include "platform/core/Component.hpp"

namespace platform {
class ParticleSystem;
}
namespace player {
class MainPlayerController;
}

namespace enemies {

// One mine: armed by its field, it goes off on the hero (hurting him) or by itself after a while.
class BombController : public platform::Component {
 public:
  // Set in the scene.
  platform::GameObject* m_BombsSenserEF = nullptr;     // sensor volume and warning; active while armed
  platform::ParticleSystem* m_BombsAtackEF = nullptr;  // the explosion
  int m_Atk = 0;
  float m_Interval = 15;  // seconds an armed mine waits before it goes off harmlessly

  float m_timer = 0;  // seconds since arming
  bool m_Rady = false;
  player::MainPlayerController* m_PlayCon = nullptr;  // found: the object tagged "Player"

  void Awake() override;
  void FixedUpdate() override;

  void PUB_Exec();
  void PUB_Hit();

 private:
  void Explode();
};

}  // namespace enemies
