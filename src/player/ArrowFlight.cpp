/*
 * Enabling restarts the age, so a reused arrow gets its full flight: 96 units at the default speed
 * and lifetime.
 */
#include "player/ArrowFlight.hpp"

#include "platform/core/Clock.hpp"

namespace player {

void ArrowFlight::OnEnable() {
  m_Age = 0;
}

void ArrowFlight::FixedUpdate() {
  const float dt = time().DeltaTime();
  transform().Translate(transform().forward() * (m_Speed * dt));
  m_Age += dt;
  if (m_Age >= m_LifeTime) gameObject().SetActive(false);
}

}  // namespace player
