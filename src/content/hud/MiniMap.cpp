/*
 * Runs the HUD's mini map: a camera looking straight down follows the hero, and the marker and
 * arrow turn over its picture. Awake checks the scene's wiring, Start finds the hero and restores
 * the zoom, and LateUpdate then moves everything each frame. The camera's orthographicSize is the
 * only copy of the zoom, which Zoom changes and saves.
 */
#include "content/hud/MiniMap.hpp"

#include <algorithm>
#include <cassert>

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/MapTargetArrow.hpp"
#include "platform/ui/RectTransform.hpp"

namespace content {

namespace {
// North (+z) is up on the map, so a ground direction turns a UI element by minus its yaw.
platform::Quat MapRotation(platform::Vec3 direction) {
  // The direction's height is dropped first. East (+x), a yaw of 90, becomes -90 about z, which
  // turns an element pointing up to point right.
  return platform::EulerDegrees(0, 0, -platform::YawDegrees(platform::Vec3(direction.x, 0, direction.z)));
}
}  // namespace

void MiniMap::Awake() {
  assert(m_MapCamera && "MiniMap needs its m_MapCamera set in the scene");
  assert(m_View && "MiniMap needs the rectangle m_View to draw the map under");
  m_Canvas = m_View->gameObject().GetComponentInParent<platform::Canvas>();
  assert(m_Canvas && "MiniMap's m_View must sit on a canvas");
  assert(m_TargetArrow && "MiniMap needs the m_TargetArrow it shows");
}

// The hero is looked up just once, here. Without a "PlayerBody" child the marker follows the
// turning of the hero's root instead.
void MiniMap::Start() {
  if (platform::GameObject* hero = scene().FindWithTag("Player")) {
    m_Hero = &hero->transform();
    platform::GameObject* body = hero->FindChild("PlayerBody");
    m_HeroBody = body ? &body->transform() : m_Hero;
  }
  if (m_HeroMarker) m_HeroMarker->gameObject().SetActive(m_Hero != nullptr);
  m_MapCamera->orthographic = true;
  m_MapCamera->minPixelRadius = m_MinPixelRadius;
  m_MapCamera->orthographicSize =
      boot::SaveReader(store()).Float(boot::keys::mapDist, m_StartDist, {m_MinDist, m_MaxDist});
  m_MapCamera->transform().SetRotation(platform::EulerDegrees(90, 0, 0));
  if (m_Arrow) m_Arrow->gameObject().SetActive(false);
}

void MiniMap::OnEnable() {
  m_MapCamera->SetEnabled(true);
}

void MiniMap::OnDisable() {
  // While the object is being destroyed the camera is left alone, as it may be going in the same
  // teardown.
  if (!gameObject().IsBeingDestroyed()) m_MapCamera->SetEnabled(false);
}

float MiniMap::Distance() const {
  return m_MapCamera->orthographicSize;
}

// A smaller size shows less ground, so zooming in subtracts. With the defaults, 18 goes to 14, 10,
// then 8, where the clamp stops it; the clamped value is what gets saved.
void MiniMap::Zoom(float delta) {
  m_MapCamera->orthographicSize = std::clamp(m_MapCamera->orthographicSize + delta, m_MinDist, m_MaxDist);
  store().SetFloat(boot::keys::mapDist, m_MapCamera->orthographicSize);
}

// The layout moves with the screen's aspect (and the window can be resized at any time).
void MiniMap::FollowView() {
  m_MapCamera->viewport = m_Canvas->ViewportOf(m_View->worldRect());
}

void MiniMap::LateUpdate() {
  FollowView();
  if (!m_Hero) return;
  const platform::Vec3 hero = m_Hero->position();
  m_MapCamera->transform().SetPosition(hero + platform::Vec3(0, m_Height, 0));
  if (m_HeroMarker) m_HeroMarker->transform().SetLocalRotation(MapRotation(m_HeroBody->forward()));
  platform::GameObject* target = m_TargetArrow->Target();
  if (!m_Arrow) return;
  if (m_Arrow->gameObject().activeSelf() != (target != nullptr))
    m_Arrow->gameObject().SetActive(target != nullptr);
  if (!target) return;
  // The arrow's local +y points along the way to the target.
  m_Arrow->transform().SetLocalRotation(MapRotation(target->transform().position() - hero));
}

}  // namespace content
