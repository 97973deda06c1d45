/*
 * Raises the throne hall and describes its boss fight. The hall's object is never moved from its
 * parent's origin, so the depths here are in the castle's space, not counted from the doorway.
 * Walls, nave, dais and braziers are plain scenery; everything about the boss and his gate goes
 * into the description made by Plan, which BuildBossRoom turns into the fight's objects. The
 * approach point is worked out from that same description, so it follows the gate when the gate
 * moves.
 */
#include "content/areas/MastiffCastleThroneHall.hpp"

#include "content/areas/MastiffCastleLayout.hpp"
#include "content/areas/MastiffCastleStone.hpp"
#include "content/effects/ParticleLooks.hpp"
#include "content/models/MeshPart.hpp"
#include "enemies/MainBossController.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/MeshBuilder.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/Primitives.hpp"

namespace content {
namespace {
using platform::GameObject;
using platform::Mat4;
using platform::Scene;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;
namespace prim = platform::primitives;
using L = MastiffCastleLayout;

constexpr int kHellKnight = 17;  // MONSTER_TYPE, and the medal he awards
constexpr float kHalfWidth = L::kThroneHallHalfWidth;
// The south and north walls and the middle follow the layout.
constexpr float kSouth = L::kThroneHallDoor.z;
constexpr float kNorth = kSouth + L::kThroneHallDepth;
constexpr float kMiddleZ = (kSouth + kNorth) / 2;
constexpr float kWallHeight = 8;
constexpr float kDoorHeight = 5;
constexpr float kWall = 0.8f;  // thickness
constexpr float kPillarX = 8;
// Fixed depths in the castle's space, as are the dais's front, the throne and the braziers: if the
// layout moves the doorway, these must be moved by hand.
constexpr float kPillarZ[] = {120, 126, 132, 138};
constexpr float kDaisFront = 140;
constexpr float kDaisHeight = 0.3f;  // one step
// Stands on the dais's top, so its height follows kDaisHeight.
constexpr Vec3 kThrone{0, kDaisHeight, 144};
constexpr Vec3 kGate{0, 0, kSouth - 1};  // the gate stands just outside the doorway
constexpr Vec4 kGold = kCastleGold;
constexpr Vec4 kCrimson = kCastleCrimson;
constexpr Vec4 kDarkIron{0.16f, 0.16f, 0.19f, 1};

// Hell Knight for a hero of the castle's level 23: twenty-one of his blows (10 through the hero's
// vitality) fell him, and trading blows, running from the slam and drinking three to five potions
// the hero needs a minute and a half to bring him down.
void TuneHellKnight(enemies::MainBossController& c) {
  c.m_BaseHP = 7500;
  c.m_BaseATK = 15;
  c.m_BaseEXP = 15000;
  c.m_BaseGOLD = 1500;
  c.moveSpeed = 2.6f;
  c.stopDistance = 2.1f;
  c.m_SPAttack = true;
  c.m_NonIdle = false;
  // The boss's own number, separate from the monster type that Plan sets; the header ties it to
  // the flag "BossEnd2".
  c.m_BossIdx = 2;
  c.m_EventFlag = false;
  c.m_MedalFlag = true;
  c.m_TroffiIdx = 2;
}

// Hell Knight waits before the throne, facing the doorway, where a curtain of dark red light is
// the gate.
BossRoomDesc Plan() {
  BossRoomDesc d;
  d.monsterType = kHellKnight;
  d.tune = TuneHellKnight;
  d.subtitle = {"マスティフの城跡の主", "Lord of Mastiff Castle"};
  d.gateName = "ThroneHallGate";
  d.home = L::kBossArena;
  d.facing = Vec3(0, 0, -1);
  d.gateAt = kGate;
  // 3.5 m inside the south wall, and so 4.5 m past the gate, which stands a metre outside it.
  d.arrival = Vec3(0, 0, kSouth + 3.5f);
  // On the doorway's side of the arena spot, the side Hell Knight faces, so the camera has his
  // front.
  d.cameraAt = L::kBossArena + Vec3(1.8f, 1.5f, -6.5f);
  d.examineSize = Vec3(2 * L::kThroneHallDoorHalfWidth, 3, 2.4f);
  // The veil takes the opening's full width and height, up to the lintel's underside.
  d.veilWidth = 2 * L::kThroneHallDoorHalfWidth;
  d.veilHeight = kDoorHeight;
  // Matches the metre by which kGate stands before the south wall; change the two together.
  d.veilInside = 1;
  d.veilColor = {0.95f, 0.3f, 0.2f, 0.2f};
  d.veilGlow = {0.45f, 0.08f, 0.05f};
  return d;
}

Mat4 At(Vec3 p, Vec3 scale = Vec3(1)) {
  return glm::scale(glm::translate(Mat4(1), p), scale);
}

void BuildWalls(Scene& s, GameObject& hall) {
  // Centred on kMiddleZ because the hall's object stays at the castle's origin; its top is y = 0.
  StoneBlock(s, hall, "Floor", Vec3(2 * kHalfWidth, 0.2f, L::kThroneHallDepth), Vec3(0, -0.1f, kMiddleZ),
             kFloorStone);
  const float door = L::kThroneHallDoorHalfWidth;
  const float side = kHalfWidth - door;
  // Each piece fills the wall from the doorway's edge to the side wall.
  for (const float x : {-(door + side / 2), door + side / 2})
    StoneBlock(s, hall, "SouthWall", Vec3(side, kWallHeight, kWall), Vec3(x, kWallHeight / 2, kSouth),
               kWallStone);
  // 3 m tall and centred at 6.5, it closes the wall from the 5 m opening up to 8.
  StoneBlock(s, hall, "Lintel", Vec3(2 * door, kWallHeight - kDoorHeight, kWall),
             Vec3(0, (kWallHeight + kDoorHeight) / 2, kSouth), kTrimStone);
  // One wall thickness wider than the hall, to close the corners with the side walls.
  StoneBlock(s, hall, "NorthWall", Vec3(2 * kHalfWidth + kWall, kWallHeight, kWall),
             Vec3(0, kWallHeight / 2, kNorth), kWallStone);
  for (const float x : {-kHalfWidth, kHalfWidth})
    StoneBlock(s, hall, "SideWall", Vec3(kWall, kWallHeight, L::kThroneHallDepth),
               Vec3(x, kWallHeight / 2, kMiddleZ), kWallStone);
  Merlons(s, hall, Vec2(kHalfWidth, L::kThroneHallDepth / 2), Vec3(0, 0, kMiddleZ), kWallHeight);
}

// Two rows of pillars along the fight, a red carpet from the door to the dais between them, and
// banners hung on the side walls between the pillars: one mesh for all that never moves.
void BuildNave(Scene& s, GameObject& hall) {
  platform::MeshBuilder b;
  // The 7 m shaft, centred at 4, reaches from 0.5 to 7.5; the same block serves as base and
  // capital and fills the half metre left at either end.
  const platform::MeshPtr shaft = prim::Cylinder(0.6f, kWallHeight - 1, 12, kWallStone);
  const platform::MeshPtr block = prim::Box(Vec3(1.5f, 0.5f, 1.5f), kTrimStone);
  for (const float x : {-kPillarX, kPillarX})
    for (const float z : kPillarZ) {
      b.Append(*shaft, At(Vec3(x, kWallHeight / 2, z)));
      b.Append(*block, At(Vec3(x, 0.25f, z)));
      b.Append(*block, At(Vec3(x, kWallHeight - 0.25f, z)));
    }
  // Runs from the south wall exactly to the dais's front, so both its length and its middle come
  // from those two depths.
  b.Append(*prim::Box(Vec3(3.2f, 0.02f, kDaisFront - kSouth), kCrimson),
           At(Vec3(0, 0.01f, (kSouth + kDaisFront) / 2)));
  // Hangs 0.03 m off the walls' inner faces. The cloth is 0.04 m thick and the gold 0.06 on the
  // same centre, so the gold stands 1 cm proud of the cloth.
  for (const float x : {-kHalfWidth + kWall / 2 + 0.03f, kHalfWidth - kWall / 2 - 0.03f})
    for (int i = 0; i + 1 < static_cast<int>(std::size(kPillarZ)); ++i) {
      const float z = (kPillarZ[i] + kPillarZ[i + 1]) / 2;
      b.Append(*prim::Box(Vec3(0.04f, 3.4f, 1.6f), kCrimson), At(Vec3(x, 4.6f, z)));
      b.Append(*prim::Box(Vec3(0.06f, 0.2f, 1.8f), kGold), At(Vec3(x, 6.3f, z)));
      b.Append(*prim::Box(Vec3(0.06f, 0.5f, 0.5f), kGold), At(Vec3(x, 4.9f, z)));
    }
  GameObject& nave = s.CreateObject("Nave", &hall);
  nave.AddComponent<platform::MeshRenderer>().mesh = b.Build();
  for (const float x : {-kPillarX, kPillarX})
    for (const float z : kPillarZ) {
      // The merged mesh has no collider, so each pillar gets an object for one. These objects stay
      // at the nave's origin and the box's centre carries the position. At 1.3 m the box is a
      // little wider than the 1.2 m shaft.
      auto& solid = s.CreateObject("Pillar", &nave).AddComponent<platform::BoxCollider>();
      solid.size = Vec3(1.3f, kWallHeight, 1.3f);
      solid.center = Vec3(x, kWallHeight / 2, z);
    }
}

// The dais across the north end and the throne on it: dark iron, a crimson seat, gold finials.
void BuildDais(Scene& s, GameObject& hall) {
  // Runs back from the dais's front to the north wall, whatever depth the layout gives the hall.
  const float depth = kNorth - kDaisFront;
  StoneBlock(s, hall, "Dais", Vec3(14, kDaisHeight, depth), Vec3(0, kDaisHeight / 2, kDaisFront + depth / 2),
             kTrimStone);
  platform::MeshBuilder b;
  // The throne's parts are measured from its own foot, with the back on +Z, so it faces the
  // doorway as its owner does.
  b.Append(*prim::Box(Vec3(1.8f, 0.6f, 1.3f), kDarkIron), At(Vec3(0, 0.3f, 0)));
  b.Append(*prim::Box(Vec3(1.5f, 0.15f, 1.1f), kCrimson), At(Vec3(0, 0.67f, -0.05f)));
  b.Append(*prim::Box(Vec3(1.8f, 3.2f, 0.35f), kDarkIron), At(Vec3(0, 1.6f, 0.55f)));
  // Half sunk in the backrest, whose front is at 0.375: the panel reaches from 0.335 to 0.385, so
  // 4 cm of it shows.
  b.Append(*prim::Box(Vec3(1.3f, 2.2f, 0.05f), kCrimson), At(Vec3(0, 1.7f, 0.36f)));
  for (const float x : {-0.85f, 0.85f}) {
    b.Append(*prim::Box(Vec3(0.2f, 0.45f, 1.2f), kDarkIron), At(Vec3(x, 0.85f, -0.05f)));
    b.Append(*prim::Sphere(0.16f, 8, 6, kGold), At(Vec3(x, 3.3f, 0.55f)));
  }
  b.Append(*prim::Cone(0.3f, 0.6f, 8, kGold), At(Vec3(0, 3.5f, 0.55f)));
  GameObject& throne = s.CreateObject("Throne", &hall);
  throne.transform().SetLocalPosition(kThrone);
  throne.AddComponent<platform::MeshRenderer>().mesh = b.Build();
  // A single box round seat and back, 3.2 m tall throughout, so the seat is no step to climb.
  auto& solid = throne.AddComponent<platform::BoxCollider>();
  solid.size = Vec3(1.8f, 3.2f, 1.4f);
  solid.center = Vec3(0, 1.6f, 0.1f);
}

// All parts are measured from `foot`, so the same brazier serves on the floor and on the dais.
void Brazier(Scene& s, GameObject& hall, Vec3 foot) {
  GameObject& brazier = s.CreateObject("Brazier", &hall);
  brazier.transform().SetLocalPosition(foot);
  platform::MeshBuilder b;
  b.Append(*prim::Cylinder(0.12f, 1.1f, 8, kDarkIron), At(Vec3(0, 0.55f, 0)));
  b.Append(*prim::Cylinder(0.4f, 0.08f, 10, kDarkIron), At(Vec3(0, 0.04f, 0)));
  // A cone turned over about its own centre makes the bowl: point down at 1.05, wide end up at
  // 1.55, where the gold rim goes.
  b.Append(*prim::Cone(0.55f, 0.5f, 10, kDarkIron),
           glm::rotate(At(Vec3(0, 1.3f, 0)), glm::pi<float>(), Vec3(1, 0, 0)));
  b.Append(*prim::Cylinder(0.56f, 0.06f, 10, kGold), At(Vec3(0, 1.55f, 0)));
  platform::MeshRenderer& r = brazier.AddComponent<platform::MeshRenderer>();
  r.mesh = b.Build();
  // A part of its own, because the glow is set on a whole material and would light the iron too if
  // the coals were merged with it.
  platform::MeshRenderer& coals = MeshPart(s, "Coals", prim::Cylinder(0.48f, 0.05f, 10),
                                           Vec4(1, 0.45f, 0.12f, 1), Vec3(0, 1.52f, 0), &brazier);
  coals.material.emissive = Vec3(0.9f, 0.35f, 0.08f);
  coals.castShadows = false;
  auto& solid = brazier.AddComponent<platform::BoxCollider>();
  solid.size = Vec3(0.9f, 1.6f, 0.9f);
  solid.center = Vec3(0, 0.8f, 0);
  GameObject& flame = s.Instantiate(effects::Fire(), &brazier);
  flame.transform().SetLocalPosition(Vec3(0, 1.6f, 0));
}

void BuildBraziers(Scene& s, GameObject& hall) {
  // Set between the pillars' depths, 123 between 120 and 126 and 135 between 132 and 138, and
  // outside the rows at x = 8, which keeps the middle of the hall clear.
  for (const float x : {-10.5f, 10.5f})
    for (const float z : {123.0f, 135.0f}) Brazier(s, hall, Vec3(x, 0, z));
  // These two stand on the dais, hence the raised foot, on either side of the throne and 1.5 m
  // before it.
  for (const float x : {-3.2f, 3.2f}) Brazier(s, hall, Vec3(x, kDaisHeight, 142.5f));
}

}  // namespace

BossRoomRefs BuildMastiffThroneHall(Scene& s, const BossRoomWiring& w) {
  // Left at its parent's origin on purpose: the builders below place their parts by castle
  // coordinates, and moving the hall would shift them away from the boss and gate.
  GameObject& hall = s.CreateObject("ThroneHall", w.area);
  BuildWalls(s, hall);
  BuildNave(s, hall);
  BuildDais(s, hall);
  BuildBraziers(s, hall);
  return BuildBossRoom(s, w, Plan());
}

Vec3 MastiffThroneHallApproach() {
  // Needs only the description, not the scene, so it can be called before the hall is built.
  return Plan().Approach();
}

}  // namespace content
