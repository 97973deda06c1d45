#include "content/areas/ReradodOvezadArea.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "content/areas/AreaRoot.hpp"
#include "content/areas/ForestChests.hpp"
#include "content/areas/ForestFogCulling.hpp"
#include "content/areas/ForestHintSigns.hpp"
#include "content/areas/ForestPuzzles.hpp"
#include "content/areas/LandShaping.hpp"
#include "content/areas/MeshPatches.hpp"
#include "content/areas/MineField.hpp"
#include "content/areas/RespawnGroup.hpp"
#include "content/areas/ReturnGateSpot.hpp"
#include "content/areas/Solid.hpp"
#include "content/audio/SoundBank.hpp"
#include "content/effects/KeptEffect.hpp"
#include "content/effects/ParticleLooks.hpp"
#include "content/monsters/MonsterTemplates.hpp"
#include "enemies/EnemyManager.hpp"
#include "enemies/MainEnemyController.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/render/MeshBuilder.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/Primitives.hpp"
#include "platform/render/RenderSettings.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Mat4;
using platform::MeshPtr;
using platform::MeshVertex;
using platform::Scene;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;
namespace prim = platform::primitives;
using L = ReradodOvezadLayout;

// ---- The walkable ground: clearings joined by bending paths ----

struct Clearing {
  Vec2 centre;
  float radius;
};

constexpr std::array kClearings{
    Clearing{{0, 2}, 9},    Clearing{{14, 26}, 9},  Clearing{{-12, 46}, 10}, Clearing{{12, 68}, 9},
    Clearing{{-6, 92}, 11}, Clearing{{6, 118}, 13}, Clearing{{-30, 22}, 7},  Clearing{{36, 52}, 7},
};
constexpr int kBossClearing = 5;

// Each path runs from a clearing through a bend to the next.
constexpr std::array<std::array<Vec2, 3>, 7> kPaths{{
    {{{0, 2}, {8, 14}, {14, 26}}},
    {{{14, 26}, {2, 34}, {-12, 46}}},
    {{{-12, 46}, {-2, 58}, {12, 68}}},
    {{{12, 68}, {6, 80}, {-6, 92}}},
    {{{-6, 92}, {0, 106}, {6, 118}}},
    {{{0, 2}, {-16, 12}, {-30, 22}}},
    {{{14, 26}, {28, 38}, {36, 52}}},
}};
constexpr float kPathHalfWidth = 2.8f;

// The ground's extent, metres.
constexpr float kMinX = -50, kMaxX = 56, kMinZ = -16, kMaxZ = 140;

constexpr float kCell = 3;           // the forest is planted on a grid of this pitch
constexpr float kGroundCell = 1.5f;  // metres: fine enough for the edge of a path to read
constexpr float kHedgeFrom = 0.5f;   // metres outside the walkable ground: the solid hedge begins
constexpr float kHedgeTo = 5;        // and ends; wider than a cell's diagonal, so it has no gaps
constexpr float kHedgeBack = 3;      // metres outside: the hedge's back row begins
constexpr float kWoodsTo = 13;       // tall trees stand from the hedge out to here

// Metres from the nearest path's edge; negative on the path.
float PathDistance(Vec2 p) {
  float d = 1e9f;
  for (const auto& path : kPaths)
    for (size_t i = 0; i + 1 < path.size(); ++i) d = std::min(d, SegmentDistance(p, path[i], path[i + 1]));
  return d - kPathHalfWidth;
}

// Metres outside the walkable ground (clearings and paths); negative inside.
float WalkDistance(Vec2 p) {
  float d = PathDistance(p);
  for (const Clearing& c : kClearings) d = std::min(d, glm::length(p - c.centre) - c.radius);
  return d;
}

// The floor is level wherever one walks and rises into mossy banks under the trees.
float GroundHeight(float x, float z) {
  const float d = WalkDistance(Vec2(x, z));
  const float bank = glm::smoothstep(kHedgeFrom, kWoodsTo, d);
  return bank * (1.2f + 0.5f * std::sin(x * 0.35f) * std::cos(z * 0.3f));
}

