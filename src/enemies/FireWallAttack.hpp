#pragma once
#include "platform/core/Component.hpp"

namespace platform {
class Collider;
class ParticleSystem;
}  // namespace platform
namespace player {
class MainPlayerController;
}

namespace enemies {

// A fire wall on a fixed rhythm: out for m_RadyInterVal, burning for m_ExecInterVal; the burning
// wall hurts the hero on entry and once a second while he stays in it, without a hit reaction.
class FireWallAttack : public platform::Component {
 public:
  // Set in the scene.
  float m_RadyInterVal = 3;  // seconds out
  float m_ExecInterVal = 2;  // seconds burning
  int m_Atk = 0;             // damage per burn tick

  bool m_FireStart = false;                           // burning
  float m_timer = 0;                                  // seconds in the current phase
  float m_Waitetimer = 0;                             // burning seconds since the hero was last hurt
  platform::ParticleSystem* m_EF = nullptr;           // found: own effect
  platform::Collider* m_Col = nullptr;                // found: own trigger volume
  player::MainPlayerController* m_PlayCon = nullptr;  // found: the object tagged "Player"

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerStay(platform::Collider& other) override;

 private:
  void Burn(bool on);
  void Hurt();
};

}  // namespace enemies
