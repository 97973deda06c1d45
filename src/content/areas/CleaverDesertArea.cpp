#include "content/areas/CleaverDesertArea.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "content/areas/AreaRoot.hpp"
#include "content/areas/CleaverDesertChests.hpp"
#include "content/areas/CleaverDesertHintSigns.hpp"
#include "content/areas/CleaverDesertPuzzles.hpp"
#include "content/areas/ForestChests.hpp"
#include "content/areas/ForestFogCulling.hpp"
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
#include "dungeon/AxeBrakeObject.hpp"
#include "dungeon/ChestEventController.hpp"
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
using platform::Scene;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;
namespace prim = platform::primitives;
using L = CleaverDesertLayout;

// ---- The walkable ground: sandy hollows between the dunes, joined by paths ----

struct Hollow {
  Vec2 centre;
  float radius;
};

constexpr std::array kHollows{
    Hollow{{0, 2}, 9},    Hollow{{16, 28}, 11}, Hollow{{-16, 50}, 12}, Hollow{{-4, 90}, 9},
    Hollow{{0, 128}, 13}, Hollow{{40, 44}, 7},  Hollow{{-34, 20}, 7},
};
constexpr int kRuinsHollow = 1, kOasisHollow = 2, kArenaHollow = 4;

// Each path runs from a hollow through a bend to the next. The third is the canyon.
constexpr std::array<std::array<Vec2, 3>, 6> kPaths{{
    {{{0, 2}, {10, 14}, {16, 28}}},
    {{{16, 28}, {2, 40}, {-16, 50}}},
    {{{-16, 50}, {-10, 72}, {-4, 90}}},
    {{L::kCutFoot, L::kCutBend, {L::kBossArena.x, L::kBossArena.z}}},
    {{{16, 28}, {30, 34}, {40, 44}}},
    {{{0, 2}, {-20, 8}, {-34, 20}}},
}};
constexpr int kCanyonPath = 2, kArenaPath = 3;
constexpr float kPathHalfWidth = L::kCutHalfWidth;  // every path is as wide as the cut

constexpr float kMinX = -60, kMaxX = 60, kMinZ = -16, kMaxZ = 150;
constexpr float kGroundCell = 2;   // metres: dunes are smooth, coarser than the forest floor
constexpr float kDuneFrom = 0.5f;  // metres outside the walkable ground: the dune's solid foot
constexpr float kDuneTo = 16;      // the dunes' crests; nothing farther is seen through the haze
constexpr float kWallCell = 3;     // the dune's foot is solid on a grid of this pitch

float DistanceToPath(Vec2 p, const std::array<Vec2, 3>& path) {
  return std::min(SegmentDistance(p, path[0], path[1]), SegmentDistance(p, path[1], path[2])) -
         kPathHalfWidth;
}

// Metres from the nearest path's edge; negative on the path.
float PathDistance(Vec2 p) {
  float d = 1e9f;
  for (const auto& path : kPaths) d = std::min(d, DistanceToPath(p, path));
  return d;
}

// Metres outside the walkable ground (hollows and paths); negative inside.
float WalkDistance(Vec2 p) {
  float d = PathDistance(p);
  for (const Hollow& h : kHollows) d = std::min(d, glm::length(p - h.centre) - h.radius);
  return d;
}

// Level where one walks; outside, the sand climbs into dunes whose crests ripple with the wind.
float GroundHeight(float x, float z) {
  const float d = WalkDistance(Vec2(x, z));
  const float climb = glm::smoothstep(kDuneFrom, kDuneTo * 0.6f, d);
  const float crest = 4.5f + 1.8f * std::sin(x * 0.13f + z * 0.05f) * std::cos(z * 0.11f);
  return climb * crest;
}

Vec4 GroundColour(Vec3 c, Vec3 normal) {
  const Vec2 p(c.x, c.z);
  const float jitter =
      0.03f * (Hash(static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.z)), 1) - 0.5f);
  const Vec3 sand(0.86f, 0.7f, 0.45f), packed(0.72f, 0.56f, 0.36f), lee(0.74f, 0.55f, 0.36f);
  const float path = 1 - glm::smoothstep(-1.0f, 0.3f, PathDistance(p));
  // The dunes' slopes turned from the sun are a shade darker and redder.
  const float shade =
      glm::clamp(0.5f - normal.x * 2.0f, 0.0f, 1.0f) * glm::smoothstep(0.0f, 3.0f, WalkDistance(p));
  const Vec3 colour = glm::mix(glm::mix(sand, packed, path * 0.7f), lee, shade * 0.6f);
  return Vec4(colour + Vec3(jitter), 1);
}