// ---- Baked shade: the forest draws no shadow map ----

// The way the forest's sunlight travels.
const Vec3 kSunDirection = glm::normalize(Vec3(-0.35f, -1.0f, 0.5f));
constexpr float kShadeDarkness = 0.5f;  // share of the colour a full shadow takes away
constexpr float kShadeReach = 1.2f;     // a shadow fades out to this many times its disc's radius
constexpr float kShadeCell = 4;         // metres: the pitch of the casters' lookup grid

// Where the static forest's parts throw their shadows on the ground, so the ground and the low
// props under them can be darkened once when they are built. A part is a column of discs; each
// disc's shadow is a soft disc on the level ground, moved along the sun by the disc's height.
class ForestShade {
 public:
  // A part standing at `base` (on the ground), from `from` to `to` metres above it, `radius` wide.
  struct Column {
    Vec3 base;
    float from, to, radius;
  };

  void Add(const Column& c) {
    const float span = (c.to - c.from) * glm::length(Drift());
    const int steps = std::max(1, static_cast<int>(std::ceil(span / (0.6f * c.radius))));
    for (int i = 0; i <= steps; ++i) {
      const float height = c.from + (c.to - c.from) * static_cast<float>(i) / static_cast<float>(steps);
      AddDisc(Vec2(c.base.x, c.base.z) + Drift() * (c.base.y + height), c.radius);
    }
  }

  // The share of the colour left at `p`, 1 in full sun, soft at a shadow's edge.
  float Light(Vec3 p) const {
    const Vec2 onGround = Vec2(p.x, p.z) + Drift() * p.y;
    const auto [i, j] = CellOf(onGround);
    if (i < 0 || i >= kColumns || j < 0 || j >= kRows) return 1;
    float cover = 0;
    for (const Disc& d : cells_[Index(i, j)])
      cover = std::max(cover, 1 - glm::smoothstep(d.radius * 0.6f, d.radius * kShadeReach,
                                                  glm::length(onGround - d.centre)));
    return 1 - kShadeDarkness * cover;
  }

 private:
  struct Disc {
    Vec2 centre;
    float radius;
  };
  static constexpr int kColumns = static_cast<int>((kMaxX - kMinX) / kShadeCell) + 1;
  static constexpr int kRows = static_cast<int>((kMaxZ - kMinZ) / kShadeCell) + 1;

  // Metres along the ground the sun moves a shadow per metre of height.
  static Vec2 Drift() { return Vec2(kSunDirection.x, kSunDirection.z) / -kSunDirection.y; }
  static std::pair<int, int> CellOf(Vec2 p) {
    return {static_cast<int>(std::floor((p.x - kMinX) / kShadeCell)),
            static_cast<int>(std::floor((p.y - kMinZ) / kShadeCell))};
  }
  static size_t Index(int i, int j) { return static_cast<size_t>(j * kColumns + i); }

  void AddDisc(Vec2 centre, float radius) {
    const Vec2 reach(radius * kShadeReach);
    const auto [i0, j0] = CellOf(centre - reach);
    const auto [i1, j1] = CellOf(centre + reach);
    for (int j = std::max(j0, 0); j <= std::min(j1, kRows - 1); ++j)
      for (int i = std::max(i0, 0); i <= std::min(i1, kColumns - 1); ++i)
        cells_[Index(i, j)].push_back({centre, radius});
  }

  std::vector<std::vector<Disc>> cells_ =
      std::vector<std::vector<Disc>>(static_cast<size_t>(kColumns * kRows));
};

// A merged mesh with each vertex darkened by the shade where it stands.
MeshPtr Shaded(const platform::Mesh& mesh, const ForestShade& shade) {
  std::vector<MeshVertex> vertices = mesh.vertices();
  for (MeshVertex& v : vertices) {
    const float light = shade.Light(v.position);
    v.color = Vec4(Vec3(v.color) * light, v.color.a);
  }
  return std::make_shared<const platform::Mesh>(std::move(vertices), mesh.indices());
}

