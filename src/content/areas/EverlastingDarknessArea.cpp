#include "content/areas/EverlastingDarknessArea.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/areas/AreaRoot.hpp"
#include "content/areas/EverlastingDarknessVoid.hpp"
#include "content/areas/ForestFogCulling.hpp"
#include "content/areas/LandShaping.hpp"
#include "content/areas/RespawnGroup.hpp"
#include "content/audio/SoundBank.hpp"
#include "content/effects/KeptEffect.hpp"
#include "content/effects/ParticleLooks.hpp"
#include "dungeon/HintWindowController.hpp"
#include "dungeon/ToolBrakeObject.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/render/MeshBuilder.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/Primitives.hpp"
#include "platform/render/RenderSettings.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::MeshPtr;
using platform::Scene;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;
namespace prim = platform::primitives;
using L = EverlastingDarknessLayout;

// ---- The walkable stone: platforms and the bridges between them ----

struct Platform {
  Vec2 centre;
  float radius;
  float height;  // of its floor
};

constexpr std::array kPlatforms{
    Platform{{0, 0}, 8, 0},       Platform{{0, 28}, 7, 0},
    Platform{{-24, 32}, 6, 0},    Platform{{20, 52}, 7, 2.4f},
    Platform{{42, 46}, 6, 2.4f},  Platform{{0, 78}, 7, 4.8f},
    Platform{{-24, 82}, 6, 4.8f}, Platform{{0, L::kAltar.z}, L::kAltarRadius, L::kAltar.y},
};

// From a platform to one as high or higher; a rise climbs in stairs a few metres off the lower end.
struct Bridge {
  int from, to;
  int seal;  // the arrow seal across its lower end, or -1
};
constexpr std::array kBridges{
    Bridge{0, 1, 0}, Bridge{1, 2, -1}, Bridge{1, 3, 1},  Bridge{3, 4, -1},
    Bridge{3, 5, 2}, Bridge{5, 6, -1}, Bridge{5, 7, -1},
};

constexpr float kBridgeHalfWidth = 1.5f;
constexpr float kStepRise = 0.24f;  // under the mover's 0.3 m ledge
constexpr float kStepLength = 0.7f;
constexpr float kFlatBeforeStairs = 3;  // metres of the bridge's lower end before its stairs
constexpr float kSealAt = 1.6f;         // metres along the bridge from its lower platform's edge
constexpr float kSlab = 0.8f;           // thickness of floors and steps

// Where a bridge runs: from the lower platform's edge to the upper's, in the plane.
struct Span {
  Vec2 start, along, across;
  float length;
  float low, high;
  int steps;

  explicit Span(const Bridge& b) {
    const Platform &p = kPlatforms[static_cast<size_t>(b.from)], &q = kPlatforms[static_cast<size_t>(b.to)];
    along = glm::normalize(q.centre - p.centre);
    across = Vec2(along.y, -along.x);
    start = p.centre + along * (p.radius - 0.5f);
    length = glm::length(q.centre - p.centre) - p.radius - q.radius + 1;
    low = p.height;
    high = q.height;
    steps = static_cast<int>(std::round((high - low) / kStepRise));
  }
  Vec2 At(float t) const { return start + along * t; }
  float Yaw() const { return std::atan2(along.x, along.y) * platform::kRad2Deg; }
  // Floor height `t` metres along the bridge.
  float Height(float t) const {
    const int climbed =
        std::clamp(static_cast<int>(std::floor((t - kFlatBeforeStairs) / kStepLength)) + 1, 0, steps);
    return low + kStepRise * static_cast<float>(climbed);
  }
};

// ---- Solids: floors, steps, and rails nobody sees along every edge over the void ----

void Solid(Scene& s, GameObject& parent, Vec3 centre, Vec3 size, float yaw = 0) {
  GameObject& o = s.CreateObject("Solid", &parent);
  o.transform().SetLocalPosition(centre);
  o.transform().SetLocalEulerAngles(Vec3(0, yaw, 0));
  o.AddComponent<platform::BoxCollider>().size = size;
}

