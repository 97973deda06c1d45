/*
 * Builds the hub island in code: the ground, plaza, plants, clouds, spring, mirror, wardrobe, gate
 * and three goddesses, all under one root object. What is seen and what is felt are separate:
 * MeshBuilder merges much of the scenery into a few coloured meshes, while Solid adds unseen boxes
 * that stop the hero and ExamineVolume adds tagged triggers. Scatter and tints come from Hash, not
 * a random generator, so the island is the same on each run. GrassHeight shapes the grass and also
 * sets the height of the plants and columns on it.
 */
#include "content/hub/ZidodoArea.hpp"

#include <cmath>
#include <cstdint>
#include <string>

#include "content/areas/LandShaping.hpp"
#include "content/hub/GoddessModels.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/MeshBuilder.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/Primitives.hpp"
#include "platform/tween/Tweens.hpp"

namespace content {
namespace {
using platform::GameObject;
using platform::Mat4;
using platform::MeshPtr;
using platform::Scene;
using platform::Vec3;
using platform::Vec4;
namespace prim = platform::primitives;
using L = ZidodoLayout;

constexpr Vec4 kMarble{0.86f, 0.85f, 0.83f, 1};
constexpr Vec4 kMarbleVein{0.72f, 0.74f, 0.8f, 1};
// The plaza's paving, a little below white so its pattern and the hero's motion read in the sun.
constexpr Vec4 kMarbleWarm{0.7f, 0.64f, 0.56f, 1};
constexpr Vec4 kMarbleCool{0.58f, 0.61f, 0.67f, 1};
constexpr Vec4 kInlayDark{0.3f, 0.33f, 0.42f, 1};
constexpr Vec4 kInlayLight{0.45f, 0.46f, 0.5f, 1};
constexpr Vec4 kGrout{0.36f, 0.36f, 0.38f, 1};
constexpr int kInlayEvery = 5;  // every fifth ring of tiles is inlaid
// The outer edge of the lower step; the grass rises and the plants begin beyond it.
constexpr float kStepsRadius = ZidodoLayout::kPlazaRadius + 1.6f;
constexpr Vec4 kGold{0.95f, 0.78f, 0.35f, 1};
constexpr Vec4 kRock{0.58f, 0.52f, 0.47f, 1};
constexpr Vec4 kStone{0.68f, 0.66f, 0.63f, 1};
constexpr Vec4 kWood{0.55f, 0.35f, 0.2f, 1};

// Mixes two integers into a number from 0 to 1, both ends included. Unsigned arithmetic keeps
// negative coordinates and overflow well defined. The scatter loops pass an item's index with a
// different fixed second number per property, so that its angle, distance and size do not follow
// one another.
float Hash(int x, int z) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(z) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

GameObject& Node(Scene& s, GameObject& parent, const std::string& name, Vec3 position, Vec3 euler = Vec3(0)) {
  GameObject& o = s.CreateObject(name, &parent);
  o.transform().SetLocalPosition(position);
  o.transform().SetLocalEulerAngles(euler);
  return o;
}

// A white colour leaves the mesh's own colours as they are, which is why the merged meshes pass
// Vec4(1).
GameObject& Prop(Scene& s, GameObject& parent, const std::string& name, MeshPtr mesh, Vec4 color,
                 Vec3 position, Vec3 euler = Vec3(0), Vec3 glow = Vec3(0)) {
  GameObject& o = Node(s, parent, name, position, euler);
  auto& r = o.AddComponent<platform::MeshRenderer>();
  r.mesh = std::move(mesh);
  r.material.baseColor = color;
  r.material.emissive = glow;
  return o;
}

void Solid(Scene& s, GameObject& parent, const std::string& name, Vec3 center, Vec3 size, float yaw = 0) {
  Node(s, parent, name, center, Vec3(0, yaw, 0)).AddComponent<platform::BoxCollider>().size = size;
}

// A trigger volume that offers the hero something to examine.
void ExamineVolume(GameObject& target, Vec3 size) {
  // The trigger does not block the hero, so whatever uses it needs its own Solid. The box is
  // raised by half its height to stand on the object's origin.
  target.SetTag("BaseEvent");
  auto& box = target.AddComponent<platform::BoxCollider>();
  box.isTrigger = true;
  box.size = size;
  box.center = Vec3(0, size.y * 0.5f, 0);
}

// Grass rolls in low hills, dipping below the plaza's steps so they show.
float GrassHeight(float x, float z) {
  // Within kStepsRadius the height is a flat -0.16, just under the lower step's top at -0.11. Over
  // the next 2.5 it blends into hills between -0.15 and 0.55.
  const float r = std::sqrt(x * x + z * z);
  const float hills = 0.35f * std::sin(x * 0.6f) * std::cos(z * 0.5f) + 0.2f;
  return glm::mix(-0.16f, hills, glm::smoothstep(kStepsRadius, kStepsRadius + 2.5f, r));
}

void BuildGround(Scene& s, GameObject& area) {
  prim::HeightFieldDesc grass;
  grass.width = grass.depth = L::kIslandRadius * 2;
  grass.cellsX = grass.cellsZ = 40;
  grass.height = &GrassHeight;
  // Points in the same unit square get the same shade. Floor matters here: a plain cast would take
  // -0.5 and 0.5 to the same 0 and double the squares along the axes.
  grass.color = [](Vec3 c, Vec3) {
    const float j = Hash(static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.z)));
    return Vec4(glm::mix(Vec3(0.36f, 0.7f, 0.3f), Vec3(0.5f, 0.8f, 0.35f), j), 1);
  };
  Prop(s, area, "Grass", prim::HeightField(grass), Vec4(1), Vec3(0));

