/*
 * Keeps one effect object and its particle systems, spawning only when there is none to reuse.
 */
#include "enemies/DeathEffectSlot.hpp"

#include "platform/render/ParticleSystem.hpp"

namespace enemies {

void DeathEffectSlot::Play(platform::Scene& scene, const platform::Template& effect, platform::Vec3 at) {
  // A death at (4, 0, 7) plays at (4, 1, 7).
  const platform::Vec3 above = at + platform::Vec3(0, 1, 0);
  const platform::Quat turned = platform::EulerDegrees(90, 0, 0);
  platform::GameObject* object = m_Object.Get();
  if (!object) {
    object = &scene.Instantiate(effect, nullptr, above, turned);
    m_Object = object;
    // Pointers collected from an earlier object must not be played with the new one.
    m_Systems.clear();
    object->GetComponentsInChildren(m_Systems, true);
  } else {
    object->transform().SetPositionAndRotation(above, turned);
  }
  for (platform::ParticleSystem* system : m_Systems) system->Play();
}

}  // namespace enemies
