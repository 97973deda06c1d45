#include "content/areas/MastiffCastleArea.hpp"

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/areas/AreaRoot.hpp"
#include "content/areas/ForestFogCulling.hpp"
#include "content/areas/LandShaping.hpp"
#include "content/areas/MastiffCastleChests.hpp"
#include "content/areas/MastiffCastleHintSigns.hpp"
#include "content/areas/MastiffCastlePuzzles.hpp"
#include "content/areas/MeshPatches.hpp"
#include "content/areas/RespawnGroup.hpp"
#include "content/areas/ReturnGateSpot.hpp"
#include "content/areas/Solid.hpp"
#include "content/effects/KeptEffect.hpp"
#include "content/effects/ParticleLooks.hpp"
#include "enemies/FireWallAttack.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/MeshBuilder.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/Primitives.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/tween/Tweens.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::MeshPtr;
using platform::Scene;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;
namespace prim = platform::primitives;
using L = MastiffCastleLayout;
using Plan = MastiffCastlePlan;

// 'o' is the shaft at the guard chamber's threshold, which the castle's sword switch fills.
// Row 0 is the northmost (z 112..114), column 0 the westmost (x -44..-42). From the south: the
// outer ward with the return gate, the gatehouse, the bailey (the armoury off its west wall, the
// east corridor off its east wall climbing to the guard chamber), the inner court behind its door,
// its passages to the guarded rooms' doorways, the treasury, the mural hall, the moat, and the
// last stretch to the throne hall.
// clang-format off
constexpr std::array<std::string_view, Plan::kRows> kPlan{
    "                  #......#                  ",
    "                  #......#                  ",
    "                  #......#                  ",
    "                  #......#                  ",
    "                  #......#                  ",
    "                  #vvvvvv#                  ",
    "                  #vvvvvv#                  ",
    "                  #vvvvvv#                  ",
    "               ####vvvvvv####               ",
    "               #............#               ",
    "               #............#               ",
    "               #............#               ",
    "               #............#               ",
    "               #............#               ",
    "               #............#               ",
    "               #............#               ",
    "               #............#               ",
    "               #............#               ",
    "               ####......####               ",
    "                  #......#                  ",
    "         ##########......##########         ",
    "         ..........................         ",
    "         ..........................         ",
    "         ##########......##########         ",
    "                  #......#                  ",
    "                  #......########           ",
    "                  #......#......#           ",
    "                  #.............#    #######",
    "                  #.............#    #.....#",
    "                  #......#......#    #.....#",
    "                  #......########    #.....#",
    "      ###############..###############.....#",
    "      #,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,#.....#",
    "#######,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,#oo####",
    "#.....#,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,#..#   ",
    "#.....#,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,#..#   ",
    "#.....#,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,#..#   ",
    "#.....#,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,#..#   ",
    "#......,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,#..#   ",
    "#......,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,#..#   ",
    "#.....#,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,#..#   ",
    "#.....#,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,#..#   ",
    "#.....#,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,#..#   ",
    "#.....#,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,#..#   ",
    "#.....#,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,#..#   ",
    "#######,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,..#   ",
    "      #,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,..#   ",
    "      #,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,####   ",
    "      #,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,#      ",
    "      ##############....##############      ",
    "                ####....####                ",
    "                ####....####                ",
    "                #,,,,,,,,,,#                ",
    "                #,,,,,,,,,,#                ",
    "                #,,,,,,,,,,#                ",
    "                #,,,,,,,,,,#                ",
    "                #,,,,,,,,,,#                ",
    "                #,,,,,,,,,,#                ",
    "                #,,,,,,,,,,#                ",
    "                #,,,,,,,,,,#                ",
    "                #,,,,,,,,,,#                ",
    "                ############                ",
};
// clang-format on

constexpr float kWallFoot = -3;         // walls and floors reach this far down, below the moat's floor
constexpr float kCurtainHeight = 6.5f;  // the outer walls; the inner ones are lower
constexpr float kInnerHeight = 5;
constexpr float kRuinHeight = 2;   // a wall in ruins, still too high to climb
constexpr float kSolidTop = 6.5f;  // every wall's solid reaches this high, broken top or not

