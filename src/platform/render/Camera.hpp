#pragma once
#include "platform/core/Component.hpp"

namespace platform {

// A view of the world from its object, looking along the object's +Z with +Y up. The renderer
// draws every live camera, lowest depth first, into its viewport rectangle.
class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  // Metres. An orthographic lens may reach behind the camera (a negative near plane); a
  // perspective one uses kMinPerspectiveNear for anything nearer.
  float nearClipPlane = 0.3f;
  static constexpr float kMinPerspectiveNear = 0.01f;
  float farClipPlane = 1000;   // metres
  bool orthographic = false;   // top-down maps
  float orthographicSize = 5;  // half the view height in metres, when orthographic
  Vec4 viewport{0, 0, 1, 1};   // x, y, width, height as fractions of the render target
  int depth = 0;               // draw order; the lowest draws the sky, the others only clear depth
  // Frames between redraws of a view that may lag behind (a mini map over the main view); between
  // them its last picture is copied back. Only for cameras drawn over another.
  int redrawEvery = 1;
  // Whether a lagging view drawn last at frame `drawnFrame` (-1: never) is redrawn at `frame`.
  bool RedrawDue(long frame, long drawnFrame) const;
  // Meshes whose bounds would cover less than this many pixels of radius are left out: a far
  // mini map's specks cost their whole drawing and show nothing. 0 (all drawn) by default.
  float minPixelRadius = 0;
  // Pixels of radius a sphere of `radius` metres, `ahead` metres in front, covers in a viewport
  // `pixelsHigh` tall.
  float PixelRadius(float radius, float ahead, float pixelsHigh) const;

  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix(float aspect) const;
  Mat4 ViewProjection(float aspect) const { return ProjectionMatrix(aspect) * ViewMatrix(); }
  // x, y in 0..1 of the viewport (0, 0 bottom left), z the distance in front of the camera
  // (negative: behind it). For floating texts and markers.
  Vec3 WorldToViewportPoint(Vec3 world, float aspect) const;

  void OnEnable() override;
  void OnDisable() override;

  int registrySlot = -1;  // owned by the registry
};

}  // namespace platform