using Patches = std::vector<platform::MeshRenderer*>;

// ---- Static geometry, merged per patch of the map so the camera's view culls it ----

using Planting = MeshPatches;

struct Shapes {
  MeshPtr cactusStem = prim::Cylinder(0.32f, 1, 7, {0.3f, 0.52f, 0.26f, 1});
  MeshPtr cactusTip = prim::Sphere(0.32f, 7, 3, {0.36f, 0.58f, 0.3f, 1});
  MeshPtr palmTrunk = prim::Cylinder(0.22f, 1, 6, {0.55f, 0.42f, 0.28f, 1});
  MeshPtr frond = prim::Box(Vec3(0.7f, 0.06f, 3.0f), {0.28f, 0.55f, 0.2f, 1});
  MeshPtr dates = prim::Sphere(0.35f, 6, 3, {0.6f, 0.36f, 0.16f, 1});
  MeshPtr column = prim::Cylinder(0.55f, 1, 10, {0.82f, 0.62f, 0.42f, 1});
  MeshPtr capital = prim::Box(Vec3(1.5f, 0.35f, 1.5f), {0.78f, 0.58f, 0.4f, 1});
  MeshPtr block = prim::Box(Vec3(1), {0.8f, 0.6f, 0.4f, 1});
  MeshPtr rock = prim::Sphere(1, 6, 4, {0.7f, 0.45f, 0.3f, 1});
  MeshPtr cliff = prim::Box(Vec3(1), {0.68f, 0.42f, 0.28f, 1});
  MeshPtr pool = prim::Cylinder(1, 0.1f, 20, {0.2f, 0.55f, 0.62f, 1});
  MeshPtr poolRim = prim::Torus(1, 0.12f, 20, 4, {0.55f, 0.48f, 0.3f, 1});
  MeshPtr reed = prim::Cylinder(0.05f, 1, 4, {0.45f, 0.6f, 0.25f, 1});
  MeshPtr dais = prim::Cylinder(2.6f, 0.3f, 14, {0.8f, 0.66f, 0.48f, 1});
  MeshPtr daisRing = prim::Torus(2.6f, 0.18f, 14, 4, {0.62f, 0.5f, 0.36f, 1});
  MeshPtr step = prim::Torus(1, 0.6f, 24, 3, {0.76f, 0.58f, 0.4f, 1});
  MeshPtr arenaFloor = prim::Cylinder(1, 0.1f, 24, {0.66f, 0.5f, 0.34f, 1});
  MeshPtr plank = prim::Box(Vec3(0.22f, 1.7f, 0.12f), {0.5f, 0.33f, 0.18f, 1});
  MeshPtr rail = prim::Box(Vec3(1, 0.14f, 0.1f), {0.42f, 0.27f, 0.14f, 1});
};

// The dunes' feet are walls: one cell of the grid is solid wherever the sand starts to climb.
void WallInTheDunes(Scene& s, GameObject& solids) {
  for (float z = kMinZ; z < kMaxZ; z += kWallCell)
    for (float x = kMinX; x < kMaxX; x += kWallCell) {
      const Vec2 c(x + kWallCell * 0.5f, z + kWallCell * 0.5f);
      const float d = WalkDistance(c);
      if (d >= kDuneFrom && d < kDuneFrom + 2 * kWallCell)
        Solid(s, solids, Vec3(c.x, 2, c.y), Vec3(kWallCell, 4, kWallCell));
    }
}

// True when some point of the patch from `lo` to `hi` lies before the dunes' crests, so it is seen.
bool PatchNearWalk(Vec2 lo, Vec2 hi) {
  for (float z = lo.y; z <= hi.y; z += kGroundCell)
    for (float x = lo.x; x <= hi.x; x += kGroundCell)
      if (WalkDistance(Vec2(x, z)) < kDuneTo) return true;
  return false;
}

