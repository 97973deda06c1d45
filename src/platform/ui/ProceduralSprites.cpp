/*
 * Paints a fixed set of sprites from distance functions and adds them to the atlas. Each helper
 * fills one image in layers, later ones over earlier ones, and returns the reference that the
 * atlas gives back. The constructor keeps only the addresses, so the atlas must outlive this
 * object and keep its sprites in place.
 */
#include "platform/ui/ProceduralSprites.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/SpriteAtlas.hpp"
#include "platform/ui/SpriteImage.hpp"

namespace platform {
namespace {

constexpr Vec4 kWhite{1};

// The image leaves a small stretchable middle between the slices: radius 28 gives 28 * 2 + 16 = 72
// pixels and slices of 32, so 8 remain. A fillShade or border of 0 skips that layer.
const Sprite& RoundedRect(SpriteAtlas& atlas, float radius, float border, float fillShade) {
  const int size = static_cast<int>(radius) * 2 + 16;
  const Vec2 center(static_cast<float>(size) * 0.5f);
  const Vec2 half = center - Vec2(1);
  SpriteImage image(size, size);
  if (fillShade > 0)
    image.Fill([&](Vec2 p) { return SpriteImage::RoundedBox(p, center, half - Vec2(border * 0.5f), radius); },
               Vec4(Vec3(fillShade), 1));
  if (border > 0)
    image.Fill(
        [&](Vec2 p) {
          const float d = SpriteImage::RoundedBox(p, center, half, radius);
          // Distances are negative inside, so this keeps only a band along the inner edge. With
          // border 4, d = -2 gives -2 and is painted, while d = -6 gives 2 and is not.
          return std::max(d, -d - border);
        },
        kWhite);
  const float slice = radius + 4;
  return atlas.Add(image, Vec4(slice));
}

const Sprite& Disc(SpriteAtlas& atlas, int size) {
  SpriteImage image(size, size);
  const Vec2 c(static_cast<float>(size) * 0.5f);
  image.Fill([&](Vec2 p) { return SpriteImage::Circle(p, c, c.x - 1); }, kWhite);
  return atlas.Add(image);
}

const Sprite& Ring(SpriteAtlas& atlas, int size, float thickness) {
  SpriteImage image(size, size);
  const Vec2 c(static_cast<float>(size) * 0.5f);
  // Half the thickness comes off the radius so that the band's outer edge meets Disc's: for 128
  // and 10, 64 - 1 - 5 = 58, and 58 + 5 = 63.
  image.Fill([&](Vec2 p) { return SpriteImage::Ring(p, c, c.x - 1 - thickness * 0.5f, thickness); }, kWhite);
  return atlas.Add(image);
}

const Sprite& Gradient(SpriteAtlas& atlas) {
  SpriteImage image(4, 64);
  // The constant negative distance puts every pixel inside the shape, so only the alpha varies,
  // rising with y.
  image.FillShaded([](Vec2) { return -10.0f; }, [](Vec2 p) { return Vec4(1, 1, 1, p.y / 64.0f); });
  return atlas.Add(image);
}

// A translucent disc with a bright rim and four small direction marks.
const Sprite& StickBase(SpriteAtlas& atlas) {
  constexpr int kSize = 256;
  SpriteImage image(kSize, kSize);
  const Vec2 c(kSize * 0.5f);
  // Alpha grows from 0.18 at the centre to 0.35 at the radius of 126.
  image.FillShaded([&](Vec2 p) { return SpriteImage::Circle(p, c, 126); },
                   [&](Vec2 p) { return Vec4(1, 1, 1, 0.18f + 0.17f * glm::length(p - c) / 126.0f); });
  image.Fill([&](Vec2 p) { return SpriteImage::Ring(p, c, 120, 6); }, Vec4(1, 1, 1, 0.9f));
  for (int k = 0; k < 4; ++k) {
    const float a = static_cast<float>(k) * kPi * 0.5f;
    const Vec2 dir(std::cos(a), std::sin(a)), side(-dir.y, dir.x);
    const Vec2 tip = c + dir * 108.0f, base = c + dir * 90.0f;
    // Each mark is a triangle pointing outwards, 18 pixels long and 24 wide at its base, with its
    // tip inside the rim ring.
    image.FillPolygon({tip, base + side * 12.0f, base - side * 12.0f}, Vec4(1, 1, 1, 0.85f));
  }
  return atlas.Add(image);
}

// A shaded knob: lighter towards the upper left, with a darker rim.
const Sprite& StickKnob(SpriteAtlas& atlas) {
  constexpr int kSize = 128;
  SpriteImage image(kSize, kSize);
  const Vec2 c(kSize * 0.5f), light = c + Vec2(-18, 18);
  // This darker disc goes first; the smaller one painted over it leaves 7 pixels showing as the
  // rim.
  image.Fill([&](Vec2 p) { return SpriteImage::Circle(p, c, 63); }, Vec4(0.55f, 0.55f, 0.6f, 1));
  image.FillShaded([&](Vec2 p) { return SpriteImage::Circle(p, c, 56); },
                   [&](Vec2 p) {
                     // The light is about 25 pixels off centre, so the far edge of the inner disc
                     // is about 81 away and t stays near 0.9 at most.
                     const float t = std::clamp(glm::length(p - light) / 90.0f, 0.0f, 1.0f);
                     return Vec4(glm::mix(Vec3(1), Vec3(0.78f, 0.8f, 0.86f), t), 1);
                   });
  return atlas.Add(image);
}

}  // namespace

ProceduralSprites::ProceduralSprites(SpriteAtlas& atlas)
    : roundedRect_(&RoundedRect(atlas, 24, 0, 1)),
      panel_(&RoundedRect(atlas, 28, 4, 0.3f)),
      outline_(&RoundedRect(atlas, 28, 4, 0)),
      circle_(&Disc(atlas, 128)),
      ring_(&Ring(atlas, 128, 10)),
      gradient_(&Gradient(atlas)),
      stickBase_(&StickBase(atlas)),
      stickKnob_(&StickKnob(atlas)) {}

}  // namespace platform