// The four cells beside one, as (column, row) steps.
constexpr std::array<std::pair<int, int>, 4> kNeighbours{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

bool IsWall(char c) {
  return c == '#';
}

// A wall on the castle's outside: some neighbour is nothing.
bool IsCurtain(int c, int r) {
  for (const auto& [dc, dr] : kNeighbours)
    if (Plan::At(c + dc, r + dr) == ' ') return true;
  return false;
}

// ---- Static geometry, merged per patch of the plan so the camera's view and the fog cull it ----

using Patches = std::vector<platform::MeshRenderer*>;

using Masonry = MeshPatches;

struct Shapes {
  std::array<MeshPtr, 3> wall{prim::Box(Vec3(1), {0.47f, 0.48f, 0.53f, 1}),
                              prim::Box(Vec3(1), {0.42f, 0.43f, 0.49f, 1}),
                              prim::Box(Vec3(1), {0.52f, 0.51f, 0.54f, 1})};
  MeshPtr merlon = prim::Box(Vec3(1.0f, 1.1f, 1.0f), {0.5f, 0.5f, 0.55f, 1});
  MeshPtr course = prim::Box(Vec3(1), {0.36f, 0.37f, 0.42f, 1});  // the darker band along a wall's foot
  // Flagstones a metre wide over a dark bed of grout.
  std::array<MeshPtr, 3> hallFloor{prim::Plane(0.94f, 0.94f, {0.4f, 0.39f, 0.42f, 1}),
                                   prim::Plane(0.94f, 0.94f, {0.37f, 0.37f, 0.4f, 1}),
                                   prim::Plane(0.94f, 0.94f, {0.43f, 0.41f, 0.42f, 1})};
  std::array<MeshPtr, 3> yard{prim::Plane(0.94f, 0.94f, {0.49f, 0.46f, 0.41f, 1}),
                              prim::Plane(0.94f, 0.94f, {0.45f, 0.43f, 0.39f, 1}),
                              prim::Plane(0.94f, 0.94f, {0.36f, 0.4f, 0.27f, 1})};
  MeshPtr grout = prim::Plane(2, 2, {0.26f, 0.25f, 0.28f, 1});
  MeshPtr moatFloor = prim::Plane(2, 2, {0.27f, 0.27f, 0.3f, 1});
  MeshPtr shaft = prim::Box(Vec3(1), {0.12f, 0.12f, 0.15f, 1});
  MeshPtr moatFace = prim::Box(Vec3(1), {0.34f, 0.34f, 0.38f, 1});
  MeshPtr rubble = prim::Box(Vec3(1), {0.5f, 0.49f, 0.52f, 1});
  MeshPtr rubbleDark = prim::Box(Vec3(1), {0.38f, 0.37f, 0.4f, 1});
  MeshPtr boulder = prim::Sphere(1, 6, 4, {0.45f, 0.45f, 0.48f, 1});
  MeshPtr bracket = prim::Box(Vec3(0.16f, 0.16f, 0.5f), {0.18f, 0.17f, 0.17f, 1});
  MeshPtr torchStick = prim::Cylinder(0.07f, 0.6f, 6, {0.36f, 0.24f, 0.14f, 1});
  MeshPtr bannerCloth = prim::Box(Vec3(1.1f, 2.6f, 0.05f), {0.52f, 0.1f, 0.12f, 1});
  MeshPtr bannerTrim = prim::Box(Vec3(1.14f, 0.12f, 0.07f), {0.85f, 0.66f, 0.24f, 1});
  MeshPtr bannerRod = prim::Cylinder(0.05f, 1.5f, 6, {0.2f, 0.18f, 0.16f, 1});
  MeshPtr bannerCrest = prim::Sphere(0.26f, 6, 4, {0.86f, 0.7f, 0.3f, 1});
  MeshPtr lintel = prim::Box(Vec3(1), {0.44f, 0.44f, 0.5f, 1});
  MeshPtr portcullis = prim::Box(Vec3(0.1f, 2.4f, 0.1f), {0.16f, 0.16f, 0.18f, 1});
  MeshPtr dais = prim::Cylinder(2.6f, 0.3f, 14, {0.5f, 0.5f, 0.56f, 1});
  MeshPtr daisRing = prim::Torus(2.6f, 0.18f, 14, 4, {0.36f, 0.36f, 0.42f, 1});
  MeshPtr wellRing = prim::Cylinder(1.4f, 0.9f, 12, {0.46f, 0.46f, 0.5f, 1});
  MeshPtr wellWater = prim::Cylinder(1.15f, 0.05f, 12, {0.12f, 0.16f, 0.22f, 1});
  MeshPtr column = prim::Cylinder(0.5f, 1, 8, {0.52f, 0.52f, 0.56f, 1});
};

// The cells of one kind joined into rectangles (greedy: along the row, then down), so a few
// boxes make the solids of the whole plan.
template <typename Same>
void EachRectangle(Same same, const std::function<void(int c0, int r0, int c1, int r1)>& out) {
  std::array<std::array<bool, Plan::kColumns>, Plan::kRows> used{};
  for (int r = 0; r < Plan::kRows; ++r)
    for (int c = 0; c < Plan::kColumns; ++c) {
      if (used[r][c] || !same(Plan::At(c, r))) continue;
      int c1 = c;
      while (c1 + 1 < Plan::kColumns && !used[r][c1 + 1] && same(Plan::At(c1 + 1, r))) ++c1;
      int r1 = r;
      const auto rowFits = [&](int row) {
        for (int k = c; k <= c1; ++k)
          if (used[row][k] || !same(Plan::At(k, row))) return false;
        return true;
      };
      while (r1 + 1 < Plan::kRows && rowFits(r1 + 1)) ++r1;
      for (int rr = r; rr <= r1; ++rr)
        for (int k = c; k <= c1; ++k) used[rr][k] = true;
      out(c, r, c1, r1);
    }
}

// A box over the cells c0..c1 × r0..r1 between the heights `bottom` and `top`.
void SolidOverCells(Scene& s, GameObject& solids, int c0, int r0, int c1, int r1, float bottom, float top) {
  const Vec2 a = Plan::CellCentre(c0, r0), b = Plan::CellCentre(c1, r1);
  const Vec2 mid = (a + b) * 0.5f;
  const Vec3 size(std::abs(b.x - a.x) + Plan::kCell, top - bottom, std::abs(b.y - a.y) + Plan::kCell);
  Solid(s, solids, Vec3(mid.x, (top + bottom) / 2, mid.y), size);
}

void BuildSolids(Scene& s, GameObject& solids) {
  const auto solidUnder = [&](const std::function<bool(char)>& kind, float bottom, float top) {
    EachRectangle(kind, [&](int c0, int r0, int c1, int r1) {
      SolidOverCells(s, solids, c0, r0, c1, r1, bottom, top);
    });
  };
  solidUnder(Plan::IsFloor, kWallFoot, 0);
  solidUnder([](char c) { return c == 'v'; }, -L::kMoatDepth - 1, -L::kMoatDepth);
  solidUnder([](char c) { return c == 'o'; }, -L::kShaftDepth - 1, -L::kShaftDepth);
  solidUnder(IsWall, kWallFoot, kSolidTop);
}

// The camera trails the hero from the south, about six metres back: a wall with floor that near on
// its north side would stand between them, so it lies in ruins at about man height. The others
// stand whole, the outer ones taller and crenellated, some broken at the top.
bool InTheCamerasWay(int c, int r) {
  for (int step = 1; step <= 3; ++step) {
    const char north = Plan::At(c, r - step);
    if (north != ' ' && !IsWall(north)) return true;
  }
  return false;
}

struct WallTop {
  float height;
  bool crenellated;
  bool broken;
};

WallTop TopOf(int c, int r) {
  if (InTheCamerasWay(c, r)) return {kRuinHeight + 0.6f * Hash(c, r, 2), false, true};
  const bool curtain = IsCurtain(c, r);
  const bool broken = curtain && Hash(c, r, 1) < 0.22f;
  const float height = (curtain ? kCurtainHeight : kInnerHeight) -
                       (broken ? 1.2f + 1.2f * Hash(c, r, 2) : 0) + 0.25f * Hash(c, r, 3);
  return {height, curtain && !broken, broken};
}

void RaiseWall(const Shapes& m, Masonry& masonry, int c, int r) {
  const Vec2 p = Plan::CellCentre(c, r);
  const WallTop top = TopOf(c, r);
  platform::MeshBuilder& b = masonry.At(Vec3(p.x, 0, p.y));
  const MeshPtr& stone = m.wall[static_cast<size_t>(Hash(c, r, 4) * 2.99f)];
  b.Append(*stone, Place(Vec3(p.x, (top.height + kWallFoot) / 2, p.y), Vec3(0),
                         Vec3(Plan::kCell, top.height - kWallFoot, Plan::kCell)));
  b.Append(*m.course,
           Place(Vec3(p.x, 0.3f, p.y), Vec3(0), Vec3(Plan::kCell + 0.08f, 0.6f, Plan::kCell + 0.08f)));
  if (top.crenellated) b.Append(*m.merlon, Place(Vec3(p.x, top.height + 0.55f, p.y)));
  if (top.broken)  // a fallen stone left lying on the broken top
    b.Append(*m.rubble, Place(Vec3(p.x + 0.4f, top.height + 0.2f, p.y - 0.3f),
                              Vec3(18, 40 * Hash(c, r, 5), 9), Vec3(0.9f, 0.5f, 0.7f)));
}

void LayFloor(const Shapes& m, Masonry& masonry, int c, int r, char kind) {
  const Vec2 p = Plan::CellCentre(c, r);
  platform::MeshBuilder& b = masonry.At(Vec3(p.x, 0, p.y));
  if (kind == 'v') {
    b.Append(*m.moatFloor, Place(Vec3(p.x, -L::kMoatDepth, p.y)));
    return;
  }
  b.Append(*m.grout, Place(Vec3(p.x, -0.01f, p.y)));
  for (int k = 0; k < 4; ++k) {
    const Vec3 at(p.x + (k % 2 ? 0.5f : -0.5f), 0, p.y + (k / 2 ? 0.5f : -0.5f));
    const float pick = Hash(c * 2 + k % 2, r * 2 + k / 2, 6);
    // Grass has crept between a few of the courtyards' stones.
    const MeshPtr& tile = kind == ',' ? m.yard[pick < 0.12f ? 2 : (pick < 0.56f ? 0 : 1)]
                                      : m.hallFloor[static_cast<size_t>(pick * 2.99f)];
    b.Append(*tile, Place(at));
  }
}

// The moat's near and far faces, where its floor meets the floor above.
void FaceTheMoat(const Shapes& m, Masonry& masonry, int c, int r) {
  const Vec2 p = Plan::CellCentre(c, r);
  for (const int dr : {-1, 1}) {
    if (!Plan::IsFloor(Plan::At(c, r + dr))) continue;
    const float z = p.y + static_cast<float>(-dr) * Plan::kCell / 2;
    masonry.At(Vec3(p.x, 0, p.y))
        .Append(*m.moatFace,
                Place(Vec3(p.x, -L::kMoatDepth / 2, z), Vec3(0), Vec3(Plan::kCell, L::kMoatDepth, 0.2f)));
  }
}

// The shaft's four sides and its floor, dark and deep.
void DigTheShaft(const Shapes& m, Masonry& masonry, int c, int r) {
  const Vec2 p = Plan::CellCentre(c, r);
  platform::MeshBuilder& b = masonry.At(Vec3(p.x, 0, p.y));
  b.Append(*m.shaft, Place(Vec3(p.x, -L::kShaftDepth, p.y), Vec3(0), Vec3(Plan::kCell, 0.1f, Plan::kCell)));
  for (const auto& [dc, dr] : kNeighbours) {
    if (Plan::At(c + dc, r + dr) == 'o') continue;
    const Vec3 out(static_cast<float>(dc), 0, static_cast<float>(-dr));
    const Vec3 size =
        dc != 0 ? Vec3(0.2f, L::kShaftDepth, Plan::kCell) : Vec3(Plan::kCell, L::kShaftDepth, 0.2f);
    b.Append(*m.shaft,
             Place(Vec3(p.x, -L::kShaftDepth / 2, p.y) + out * (Plan::kCell / 2 - 0.1f), Vec3(0), size));
  }
}

void BuildPlan(Scene& s, const Shapes& m, GameObject& solids, Masonry& masonry) {
  for (int r = 0; r < Plan::kRows; ++r)
    for (int c = 0; c < Plan::kColumns; ++c) {
      const char kind = Plan::At(c, r);
      if (IsWall(kind))
        RaiseWall(m, masonry, c, r);
      else if (kind == 'o')
        DigTheShaft(m, masonry, c, r);
      else if (kind != ' ')
        LayFloor(m, masonry, c, r, kind);
      if (kind == 'v') FaceTheMoat(m, masonry, c, r);
    }
  BuildSolids(s, solids);
}

// ---- The moat's way out: a ramp up its south face, east of the bridge ----

constexpr float kRampSlope = 30;  // degrees
constexpr float kRampWestX = 2.4f, kRampEastX = 6;

void BuildRamp(Scene& s, const Shapes& m, GameObject& solids, Masonry& masonry) {
  const float run = L::kMoatDepth / std::tan(glm::radians(kRampSlope));
  const float length = std::hypot(run, L::kMoatDepth);
  constexpr float kThick = 0.5f;
  const Vec3 normal(0, std::cos(glm::radians(kRampSlope)), std::sin(glm::radians(kRampSlope)));
  const Vec3 topMiddle((kRampWestX + kRampEastX) / 2, -L::kMoatDepth / 2, L::kMoatNear + run / 2);
  const Vec3 centre = topMiddle - normal * (kThick / 2);
  const Vec3 size(kRampEastX - kRampWestX, kThick, length);
  masonry.At(centre).Append(*m.moatFace, Place(centre, Vec3(kRampSlope, 0, 0), size));
  Solid(s, solids, centre, size, Vec3(kRampSlope, 0, 0));
}

// ---- Furniture ----

struct WallFace {
  Vec3 at;     // the face's middle at the floor, in the area's space
  Vec3 out;    // the face's outward normal, toward the floor cell
  char floor;  // the kind of floor it looks onto
};

// Every face of a wall cell turned toward a floor cell, as the torches and banners hang on them.
template <typename Visit>
void EachWallFace(Visit visit) {
  for (int r = 0; r < Plan::kRows; ++r)
    for (int c = 0; c < Plan::kColumns; ++c) {
      if (!IsWall(Plan::At(c, r))) continue;
      const Vec2 p = Plan::CellCentre(c, r);
      int side = 0;
      for (const auto& [dc, dr] : kNeighbours) {
        ++side;
        const char next = Plan::At(c + dc, r + dr);
        if (!Plan::IsFloor(next)) continue;
        const Vec3 out(static_cast<float>(dc), 0, static_cast<float>(-dr));  // rows run south
        visit(c, r, side, WallFace{Vec3(p.x, 0, p.y) + out * (Plan::kCell / 2), out, next});
      }
    }
}

// Faces kept bare: the jambs of the locked doors, where their arches stand.
bool KeptBare(const WallFace& f) {
  for (const Vec3 door : {L::kCourtDoor, L::kArmouryDoor, L::kTreasuryDoor})
    if (glm::distance(f.at, door) < 3) return true;
  return false;
}

float YawOf(Vec3 out) {
  return std::atan2(out.x, out.z) * platform::kRad2Deg;
}

// A flame of two cones, orange round a pale heart.
MeshPtr FlameMesh() {
  platform::MeshBuilder b;
  b.Append(*prim::Cone(0.14f, 0.42f, 6, Vec4(1, 0.45f, 0.12f, 1)), Place(Vec3(0, 0.21f, 0)));
  b.Append(*prim::Cone(0.08f, 0.26f, 5, Vec4(1, 0.85f, 0.45f, 1)), Place(Vec3(0, 0.14f, 0.02f)));
  return b.Build();
}

// A torch's flame flickers: its height and breadth breathe on a short yoyo of its own.
void LightTorch(Scene& s, GameObject& parent, const MeshPtr& mesh, Vec3 at, int salt) {
  GameObject& flame = s.CreateObject("TorchFlame", &parent);
  flame.transform().SetLocalPosition(at);
  auto& renderer = flame.AddComponent<platform::MeshRenderer>();
  renderer.mesh = mesh;
  renderer.material.emissive = Vec3(0.9f, 0.38f, 0.1f);
  renderer.castShadows = false;
  const float seconds = 0.11f + 0.12f * Hash(salt, 0, 60);
  platform::Tweens::Of(s.world())
      .Scale(renderer, flame.transform(), Vec3(1.18f, 0.78f + 0.1f * Hash(salt, 1, 60), 1.18f), seconds)
      .SetEase(platform::Ease::kInOutSine)
      .SetLoops(platform::TweenDesc::kEndless, platform::LoopType::kYoyo);
}

constexpr float kTorchHeight = 2.6f;

void HangTorchesAndBanners(Scene& s, const Shapes& m, GameObject& area, Masonry& masonry) {
  GameObject& torches = s.CreateObject("Torches", &area);
  const MeshPtr flame = FlameMesh();
  EachWallFace([&](int c, int r, int side, const WallFace& f) {
    if (KeptBare(f) || TopOf(c, r).height < kTorchHeight + 1) return;
    const float pick = Hash(c, r, 20 + side);
    const float yaw = YawOf(f.out);
    platform::MeshBuilder& b = masonry.At(f.at);
    if (pick < 0.2f) {
      const Vec3 socket = f.at + f.out * 0.25f + Vec3(0, kTorchHeight, 0);
      b.Append(*m.bracket, Place(f.at + f.out * 0.12f + Vec3(0, kTorchHeight - 0.1f, 0), Vec3(0, yaw, 0)));
      b.Append(*m.torchStick, Place(socket, Vec3(-18, yaw, 0)));
      LightTorch(s, torches, flame, socket + f.out * 0.08f + Vec3(0, 0.3f, 0), c * 64 + r * 4 + side);
    } else if (pick > 0.88f && f.floor == '.') {
      const Vec3 cloth = f.at + f.out * 0.06f + Vec3(0, 2.6f, 0);
      b.Append(*m.bannerCloth, Place(cloth, Vec3(0, yaw, 0)));
      for (const float y : {1.25f, -1.25f})
        b.Append(*m.bannerTrim, Place(cloth + Vec3(0, y, 0), Vec3(0, yaw, 0)));
      b.Append(*m.bannerRod, Place(cloth + f.out * 0.03f + Vec3(0, 1.36f, 0), Vec3(0, yaw, 90)));
      b.Append(*m.bannerCrest, Place(cloth + f.out * 0.05f + Vec3(0, 0.3f, 0), Vec3(0), Vec3(1, 1.2f, 0.3f)));
    }
  });
}

// Fallen stones along the courtyards' walls, off the way through.
void StrewRubble(const Shapes& m, Masonry& masonry) {
  EachWallFace([&](int c, int r, int side, const WallFace& f) {
    if (f.floor != ',' || Hash(c, r, 30 + side) > 0.24f) return;
    for (int k = 0; k < 4; ++k) {
      const Vec3 along(f.out.z, 0, -f.out.x);
      const Vec3 at =
          f.at + f.out * (0.4f + 0.9f * Hash(c, k, 31)) + along * (1.6f * (Hash(r, k, 32) - 0.5f));
      const float size = 0.25f + 0.35f * Hash(c + k, r, 33);
      masonry.At(at).Append(
          k % 2 ? *m.rubble : *m.rubbleDark,
          Place(at + Vec3(0, size * 0.3f, 0), Vec3(20 * Hash(k, r, 34), 90 * Hash(c, k, 35), 15),
                Vec3(size * 1.4f, size, size)));
    }
  });
}

// The bailey's old well and the stumps of its colonnade, solid where they stand.
void FurnishTheBailey(Scene& s, const Shapes& m, GameObject& solids, Masonry& masonry) {
  const Vec3 well(-12, 0, 38);
  masonry.At(well).Append(*m.wellRing, Place(well + Vec3(0, 0.45f, 0)));
  masonry.At(well).Append(*m.wellWater, Place(well + Vec3(0, 0.8f, 0)));
  Solid(s, solids, well + Vec3(0, 0.6f, 0), Vec3(2.6f, 1.2f, 2.6f));
  for (int k = 0; k < 6; ++k) {
    const Vec3 at(-22 + 8.8f * static_cast<float>(k), 0, 46.5f);
    if (std::abs(at.x) < 4) continue;  // the way to the inner court's door
    const float height = 1 + 3 * Hash(k, 0, 40);
    masonry.At(at).Append(*m.column, Place(at + Vec3(0, height / 2, 0), Vec3(0), Vec3(1, height, 1)));
    if (height < 2.5f)
      masonry.At(at).Append(
          *m.column, Place(at + Vec3(1.6f, 0.5f, 0.3f), Vec3(0, 30 * Hash(k, 1, 40), 90), Vec3(1, 2, 1)));
    Solid(s, solids, at + Vec3(0, height / 2, 0), Vec3(1, height, 1));
  }
  for (const Vec3 heap : {Vec3(24, 0, 20), Vec3(-25, 0, 47), Vec3(20, 0, 47)}) {
    for (int k = 0; k < 3; ++k)
      masonry.At(heap).Append(
          *m.boulder,
          Place(heap + Vec3(0.9f * static_cast<float>(k - 1), 0.4f, 0.3f * static_cast<float>(k % 2)),
                Vec3(0, 50.0f * static_cast<float>(k), 0), Vec3(0.9f, 0.6f, 0.8f)));
    Solid(s, solids, heap + Vec3(0, 0.5f, 0), Vec3(3, 1, 1.8f));
  }
}

// The gatehouse's two towers at the inner end of its passage, and between them, high over the
// way, the portcullis drawn up for good.
void RaiseTheGatehouse(Scene& s, const Shapes& m, GameObject& solids, Masonry& masonry) {
  constexpr float kTowerX = 4.8f, kTowerZ = 15, kTower = 1.6f, kTowerHeight = 8;
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 at(side * kTowerX, kTowerHeight / 2, kTowerZ);
    masonry.At(at).Append(*m.wall[1], Place(at, Vec3(0), Vec3(kTower, kTowerHeight, kTower)));
    masonry.At(at).Append(*m.merlon, Place(at + Vec3(0, kTowerHeight / 2 + 0.55f, 0)));
    Solid(s, solids, at, Vec3(kTower, kTowerHeight, kTower));
  }
  const Vec3 beam(0, 7.1f, kTowerZ);
  masonry.At(beam).Append(*m.lintel, Place(beam, Vec3(0), Vec3(2 * kTowerX, 0.8f, 1.2f)));
  for (float x = -3.6f; x < 3.7f; x += 0.6f)
    masonry.At(beam).Append(*m.portcullis, Place(Vec3(x, 5.6f, kTowerZ)));
  masonry.At(beam).Append(*m.portcullis, Place(Vec3(0, 4.5f, kTowerZ), Vec3(0, 0, 90), Vec3(1, 3.2f, 1)));
}