Vec4 GroundColour(Vec3 c, Vec3) {
  const Vec2 p(c.x, c.z);
  const float jitter =
      0.035f * (Hash(static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.z)), 1) - 0.5f);
  const Vec3 grass(0.3f, 0.56f, 0.22f), moss(0.13f, 0.3f, 0.12f), dirt(0.52f, 0.4f, 0.24f);
  const float path = 1 - glm::smoothstep(-0.9f, 0.3f, PathDistance(p));
  const float woods = glm::smoothstep(-1.0f, 2.0f, WalkDistance(p));
  Vec3 colour = glm::mix(glm::mix(grass, dirt, path * 0.85f), moss, woods);
  return Vec4(colour + Vec3(jitter), 1);
}

using Patches = std::vector<platform::MeshRenderer*>;

// ---- Static geometry, merged per patch of the map so the camera's view culls it ----

using Planting = MeshPatches;

// Parts whose ends are never seen (sunk in the ground, inside a crown, or facing straight down
// where the camera, always looking downward, never looks up at them) are built open there: the
// same silhouette for fewer triangles.

// Sweeps a profile of (radius, height) points, bottom to top, once around the Y axis, leaving its
// ends open where their radius is not zero.
MeshPtr Sweep(const std::vector<Vec2>& profile, int segments, Vec4 colour) {
  platform::MeshBuilder b;
  auto at = [&](Vec2 p, int segment) {
    const float lon =
        2 * platform::kPi * static_cast<float>(segment % segments) / static_cast<float>(segments);
    return Vec3(p.x * std::sin(lon), p.y, p.x * std::cos(lon));
  };
  for (size_t i = 0; i + 1 < profile.size(); ++i)
    for (int k = 0; k < segments; ++k)
      b.AddQuad(at(profile[i], k), at(profile[i], k + 1), at(profile[i + 1], k + 1), at(profile[i + 1], k),
                colour);
  return b.Build();
}

// A sphere's bands above its lowest one, open below; the points are those of prim::Sphere.
MeshPtr Dome(float radius, int segments, int rings, Vec4 colour) {
  std::vector<Vec2> profile;
  for (int ring = 1; ring <= rings; ++ring) {
    const float lat =
        -platform::kPi / 2 + platform::kPi * static_cast<float>(ring) / static_cast<float>(rings);
    profile.push_back(Vec2(ring == rings ? 0.0f : radius * std::cos(lat), radius * std::sin(lat)));
  }
  return Sweep(profile, segments, colour);
}

// A trunk without its end caps.
MeshPtr Tube(float radius, float height, int segments, Vec4 colour) {
  return Sweep({{radius, -height / 2}, {radius, height / 2}}, segments, colour);
}

// A cone without its base.
MeshPtr Spire(float radius, float height, int segments, Vec4 colour) {
  return Sweep({{radius, -height / 2}, {0, height / 2}}, segments, colour);
}