void BuildGround(Scene& s, GameObject& area, Patches& patches) {
  constexpr int kPatchCells = 10;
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
      ground.color = [centre](Vec3 c, Vec3 n) { return GroundColour(c + Vec3(centre.x, 0, centre.y), n); };
      GameObject& floor = s.CreateObject("Ground", &area);
      floor.transform().SetLocalPosition(Vec3(centre.x, 0, centre.y));
      auto& renderer = floor.AddComponent<platform::MeshRenderer>();
      renderer.mesh = prim::HeightField(ground);
      renderer.castShadows = false;  // the dunes' slopes are shaded by their colour
      patches.push_back(&renderer);
    }
  }
  GameObject& solid = s.CreateObject("GroundSolid", &area);
  solid.transform().SetLocalPosition(Vec3((kMinX + kMaxX) * 0.5f, -0.5f, (kMinZ + kMaxZ) * 0.5f));
  solid.AddComponent<platform::BoxCollider>().size = Vec3(kMaxX - kMinX, 1, kMaxZ - kMinZ);
}

// ---- Furniture: cacti, ruins, the oasis, the canyon's walls ----

void Cactus(platform::MeshBuilder& b, const Shapes& m, Vec3 at, float size, float yaw) {
  const float h = 2.4f * size;
  b.Append(*m.cactusStem, Place(at + Vec3(0, h / 2, 0), Vec3(0, yaw, 0), Vec3(size, h, size)));
  b.Append(*m.cactusTip, Place(at + Vec3(0, h, 0), Vec3(0), Vec3(size)));
  for (const float side : {-1.0f, 1.0f}) {
    const float armY = h * (side > 0 ? 0.45f : 0.6f);
    const Vec3 along = platform::EulerDegrees(Vec3(0, yaw, 0)) * Vec3(side * 0.85f * size, 0, 0);
    b.Append(*m.cactusStem, Place(at + along * 0.5f + Vec3(0, armY, 0), Vec3(0, yaw, 90),
                                  Vec3(0.6f * size, 0.85f * size, 0.6f * size)));
    b.Append(*m.cactusStem, Place(at + along + Vec3(0, armY + 0.45f * size, 0), Vec3(0, yaw, 0),
                                  Vec3(0.6f * size, 0.9f * size, 0.6f * size)));
    b.Append(*m.cactusTip, Place(at + along + Vec3(0, armY + 0.9f * size, 0), Vec3(0), Vec3(0.6f * size)));
  }
}

void Palm(platform::MeshBuilder& b, const Shapes& m, Vec3 at, float lean, float yaw) {
  constexpr float kHeight = 5.5f;
  const Vec3 top = at + platform::EulerDegrees(Vec3(0, yaw, lean)) * Vec3(0, kHeight, 0);
  b.Append(*m.palmTrunk, Place((at + top) * 0.5f, Vec3(0, yaw, lean), Vec3(1, kHeight, 1)));
  for (int k = 0; k < 7; ++k) {
    const float a = static_cast<float>(k) * 360.0f / 7 + yaw;
    const Vec3 out = platform::EulerDegrees(Vec3(0, a, 0)) * Vec3(0, -0.4f, 1.3f);
    b.Append(*m.frond, Place(top + out, Vec3(22, a, 0)));
  }
  b.Append(*m.dates, Place(top + Vec3(0, -0.3f, 0)));
}

// A point inside hollow `h`, at least `clear` metres from the paths through it.
bool OpenSpot(const Hollow& h, int i, int salt, float inset, Vec3& out) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    const float a = Hash(i, salt, attempt) * 2 * platform::kPi;
    const float r = h.radius - inset - Hash(i, salt + 1, attempt) * 1.5f;
    const Vec2 p = h.centre + Vec2(std::cos(a), std::sin(a)) * r;
    if (PathDistance(p) > 1.2f) {
      out = Vec3(p.x, 0, p.y);
      return true;
    }
  }
  return false;
}