// ---- Landmarks ----

GameObject& Marker(Scene& s, GameObject& area, const char* name, Vec3 at) {
  GameObject& o = s.CreateObject(name, &area);
  o.transform().SetLocalPosition(at);
  return o;
}

// A low sun sinking behind the western wall, the sky turning from violet to embers, and a cold
// blue-grey fog rising between the walls.
platform::RenderSettings::Values Air() {
  platform::RenderSettings::Values v;
  v.sunDirection = glm::normalize(Vec3(0.8f, -0.42f, 0.35f));
  v.sunColor = Vec3(1, 0.64f, 0.42f);
  v.sunIntensity = 0.85f;
  v.skyAmbient = Vec3(0.42f, 0.44f, 0.58f);
  v.groundAmbient = Vec3(0.27f, 0.25f, 0.3f);
  v.skyTop = Vec3(0.17f, 0.18f, 0.38f);
  v.skyHorizon = Vec3(0.92f, 0.52f, 0.38f);
  v.skyBottom = Vec3(0.42f, 0.4f, 0.5f);
  v.fogColor = Vec3(0.44f, 0.48f, 0.57f);
  v.fogStart = 18;
  v.fogEnd = 72;
  v.shadowDistance = 35;
  return v;
}

// ---- Monsters and fire walls ----