struct Shapes {
  // Tall trees of the woods: a pine and a broad oak; the hedge's bush and young tree.
  MeshPtr pineTrunk = Tube(0.28f, 3, 6, {0.36f, 0.24f, 0.14f, 1});
  MeshPtr pineLow = Spire(2.1f, 2.6f, 7, {0.1f, 0.34f, 0.16f, 1});
  MeshPtr pineMid = Spire(1.7f, 2.3f, 7, {0.13f, 0.4f, 0.18f, 1});
  MeshPtr pineTop = Spire(1.1f, 1.9f, 7, {0.17f, 0.46f, 0.2f, 1});
  MeshPtr oakTrunk = Tube(0.38f, 3.4f, 6, {0.4f, 0.28f, 0.16f, 1});
  MeshPtr oakCrown = prim::Sphere(2.1f, 7, 4, {0.2f, 0.45f, 0.15f, 1});
  MeshPtr oakCrownLight = Dome(1.5f, 7, 4, {0.3f, 0.55f, 0.18f, 1});
  MeshPtr bush = Dome(1.3f, 7, 4, {0.17f, 0.42f, 0.16f, 1});
  MeshPtr bushLight = Dome(0.9f, 6, 4, {0.28f, 0.52f, 0.2f, 1});
  MeshPtr sapling = Spire(1.0f, 2.4f, 6, {0.14f, 0.38f, 0.17f, 1});
  MeshPtr boulder = prim::Sphere(1, 6, 4, {0.5f, 0.5f, 0.47f, 1});
  MeshPtr mossCap = prim::Sphere(1, 6, 3, {0.3f, 0.46f, 0.2f, 1});
  MeshPtr log = prim::Cylinder(0.45f, 4, 8, {0.42f, 0.28f, 0.16f, 1});
  MeshPtr logEnd = prim::Cylinder(0.36f, 0.02f, 8, {0.78f, 0.62f, 0.4f, 1});
  MeshPtr stalk = prim::Cylinder(0.22f, 1, 7, {0.94f, 0.9f, 0.8f, 1});
  MeshPtr cap = prim::Sphere(1, 9, 4, {0.86f, 0.16f, 0.12f, 1});
  MeshPtr dot = prim::Sphere(0.1f, 5, 3, {1, 1, 0.95f, 1});
  MeshPtr tuft = Spire(0.12f, 0.45f, 4, {0.36f, 0.62f, 0.22f, 1});
  MeshPtr flower = prim::Sphere(0.09f, 5, 3, {1, 0.9f, 0.35f, 1});
  MeshPtr stone = prim::Box(Vec3(1.3f, 3.6f, 0.8f), {0.6f, 0.6f, 0.57f, 1});
  MeshPtr stoneTop = prim::Box(Vec3(1.4f, 0.3f, 0.9f), {0.36f, 0.5f, 0.26f, 1});
  MeshPtr dais = prim::Cylinder(2.6f, 0.3f, 14, {0.62f, 0.6f, 0.56f, 1});
  MeshPtr daisRing = prim::Torus(2.6f, 0.18f, 14, 4, {0.5f, 0.48f, 0.45f, 1});
};

void Pine(platform::MeshBuilder& b, const Shapes& m, ForestShade& shade, Vec3 at, float size, float yaw) {
  const Vec3 k(size);
  shade.Add({at, 2.2f * size, 6.4f * size, 1.5f * size});
  b.Append(*m.pineTrunk, Place(at + Vec3(0, 1.5f * size, 0), Vec3(0, yaw, 0), k));
  b.Append(*m.pineLow, Place(at + Vec3(0, 3.2f * size, 0), Vec3(0, yaw, 0), k));
  b.Append(*m.pineMid, Place(at + Vec3(0, 4.6f * size, 0), Vec3(0, yaw + 20, 0), k));
  b.Append(*m.pineTop, Place(at + Vec3(0, 5.9f * size, 0), Vec3(0, yaw + 40, 0), k));
}

void Oak(platform::MeshBuilder& b, const Shapes& m, ForestShade& shade, Vec3 at, float size, float yaw) {
  const Vec3 k(size);
  shade.Add({at, 3.0f * size, 5.6f * size, 1.9f * size});
  b.Append(*m.oakTrunk, Place(at + Vec3(0, 1.7f * size, 0), Vec3(0, yaw, 0), k));
  b.Append(*m.oakCrown, Place(at + Vec3(0, 4.3f * size, 0), Vec3(0, yaw, 0), k * Vec3(1, 0.8f, 1)));
  b.Append(*m.oakCrownLight, Place(at + Vec3(0.8f * size, 5.2f * size, 0.5f * size), Vec3(0, yaw, 0), k));
}