void PlantCacti(Scene& s, const Shapes& m, GameObject& solids, Planting& props) {
  for (int i = 0; i < static_cast<int>(kHollows.size()); ++i) {
    if (i == kArenaHollow || i == kOasisHollow) continue;
    Vec3 at;
    for (int k = 0; k < 3; ++k)
      if (OpenSpot(kHollows[static_cast<size_t>(i)], i, 10 + 3 * k, 1.0f, at)) {
        const float size = 0.8f + 0.5f * Hash(i, k, 4);
        Cactus(props.At(at), m, at, size, Hash(i, k, 5) * 360);
        Solid(s, solids, at + Vec3(0, 1.2f * size, 0), Vec3(0.7f, 2.4f * size, 0.7f) * Vec3(size, 1, size));
      }
  }
  // More stand on the dunes' feet, where they line the way without blocking it.
  for (float z = kMinZ; z < kMaxZ; z += 7)
    for (float x = kMinX; x < kMaxX; x += 7) {
      const int ix = static_cast<int>(x), iz = static_cast<int>(z);
      const Vec2 c(x + 3.5f + (Hash(ix, iz, 6) - 0.5f) * 3, z + 3.5f + (Hash(ix, iz, 7) - 0.5f) * 3);
      const float d = WalkDistance(c);
      if (d < 1.5f || d > 6 || Hash(ix, iz, 8) > 0.45f) continue;
      const Vec3 at(c.x, GroundHeight(c.x, c.y) - 0.1f, c.y);
      Cactus(props.At(at), m, at, 0.7f + 0.6f * Hash(ix, iz, 9), Hash(ix, iz, 10) * 360);
    }
}

// Broken columns in a ring and fallen wall blocks: an old temple in the ruins' hollow.
void RaiseRuins(Scene& s, const Shapes& m, GameObject& solids, Planting& props) {
  const Hollow& h = kHollows[kRuinsHollow];
  for (int k = 0; k < 8; ++k) {
    const float a = (static_cast<float>(k) + 0.5f) * platform::kPi / 4;
    const Vec2 p = h.centre + Vec2(std::cos(a), std::sin(a)) * (h.radius - 1.8f);
    if (PathDistance(p) < 1.0f) continue;
    const float height = 1.2f + 3.2f * Hash(k, 0, 20);
    const Vec3 at(p.x, 0, p.y);
    platform::MeshBuilder& b = props.At(at);
    b.Append(*m.column, Place(at + Vec3(0, height / 2, 0), Vec3(0), Vec3(1, height, 1)));
    if (height > 3.5f)
      b.Append(*m.capital, Place(at + Vec3(0, height + 0.17f, 0)));
    else
      b.Append(*m.block, Place(at + Vec3(1.3f, 0.35f, 0.4f), Vec3(6, a * 50, 12), Vec3(1.4f, 0.7f, 0.9f)));
    Solid(s, solids, at + Vec3(0, height / 2, 0), Vec3(1.1f, height, 1.1f));
  }
  // A low wall along the ruins' far side.
  const Vec3 wall(h.centre.x + 2, 0, h.centre.y + h.radius - 0.8f);
  for (int k = 0; k < 4; ++k)
    props.At(wall).Append(
        *m.block,
        Place(wall + Vec3(static_cast<float>(k) * 1.9f - 3, 0.5f + 0.3f * static_cast<float>(k % 2), 0),
              Vec3(0, 0, 0), Vec3(1.8f, 1.0f + 0.6f * static_cast<float>(k % 2), 1.1f)));
  Solid(s, solids, wall + Vec3(-0.15f, 0.7f, 0), Vec3(7.6f, 1.4f, 1.1f));
}

constexpr float kPoolRadius = 4.5f;
constexpr float kPoolSolidHalf = kPoolRadius * 0.75f;  // the square that keeps one out of the water