  platform::MeshBuilder under;
  under.Append(*prim::Cone(L::kIslandRadius * 0.98f, 16, 14, kRock),
               Place(Vec3(0, -8.2f, 0), Vec3(180, 0, 0)));
  for (int i = 0; i < 9; ++i) {
    const float a = static_cast<float>(i) * 0.7f;
    under.Append(*prim::Cone(4 + 2 * Hash(i, 3), 7 + 5 * Hash(i, 5), 7, kRock * 0.9f),
                 Place(Vec3(std::cos(a) * 12, -10, std::sin(a) * 12), Vec3(180, a * 40, 0)));
  }
  Prop(s, area, "Underside", under.Build(), Vec4(1), Vec3(0));

  // The hero walks on this flat box, its top at y 0, and not on the rolling mesh.
  Solid(s, area, "Ground", Vec3(0, -0.5f, 0), Vec3(L::kIslandRadius * 2, 1, L::kIslandRadius * 2));
  // Sixteen walls in a ring, 22.5 degrees apart. Turning each by its own angle points its thin
  // side outward and lays its 10.5 length along the rim.
  for (int i = 0; i < 16; ++i) {
    const float a = static_cast<float>(i) * 2 * platform::kPi / 16;
    const float r = L::kIslandRadius - 2.5f;
    Solid(s, area, "Edge", Vec3(std::sin(a) * r, 1.5f, std::cos(a) * r), Vec3(10.5f, 3, 1),
          a * platform::kRad2Deg);
  }
}

// A tile's colour: warm and cool off-white in a chequer, darker slate in the inlaid rings.
Vec4 TileColour(int ring, int sector) {
  // Shifts the brightness by at most 0.015 either way; the zero in w leaves alpha alone.
  const float jitter = 0.03f * (Hash(ring, sector) - 0.5f);
  const bool odd = (ring + sector) % 2 != 0;
  // With five as the period, rings 4, 9, 14 and so on are inlaid, counting from 0.
  if (ring % kInlayEvery == kInlayEvery - 1) return (odd ? kInlayDark : kInlayLight) + Vec4(Vec3(jitter), 0);
  return (odd ? kMarbleWarm : kMarbleCool) + Vec4(Vec3(jitter), 0);
}