// Every cell of the grid outside the walkable ground: a solid hedge of bushes and young trees
// along the edge, tall woods behind it, nothing farther out (the fog closes the view).
void PlantWoods(Scene& s, GameObject& area, const Shapes& m, GameObject& solids, Patches& patches,
                ForestShade& shade) {
  Planting hedge, woods;
  for (float z = kMinZ; z < kMaxZ; z += kCell) {
    for (float x = kMinX; x < kMaxX; x += kCell) {
      const int ix = static_cast<int>(std::floor(x)), iz = static_cast<int>(std::floor(z));
      const Vec2 c(x + kCell * 0.5f, z + kCell * 0.5f);
      const float d = WalkDistance(c);
      if (d < kHedgeFrom || d >= kWoodsTo) continue;
      const Vec3 jitter((Hash(ix, iz, 2) - 0.5f) * 1.4f, 0, (Hash(ix, iz, 3) - 0.5f) * 1.4f);
      const Vec3 at = Vec3(c.x, GroundHeight(c.x, c.y) - 0.1f, c.y) + jitter;
      const float yaw = Hash(ix, iz, 4) * 360;
      const float size = 0.8f + 0.45f * Hash(ix, iz, 5);
      if (d < kHedgeTo) {
        // The hedge's back row is hidden by its front row: it goes with the woods.
        platform::MeshBuilder& b = d < kHedgeBack ? hedge.At(at) : woods.At(at);
        b.Append(*m.bush, Place(at + Vec3(0, 0.5f, 0), Vec3(0, yaw, 0), Vec3(size, 0.85f * size, size)));
        b.Append(*m.bushLight, Place(at + Vec3(0.6f, 1.0f, 0.4f), Vec3(0, yaw, 0), Vec3(size)));
        shade.Add({at, 0.3f, 1.2f * size, 1.1f * size});
        if (Hash(ix, iz, 6) < 0.35f) {
          b.Append(*m.sapling, Place(at + Vec3(-0.4f, 1.6f, -0.3f), Vec3(0, yaw, 0)));
          shade.Add({at + Vec3(-0.4f, 0, -0.3f), 0.8f, 2.4f, 0.6f});
        }
        Solid(s, solids, Vec3(c.x, 1.5f, c.y), Vec3(kCell, 3, kCell));
      } else if (Hash(ix, iz, 7) < 0.55f) {
        Pine(woods.At(at), m, shade, at, size, yaw);
      } else {
        Oak(woods.At(at), m, shade, at, size, yaw);
      }
    }
  }
  hedge.Build(s, area, "Hedge", patches);
  woods.Build(s, area, "Woods", patches);
}

// ---- The clearings' furniture ----

// A point on the rim of a clearing that keeps clear of the paths leaving it.
bool RimSpot(const Clearing& c, int i, int salt, float inset, Vec3& out) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    const float a = Hash(i, salt, attempt) * 2 * platform::kPi;
    const float r = c.radius - inset - Hash(i, salt + 1, attempt) * 1.5f;
    const Vec2 p = c.centre + Vec2(std::cos(a), std::sin(a)) * r;
    if (PathDistance(p) > 1.2f) {
      out = Vec3(p.x, 0, p.y);
      return true;
    }
  }
  return false;
}

using Casters = std::vector<ForestShade::Column>;

void Boulder(platform::MeshBuilder& b, const Shapes& m, GameObject& solids, Scene& s, Casters& casters,
             Vec3 at, float size, float yaw) {
  const Vec3 scale(1.3f * size, 0.85f * size, size);
  b.Append(*m.boulder, Place(at + Vec3(0, 0.45f * size, 0), Vec3(8, yaw, 5), scale));
  b.Append(*m.mossCap, Place(at + Vec3(0, 0.95f * size, 0), Vec3(0, yaw, 0), scale * Vec3(0.7f, 0.3f, 0.7f)));
  Solid(s, solids, at + Vec3(0, 0.6f * size, 0), Vec3(2.2f * size, 1.4f * size, 1.7f * size),
        Vec3(0, yaw, 0));
  casters.push_back({at, 0.2f * size, 0.9f * size, 1.0f * size});
}

void Log(platform::MeshBuilder& b, const Shapes& m, GameObject& solids, Scene& s, Casters& casters, Vec3 at,
         float yaw) {
  b.Append(*m.log, Place(at + Vec3(0, 0.42f, 0), Vec3(0, yaw, 90)));
  const Vec3 along = platform::EulerDegrees(Vec3(0, yaw, 0)) * Vec3(1, 0, 0);
  for (const float end : {-1.0f, 1.0f})
    b.Append(*m.logEnd, Place(at + Vec3(0, 0.42f, 0) + along * (2.0f * end), Vec3(0, yaw, 90)));
  Solid(s, solids, at + Vec3(0, 0.45f, 0), Vec3(4, 0.9f, 0.9f), Vec3(0, yaw, 0));
  for (float t = -1.6f; t <= 1.7f; t += 0.8f) casters.push_back({at + along * t, 0.2f, 0.8f, 0.5f});
}