// A round pool with a sandstone rim, reeds and palms leaning over it; the water is not walked on.
void BuildOasis(Scene& s, const Shapes& m, GameObject& solids, Planting& props) {
  const Vec3 c = L::kOasis;
  platform::MeshBuilder& b = props.At(c);
  b.Append(*m.pool, Place(c + Vec3(0, 0.05f, 0), Vec3(0), Vec3(kPoolRadius, 1, kPoolRadius)));
  b.Append(*m.poolRim, Place(c + Vec3(0, 0.08f, 0), Vec3(0), Vec3(kPoolRadius, 1, kPoolRadius)));
  for (int k = 0; k < 14; ++k) {
    const float a = Hash(k, 0, 30) * 2 * platform::kPi;
    const Vec3 p = c + Vec3(std::cos(a), 0, std::sin(a)) * (kPoolRadius + 0.3f);
    b.Append(*m.reed, Place(p + Vec3(0, 0.5f, 0), Vec3(8 * (Hash(k, 1, 30) - 0.5f), 0, 10),
                            Vec3(1, 1.0f + Hash(k, 2, 30), 1)));
  }
  for (int k = 0; k < 5; ++k) {
    const float a = (static_cast<float>(k) + 0.3f) * 2 * platform::kPi / 5;
    const Vec3 p = c + Vec3(std::cos(a), 0, std::sin(a)) * (kPoolRadius + 1.4f);
    if (PathDistance(Vec2(p.x, p.z)) < 0.5f) continue;
    const float toward = std::atan2(c.x - p.x, c.z - p.z) * platform::kRad2Deg;
    Palm(props.At(p), m, p, 14 + 6 * Hash(k, 3, 30), toward);
    Solid(s, solids, p + Vec3(0, 1.5f, 0), Vec3(0.6f, 3, 0.6f));
  }
  Solid(s, solids, c + Vec3(0, 0.6f, 0), Vec3(2 * kPoolSolidHalf, 1.2f, 2 * kPoolSolidHalf));
}

// Sandstone cliffs close in on the path through the canyon, on both sides. The canyon sets out
// from the oasis pool: its cliffs begin a stride beyond the pool's corners, or pool and cliffs
// together would shut its mouth.
void RaiseCanyon(Scene& s, const Shapes& m, GameObject& solids, Planting& props) {
  constexpr float kCliffLength = 4.4f, kRoomRoundThePool = 2;
  const float clearOfThePool = kPoolSolidHalf * std::sqrt(2.0f) + kRoomRoundThePool;
  const auto& path = kPaths[kCanyonPath];
  for (int seg = 0; seg < 2; ++seg) {
    const Vec2 a = path[static_cast<size_t>(seg)], b = path[static_cast<size_t>(seg) + 1];
    const Vec2 along = glm::normalize(b - a), across(along.y, -along.x);
    const float length = glm::length(b - a), yaw = std::atan2(along.x, along.y) * platform::kRad2Deg;
    for (float t = 4; t < length - 2; t += 4) {
      const Vec2 nearEnd = a + along * (t - kCliffLength / 2);
      if (glm::length(nearEnd - Vec2(L::kOasis.x, L::kOasis.z)) < clearOfThePool) continue;
      for (const float side : {-1.0f, 1.0f}) {
        const Vec2 p = a + along * t + across * side * (kPathHalfWidth + 1.6f);
        const float height = 6 + 2.5f * Hash(seg, static_cast<int>(t), side > 0 ? 40 : 41);
        const Vec3 at(p.x, height / 2, p.y);
        props.At(at).Append(*m.cliff,
                            Place(at, Vec3(0, yaw + 5 * side, 0), Vec3(2.6f, height, kCliffLength)));
        Solid(s, solids, at, Vec3(2.6f, height, kCliffLength), Vec3(0, yaw, 0));
      }
    }
  }
}

// ---- Landmarks ----

