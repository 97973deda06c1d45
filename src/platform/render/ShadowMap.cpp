/*
 * Owns a depth texture with its framebuffer and works out what the sun's shadow pass has to cover.
 * The static functions are pure arithmetic on the light's placement and on casters, while the two
 * Begin calls leave the framebuffer and viewport set for the caller's draws.
 */
#include "platform/render/ShadowMap.hpp"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace platform {
namespace {

constexpr float kCasterReach = 60;       // metres behind the focus (towards the sun) that still cast
constexpr float kLowestSun = 0.1f;       // downward share of the light's direction assumed at least
constexpr float kSmallestCaster = 1.5f;  // texels of radius; below that the filtered shadow is a blur

}  // namespace

ShadowMap::ShadowMap() {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
}

Mat4 ShadowMap::LightViewProjection(Vec3 toSun, Vec3 focus, float radius) {
  // With the sun almost overhead the usual up vector would be parallel to the view direction and
  // lookAt would have no sideways axis, so Z takes its place.
  const Vec3 up = std::abs(toSun.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  const Mat4 view = glm::lookAtLH(Vec3(0), -toSun, up);
  // Snap the focus to the texel grid in light space.
  const float texel = 2 * radius / static_cast<float>(kSize);
  // The eye stands at the origin, so the view only rotates and the texel grid stays put as the
  // focus moves. With radius 20 a texel is 40 / 512 = 0.078125, and a centre x of 1.0 snaps down
  // to 12 texels, 0.9375.
  Vec3 center = Vec3(view * Vec4(focus, 1));
  center.x = std::floor(center.x / texel) * texel;
  center.y = std::floor(center.y / texel) * texel;
  const Mat4 projection =
      glm::orthoLH_NO(center.x - radius, center.x + radius, center.y - radius, center.y + radius,
                      center.z - radius - kCasterReach, center.z + radius);
  return projection * view;
}

bool ShadowMap::CastsVisibly(float radius, float mapRadius) {
  return radius * static_cast<float>(kSize) >= kSmallestCaster * 2 * mapRadius;
}

Vec3 ShadowMap::CasterSweep(Vec3 lightDirection, float top, float floor) {
  // The floor on the drop limits the sweep to ten times the height difference when the sun is low.
  // For light (0.6, -0.8, 0), top 5 and floor 0 the sweep is (3.75, -5, 0).
  const float drop = std::max(-lightDirection.y, kLowestSun);
  return lightDirection * (std::max(top - floor, 0.0f) / drop);
}

void ShadowMap::BeginCastingOver(const ShadowMap& still) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, still.framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  // A depth blit needs matching formats and nearest filtering; both maps come from the same
  // constructor, so their formats and sizes agree.
  glBlitFramebuffer(0, 0, kSize, kSize, 0, 0, kSize, kSize, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, kSize, kSize);
}

void ShadowMap::BeginCasting() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, kSize, kSize);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace platform