// A rail is a wall from below the lowest floor to above the highest head, its inner face on the
// stone's edge, so nobody walks, rolls or is knocked off into the void. Straight along a bridge's
// sides and in short chords round a platform, the hero slides along it wherever he meets it.
constexpr float kRailThickness = 1;
constexpr float kRailChord = 1.5f;  // longest chord of a platform's ring, metres
constexpr float kRailMidHeight = 4.5f, kRailHeight = 16;

// From `a` to `b` along the edge, the void on the side of `outward`.
void Rail(Scene& s, GameObject& solids, Vec2 a, Vec2 b, Vec2 outward) {
  const Vec2 along = b - a;
  const Vec2 mid = (a + b) * 0.5f + outward * (kRailThickness * 0.5f);
  Solid(s, solids, Vec3(mid.x, kRailMidHeight, mid.y), Vec3(kRailThickness, kRailHeight, glm::length(along)),
        std::atan2(along.x, along.y) * platform::kRad2Deg);
}

// Where a bridge's side leaves a platform's round: the side runs kBridgeHalfWidth off the line
// between the centres.
float MouthHalfAngle(const Platform& p) {
  return std::asin(kBridgeHalfWidth / p.radius);
}
float AngleOf(Vec2 v) {
  return std::atan2(v.y, v.x);
}
Vec2 OnTheRound(const Platform& p, float angle) {
  return p.centre + Vec2(std::cos(angle), std::sin(angle)) * p.radius;
}

void RailTheBridge(Scene& s, GameObject& solids, const Bridge& b) {
  const Platform &p = kPlatforms[static_cast<size_t>(b.from)], &q = kPlatforms[static_cast<size_t>(b.to)];
  const Span sp(b);
  const float toward = AngleOf(sp.along), back = AngleOf(-sp.along);
  // The right side (along +across) leaves p clockwise of `toward` and meets q anticlockwise of `back`.
  Rail(s, solids, OnTheRound(p, toward - MouthHalfAngle(p)), OnTheRound(q, back + MouthHalfAngle(q)),
       sp.across);
  Rail(s, solids, OnTheRound(q, back - MouthHalfAngle(q)), OnTheRound(p, toward + MouthHalfAngle(p)),
       -sp.across);
}

// The round of platform `i` between its bridges' mouths, in chords.
void RailThePlatform(Scene& s, GameObject& solids, int i) {
  const Platform& p = kPlatforms[static_cast<size_t>(i)];
  std::vector<float> mouths;  // the angles of its bridges
  for (const Bridge& b : kBridges) {
    if (b.from == i) mouths.push_back(AngleOf(Span(b).along));
    if (b.to == i) mouths.push_back(AngleOf(-Span(b).along));
  }
  std::sort(mouths.begin(), mouths.end());
  const float opening = MouthHalfAngle(p);
  for (size_t k = 0; k < mouths.size(); ++k) {
    const float from = mouths[k] + opening;
    const float to = (k + 1 < mouths.size() ? mouths[k + 1] : mouths.front() + 2 * platform::kPi) - opening;
    const int chords = static_cast<int>(std::ceil((to - from) * p.radius / kRailChord));
    const float step = (to - from) / static_cast<float>(chords);
    for (int c = 0; c < chords; ++c) {
      const float a0 = from + step * static_cast<float>(c), a1 = a0 + step, mid = (a0 + a1) * 0.5f;
      Rail(s, solids, OnTheRound(p, a0), OnTheRound(p, a1), Vec2(std::cos(mid), std::sin(mid)));
    }
  }
}

void RailTheEdges(Scene& s, GameObject& solids) {
  for (const Bridge& b : kBridges) RailTheBridge(s, solids, b);
  for (int i = 0; i < static_cast<int>(kPlatforms.size()); ++i) RailThePlatform(s, solids, i);
}

// ---- Looks: dark stone, violet glow ----

constexpr Vec4 kStone{0.3f, 0.27f, 0.36f, 1};
constexpr Vec4 kStoneDark{0.17f, 0.14f, 0.22f, 1};
constexpr Vec4 kRim{0.42f, 0.36f, 0.5f, 1};
constexpr Vec4 kCrystal{0.78f, 0.45f, 1, 1};
constexpr Vec3 kCrystalGlow{0.55f, 0.25f, 0.8f};
constexpr Vec4 kRune{0.5f, 0.3f, 0.85f, 1};

