/*
 * Rasterises shapes given as signed distance functions into 8-bit RGBA pixels. Fill and
 * FillPolygon go through FillShaded, which samples the distance at each pixel centre, turns it
 * into coverage and lets Blend lay the colour over what is there. Later shapes therefore cover
 * earlier ones.
 */
#include "platform/ui/SpriteImage.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

SpriteImage::SpriteImage(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 4, 0) {}

Vec4 SpriteImage::At(int x, int y) const {
  const size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
  return Vec4(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]) / 255.0f;
}

// x and y must lie inside the image; they index the pixels unchecked.
void SpriteImage::Blend(int x, int y, Vec4 color, float coverage) {
  const float a = color.a * coverage;
  if (a <= 0) return;
  const Vec4 dst = At(x, y);
  // "Over" in straight alpha.
  const float outA = a + dst.a * (1 - a);
  // Dividing by outA keeps the colour straight: half-covered white over a clear pixel stays white
  // with alpha 0.5 instead of turning grey.
  const Vec3 rgb = outA > 0 ? (Vec3(color) * a + Vec3(dst) * dst.a * (1 - a)) / outA : Vec3(0);
  const size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
  const Vec4 out(rgb, outA);
  for (int c = 0; c < 4; ++c)
    pixels_[i + c] = static_cast<uint8_t>(std::clamp(out[c], 0.0f, 1.0f) * 255.0f + 0.5f);
}

void SpriteImage::FillShaded(const Distance& shape, const std::function<Vec4(Vec2 p)>& paint) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      // An edge through the pixel centre covers half of it; coverage is full from -0.5 inwards and
      // zero from 0.5 outwards.
      const float coverage = std::clamp(0.5f - shape(p), 0.0f, 1.0f);
      if (coverage > 0) Blend(x, y, paint(p), coverage);
    }
}

void SpriteImage::Fill(const Distance& shape, Vec4 color) {
  FillShaded(shape, [color](Vec2) { return color; });
}

void SpriteImage::FillPolygon(const std::vector<Vec2>& points, Vec4 color) {
  Fill([&points](Vec2 p) { return Polygon(p, points); }, color);
}

float SpriteImage::RoundedBox(Vec2 p, Vec2 center, Vec2 halfSize, float radius) {
  // abs folds the four corners into one, and q is measured from that corner's arc centre. With
  // halfSize 10 and radius 2, a point (11, 12) from the centre has q = (3, 4) and distance 5 - 2 =
  // 3. Inside, the larger component of q gives the negative depth.
  const Vec2 q = glm::abs(p - center) - halfSize + Vec2(radius);
  return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float SpriteImage::Circle(Vec2 p, Vec2 center, float radius) {
  return glm::length(p - center) - radius;
}

float SpriteImage::Ring(Vec2 p, Vec2 center, float radius, float thickness) {
  return std::abs(glm::length(p - center) - radius) - thickness * 0.5f;
}

float SpriteImage::Segment(Vec2 p, Vec2 a, Vec2 b, float halfWidth) {
  const Vec2 pa = p - a, ba = b - a;
  // h is the nearest point's fraction of the way from a to b; clamping it gives round ends. a and
  // b must differ, since their squared distance is the divisor.
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - halfWidth;
}

float SpriteImage::Polygon(Vec2 p, const std::vector<Vec2>& points) {
  // Distance to the nearest edge, negative inside (even-odd rule).
  float best = glm::dot(p - points[0], p - points[0]);
  bool inside = false;
  // j trails i and starts at the last point, so the closing edge is included.
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vec2 e = points[j] - points[i], w = p - points[i];
    const Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    best = std::min(best, glm::dot(b, b));
    // A point exactly level with p counts as not above, so a corner shared by two edges isn't
    // counted twice. Level edges never cross, which keeps the divisor below from being zero.
    const bool crosses = (points[i].y > p.y) != (points[j].y > p.y);
    if (crosses &&
        p.x < (points[j].x - points[i].x) * (p.y - points[i].y) / (points[j].y - points[i].y) + points[i].x)
      inside = !inside;
  }
  // Squared distances were compared above, so one root is enough.
  return (inside ? -1.0f : 1.0f) * std::sqrt(best);
}

}  // namespace platform