// A big toadstool is solid at its stalk; small ones crowd round it.
void Mushrooms(platform::MeshBuilder& b, const Shapes& m, GameObject& solids, Scene& s, Casters& casters,
               Vec3 at, int salt) {
  for (int k = 0; k < 4; ++k) {
    const float size = k == 0 ? 1.0f : 0.25f + 0.2f * Hash(salt, k, 9);
    const Vec3 p =
        k == 0 ? at : at + Vec3((Hash(salt, k, 10) - 0.5f) * 2.6f, 0, (Hash(salt, k, 11) - 0.5f) * 2.6f);
    b.Append(*m.stalk, Place(p + Vec3(0, 0.5f * size, 0), Vec3(0), Vec3(size)));
    b.Append(*m.cap, Place(p + Vec3(0, 1.05f * size, 0), Vec3(0), Vec3(0.75f, 0.42f, 0.75f) * size));
    for (int dot = 0; dot < 3; ++dot) {
      const float a = static_cast<float>(dot) * 2.1f + static_cast<float>(k);
      b.Append(*m.dot, Place(p + Vec3(std::cos(a) * 0.4f, 1.3f, std::sin(a) * 0.4f) * size, Vec3(0),
                             Vec3(size * 1.4f)));
    }
  }
  Solid(s, solids, at + Vec3(0, 0.7f, 0), Vec3(0.8f, 1.4f, 0.8f));
  casters.push_back({at, 0.9f, 1.2f, 0.7f});
}

// The props lie in the shade of what stands round them; their own shadows fall on the ground.
void FurnishClearings(Scene& s, GameObject& area, const Shapes& m, GameObject& solids, Patches& patches,
                      ForestShade& shade) {
  Planting props;
  Casters casters;
  for (int i = 0; i < static_cast<int>(kClearings.size()); ++i) {
    if (i == kBossClearing) continue;
    const Clearing& c = kClearings[static_cast<size_t>(i)];
    Vec3 at;
    for (int k = 0; k < 2; ++k)
      if (RimSpot(c, i, 20 + 4 * k, 1.4f, at))
        Boulder(props.At(at), m, solids, s, casters, at, 0.8f + 0.5f * Hash(i, k, 12), Hash(i, k, 13) * 360);
    if (RimSpot(c, i, 40, 2.2f, at)) Log(props.At(at), m, solids, s, casters, at, Hash(i, 0, 14) * 180);
    if (RimSpot(c, i, 50, 1.2f, at)) Mushrooms(props.At(at), m, solids, s, casters, at, i);
    // Grass tufts and flowers over the open ground (not solid).
    platform::MeshBuilder& b = props.At(Vec3(c.centre.x, 0, c.centre.y));
    for (int k = 0; k < 26; ++k) {
      const float a = Hash(i, k, 15) * 2 * platform::kPi, r = c.radius * std::sqrt(Hash(i, k, 16));
      const Vec3 p(c.centre.x + std::cos(a) * r, 0.2f, c.centre.y + std::sin(a) * r);
      if (PathDistance(Vec2(p.x, p.z)) < 0.5f) continue;
      b.Append(*m.tuft, Place(p, Vec3(0, a * 40, 12)));
      b.Append(*m.tuft, Place(p + Vec3(0.12f, 0, 0.05f), Vec3(0, a * 40, -15)));
      if (k % 3 == 0) b.Append(*m.flower, Place(p + Vec3(0.05f, 0.28f, 0)));
    }
  }
  props.Build(s, area, "Props", patches, [&shade](MeshPtr mesh) { return Shaded(*mesh, shade); });
  for (const ForestShade::Column& c : casters) shade.Add(c);
}

// ---- Landmarks ----

