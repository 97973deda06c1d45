#include "platform/ui/Image.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/Sprite.hpp"
#include "platform/ui/UiMesh.hpp"
#include "platform/ui/UiSystem.hpp"

namespace platform {
namespace {

// A point of the rectangle given as fractions (0..1) in both axes, and its texture coordinate.
struct RectMap {
  UiRect pixels;
  const Sprite& sprite;
  Vec2 Point(Vec2 f) const { return pixels.min + f * pixels.size; }
  Vec2 Uv(Vec2 f) const { return glm::mix(sprite.uvMin, sprite.uvMax, f); }
};

// Where the ray from the centre at `degrees` from the top (clockwise, or anticlockwise) leaves
// the unit square.
Vec2 SquareEdge(float degrees, bool clockwise) {
  const float a = degrees * kDeg2Rad;
  const Vec2 dir(clockwise ? std::sin(a) : -std::sin(a), std::cos(a));
  const float t = 0.5f / std::max(std::abs(dir.x), std::abs(dir.y));
  return Vec2(0.5f) + dir * t;
}

}  // namespace

void Image::Draw(const UiDrawContext& context) {
  const Sprite& s = sprite ? *sprite : context.ui.spriteAtlas().white();
  const Color c = DrawColor(context.alpha);
  if (type == Type::kSliced && sprite) return DrawSliced(context, s, c);
  if (type == Type::kFilled) return DrawFilled(context, s, c);
  context.mesh.AddRect(context.pixelRect, s.uvMin, s.uvMax, c, s.page, false);
}

void Image::DrawSliced(const UiDrawContext& context, const Sprite& s, Color c) const {
  const UiRect& r = context.pixelRect;
  // Borders in pixels, shrunk together when the rectangle is smaller than both edges.
  Vec2 lo = Vec2(s.border.x, s.border.y) * borderScale * context.pixelsPerUnit;
  Vec2 hi = Vec2(s.border.z, s.border.w) * borderScale * context.pixelsPerUnit;
  for (int axis = 0; axis < 2; ++axis) {
    const float sum = lo[axis] + hi[axis];
    if (sum > r.size[axis] && sum > 0) {
      lo[axis] *= r.size[axis] / sum;
      hi[axis] *= r.size[axis] / sum;
    }
  }
  const Vec2 uvPerPixel = (s.uvMax - s.uvMin) / s.size;
  const float xs[4] = {r.min.x, r.min.x + lo.x, r.max().x - hi.x, r.max().x};
  const float ys[4] = {r.min.y, r.min.y + lo.y, r.max().y - hi.y, r.max().y};
  const float us[4] = {s.uvMin.x, s.uvMin.x + s.border.x * uvPerPixel.x,
                       s.uvMax.x - s.border.z * uvPerPixel.x, s.uvMax.x};
  const float vs[4] = {s.uvMin.y, s.uvMin.y + s.border.y * uvPerPixel.y,
                       s.uvMax.y - s.border.w * uvPerPixel.y, s.uvMax.y};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const UiRect cell{{xs[col], ys[row]}, {xs[col + 1] - xs[col], ys[row + 1] - ys[row]}};
      if (cell.size.x <= 0 || cell.size.y <= 0 || (s.hollow && row == 1 && col == 1)) continue;
      context.mesh.AddRect(cell, {us[col], vs[row]}, {us[col + 1], vs[row + 1]}, c, s.page, false);
    }
}

void Image::DrawFilled(const UiDrawContext& context, const Sprite& s, Color c) const {
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  if (fillMethod == FillMethod::kRadial360) return DrawRadial(context, s, c);
  const int axis = fillMethod == FillMethod::kHorizontal ? 0 : 1;
  Vec2 lo(0), hi(1);
  if (fillOrigin == 0)
    hi[axis] = amount;
  else
    lo[axis] = 1 - amount;
  const RectMap map{context.pixelRect, s};
  const Vec2 a = map.Point(lo), b = map.Point(hi);
  context.mesh.AddRect(UiRect{a, b - a}, map.Uv(lo), map.Uv(hi), c, s.page, false);
}

void Image::DrawRadial(const UiDrawContext& context, const Sprite& s, Color c) const {
  const RectMap map{context.pixelRect, s};
  const float sweep = std::clamp(fillAmount, 0.0f, 1.0f) * 360.0f;
  const Vec2 center(0.5f);
  for (int quadrant = 0; quadrant < 4; ++quadrant) {
    const float start = quadrant * 90.0f;
    if (sweep <= start) break;
    const float end = std::min(sweep, start + 90.0f);
    const Vec2 from = SquareEdge(start, fillClockwise);
    const Vec2 corner = SquareEdge(start + 45.0f, fillClockwise);
    const Vec2 to = SquareEdge(end, fillClockwise);
    const Vec2 third = end - start > 45.0f ? corner : to;
    const Vec2 f[4] = {center, from, third, to};
    const Vec2 corners[4] = {map.Point(f[0]), map.Point(f[1]), map.Point(f[2]), map.Point(f[3])};
    const Vec2 uvs[4] = {map.Uv(f[0]), map.Uv(f[1]), map.Uv(f[2]), map.Uv(f[3])};
    context.mesh.AddQuad(corners, uvs, c, s.page, false);
  }
}

}  // namespace platform