struct Shapes {
  MeshPtr slab = prim::Cylinder(1, 1, 24, kStone);
  MeshPtr underside = prim::Cone(1, 1, 10, kStoneDark);
  MeshPtr rim = prim::Torus(1, 0.16f, 24, 3, kRim);
  MeshPtr block = prim::Box(Vec3(1), kStone);
  MeshPtr post = prim::Box(Vec3(0.22f, 0.7f, 0.22f), kRim);
  MeshPtr rail = prim::Box(Vec3(0.12f, 0.1f, 1), kRim);
  MeshPtr shard = prim::Sphere(1, 4, 2, kCrystal);
  MeshPtr rune = prim::Torus(1, 0.025f, 32, 3, kRune);
  MeshPtr sealDisc = prim::Cylinder(1, 0.12f, 20, Vec4(0.55f, 0.2f, 0.85f, 0.7f));
  MeshPtr sealRing = prim::Torus(1, 0.08f, 24, 4, Vec4(0.85f, 0.6f, 1, 1));
};

platform::MeshRenderer& Renderer(Scene& s, GameObject& parent, const char* name, platform::MeshBuilder& b) {
  GameObject& o = s.CreateObject(name, &parent);
  auto& r = o.AddComponent<platform::MeshRenderer>();
  r.mesh = b.Build();
  return r;
}

// The glowing parts of one piece of stone, drawn apart so they shine in the dark.
platform::MeshRenderer& Glow(Scene& s, GameObject& parent, platform::MeshBuilder& b) {
  platform::MeshRenderer& r = Renderer(s, parent, "Glow", b);
  r.material.emissive = kCrystalGlow;
  r.castShadows = false;
  return r;
}

// True when the direction `angle` (radians, from +X toward +Z) from platform `i` runs along one of
// its bridges.
bool TowardABridge(int i, float angle) {
  const Vec2 dir(std::cos(angle), std::sin(angle));
  for (const Bridge& b : kBridges) {
    if (b.from != i && b.to != i) continue;
    const Platform &p = kPlatforms[static_cast<size_t>(b.from)], &q = kPlatforms[static_cast<size_t>(b.to)];
    const Vec2 way = glm::normalize(b.from == i ? q.centre - p.centre : p.centre - q.centre);
    if (glm::dot(dir, way) > 0.85f) return true;
  }
  return false;
}

void Crystals(platform::MeshBuilder& glow, const Shapes& m, Vec3 at, float size, int salt) {
  for (int k = 0; k < 3; ++k) {
    const float tilt = 18 * (Hash(salt, k, 60) - 0.5f) * 2, yaw = Hash(salt, k, 61) * 360;
    const float s = size * (1 - 0.25f * static_cast<float>(k));
    const Vec3 off(0.35f * static_cast<float>(k) - 0.3f, s * 0.9f, 0.25f * static_cast<float>(k % 2));
    glow.Append(*m.shard, Place(at + off, Vec3(tilt, yaw, tilt * 0.5f), Vec3(0.22f * s, s, 0.22f * s)));
  }
}