// A ring of standing stones, open toward the path that comes in from the south.
GameObject& BuildBossRing(Scene& s, GameObject& area, const Shapes& m, GameObject& solids,
                          ForestShade& shade) {
  GameObject& ring = s.CreateObject("BossRing", &area);
  ring.transform().SetLocalPosition(L::kBossRing);
  platform::MeshBuilder b;
  constexpr int kStones = 12;
  const Vec3 wayIn = glm::normalize(Vec3(kPaths[4][1].x, 0, kPaths[4][1].y) - L::kBossRing);
  for (int i = 0; i < kStones; ++i) {
    const float a = (static_cast<float>(i) + 0.5f) * 2 * platform::kPi / kStones;
    const Vec3 dir(std::sin(a), 0, std::cos(a));
    if (glm::dot(dir, wayIn) > 0.9f) continue;  // the way in
    const Vec3 p = dir * L::kBossRingRadius;
    const float yaw = a * platform::kRad2Deg, lean = (Hash(i, 0, 30) - 0.5f) * 8;
    b.Append(*m.stone, Place(p + Vec3(0, 1.7f, 0), Vec3(lean, yaw, lean * 0.5f)));
    b.Append(*m.stoneTop, Place(p + Vec3(0, 3.5f, 0), Vec3(lean, yaw, lean * 0.5f)));
    Solid(s, solids, L::kBossRing + p + Vec3(0, 1.8f, 0), Vec3(1.3f, 3.6f, 0.8f), Vec3(0, yaw, 0));
    shade.Add({L::kBossRing + p, 0.4f, 3.6f, 0.75f});
  }
  b.Append(*m.dais, Place(Vec3(0, 0.05f, 0), Vec3(0), Vec3(1.4f, 0.3f, 1.4f)));
  GameObject& stones = s.CreateObject("Stones", &ring);
  stones.AddComponent<platform::MeshRenderer>().mesh = b.Build();
  return ring;
}

// True when some point of the patch from `lo` to `hi` lies within the woods, so it is seen.
bool PatchNearWalk(Vec2 lo, Vec2 hi) {
  for (float z = lo.y; z <= hi.y; z += kGroundCell)
    for (float x = lo.x; x <= hi.x; x += kGroundCell)
      if (WalkDistance(Vec2(x, z)) < kWoodsTo + kCell) return true;
  return false;
}

// The floor in square patches, so each view draws only those in its frustum; patches wholly
// beyond the woods are left out, as nothing there can be seen through the trees and fog.
void BuildGround(Scene& s, GameObject& area, Patches& patches, const ForestShade& shade) {
  constexpr int kPatchCells = 12;
  constexpr float kPatch = kPatchCells * kGroundCell;
  for (float z0 = kMinZ; z0 < kMaxZ; z0 += kPatch) {
    for (float x0 = kMinX; x0 < kMaxX; x0 += kPatch) {
      const Vec2 lo(x0, z0), hi(std::min(x0 + kPatch, kMaxX), std::min(z0 + kPatch, kMaxZ));
      if (!PatchNearWalk(lo, hi)) continue;
      const Vec2 centre = (lo + hi) * 0.5f;
      prim::HeightFieldDesc ground;
      ground.width = hi.x - lo.x;
      ground.depth = hi.y - lo.y;
      ground.cellsX = std::max(1, static_cast<int>(std::round(ground.width / kGroundCell)));
      ground.cellsZ = std::max(1, static_cast<int>(std::round(ground.depth / kGroundCell)));
      ground.height = [centre](float x, float z) { return GroundHeight(x + centre.x, z + centre.y); };
      ground.color = [centre, &shade](Vec3 c, Vec3 n) {
        const Vec3 at = c + Vec3(centre.x, 0, centre.y);
        return GroundColour(at, n) * Vec4(Vec3(shade.Light(at)), 1);
      };
      GameObject& floor = s.CreateObject("Ground", &area);
      floor.transform().SetLocalPosition(Vec3(centre.x, 0, centre.y));
      auto& renderer = floor.AddComponent<platform::MeshRenderer>();
      renderer.mesh = prim::HeightField(ground);
      patches.push_back(&renderer);
    }
  }
  GameObject& solid = s.CreateObject("GroundSolid", &area);
  solid.transform().SetLocalPosition(Vec3((kMinX + kMaxX) * 0.5f, -0.5f, (kMinZ + kMaxZ) * 0.5f));
  solid.AddComponent<platform::BoxCollider>().size = Vec3(kMaxX - kMinX, 1, kMaxZ - kMinZ);
}

