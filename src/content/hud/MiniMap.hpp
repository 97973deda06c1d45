#pragma once
#include "platform/core/Component.hpp"

namespace platform {
class Camera;
class Canvas;
class MapTargetArrow;
class RectTransform;
}  // namespace platform

namespace content {

// The top-down mini map: an orthographic camera over the hero drawn into a rectangle of the HUD,
// wherever the layout puts it at the screen's aspect; a marker at its centre that turns with the
// hero; a target arrow at its rim that points at the target game code gives m_TargetArrow (hidden
// without one); a zoom stored under "mapDist".
class MiniMap : public platform::Component {
 public:
  // Set in the scene.
  platform::Camera* m_MapCamera = nullptr;
  platform::RectTransform* m_View = nullptr;        // the camera draws exactly under this rectangle
  platform::RectTransform* m_HeroMarker = nullptr;  // points up when the hero faces north (+Z)
  platform::RectTransform* m_Arrow = nullptr;       // hidden while there is no target
  platform::MapTargetArrow* m_TargetArrow = nullptr;
  float m_StartDist = 18;  // metres of half view height on the first start
  float m_MinDist = 8;
  float m_MaxDist = 40;
  float m_ZoomStep = 4;
  // Metres above the hero: over the tallest tree, and low enough that the fog, reckoned from the
  // camera, leaves the ground clear.
  float m_Height = 14;
  // Things smaller than this many pixels of radius on the map are left out of its drawing: specks
  // (a monster's eye, a pebble) that cost their whole drawing and cannot be told apart.
  float m_MinPixelRadius = 1;

  void Awake() override;
  void Start() override;
  // The map is part of the HUD: hidden with it (in a cut-scene), its camera draws nothing either.
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void ZoomIn() { Zoom(-m_ZoomStep); }
  void ZoomOut() { Zoom(m_ZoomStep); }
  float Distance() const;

 private:
  void Zoom(float delta);
  void FollowView();
  platform::Transform* m_Hero = nullptr;
  platform::Transform* m_HeroBody = nullptr;  // the part that turns to face the movement
  platform::Canvas* m_Canvas = nullptr;
};

}  // namespace content