// Rings of curved tiles with grout between them, seen through the gaps to the slab below.
void AddTiles(platform::MeshBuilder& plaza) {
  constexpr float kWidth = 1, kGap = 0.04f, kTop = 0.06f, kCentre = 1;
  const int rings = static_cast<int>((L::kPlazaRadius - kCentre) / kWidth);
  for (int ring = 0; ring < rings; ++ring) {
    // Ring 0 spans 1.04 to 1.96. Its middle circumference of about 9.4, divided by 1.1 and
    // rounded, gives 9 tiles, so tiles keep a similar width from the centre outward.
    const float r0 = kCentre + static_cast<float>(ring) * kWidth + kGap, r1 = r0 + kWidth - 2 * kGap;
    const int sectors = static_cast<int>(std::round(2 * platform::kPi * (r0 + r1) * 0.5f / 1.1f));
    const float step = 2 * platform::kPi / static_cast<float>(sectors);
    for (int k = 0; k < sectors; ++k) {
      // The gap is a length, so it is divided by the radius to become an angle; each tile gives up
      // 0.04 on both sides at its inner edge.
      const float a0 = step * static_cast<float>(k) + kGap / r0, a1 = a0 + step - 2 * kGap / r0;
      auto at = [&](float r, float a) { return Vec3(std::sin(a) * r, kTop, std::cos(a) * r); };
      // Inner corner, outward, then round: this order makes the face point up, and the reverse
      // would turn it down.
      plaza.AddQuad(at(r0, a0), at(r1, a0), at(r1, a1), at(r0, a1), TileColour(ring, k));
    }
  }
  plaza.Append(*prim::Cylinder(kCentre - kGap, 0.02f, 16, kInlayDark), Place(Vec3(0, kTop, 0)));
}

// The marble plaza: the slab, its tiles, gold rings and two steps down to the grass.
void AddPlaza(platform::MeshBuilder& plaza) {
  // The slab's top is at 0.05, just under the tiles at 0.06, so grout shows in the gaps without
  // covering them.
  plaza.Append(*prim::Cylinder(L::kPlazaRadius, 0.3f, 48, kGrout), Place(Vec3(0, -0.1f, 0)));
  AddTiles(plaza);
  plaza.Append(*prim::Torus(L::kPlazaRadius, 0.25f, 48, 6, kGold),
               Place(Vec3(0, 0.05f, 0), Vec3(0), Vec3(1, 0.4f, 1)));
  plaza.Append(*prim::Torus(5, 0.15f, 32, 6, kGold), Place(Vec3(0, 0.06f, 0), Vec3(0), Vec3(1, 0.3f, 1)));
  // The tops go down evenly by 0.08 from the slab's 0.05, to -0.03 and -0.11; each cylinder is 0.4
  // high, hence the centre 0.2 below its top.
  const struct {
    float radius, top;
    Vec4 colour;
  } steps[] = {{L::kPlazaRadius + 0.8f, -0.03f, kMarbleWarm}, {kStepsRadius, -0.11f, kMarbleCool}};
  for (const auto& step : steps)
    plaza.Append(*prim::Cylinder(step.radius, 0.4f, 48, step.colour), Place(Vec3(0, step.top - 0.2f, 0)));
}

// Columns stand beyond the walkable rim at the back, so the trailing camera, always in front of
// the hero, never comes between them and the hero.
void AddColonnade(platform::MeshBuilder& plaza) {
  constexpr float kRadius = L::kIslandRadius - 1.7f, kHeight = 5;
  for (int i = -5; i <= 5; ++i) {
    if (i == 0) continue;  // the gate's view stays open
    // Angles are measured from +Z, 17 degrees apart, which gives five columns on each side, the
    // last at 85 degrees.
    const float a = static_cast<float>(i) * 17 * platform::kDeg2Rad;
    Vec3 p(std::sin(a) * kRadius, 0, std::cos(a) * kRadius);
    // Sunk by 0.1 so that the foot does not hover where the grass slopes.
    p.y = GrassHeight(p.x, p.z) - 0.1f;
    plaza.Append(*prim::Cylinder(0.5f, kHeight, 10, kMarbleWarm), Place(p + Vec3(0, kHeight * 0.5f, 0)));
    plaza.Append(*prim::Box(Vec3(1.4f, 0.4f, 1.4f), kMarbleCool), Place(p + Vec3(0, kHeight + 0.2f, 0)));
    plaza.Append(*prim::Box(Vec3(1.4f, 0.5f, 1.4f), kMarbleCool), Place(p + Vec3(0, 0.25f, 0)));
  }
}

void BuildFlowers(Scene& s, GameObject& area) {
  platform::MeshBuilder flowers;
  const Vec4 petals[] = {{1, 0.45f, 0.55f, 1}, {1, 0.9f, 0.3f, 1}, {0.7f, 0.5f, 1, 1}, {1, 1, 1, 1}};
  for (int i = 0; i < 160; ++i) {
    const float a = Hash(i, 11) * 2 * platform::kPi;
    const float r = kStepsRadius + 1 + Hash(i, 17) * (L::kIslandRadius - kStepsRadius - 2.5f);
    const Vec3 p(std::cos(a) * r, GrassHeight(std::cos(a) * r, std::sin(a) * r) + 0.15f, std::sin(a) * r);
    flowers.Append(*prim::Cylinder(0.03f, 0.4f, 4, {0.25f, 0.55f, 0.2f, 1}), Place(p));
    flowers.Append(*prim::Sphere(0.14f, 6, 4, petals[i % 4]), Place(p + Vec3(0, 0.22f, 0)));
  }
  Prop(s, area, "Flowers", flowers.Build(), Vec4(1), Vec3(0));
}

