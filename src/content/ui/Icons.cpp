/*
 * Paints a fixed set of icons in code and puts them into the world's UI sprite atlas. Small
 * helpers make distance functions for strokes, discs, boxes and polygons, negative inside the
 * shape and positive outside, and one painter function per icon lays them over each other on a 128
 * by 128 image with y pointing up. Within a painter the order of calls is the depth order, later
 * shapes covering earlier ones. The constructor runs the painters through a table indexed by the
 * Icon enum, and Of makes sure this happens once per world.
 */
#include "content/ui/Icons.hpp"

#include <cmath>
#include <vector>

#include "platform/core/World.hpp"
#include "platform/ui/SpriteImage.hpp"
#include "platform/ui/UiSystem.hpp"

namespace content::ui {
namespace {

using platform::SpriteImage;
using platform::Vec2;
using platform::Vec4;
using Shape = SpriteImage::Distance;

constexpr Vec4 kInk{0.08f, 0.07f, 0.12f, 1};
constexpr Vec4 kSteel{0.86f, 0.9f, 0.96f, 1};
constexpr Vec4 kSteelDark{0.55f, 0.6f, 0.7f, 1};
constexpr Vec4 kWood{0.6f, 0.38f, 0.2f, 1};
constexpr Vec4 kGold{1, 0.8f, 0.22f, 1};
constexpr Vec4 kGoldDark{0.8f, 0.55f, 0.1f, 1};
constexpr Vec4 kHighlight{1, 1, 1, 0.55f};

// Every shape gets a dark rim first, so icons read on light and dark panels alike.
void Paint(SpriteImage& image, const Shape& shape, Vec4 color, float rim = 3.5f) {
  // Taking `rim` off the distance moves the edge outwards by that many pixels, so the ink sticks
  // out all round once the colour is laid on top. With the default, a disc of radius 48 gets ink
  // out to 51.5, and artwork near the image's edge needs that much room.
  image.Fill([&](Vec2 p) { return shape(p) - rim; }, kInk);
  image.Fill(shape, color);
}

Shape Seg(Vec2 a, Vec2 b, float halfWidth) {
  // Captured by value, here and in the helpers below, because the shape is called after this
  // function has returned.
  return [=](Vec2 p) { return SpriteImage::Segment(p, a, b, halfWidth); };
}
Shape Disc(Vec2 c, float r) {
  return [=](Vec2 p) { return SpriteImage::Circle(p, c, r); };
}
Shape Box(Vec2 c, Vec2 half, float radius) {
  return [=](Vec2 p) { return SpriteImage::RoundedBox(p, c, half, radius); };
}
Shape Poly(std::vector<Vec2> points) {
  return [points = std::move(points)](Vec2 p) { return SpriteImage::Polygon(p, points); };
}
// A box turned by `degrees` about its centre.
Shape TurnedBox(Vec2 c, Vec2 half, float degrees) {
  const float a = degrees * platform::kDeg2Rad;
  // `u` runs along the box's width and `v`, a quarter turn on, along its height; the corners
  // follow in order round the outline. At -45 degrees `u` is about (0.71, -0.71), so the long side
  // falls from upper left to lower right.
  const Vec2 u(std::cos(a), std::sin(a)), v(-u.y, u.x);
  return Poly({c - u * half.x - v * half.y, c + u * half.x - v * half.y, c + u * half.x + v * half.y,
               c - u * half.x + v * half.y});
}
// Points of a star or gear outline alternating between two radii.
std::vector<Vec2> Spikes(Vec2 c, int points, float outer, float inner, float startDegrees) {
  std::vector<Vec2> out;
  for (int i = 0; i < points * 2; ++i) {
    // Neighbouring corners lie half a point's spacing apart, and even ones take the outer radius.
    // A five-pointed star has ten corners 36 degrees apart; starting at 90 puts its first tip
    // straight up.
    const float a =
        (startDegrees + static_cast<float>(i) * 180.0f / static_cast<float>(points)) * platform::kDeg2Rad;
    out.push_back(c + Vec2(std::cos(a), std::sin(a)) * (i % 2 == 0 ? outer : inner));
  }
  return out;
}

void Sword(SpriteImage& im) {
  // The blade goes down first, so that the guard, the grip and finally the pommel cover its lower
  // end.
  Paint(im, Poly({{28, 42}, {96, 110}, {110, 114}, {106, 100}, {38, 32}}), kSteel);
  im.Fill(Seg({40, 42}, {100, 104}, 1.5f), kSteelDark);
  Paint(im, Seg({22, 50}, {50, 22}, 6), kGold);
  Paint(im, Seg({34, 34}, {16, 16}, 6), kWood);
  Paint(im, Disc({13, 13}, 8), kGold);
}

void Shield(SpriteImage& im) {
  // The straight sides and the top move in by `inset`, and the bottom tip moves up by it, while
  // the lower side corners stay at y 40. The blue field at 9 therefore leaves a gold border 9
  // pixels wide at the sides and top.
  const auto outline = [](float inset) {
    return Poly({{64, 8 + inset},
                 {110 - inset, 40},
                 {110 - inset, 112 - inset},
                 {18 + inset, 112 - inset},
                 {18 + inset, 40}});
  };
  Paint(im, outline(0), kGold);
  im.Fill(outline(9), Vec4(0.16f, 0.32f, 0.78f, 1));
  im.Fill(Seg({64, 30}, {64, 96}, 6), kGold);
  im.Fill(Seg({38, 76}, {90, 76}, 6), kGold);
}

void Hammer(SpriteImage& im) {
  Paint(im, Seg({22, 22}, {78, 78}, 7), kWood);
  // The handle climbs at 45 degrees, so turning the head by -45 sets it square across the handle's
  // end.
  Paint(im, TurnedBox({84, 84}, {36, 18}, -45), kSteelDark);
  im.Fill(TurnedBox({84, 84}, {30, 6}, -45), kSteel);
}

void Axe(SpriteImage& im) {
  Paint(im, Seg({30, 14}, {82, 112}, 6.5f), kWood);
  Paint(im, Poly({{66, 76}, {104, 108}, {118, 84}, {112, 58}, {84, 52}}), kSteel);
  im.Fill(Seg({106, 104}, {116, 66}, 3), kSteelDark);
}

void Bow(SpriteImage& im) {
  const Vec2 c(40, 64);
  Paint(
      im, [c](Vec2 p) { return std::max(SpriteImage::Ring(p, c, 54, 10), c.x - p.x); }, kWood);
  im.Fill(Seg({40, 10}, {40, 118}, 1.5f), Vec4(0.95f, 0.95f, 0.9f, 1));
  Paint(im, Seg({20, 64}, {112, 64}, 2.5f), kSteelDark, 2);
  Paint(im, Poly({{122, 64}, {104, 74}, {104, 54}}), kSteel, 2);
}

void Ball(SpriteImage& im) {
  Paint(im, Disc({64, 64}, 48), Vec4(0.55f, 0.25f, 0.95f, 1));
  im.Fill(Disc({64, 64}, 30), Vec4(0.75f, 0.5f, 1, 1));
  im.Fill(Disc({48, 82}, 12), kHighlight);
}

void Bag(SpriteImage& im) {
  Paint(im, Box({64, 50}, {44, 38}, 18), Vec4(0.7f, 0.45f, 0.22f, 1));
  Paint(im, Poly({{40, 86}, {88, 86}, {76, 108}, {52, 108}}), Vec4(0.62f, 0.38f, 0.18f, 1));
  im.Fill(Seg({40, 86}, {88, 86}, 4), kGold);
  im.Fill(Disc({64, 52}, 8), kGold);
}

constexpr Vec4 kGlass{0.85f, 0.92f, 1, 1};

// A round flask of the item's colour; the stronger the potion, the bigger the flask, and the
// stronger ones wear gold bands on the neck.
void Potion(SpriteImage& im, float scale, Vec4 liquid, int bands) {
  // Centre and radius both grow with `scale`, so the flask's bottom stays at 10 + 2 * scale,
  // between about 11 and 12 for the three sizes, and the potions stand on a common line.
  const Vec2 c(64, 48 * scale + 10);
  const float r = 46 * scale;
  Paint(im, Box({64, c.y + r + 6 * scale}, {12 * scale, 14 * scale}, 4), kGlass);
  Paint(im, Disc(c, r), kGlass);
  im.Fill(Disc(c, r - 6 * scale), liquid);
  im.Fill(Disc(c + Vec2(0, -r * 0.2f), r * 0.55f), liquid * Vec4(0.75f, 0.75f, 0.75f, 1));
  // Bands climb the neck in steps of 9 * scale from the flask's top. Two fit: the second ends at
  // 13.5 * scale and the stopper painted below starts at 15 * scale, so a third would vanish
  // behind it.
  for (int b = 0; b < bands; ++b)
    im.Fill(Box({64, c.y + r + (2 + 9 * static_cast<float>(b)) * scale}, {13 * scale, 2.5f * scale}, 1),
            kGold);
  Paint(im, Box({64, c.y + r + 22 * scale}, {14 * scale, 7 * scale}, 3), kWood, 2.5f);
  im.Fill(Disc(c + Vec2(-r * 0.4f, r * 0.35f), r * 0.22f), kHighlight);
}
void PotionSmall(SpriteImage& im) {
  Potion(im, 0.66f, Vec4(0.5f, 0.95f, 0.35f, 1), 0);
}
void PotionMedium(SpriteImage& im) {
  Potion(im, 0.82f, Vec4(0.15f, 0.8f, 0.45f, 1), 1);
}
void PotionLarge(SpriteImage& im) {
  Potion(im, 0.98f, Vec4(0.1f, 0.62f, 0.3f, 1), 2);
}

// A tall square bottle of MP-blue liquid with a pink blossom on its label.
void Flower(SpriteImage& im) {
  Paint(im, Box({64, 100}, {11, 12}, 3), kGlass);
  Paint(im, Box({64, 52}, {34, 42}, 12), kGlass);
  im.Fill(Box({64, 46}, {28, 32}, 9), Vec4(0.25f, 0.5f, 1, 1));
  Paint(im, Box({64, 116}, {13, 6}, 3), kWood, 2.5f);
  const Vec2 c(64, 50);
  // Five petals 72 degrees apart, the first pointing up; the yellow disc comes after them to cover
  // the middle where they meet.
  for (int k = 0; k < 5; ++k) {
    const float a = (90.0f + 72.0f * static_cast<float>(k)) * platform::kDeg2Rad;
    Paint(im, Disc(c + Vec2(std::cos(a), std::sin(a)) * 11.0f, 8), Vec4(1, 0.55f, 0.75f, 1), 2);
  }
  im.Fill(Disc(c, 6), Vec4(1, 0.85f, 0.25f, 1));
  im.Fill(Seg({40, 80}, {40, 30}, 3.5f), kHighlight);
}

// A slim long-necked bottle of glowing cyan juice with a gold sparkle.
void Juice(SpriteImage& im) {
  Paint(im, Box({64, 92}, {9, 22}, 3), kGlass);
  Paint(im, Disc({64, 44}, 36), kGlass);
  im.Fill(Disc({64, 44}, 30), Vec4(0.2f, 0.85f, 1, 1));
  im.Fill(Box({64, 84}, {5, 10}, 2), Vec4(0.2f, 0.85f, 1, 1));
  Paint(im, Box({64, 118}, {11, 6}, 3), Vec4(0.55f, 0.25f, 0.95f, 1), 2.5f);
  im.FillPolygon(Spikes({70, 40}, 4, 16, 5, 90), Vec4(1, 0.95f, 0.6f, 1));
  im.Fill(Disc({50, 58}, 7), kHighlight);
}

void Key(SpriteImage& im) {
  Paint(
      im,
      [](Vec2 p) {
        return SpriteImage::Ring(p, {36, 64}, 18, 12);
      },
      kGold);
  Paint(im, Seg({54, 64}, {116, 64}, 6), kGold);
  Paint(im, Box({100, 50}, {5, 10}, 2), kGold);
  Paint(im, Box({84, 52}, {5, 8}, 2), kGold);
}

void Coin(SpriteImage& im) {
  Paint(im, Disc({64, 64}, 50), kGold);
  im.Fill([](Vec2 p) { return SpriteImage::Ring(p, {64, 64}, 40, 5); }, kGoldDark);
  im.Fill(Box({64, 64}, {8, 22}, 4), kGoldDark);
  im.Fill(Disc({46, 82}, 9), kHighlight);
}

void Medal(SpriteImage& im) {
  // The ribbons cross on their way down, and their ends at y 70 disappear behind the disc, which
  // reaches up to y 86.
  Paint(im, Poly({{40, 124}, {60, 124}, {72, 70}, {52, 70}}), Vec4(0.85f, 0.15f, 0.2f, 1));
  Paint(im, Poly({{88, 124}, {68, 124}, {56, 70}, {76, 70}}), Vec4(0.2f, 0.35f, 0.85f, 1));
  Paint(im, Disc({64, 48}, 38), kGold);
  im.FillPolygon(Spikes({64, 48}, 5, 26, 11, 90), Vec4(1, 0.95f, 0.6f, 1));
}

void Star(SpriteImage& im) {
  Paint(im, Poly(Spikes({64, 60}, 5, 58, 24, 90)), kGold);
}

void Gear(SpriteImage& im) {
  const Shape teeth = Poly(Spikes({64, 64}, 8, 56, 44, 0));
  const Shape body = [teeth](Vec2 p) {
    // The smaller distance joins teeth and disc, whose radius of 46 fills the notches that go in
    // to 44. The larger one with the negated circle then cuts the hole: at the very centre the
    // circle gives -16, so the result is 16, which is outside. The rim follows the hole's edge
    // too.
    const float outer = std::min(teeth(p), SpriteImage::Circle(p, {64, 64}, 46));
    return std::max(outer, -SpriteImage::Circle(p, {64, 64}, 16));
  };
  Paint(im, body, Vec4(0.7f, 0.74f, 0.82f, 1));
}

void Map(SpriteImage& im) {
  Paint(im, Poly({{10, 24}, {46, 12}, {82, 24}, {118, 12}, {118, 104}, {82, 116}, {46, 104}, {10, 116}}),
        Vec4(0.96f, 0.88f, 0.66f, 1));
  im.Fill(Seg({46, 16}, {46, 102}, 1.5f), Vec4(0.7f, 0.6f, 0.4f, 1));
  im.Fill(Seg({82, 26}, {82, 112}, 1.5f), Vec4(0.7f, 0.6f, 0.4f, 1));
  // Four dots from (26, 40) to (74, 70) make a trail leading towards the red cross centred on (94,
  // 88).
  for (int i = 0; i < 4; ++i)
    im.Fill(Disc({26.0f + 16.0f * static_cast<float>(i), 40.0f + 10.0f * static_cast<float>(i)}, 3.5f),
            Vec4(0.55f, 0.35f, 0.2f, 1));
  im.Fill(Seg({86, 80}, {102, 96}, 4), Vec4(0.9f, 0.15f, 0.15f, 1));
  im.Fill(Seg({86, 96}, {102, 80}, 4), Vec4(0.9f, 0.15f, 0.15f, 1));
}

void Menu(SpriteImage& im) {
  for (float y : {34.0f, 64.0f, 94.0f}) Paint(im, Box({64, y}, {44, 8}, 8), Vec4(1));
}

// A winged boot: running.
void Boot(SpriteImage& im) {
  Paint(im, Poly({{34, 112}, {70, 112}, {70, 52}, {112, 40}, {112, 16}, {34, 16}}),
        Vec4(0.72f, 0.42f, 0.2f, 1));
  im.Fill(Box({73, 22}, {39, 6}, 3), Vec4(0.45f, 0.25f, 0.12f, 1));
  im.Fill(Box({52, 102}, {18, 6}, 3), kGold);
  for (int i = 0; i < 3; ++i) {
    const float y = 96.0f - 16.0f * static_cast<float>(i);
    Paint(im, Seg({8, y}, {26, y + 8}, 4), Vec4(1), 2.5f);
  }
}

// The hero on the mini map: a gold arrowhead with a dark rim, readable on grass and stone.
void HeroMarker(SpriteImage& im) {
  Paint(im, Poly({{64, 120}, {108, 12}, {64, 40}, {20, 12}}), kGold, 7);
}

// Sixteen rays fading into a glow: the light a new find is held up in.
void Radiance(SpriteImage& im) {
  const Vec2 c(64, 64);
  for (int k = 0; k < 16; ++k) {
    const float a = static_cast<float>(k) * 22.5f * platform::kDeg2Rad;
    const Vec2 tip = c + Vec2(std::cos(a), std::sin(a)) * (k % 2 == 0 ? 62.0f : 48.0f);
    const Vec2 side = Vec2(-std::sin(a), std::cos(a)) * 7.0f;
    // Filled without a rim, since ink round each ray would spoil the light. Long and short rays
    // take turns.
    im.Fill(Poly({c + side, tip, c - side}), Vec4(1, 0.86f, 0.35f, 0.55f));
  }
  // The opacity falls from 0.8 in the centre to 0 at 46, the disc's radius. Change both numbers
  // together: a wider disc would bring negative opacity, a narrower one a visible edge.
  im.FillShaded(Disc(c, 46),
                [c](Vec2 p) { return Vec4(1, 0.95f, 0.7f, 0.8f * (1 - glm::length(p - c) / 46)); });
}

// A tied sack of coins with a gold coin in front: gold found in a chest.
void CoinBag(SpriteImage& im) {
  const Vec4 sack{0.78f, 0.6f, 0.35f, 1};
  Paint(im, Disc({64, 50}, 42), sack);
  Paint(im, Poly({{46, 96}, {82, 96}, {96, 118}, {32, 118}}), sack);
  Paint(im, Box({64, 90}, {22, 6}, 3), Vec4(0.55f, 0.3f, 0.15f, 1), 2.5f);
  Paint(im, Disc({84, 32}, 24), kGold);
  im.Fill([](Vec2 p) { return SpriteImage::Ring(p, {84, 32}, 18, 3); }, kGoldDark);
  im.Fill(Box({84, 32}, {4, 10}, 2), kGoldDark);
  im.Fill(Disc({44, 64}, 8), kHighlight);
}

using Painter = void (*)(SpriteImage&);
// Must keep the order of the Icon enum, since the position is the only link between the two. The
// array's size comes from kCount, so an enum entry added without a painter still compiles but
// leaves a null pointer at the end, which the constructor would call.
constexpr std::array<Painter, static_cast<size_t>(Icon::kCount)> kPainters{
    Sword, Shield, Hammer, Axe,  Bow,  Ball, Bag,  PotionSmall, PotionMedium, PotionLarge, Flower,  Juice,
    Key,   Coin,   Medal,  Star, Gear, Map,  Menu, Boot,        HeroMarker,   Radiance,    CoinBag,
};

}  // namespace

const Icons& Icons::Of(platform::World& world) {
  // Painting all the icons is costly, so an existing set is looked up first and a new one is built
  // only when the world has none.
  if (const Icons* icons = world.Service<Icons>()) return *icons;
  return world.AddService<Icons>(world);
}

Icons::Icons(platform::World& world) {
  platform::SpriteAtlas& atlas = platform::UiSystem::Of(world).spriteAtlas();
  for (size_t i = 0; i < kPainters.size(); ++i) {
    SpriteImage image(kSize, kSize);
    kPainters[i](image);
    // Only the address is kept, so Get relies on the atlas holding each sprite in place for as
    // long as the icons are used.
    sprites_[i] = &atlas.Add(image);
  }
}

}  // namespace content::ui