void BuildPlatform(Scene& s, GameObject& area, GameObject& solids, const Shapes& m, int i,
                   std::vector<platform::MeshRenderer*>& patches) {
  const Platform& p = kPlatforms[static_cast<size_t>(i)];
  const Vec3 c(p.centre.x, p.height, p.centre.y);
  GameObject& root = s.CreateObject("Platform" + std::to_string(i), &area);
  platform::MeshBuilder stone, glow;
  stone.Append(*m.slab, Place(c - Vec3(0, kSlab / 2, 0), Vec3(0), Vec3(p.radius, kSlab, p.radius)));
  const float depth = p.radius * 1.3f;
  stone.Append(*m.underside, Place(c - Vec3(0, kSlab + depth / 2, 0), Vec3(180, 0, 0),
                                   Vec3(p.radius * 0.92f, depth, p.radius * 0.92f)));
  stone.Append(*m.rim, Place(c + Vec3(0, 0.04f, 0), Vec3(0), Vec3(p.radius - 0.1f, 1.4f, p.radius - 0.1f)));
  glow.Append(*m.rune, Place(c + Vec3(0, 0.03f, 0), Vec3(0), Vec3(p.radius * 0.55f, 1, p.radius * 0.55f)));
  glow.Append(*m.rune, Place(c + Vec3(0, 0.03f, 0), Vec3(0), Vec3(p.radius * 0.35f, 1, p.radius * 0.35f)));
  const int clusters = p.radius > 10 ? 8 : 4;
  for (int k = 0; k < clusters; ++k) {
    const float a = (static_cast<float>(k) + 0.5f) * 2 * platform::kPi / static_cast<float>(clusters);
    if (TowardABridge(i, a)) continue;
    const Vec3 at = c + Vec3(std::cos(a), 0, std::sin(a)) * (p.radius - 0.9f);
    Crystals(glow, m, at, 0.9f + 0.5f * Hash(i, k, 62), i * 10 + k);
    Solid(s, solids, at + Vec3(0, 0.8f, 0), Vec3(1.1f, 1.6f, 1.1f));
  }
  platform::MeshRenderer& look = Renderer(s, root, "Stone", stone);
  patches.push_back(&look);
  patches.push_back(&Glow(s, root, glow));
  // The floor is square under the round slab; the rails keep the hero on the round.
  Solid(s, solids, c - Vec3(0, kSlab / 2, 0), Vec3(2 * p.radius, kSlab, 2 * p.radius));
}

void BuildBridge(Scene& s, GameObject& area, GameObject& solids, const Shapes& m, int i,
                 std::vector<platform::MeshRenderer*>& patches) {
  const Span sp(kBridges[static_cast<size_t>(i)]);
  const float yaw = sp.Yaw();
  platform::MeshBuilder stone;
  // Floor pieces: the flat run below the stairs, each step, the flat run above.
  auto piece = [&](float t0, float t1) {
    const float top = sp.Height((t0 + t1) / 2), mid = (t0 + t1) / 2;
    const Vec2 at = sp.At(mid);
    const Vec3 centre(at.x, top - kSlab / 2, at.y), size(2 * kBridgeHalfWidth + 0.4f, kSlab, t1 - t0);
    stone.Append(*m.block, Place(centre, Vec3(0, yaw, 0), size));
    Solid(s, solids, centre, size, yaw);
  };
  const float stairsEnd = kFlatBeforeStairs + kStepLength * static_cast<float>(sp.steps);
  piece(0, kFlatBeforeStairs);
  for (int k = 0; k < sp.steps; ++k)
    piece(kFlatBeforeStairs + kStepLength * static_cast<float>(k),
          kFlatBeforeStairs + kStepLength * static_cast<float>(k + 1));
  piece(stairsEnd, sp.length);
  // Low parapets, posts and a rail, along both sides.
  for (const float side : {-1.0f, 1.0f}) {
    for (float t = 1; t < sp.length - 0.5f; t += 1.6f) {
      const Vec2 at = sp.At(t) + sp.across * side * (kBridgeHalfWidth + 0.1f);
      stone.Append(*m.post, Place(Vec3(at.x, sp.Height(t) + 0.35f, at.y), Vec3(0, yaw, 0)));
      const Vec2 mid = sp.At(t + 0.8f) + sp.across * side * (kBridgeHalfWidth + 0.1f);
      stone.Append(*m.rail,
                   Place(Vec3(mid.x, sp.Height(t) + 0.68f, mid.y), Vec3(0, yaw, 0), Vec3(1, 1, 1.6f)));
    }
  }
  GameObject& root = s.CreateObject("Bridge" + std::to_string(i), &area);
  patches.push_back(&Renderer(s, root, "Stone", stone));
}

// ---- Arrow seals ----

constexpr float kSealRadius = 1.7f;

