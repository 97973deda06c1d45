#include "content/hud/MiniMap.hpp"

#include <algorithm>

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/RectTransform.hpp"

namespace content {

void MiniMap::Start() {
  if (platform::GameObject* hero = scene().FindWithTag("Player")) m_Hero = &hero->transform();
  m_MapCamera->orthographic = true;
  m_MapCamera->orthographicSize =
      boot::SaveReader(store()).Float(boot::keys::mapDist, m_StartDist, {m_MinDist, m_MaxDist});
  m_MapCamera->transform().SetRotation(platform::EulerDegrees(90, 0, 0));
  SetTarget(nullptr);
}

float MiniMap::Distance() const {
  return m_MapCamera->orthographicSize;
}

void MiniMap::Zoom(float delta) {
  m_MapCamera->orthographicSize = std::clamp(m_MapCamera->orthographicSize + delta, m_MinDist, m_MaxDist);
  store().SetFloat(boot::keys::mapDist, m_MapCamera->orthographicSize);
}

void MiniMap::SetTarget(platform::GameObject* target) {
  m_Target = target;
  if (m_Arrow) m_Arrow->gameObject().SetActive(target != nullptr);
}

void MiniMap::LateUpdate() {
  if (!m_Hero) return;
  const platform::Vec3 hero = m_Hero->position();
  m_MapCamera->transform().SetPosition(hero + platform::Vec3(0, m_Height, 0));
  platform::GameObject* target = m_Target.Get();
  if (!target || !m_Arrow) return;
  // North (+z) is up on the map; the arrow's local +y points along the way to the target.
  const platform::Vec3 to = target->transform().position() - hero;
  const float yaw = platform::YawDegrees(platform::Vec3(to.x, 0, to.z));
  m_Arrow->transform().SetLocalRotation(platform::EulerDegrees(0, 0, -yaw));
}

}  // namespace content