// From the gate inward the kinds grow tougher; every group stands clear of the walls.
constexpr std::array kGroups{
    GroupSpot{{-18, 26}, {16, 19}}, GroupSpot{{18, 40}, {19, 23}},  GroupSpot{{14, 24}, {16, 24}},
    GroupSpot{{37, 53}, {23, 24}},  GroupSpot{{-37, 32}, {20, 22}}, GroupSpot{{0, 60}, {22, 25}},
    GroupSpot{{0, 75}, {20, 24}},   GroupSpot{{0, 89}, {25, 16}},
};

struct FireWallSpot {
  Vec3 at;
  float width;       // metres across the corridor (the wall's local X)
  float outSeconds;  // the gap to run through
  float burnSeconds;
};
// Two in the east corridor on different beats, one across the inner court.
constexpr std::array<FireWallSpot, 3> kFireWalls{{
    {{34, 0, 30}, 4, 2.6f, 1.6f},
    {{34, 0, 40}, 4, 3.2f, 1.6f},
    {{0, 0, 64}, 12, 3.0f, 1.8f},
}};
constexpr int kFireDamage = 22;  // a tenth of a level-23 hero's HP per burn

// A grate across the floor and the fire that breathes out of it on its beat.
GameObject& BuildFireWall(Scene& s, GameObject& area, const FireWallSpot& spot, Masonry& masonry) {
  platform::MeshBuilder& b = masonry.At(spot.at);
  for (float x = -spot.width / 2 + 0.25f; x < spot.width / 2; x += 0.5f)
    b.Append(*prim::Box(Vec3(0.12f, 0.04f, 1.0f), {0.12f, 0.1f, 0.1f, 1}),
             Place(spot.at + Vec3(x, 0.02f, 0)));
  b.Append(*prim::Box(Vec3(spot.width, 0.05f, 1.2f), {0.2f, 0.12f, 0.08f, 1}),
           Place(spot.at + Vec3(0, 0.005f, 0)));
  GameObject& wall = s.Instantiate(effects::FireWall(spot.width), &area);
  wall.SetName("FireWall");
  wall.transform().SetLocalPosition(spot.at);
  wall.GetComponent<platform::ParticleSystem>()->playOnAwake = false;  // the wall's beat lights it
  auto& volume = wall.AddComponent<platform::BoxCollider>();
  volume.isTrigger = true;
  volume.size = Vec3(spot.width, 2.4f, 1.0f);
  volume.center = Vec3(0, 1.2f, 0);
  auto& fire = wall.AddComponent<enemies::FireWallAttack>();
  fire.m_RadyInterVal = spot.outSeconds;
  fire.m_ExecInterVal = spot.burnSeconds;
  fire.m_Atk = kFireDamage;
  return wall;
}

}  // namespace