// Bushes look solid, so they are: the hero brushes their leaves and stops (a box a little inside
// the round crown, from the ground to its top, square to the way from the plaza).
void BuildBushes(Scene& s, GameObject& area) {
  constexpr float kFlatten = 0.7f;
  platform::MeshBuilder bushes;
  GameObject& solids = Node(s, area, "BushSolids", Vec3(0));
  for (int i = 0; i < 24; ++i) {
    const float a = Hash(i, 23) * 2 * platform::kPi;
    const float r = kStepsRadius + 1.5f + Hash(i, 29) * 4;
    const float x = std::cos(a) * r, z = std::sin(a) * r;
    const float radius = 0.8f + Hash(i, 31) * 0.6f;
    const Vec3 centre(x, GrassHeight(x, z) + 0.2f, z);
    bushes.Append(*prim::Sphere(radius, 8, 5, {0.3f, 0.62f, 0.28f, 1}),
                  Place(centre, Vec3(0), Vec3(1, kFlatten, 1)));
    // For a bush of radius 1 with its centre at 0.3 the top is 1.0 and the bottom -0.7, so the box
    // is 1.7 high around y 0.15.
    const float top = centre.y + radius * kFlatten, bottom = centre.y - 1;
    Solid(s, solids, "BushSolid", Vec3(x, (top + bottom) * 0.5f, z),
          Vec3(1.5f * radius, top - bottom, 1.5f * radius), platform::YawDegrees(Vec3(x, 0, z)));
  }
  Prop(s, area, "Bushes", bushes.Build(), Vec4(1), Vec3(0));
}

void BuildIsland(Scene& s, GameObject& area) {
  BuildGround(s, area);
  platform::MeshBuilder plaza;
  AddPlaza(plaza);
  AddColonnade(plaza);
  Prop(s, area, "Plaza", plaza.Build(), Vec4(1), Vec3(0));
  BuildFlowers(s, area);
  BuildBushes(s, area);
}

void BuildClouds(Scene& s, GameObject& area) {
  platform::MeshBuilder clouds;
  for (int i = 0; i < 70; ++i) {
    const float a = Hash(i, 41) * 2 * platform::kPi;
    const float r = 20 + Hash(i, 43) * 90;
    const float size = 5 + Hash(i, 47) * 9;
    const Vec3 p(std::cos(a) * r, -22 - Hash(i, 53) * 10, std::sin(a) * r);
    clouds.Append(*prim::Sphere(size, 10, 6, Vec4(1)), Place(p, Vec3(0), Vec3(1.6f, 0.55f, 1.2f)));
    clouds.Append(*prim::Sphere(size * 0.7f, 8, 5, Vec4(0.95f, 0.97f, 1, 1)),
                  Place(p + Vec3(size, 1.5f, 0.5f * size), Vec3(0), Vec3(1.4f, 0.6f, 1.1f)));
  }
  GameObject& o = Prop(s, area, "Clouds", clouds.Build(), Vec4(1), Vec3(0), Vec3(0.25f));
  o.GetComponent<platform::MeshRenderer>()->castShadows = false;
}

