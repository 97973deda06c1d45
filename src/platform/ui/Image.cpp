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

// Draws a part of the sprite as plain colour when all its texels are one colour.
void AddPart(UiMesh& mesh, const UiRect& cell, Vec2 uvMin, Vec2 uvMax, Color c, const Sprite& s,
             bool middle) {
  if (middle && s.flatMiddle)
    mesh.AddPlainRect(cell, c * *s.flatMiddle);
  else
    mesh.AddRect(cell, uvMin, uvMax, c, s.page, false);
}

}  // namespace

void Image::Draw(const UiDrawContext& context) {
  const Sprite& s = sprite ? *sprite : context.ui.spriteAtlas().white();
  const Color c = DrawColor(context.alpha);
  if (type == Type::kSliced && sprite) return DrawSliced(context, s, c);
  if (type == Type::kFilled) return DrawFilled(context, s, c);
  AddPart(context.mesh, context.pixelRect, s.uvMin, s.uvMax, c, s, s.border == Vec4(0));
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
  // Lines across each axis: the edge, where the flat middle's colour begins inside the border, the
  // border, and the same from the far side.
  const Vec2 uvPerPixel = (s.uvMax - s.uvMin) / s.size;
  const Vec4 inset = s.flatInset / glm::max(s.border, Vec4(1e-6f));
  const Vec2 inLo = lo * Vec2(inset.x, inset.y), inHi = hi * Vec2(inset.z, inset.w);
  const float xs[6] = {r.min.x,          r.min.x + inLo.x,   r.min.x + lo.x,
                       r.max().x - hi.x, r.max().x - inHi.x, r.max().x};
  const float ys[6] = {r.min.y,          r.min.y + inLo.y,   r.min.y + lo.y,
                       r.max().y - hi.y, r.max().y - inHi.y, r.max().y};
  const float us[6] = {s.uvMin.x,
                       s.uvMin.x + s.flatInset.x * uvPerPixel.x,
                       s.uvMin.x + s.border.x * uvPerPixel.x,
                       s.uvMax.x - s.border.z * uvPerPixel.x,
                       s.uvMax.x - s.flatInset.z * uvPerPixel.x,
                       s.uvMax.x};
  const float vs[6] = {s.uvMin.y,
                       s.uvMin.y + s.flatInset.y * uvPerPixel.y,
                       s.uvMin.y + s.border.y * uvPerPixel.y,
                       s.uvMax.y - s.border.w * uvPerPixel.y,
                       s.uvMax.y - s.flatInset.w * uvPerPixel.y,
                       s.uvMax.y};
  UiMesh& mesh = context.mesh;
  const auto textured = [&](int x0, int x1, int y0, int y1) {
    const UiRect cell{{xs[x0], ys[y0]}, {xs[x1] - xs[x0], ys[y1] - ys[y0]}};
    if (cell.size.x > 0 && cell.size.y > 0)
      mesh.AddRect(cell, {us[x0], vs[y0]}, {us[x1], vs[y1]}, c, s.page, false);
  };
  const auto plain = [&](int x0, int x1, int y0, int y1) {
    const UiRect cell{{xs[x0], ys[y0]}, {xs[x1] - xs[x0], ys[y1] - ys[y0]}};
    if (cell.size.x > 0 && cell.size.y > 0) mesh.AddPlainRect(cell, c * *s.flatMiddle);
  };
  textured(0, 2, 0, 2);  // corners and the textured part of each border, in rows from the bottom
  textured(2, 3, 0, 1);
  textured(3, 5, 0, 2);
  textured(0, 1, 2, 3);
  if (s.flatMiddle) {  // the middle and the flat parts of the borders beside it
    plain(2, 3, 1, 2);
    plain(1, 4, 2, 3);
    plain(2, 3, 3, 4);
  } else if (!s.hollow) {
    textured(2, 3, 2, 3);
  }
  textured(4, 5, 2, 3);
  textured(0, 2, 3, 5);
  textured(2, 3, 4, 5);
  textured(3, 5, 3, 5);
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
  AddPart(context.mesh, UiRect{a, b - a}, map.Uv(lo), map.Uv(hi), c, s, s.border == Vec4(0));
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