// A disc of violet light standing across the bridge: solid, and broken for good by an arrow.
GameObject& BuildSeal(Scene& s, GameObject& area, const Shapes& m, int index, const Span& sp) {
  const Vec2 at = sp.At(kSealAt);
  GameObject& root = s.CreateObject("ArrowSeal" + std::to_string(index), &area);
  root.transform().SetLocalPosition(Vec3(at.x, sp.Height(kSealAt), at.y));
  root.transform().SetLocalEulerAngles(Vec3(0, sp.Yaw(), 0));
  auto& reach = root.AddComponent<platform::BoxCollider>();
  reach.isTrigger = true;
  reach.size = Vec3(2 * kBridgeHalfWidth + 1, 3.6f, 1.4f);
  reach.center = Vec3(0, 1.8f, 0);
  auto& seal = root.AddComponent<dungeon::ToolBrakeObject>();
  seal.m_tool = 3;  // TOOL_TYPE BOW: only its arrows
  seal.m_Key = "DarkSeal" + std::to_string(index);
  seal.m_BrakeSE = &SoundBank::Of(s.world()).Clip(Sound::kRockBreak);
  GameObject& whole = s.CreateObject("Seal", &root);
  seal.m_BreakObj = &whole;
  platform::MeshBuilder disc, ring;
  disc.Append(*m.sealDisc,
              Place(Vec3(0, kSealRadius + 0.1f, 0), Vec3(90, 0, 0), Vec3(kSealRadius, 1, kSealRadius)));
  ring.Append(*m.sealRing, Place(Vec3(0, kSealRadius + 0.1f, 0), Vec3(90, 0, 0), Vec3(kSealRadius)));
  ring.Append(*m.sealRing, Place(Vec3(0, kSealRadius + 0.1f, 0), Vec3(90, 0, 0), Vec3(kSealRadius * 0.55f)));
  platform::MeshRenderer& face = Renderer(s, whole, "SealDisc", disc);
  face.material.transparent = true;
  face.material.emissive = Vec3(0.3f, 0.1f, 0.5f);
  face.castShadows = false;
  Glow(s, whole, ring);
  auto& wall = whole.AddComponent<platform::BoxCollider>();
  wall.size = Vec3(2 * kBridgeHalfWidth + 1, 3.6f, 0.5f);
  wall.center = Vec3(0, 1.8f, 0);
  seal.m_Ef = &effects::KeptEffect(s, root, effects::RockShatter(), "SealShards", Vec3(0, 1.7f, 0));
  return root;
}

// ---- The way home and the sign at the arrival ----

GameObject& BuildReturnGateSpot(Scene& s, GameObject& area, const Shapes& m) {
  GameObject& spot = s.CreateObject("ReturnGateSpot", &area);
  spot.transform().SetLocalPosition(L::kReturnGate);
  platform::MeshBuilder b, glow;
  b.Append(*m.slab, Place(Vec3(0, 0.1f, 0), Vec3(0), Vec3(2.6f, 0.2f, 2.6f)));
  glow.Append(*m.rune, Place(Vec3(0, 0.22f, 0), Vec3(0), Vec3(2.3f, 1, 2.3f)));
  Renderer(s, spot, "Dais", b);
  Glow(s, spot, glow);
  return spot;
}

// A rune stone by the arrival tells what breaks the seals on the bridges.
void BuildSealSign(Scene& s, GameObject& area, const Shapes& m) {
  GameObject& o = s.CreateObject("HintSign", &area);
  o.SetTag("WindowEvent");
  o.transform().SetLocalPosition(Vec3(3.2f, 0, 6));
  o.transform().SetLocalEulerAngles(Vec3(0, 200, 0));
  auto& reach = o.AddComponent<platform::SphereCollider>();
  reach.isTrigger = true;
  reach.radius = 1.4f;
  reach.center = Vec3(0, 1, 0);
  auto& hint = o.AddComponent<dungeon::HintWindowController>();
  hint.m_MesJP = "橋をふさぐ<color=orange>封印</color>は\n<color=orange>魔法の弓</color>の矢でしか\n破れない";
  hint.m_MesEN =
      "The <color=orange>seals</color> across the bridges\nbreak only to the arrows\nof the "
      "<color=orange>Magic Bow</color>.";
  platform::MeshBuilder b, glow;
  b.Append(*m.block, Place(Vec3(0, 0.8f, 0), Vec3(0, 0, 4), Vec3(0.9f, 1.6f, 0.35f)));
  glow.Append(*m.rune, Place(Vec3(0, 0.95f, 0.19f), Vec3(90, 0, 0), Vec3(0.3f)));
  Renderer(s, o, "Stone", b);
  Glow(s, o, glow);
  GameObject& post = s.CreateObject("Post", &o);
  post.transform().SetLocalPosition(Vec3(0, 0.8f, 0));
  post.AddComponent<platform::BoxCollider>().size = Vec3(0.9f, 1.6f, 0.4f);
}