// The arena lies sunk below terraces of sandstone that step up around it, broken only where the
// cut comes down from the south, the gap's middle on the cut's; the guardian comes later.
GameObject& BuildBossArena(Scene& s, GameObject& area, const Shapes& m, GameObject& solids) {
  GameObject& arena = s.CreateObject("BossArena", &area);
  arena.transform().SetLocalPosition(L::kBossArena);
  platform::MeshBuilder b;
  b.Append(*m.arenaFloor,
           Place(Vec3(0, 0.02f, 0), Vec3(0), Vec3(L::kBossArenaRadius, 1, L::kBossArenaRadius)));
  const Vec3 wayIn =
      glm::normalize(Vec3(kPaths[kArenaPath][1].x, 0, kPaths[kArenaPath][1].y) - L::kBossArena);
  constexpr int kBlocks = 16;
  const float wayInAngle = std::atan2(wayIn.x, wayIn.z);
  // Round from the way in, leaving out the two either side of it: the ramp down.
  for (int i = 0; i < kBlocks - 2; ++i) {
    const float a = wayInAngle + (static_cast<float>(i) + 1.5f) * 2 * platform::kPi / kBlocks;
    const Vec3 dir(std::sin(a), 0, std::cos(a));
    const float yaw = a * platform::kRad2Deg;
    for (int tier = 0; tier < 2; ++tier) {
      const float r = L::kBossArenaRadius + 1 + 2.2f * static_cast<float>(tier),
                  h = 1.2f + 1.2f * static_cast<float>(tier);
      const Vec3 size(2 * r * std::tan(platform::kPi / kBlocks) + 0.2f, h, 2.2f);
      b.Append(*m.block, Place(dir * r + Vec3(0, h / 2, 0), Vec3(0, yaw, 0), size));
      if (tier == 0)
        Solid(s, solids, L::kBossArena + dir * r + Vec3(0, 1.5f, 0), Vec3(size.x, 3, size.z),
              Vec3(0, yaw, 0));
    }
  }
  GameObject& terraces = s.CreateObject("Terraces", &arena);
  terraces.AddComponent<platform::MeshRenderer>().mesh = b.Build();
  return arena;
}

// The wooden fence across the cut up to the arena, where it is only as wide as the path.
constexpr float kFenceWidth = L::kCutBarrierWidth;

GameObject& BuildFence(Scene& s, GameObject& area, const Shapes& m) {
  const Vec3 way = L::CutWay(L::kFenceAlong);
  GameObject& root = s.CreateObject("AxeFence", &area);
  root.transform().SetLocalPosition(L::OnCut(L::kFenceAlong));
  root.transform().SetLocalEulerAngles(Vec3(0, std::atan2(way.x, way.z) * platform::kRad2Deg, 0));
  auto& reach = root.AddComponent<platform::BoxCollider>();
  reach.isTrigger = true;
  reach.size = Vec3(kFenceWidth, 2.4f, 3.0f);
  reach.center = Vec3(0, 1.2f, 0);
  auto& fence = root.AddComponent<dungeon::AxeBrakeObject>();
  fence.m_Key = "CleaverFence0";
  fence.m_DamegeSE = &SoundBank::Of(s.world()).Clip(Sound::kAxe);
  GameObject& whole = s.CreateObject("Planks", &root);
  fence.m_BreakObj = &whole;
  platform::MeshBuilder mb;
  for (float x = -kFenceWidth / 2 + 0.2f; x < kFenceWidth / 2; x += 0.45f)
    mb.Append(*m.plank,
              Place(Vec3(x, 0.85f, 0), Vec3(0, 0, 4 * (Hash(static_cast<int>(x * 10), 0, 50) - 0.5f))));
  for (const float y : {0.5f, 1.3f})
    mb.Append(*m.rail, Place(Vec3(0, y, 0.1f), Vec3(0), Vec3(kFenceWidth, 1, 1)));
  whole.AddComponent<platform::MeshRenderer>().mesh = mb.Build();
  auto& wall = whole.AddComponent<platform::BoxCollider>();
  wall.size = Vec3(kFenceWidth, 2.2f, 0.6f);
  wall.center = Vec3(0, 1.1f, 0);
  fence.m_Ef = &effects::KeptEffect(s, root, effects::RockShatter(), "Splinters", Vec3(0, 1, 0));
  return root;
}

// A low, warm sun through a haze of sand.
platform::RenderSettings::Values Air() {
  platform::RenderSettings::Values v;
  v.sunDirection = glm::normalize(Vec3(-0.75f, -0.55f, 0.4f));
  v.sunColor = Vec3(1, 0.82f, 0.6f);
  v.sunIntensity = 1.05f;
  v.skyAmbient = Vec3(0.55f, 0.5f, 0.44f);
  v.groundAmbient = Vec3(0.42f, 0.32f, 0.22f);
  v.skyTop = Vec3(0.5f, 0.62f, 0.78f);
  v.skyHorizon = Vec3(0.95f, 0.8f, 0.6f);
  v.skyBottom = Vec3(0.9f, 0.74f, 0.55f);
  v.fogColor = Vec3(0.93f, 0.8f, 0.62f);
  v.fogStart = 16;
  v.fogEnd = 66;
  v.shadowDistance = 35;
  v.sky = false;  // the camera looks down into the hollows; dunes and haze hide the sky
  return v;
}

