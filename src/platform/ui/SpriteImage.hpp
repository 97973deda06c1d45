#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Math.hpp"

namespace platform {

// A small RGBA image painted at start-up from anti-aliased shapes. Coordinates are pixels with
// the origin at the lower left; colours are straight (not premultiplied) alpha.
class SpriteImage {
 public:
  SpriteImage(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  Vec4 At(int x, int y) const;

  // A signed distance in pixels (negative inside) painted with one-pixel anti-aliasing.
  using Distance = std::function<float(Vec2 p)>;
  void Fill(const Distance& shape, Vec4 color);
  // Colour varies over the shape: `paint` gives the colour at a point.
  void FillShaded(const Distance& shape, const std::function<Vec4(Vec2 p)>& paint);
  void FillPolygon(const std::vector<Vec2>& points, Vec4 color);
  // One pixel covered this much by `color`, laid over what is there ("over", straight alpha).
  void Blend(int x, int y, Vec4 color, float coverage);

  // Signed distances of the basic shapes.
  static float RoundedBox(Vec2 p, Vec2 center, Vec2 halfSize, float radius);
  static float Circle(Vec2 p, Vec2 center, float radius);
  static float Ring(Vec2 p, Vec2 center, float radius, float thickness);
  static float Segment(Vec2 p, Vec2 a, Vec2 b, float halfWidth);
  static float Polygon(Vec2 p, const std::vector<Vec2>& points);

 private:
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
};

}  // namespace platform