platform::RenderSettings::Values Air() {
  platform::RenderSettings::Values v;
  v.sunDirection = kSunDirection;
  v.sunColor = Vec3(1, 0.95f, 0.8f);
  v.sunIntensity = 0.95f;
  v.skyAmbient = Vec3(0.38f, 0.5f, 0.42f);
  v.groundAmbient = Vec3(0.24f, 0.3f, 0.2f);
  v.skyTop = Vec3(0.38f, 0.62f, 0.6f);
  v.skyHorizon = Vec3(0.68f, 0.84f, 0.66f);
  v.skyBottom = Vec3(0.6f, 0.76f, 0.58f);
  v.fogColor = Vec3(0.64f, 0.8f, 0.6f);
  v.fogStart = 14;
  v.fogEnd = 62;
  // No shadow map: in a fight it cost a third of the frame. The still forest's shadows are baked
  // into its colours, the characters stand on soft blobs.
  v.shadows = false;
  v.sky = false;  // the camera looks down into the trees: their crowns and the fog hide every bit of sky
  return v;
}

// ---- Monsters and mines ----

// From the entrance inward the kinds grow tougher: slimes first, the Oak Head deepest.
constexpr std::array kGroups{
    GroupSpot{{8, 14}, {0, 0}},   GroupSpot{{14, 27}, {0, 1}}, GroupSpot{{-30, 22}, {1, 2}},
    GroupSpot{{-12, 47}, {2, 5}}, GroupSpot{{36, 52}, {3, 1}}, GroupSpot{{12, 69}, {5, 4}},
    GroupSpot{{6, 80}, {4, 3}},   GroupSpot{{-6, 93}, {6, 5}},
};

// Mines are laid along the bend between the second and third clearings, more often than the
// default so a walk through the bend meets them armed.
constexpr std::array<Vec2, 5> kMinePlaces{{{-5, 55}, {-2, 58}, {1, 61}, {-3.5f, 60.5f}, {0.5f, 56}}};
constexpr int kMineDamage = 18;
constexpr float kMineWaveSeconds = 20;

}  // namespace

ReradodOvezadRefs BuildReradodOvezad(Scene& s) {
  ReradodOvezadRefs r;
  const auto [area, solids, culling] = BuildAreaRoot(s, "CarbineArea", L::kOrigin, Air());
  r.area = &area;
  const Shapes shapes;
  // What throws shade is planted first, so the ground and props it falls on are built darkened.
  ForestShade shade;
  Patches planted;
  PlantWoods(s, area, shapes, solids, planted, shade);
  r.bossRing = &BuildBossRing(s, area, shapes, solids, shade);
  FurnishClearings(s, area, shapes, solids, planted, shade);
  BuildGround(s, area, culling.patches, shade);
  culling.patches.insert(culling.patches.end(), planted.begin(), planted.end());
  r.returnGate = &BuildReturnGateSpot(s, area, L::kReturnGate, *shapes.dais, *shapes.daisRing);
  r.arrival = &s.CreateObject("ForestArrival", &area);
  r.arrival->transform().SetLocalPosition(L::kArrival);
  for (size_t i = 0; i < kGroups.size(); ++i)
    r.groups.push_back(&BuildGroup(s, area, kGroups[i], static_cast<int>(i)));
  r.mineField = &BuildMineField(
      s, area, {kMinePlaces, kMineDamage, kMineWaveSeconds, platform::Vec4{0.2f, 0.2f, 0.22f, 1}});
  BuildForestHintSigns(s, area);
  BuildForestPuzzles(s, area);
  BuildForestChests(s, area, *r.bossRing);
  area.SetActive(false);
  return r;
}

}  // namespace content