char MastiffCastlePlan::At(int column, int row) {
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return ' ';
  return kPlan[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

char MastiffCastlePlan::Under(Vec2 p) {
  return At(static_cast<int>(std::floor((p.x - kWestX) / kCell)),
            static_cast<int>(std::floor((kNorthZ - p.y) / kCell)));
}

MastiffCastleRefs BuildMastiffCastle(Scene& s) {
  MastiffCastleRefs r;
  const auto [area, solids, culling] = BuildAreaRoot(s, "MastiffArea", L::kOrigin, Air());
  r.area = &area;
  const Shapes shapes;
  Masonry masonry;
  BuildPlan(s, shapes, solids, masonry);
  BuildRamp(s, shapes, solids, masonry);
  HangTorchesAndBanners(s, shapes, area, masonry);
  StrewRubble(shapes, masonry);
  FurnishTheBailey(s, shapes, solids, masonry);
  RaiseTheGatehouse(s, shapes, solids, masonry);
  for (const FireWallSpot& spot : kFireWalls) r.fireWalls.push_back(&BuildFireWall(s, area, spot, masonry));
  masonry.Build(s, area, "Masonry", culling.patches);
  r.returnGate = &BuildReturnGateSpot(s, area, L::kReturnGate, *shapes.dais, *shapes.daisRing);
  r.arrival = &Marker(s, area, "MastiffArrival", L::kArrival);
  r.throneTarget = &Marker(s, area, "ThroneHallTarget", L::kThroneHallDoor - Vec3(0, 0, 2));
  r.bagTarget = &Marker(s, area, "BagChestTarget", L::kGolemRoom);
  for (size_t i = 0; i < kGroups.size(); ++i)
    r.groups.push_back(&BuildGroup(s, area, kGroups[i], static_cast<int>(i)));
  BuildMastiffCastleChests(s, area, *r.throneTarget);
  BuildMastiffCastlePuzzles(s, area);
  BuildMastiffCastleHintSigns(s, area);
  area.SetActive(false);
  return r;
}

}  // namespace content