GameObject& BuildSpring(Scene& s, GameObject& area) {
  GameObject& spring = s.CreateObject("HealingSpring", &area);
  spring.transform().SetLocalPosition(L::kSpring);
  platform::MeshBuilder rim;
  rim.Append(*prim::Torus(2.3f, 0.35f, 24, 8, kMarble), Place(Vec3(0, 0.25f, 0)));
  rim.Append(*prim::Cylinder(2.3f, 0.2f, 24, kMarbleVein), Place(Vec3(0, 0.05f, 0)));
  rim.Append(*prim::Cylinder(0.35f, 1.4f, 10, kMarble), Place(Vec3(0, 0.7f, 0)));
  rim.Append(*prim::Cylinder(0.8f, 0.2f, 14, kMarble), Place(Vec3(0, 1.45f, 0)));
  Prop(s, spring, "Rim", rim.Build(), Vec4(1), Vec3(0));
  Prop(s, spring, "Water", prim::Cylinder(2.15f, 0.12f, 24), {0.45f, 0.85f, 1, 0.85f}, Vec3(0, 0.32f, 0),
       Vec3(0), Vec3(0.25f, 0.55f, 0.7f));
  Prop(s, spring, "Fount", prim::Sphere(0.55f, 12, 8), {0.6f, 0.95f, 1, 0.8f}, Vec3(0, 1.75f, 0), Vec3(0),
       Vec3(0.4f, 0.8f, 0.9f));
  // A square box stands in for the round basin: 2.1 to each side, and about 2.97 at the corners, a
  // little beyond the rim. No examine volume is added here, unlike at the wardrobe, the gate and
  // the goddesses.
  Solid(s, spring, "SpringSolid", Vec3(0, 0.6f, 0), Vec3(4.2f, 1.2f, 4.2f));
  return spring;
}

GameObject& BuildFreyaCorner(Scene& s, GameObject& area) {
  GameObject& mirror = Node(s, area, "Mirror", L::kMirror, Vec3(0, -60, 0));
  Prop(s, mirror, "Frame", prim::Torus(0.75f, 0.1f, 20, 6), kGold, Vec3(0, 1.7f, 0), Vec3(90, 0, 0));
  GameObject& glass = Prop(s, mirror, "Glass", prim::Cylinder(0.7f, 0.04f, 20), {0.75f, 0.88f, 1, 1},
                           Vec3(0, 1.7f, 0), Vec3(90, 0, 0), Vec3(0.35f, 0.4f, 0.5f));
  // Scaling acts on the glass's own axes, before the turn: x narrows it, y is the thickness, and z
  // ends up vertical and makes it taller.
  glass.transform().SetLocalScale(Vec3(0.8f, 1, 1.15f));
  Prop(s, mirror, "Stand", prim::Cylinder(0.07f, 1.1f, 6), kGold, Vec3(0, 0.55f, 0));
  Prop(s, mirror, "Foot", prim::Cylinder(0.4f, 0.08f, 10), kGold, Vec3(0, 0.04f, 0));
  Solid(s, mirror, "MirrorSolid", Vec3(0, 1, 0), Vec3(1.6f, 2, 0.6f));

  GameObject& wardrobe = Node(s, area, "Wardrobe", L::kWardrobe, Vec3(0, -150, 0));  // facing the plaza
  platform::MeshBuilder w;
  w.Append(*prim::RoundedBox(Vec3(2.2f, 3, 1), 0.08f, 2, kWood), Place(Vec3(0, 1.5f, 0)));
  w.Append(*prim::Box(Vec3(2.4f, 0.2f, 1.15f), Vec4(0.45f, 0.28f, 0.16f, 1)), Place(Vec3(0, 3.05f, 0)));
  w.Append(*prim::Box(Vec3(0.04f, 2.6f, 0.05f), Vec4(0.3f, 0.18f, 0.1f, 1)), Place(Vec3(0, 1.5f, 0.51f)));
  for (float side : {-0.2f, 0.2f})
    w.Append(*prim::Sphere(0.07f, 6, 4, kGold), Place(Vec3(side, 1.5f, 0.55f)));
  Prop(s, wardrobe, "Body", w.Build(), Vec4(1), Vec3(0));
  Solid(s, wardrobe, "WardrobeSolid", Vec3(0, 1.5f, 0), Vec3(2.2f, 3, 1));
  // The trigger must reach beyond the solid box, or the hero would be stopped before entering it:
  // 2.4 deep against 1 leaves 0.7 in front.
  ExamineVolume(wardrobe, Vec3(2.6f, 3, 2.4f));
  return wardrobe;
}

