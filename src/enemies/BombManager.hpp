#pragma once
#include <vector>

#include "platform/core/Component.hpp"

namespace enemies {

class BombController;

// A mine field: every m_Interval seconds it lays its mines at its places, one every 0.3 s.
class BombManager : public platform::Component {
 public:
  // Set in the scene.
  std::vector<BombController*> m_Bombs;
  std::vector<platform::Transform*> m_BombsTra;  // where the mines are laid, in order
  float m_Interval = 45;                         // seconds between waves

  float m_timer = 0;  // seconds since the last wave
  int m_setIdx = 0;   // next mine of the running wave
  int m_traIdx = 0;   // next place of the running wave

  void Awake() override;
  void FixedUpdate() override;

  void BombsSet();
};

}  // namespace enemies