// A violet void under a black sky, lit dimly from above; thick fog closes every view.
platform::RenderSettings::Values Air() {
  platform::RenderSettings::Values v;
  v.sunDirection = glm::normalize(Vec3(0.3f, -1, 0.45f));
  v.sunColor = Vec3(0.8f, 0.7f, 1);
  v.sunIntensity = 0.75f;
  v.skyAmbient = Vec3(0.42f, 0.32f, 0.55f);
  v.groundAmbient = Vec3(0.2f, 0.12f, 0.28f);
  v.skyTop = Vec3(0.04f, 0.02f, 0.09f);
  v.skyHorizon = Vec3(0.3f, 0.14f, 0.42f);
  v.skyBottom = Vec3(0.16f, 0.06f, 0.24f);
  v.fogColor = Vec3(0.24f, 0.12f, 0.34f);
  v.fogStart = 10;
  v.fogEnd = 52;
  v.shadowDistance = 30;
  return v;
}

// ---- Monsters ----

// One group to a platform off the arrival and the altar; the kinds grow tougher on the way up.
struct GroupPlace {
  int platform;
  std::array<int, 2> kinds;
};
constexpr std::array kGroups{
    GroupPlace{1, {26, 26}}, GroupPlace{2, {26, 27}}, GroupPlace{3, {27, 28}},
    GroupPlace{4, {28, 26}}, GroupPlace{5, {28, 29}}, GroupPlace{6, {29, 27}},
};

GameObject& BuildDarkGroup(Scene& s, GameObject& area, const GroupPlace& g, int index) {
  const Platform& p = kPlatforms[static_cast<size_t>(g.platform)];
  GameObject& group = BuildGroup(s, area, {p.centre, g.kinds}, index);
  group.transform().SetLocalPosition(Vec3(p.centre.x, p.height, p.centre.y));
  return group;
}

}  // namespace

EverlastingDarknessRefs BuildEverlastingDarkness(Scene& s) {
  EverlastingDarknessRefs r;
  const AreaRoot root = BuildAreaRoot(s, "DarkArea", L::kOrigin, Air());
  GameObject& area = root.area;
  GameObject& solids = root.solids;
  ForestFogCulling& culling = root.culling;
  r.area = &area;
  const Shapes shapes;
  for (int i = 0; i < static_cast<int>(kPlatforms.size()); ++i)
    BuildPlatform(s, area, solids, shapes, i, culling.patches);
  for (int i = 0; i < static_cast<int>(kBridges.size()); ++i) {
    BuildBridge(s, area, solids, shapes, i, culling.patches);
    const Bridge& b = kBridges[static_cast<size_t>(i)];
    if (b.seal >= 0) r.seals.push_back(&BuildSeal(s, area, shapes, b.seal, Span(b)));
  }
  RailTheEdges(s, solids);
  auto& fall = area.AddComponent<EverlastingDarknessVoid>();
  for (const Platform& p : kPlatforms) fall.landings.emplace_back(p.centre.x, p.height, p.centre.y);
  r.returnGate = &BuildReturnGateSpot(s, area, shapes);
  BuildSealSign(s, area, shapes);
  r.arrival = &s.CreateObject("DarkArrival", &area);
  r.arrival->transform().SetLocalPosition(L::kArrival);
  r.altar = &s.CreateObject("Altar", &area);
  r.altar->transform().SetLocalPosition(L::kAltar);
  for (size_t i = 0; i < kGroups.size(); ++i)
    r.groups.push_back(&BuildDarkGroup(s, area, kGroups[i], static_cast<int>(i)));
  area.SetActive(false);
  return r;
}

}  // namespace content