// ---- Monsters and mines ----

// From the entrance inward the kinds grow tougher.
constexpr std::array kGroups{
    GroupSpot{{10, 15}, {8, 8}},    GroupSpot{{16, 24}, {8, 9}},   GroupSpot{{-34, 20}, {9, 10}},
    GroupSpot{{40, 42}, {10, 11}},  GroupSpot{{-8, 44}, {11, 12}}, GroupSpot{{-4, 90}, {12, 13}},
    GroupSpot{{-22, 56}, {13, 14}},
};

// Mines lie along the canyon's floor, where there is no way round them.
constexpr std::array<Vec2, 6> kMinePlaces{
    {{-13, 64}, {-11.5f, 68}, {-9, 71}, {-11, 74}, {-8, 78}, {-6.5f, 82}}};
constexpr int kMineDamage = 40;
constexpr float kMineWaveSeconds = 18;

}  // namespace

Vec3 CleaverDesertLayout::OnCut(float along, float across) {
  const Vec2 firstLeg = L::kCutBend - L::kCutFoot;
  const float firstLength = glm::length(firstLeg);
  const Vec2 p = along <= firstLength
                     ? L::kCutFoot + firstLeg * (along / firstLength)
                     : L::kCutBend + Vec2(CutWay(along).x, CutWay(along).z) * (along - firstLength);
  const Vec3 way = CutWay(along);
  return Vec3(p.x, 0, p.y) + Vec3(way.z, 0, -way.x) * across;
}

Vec3 CleaverDesertLayout::CutWay(float along) {
  const Vec2 firstLeg = L::kCutBend - L::kCutFoot;
  const Vec2 leg = along <= glm::length(firstLeg) ? firstLeg : Vec2(kBossArena.x, kBossArena.z) - L::kCutBend;
  const Vec2 unit = glm::normalize(leg);
  return Vec3(unit.x, 0, unit.y);
}

CleaverDesertRefs BuildCleaverDesert(Scene& s) {
  CleaverDesertRefs r;
  const auto [area, solids, culling] = BuildAreaRoot(s, "CleaverArea", L::kOrigin, Air());
  r.area = &area;
  const Shapes shapes;
  BuildGround(s, area, culling.patches);
  WallInTheDunes(s, solids);
  Planting props;
  PlantCacti(s, shapes, solids, props);
  RaiseRuins(s, shapes, solids, props);
  BuildOasis(s, shapes, solids, props);
  RaiseCanyon(s, shapes, solids, props);
  props.Build(s, area, "Props", culling.patches);
  r.returnGate = &BuildReturnGateSpot(s, area, L::kReturnGate, *shapes.dais, *shapes.daisRing);
  r.bossArena = &BuildBossArena(s, area, shapes, solids);
  r.arrival = &s.CreateObject("DesertArrival", &area);
  r.arrival->transform().SetLocalPosition(L::kArrival);
  for (size_t i = 0; i < kGroups.size(); ++i)
    r.groups.push_back(&BuildGroup(s, area, kGroups[i], static_cast<int>(i)));
  r.mineField = &BuildMineField(
      s, area, {kMinePlaces, kMineDamage, kMineWaveSeconds, platform::Vec4{0.3f, 0.26f, 0.2f, 1}});
  r.fence = &BuildFence(s, area, shapes);
  dungeon::ChestEventController& axe = BuildToolChest(s, area, 2, L::kAxeChest, {34, 38});
  axe.m_AreaTgt = &r.bossArena->transform();  // once the axe is found, the map leads to the arena
  r.axeChest = &axe.gameObject();
  BuildCleaverDesertChests(s, area);
  BuildCleaverDesertHintSigns(s, area);
  BuildCleaverDesertPuzzles(s, area);
  area.SetActive(false);
  return r;
}

}  // namespace content