GameObject& BuildGate(Scene& s, GameObject& area) {
  GameObject& gate = s.CreateObject("BaseGate", &area);
  gate.transform().SetLocalPosition(L::kGate);
  platform::MeshBuilder stone;
  stone.Append(*prim::Torus(3, 0.55f, 28, 8, kStone), Place(Vec3(0, 3.6f, 0), Vec3(90, 0, 0)));
  for (float side : {-1.0f, 1.0f})
    stone.Append(*prim::Box(Vec3(1.2f, 1.4f, 1.6f), kStone * 0.9f), Place(Vec3(side * 2.6f, 0.7f, 0)));
  stone.Append(*prim::Cylinder(4, 0.4f, 24, kStone * 0.95f), Place(Vec3(0, 0.2f, 0)));
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * platform::kPi / 4;
    stone.Append(
        *prim::Box(Vec3(0.35f, 0.35f, 0.3f), Vec4(0.55f, 0.85f, 1, 1)),
        Place(Vec3(std::cos(a) * 3, 3.6f + std::sin(a) * 3, 0.55f), Vec3(0, 0, a * platform::kRad2Deg)));
  }
  Prop(s, gate, "Ring", stone.Build(), Vec4(1), Vec3(0));
  // The sign of speed gives the direction and its size the pace: a quarter turn lasts 9 / |speed|,
  // so 4 takes 2.25, -6 takes 1.5 and 9 takes 1.
  const struct {
    float radius, speed;
    Vec4 color;
  } swirls[] = {
      {2.5f, 4, {0.45f, 0.75f, 1, 0.75f}}, {1.7f, -6, {0.75f, 0.9f, 1, 0.7f}}, {0.9f, 9, {1, 1, 1, 0.8f}}};
  for (const auto& sw : swirls) {
    // The pivot holds the upright tilt, so the tween can turn the disc about its own Y axis
    // without touching it.
    GameObject& pivot = Node(s, gate, "SwirlPivot", Vec3(0, 3.6f, 0.1f), Vec3(90, 0, 0));
    GameObject& disc = Prop(s, pivot, "Swirl", prim::Torus(sw.radius, sw.radius * 0.28f, 20, 4), sw.color,
                            Vec3(0), Vec3(0), Vec3(sw.color) * 0.9f);
    disc.transform().SetLocalScale(Vec3(1, 0.15f, 1));
    auto& renderer = *disc.GetComponent<platform::MeshRenderer>();
    renderer.castShadows = false;
    // A quarter turn repeats seamlessly: the ring looks the same every 18 degrees.
    platform::Tweens::Of(s.world())
        .LocalRotate(renderer, disc.transform(), Vec3(0, sw.speed > 0 ? 90 : -90, 0), 9 / std::abs(sw.speed))
        .SetEase(platform::Ease::kLinear)
        .SetLoops(platform::TweenDesc::kEndless, platform::LoopType::kRestart);
  }
  // The two pillars leave an opening from -2 to 2 between them.
  Solid(s, gate, "GateSolidL", Vec3(-2.6f, 2, 0), Vec3(1.2f, 4, 1.6f));
  Solid(s, gate, "GateSolidR", Vec3(2.6f, 2, 0), Vec3(1.2f, 4, 1.6f));
  ExamineVolume(gate, Vec3(6, 4, 5));
  return gate;
}

// A yaw on the node turns the figure, dais, box and trigger together. The trigger's 4 by 4 base
// reaches 1.2 past the solid box on each side, so the hero can stand within it.
GameObject& Goddess(Scene& s, GameObject& area, const char* name, Vec3 at, float yaw,
                    GameObject& (*build)(Scene&, GameObject&)) {
  GameObject& o = Node(s, area, name, at, Vec3(0, yaw, 0));
  build(s, o);
  Prop(s, o, "Dais", prim::Cylinder(1.1f, 0.25f, 18), kMarbleVein, Vec3(0, 0.12f, 0));
  Solid(s, o, std::string(name) + "Solid", Vec3(0, 1.2f, 0), Vec3(1.6f, 2.4f, 1.6f));
  ExamineVolume(o, Vec3(4, 3, 4));
  return o;
}

}  // namespace

ZidodoRefs BuildZidodo(Scene& s) {
  ZidodoRefs r;
  GameObject& area = s.CreateObject("BaseArea");
  r.area = &area;
  BuildIsland(s, area);
  BuildClouds(s, area);
  r.spring = &BuildSpring(s, area);
  r.wardrobe = &BuildFreyaCorner(s, area);
  r.gate = &BuildGate(s, area);
  // The figures are built facing +Z, so 180 turns this one to -Z, and 110 and -110 turn the next
  // two towards +X and -X, both a little towards -Z.
  r.dore = &Goddess(s, area, "Dore", L::kDore, 180, &BuildDore);
  r.winde = &Goddess(s, area, "Winde", L::kWinde, 110, &BuildWinde);
  r.freya = &Goddess(s, area, "Freya", L::kFreya, -110, &BuildFreya);
  return r;
}

}  // namespace content
