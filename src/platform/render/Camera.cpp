/*
 * Turns a camera object's pose and lens fields into left-handed view and projection matrices with
 * clip depth -1..1, and uses them to place points in the viewport. Nothing is cached, so a moved
 * transform or changed lens counts from the next call. Enabling and disabling put the camera into
 * its world's registry and take it out.
 */
#include "platform/render/Camera.hpp"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <limits>

#include "platform/render/RenderRegistry.hpp"

namespace platform {

Mat4 Camera::ViewMatrix() const {
  const Mat4 pose = glm::translate(Mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
  return glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
  if (orthographic) {
    const float h = orthographicSize;
    return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspectiveLH_NO(fieldOfView * kDeg2Rad, aspect, std::max(nearClipPlane, kMinPerspectiveNear),
                               farClipPlane);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world, float aspect) const {
  const Vec4 view = ViewMatrix() * Vec4(world, 1);
  const Vec4 clip = ProjectionMatrix(aspect) * view;
  // The floor keeps the division finite near w = 0. A point behind a perspective camera keeps its
  // negative w, so its x and y come out mirrored; the sign of z tells the caller.
  const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
  return Vec3(clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z);
}

void Camera::OnEnable() {
  RenderRegistry::Of(world()).cameras.Add(this);
}

void Camera::OnDisable() {
  RenderRegistry::Of(world()).cameras.Remove(this);
}

bool Camera::RedrawDue(long frame, long drawnFrame) const {
  // With redrawEvery 3, a view drawn at frame 10 is due again at 13. A frame number below the last
  // drawn one also counts as due.
  return drawnFrame < 0 || frame < drawnFrame || frame - drawnFrame >= redrawEvery;
}

float Camera::PixelRadius(float radius, float ahead, float pixelsHigh) const {
  const float halfHeight =
      orthographic ? orthographicSize : std::max(ahead, 0.0f) * std::tan(fieldOfView * kDeg2Rad * 0.5f);
  // At or behind a perspective camera the height is 0; the largest float replaces the division, so
  // the sphere counts as big, not tiny.
  if (halfHeight <= 0) return std::numeric_limits<float>::max();
  return radius / halfHeight * pixelsHigh * 0.5f;
}

}  // namespace platform
