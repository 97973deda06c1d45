/*
 * Builds two guarded rooms from one routine, with a RoomPlan for each holding what differs between
 * them. BuildRoom places and turns the room's object first, then hangs shell, guardian,
 * portcullis, sensor, reward and cameras under it, so every measure below is in the room's own
 * space with the doorway on +Z. The pieces meet in the room's MonsterRoom component, which
 * receives pointers to them; the code here only builds and connects, and runs none of the fight.
 */
#include "content/areas/MastiffCastleRooms.hpp"

#include <string>

#include "content/areas/ForestChests.hpp"
#include "content/areas/MastiffCastleLayout.hpp"
#include "content/areas/MastiffCastleStone.hpp"
#include "content/monsters/MonsterTemplates.hpp"
#include "dungeon/ChestEventController.hpp"
#include "dungeon/EventNormalChestController.hpp"
#include "dungeon/MonsterRoom.hpp"
#include "dungeon/MonsterRoomSenser.hpp"
#include "enemies/MainEnemyController.hpp"
#include "hub/ITEM_TYPE.hpp"
#include "hub/TOOL_TYPE.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/MeshBuilder.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/Primitives.hpp"
#include "platform/render/VirtualCamera.hpp"

namespace content {
namespace {
using platform::GameObject;
using platform::Mat4;
using platform::Scene;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;
using L = MastiffCastleLayout;
namespace prim = platform::primitives;

constexpr float kHalf = L::kRoomHalfSize;
constexpr float kDoorHalf = L::kRoomDoorHalfWidth;
constexpr float kWallHeight = 5;
constexpr float kGateHeight = 3.6f;  // the doorway's opening under its lintel
// Both spots lie on the side away from the doorway, with the reward 2.5 m behind the guardian, so
// the hero meets him before the chest.
constexpr Vec3 kGuardianStart{0, 0, -3};
constexpr Vec3 kRewardSpot{0, 0, -5.5f};
// The sensor lies this far inside the doorway: the hero is in before the portcullis drops, and the
// guardian, 7 m aware, wakes only once he walks on.
constexpr float kSensorInside = 3;

// What differs between the rooms. The guardian's number does double duty: it picks the monster
// and, in BuildReward, the chest.
struct RoomPlan {
  const char* name;
  Vec3 centre;
  float yaw;  // turns the room's +Z, where its doorway is, toward the court
  int guardian;
  const char* key;
};
// The yaws are half a turn apart, so the two doorways face opposite ways. Each room needs a key of
// its own, as it becomes that room's m_key.
constexpr RoomPlan kGolem{"GolemRoom", L::kGolemRoom, 90, 18, "MastiffRoom0"};
constexpr RoomPlan kBox{"BoxRoom", L::kBoxRoom, -90, 21, "MastiffRoom1"};
constexpr int kBoxRoomChest = 30;  // "NormalChest" + this

// The turn applies first, about the part's own centre, and the move second, so yaw never shifts
// where a part stands.
Mat4 At(Vec3 p, float yaw = 0) {
  return glm::rotate(glm::translate(Mat4(1), p), glm::radians(yaw), Vec3(0, 1, 0));
}

// What never moves inside: pillars in the corners, a worn rug, a banner over the reward and
// fallen stones along the walls; one mesh, no solids (nothing stands in the fight's way).
void BuildFurnishing(Scene& s, GameObject& room) {
  platform::MeshBuilder b;
  // Half a pillar's width in from kHalf: the outer faces reach the walls' middle line, which
  // leaves no slit between pillar and wall.
  const float corner = kHalf - 0.55f;
  for (const float x : {-corner, corner})
    for (const float z : {-corner, corner}) {
      b.Append(*prim::Box(Vec3(1.1f, kWallHeight, 1.1f), kTrimStone), At(Vec3(x, kWallHeight / 2, z)));
      b.Append(*prim::Box(Vec3(1.4f, 0.4f, 1.4f), kWallStone), At(Vec3(x, kWallHeight - 0.2f, z)));
    }
  b.Append(*prim::Box(Vec3(5, 0.02f, 9), kCastleCrimson), At(Vec3(0, 0.01f, -0.5f)));
  // The inner rug spans 0.005 to 0.035 m in height and the outer one 0 to 0.02, so the inner top
  // lies clear of the outer and they don't flicker; 0.2 m of crimson shows all round.
  b.Append(*prim::Box(Vec3(4.6f, 0.03f, 8.6f), Vec4(0.36f, 0.05f, 0.06f, 1)), At(Vec3(0, 0.02f, -0.5f)));
  // The back wall's inner face is at -kHalf + 0.3; the cloth begins 5 mm in front of it.
  b.Append(*prim::Box(Vec3(2, 3, 0.05f), kCastleCrimson), At(Vec3(0, 3.1f, -kHalf + 0.33f)));
  b.Append(*prim::Box(Vec3(2.2f, 0.18f, 0.08f), kCastleGold), At(Vec3(0, 4.6f, -kHalf + 0.35f)));
  b.Append(*prim::Box(Vec3(0.5f, 0.5f, 0.06f), kCastleGold), At(Vec3(0, 3.5f, -kHalf + 0.36f), 45));
  // A stone's y is both its centre's height and its extra size: at 0.2 the stone is 0.6 m tall and
  // reaches from -0.1 to 0.5, so it sits a little sunk in the floor.
  const Vec3 stones[] = {
      {-6.6f, 0.2f, -2}, {-6.9f, 0.15f, -1.2f}, {6.7f, 0.25f, 2.5f}, {6.3f, 0.15f, 3.3f}, {-3, 0.2f, -7}};
  // Grows before each use, giving turns of 37, 74, 111, 148 and 185 degrees, so that no two stones
  // lie alike.
  float turn = 0;
  for (const Vec3 at : stones)
    b.Append(*prim::Box(Vec3(0.7f, 0.4f, 0.5f) + Vec3(at.y), kWallStone), At(at, turn += 37));
  GameObject& furnishing = s.CreateObject("Furnishing", &room);
  furnishing.AddComponent<platform::MeshRenderer>().mesh = b.Build();
}

// Walls round three sides and the doorway's side in two pieces under a lintel; merlons on top.
void BuildShell(Scene& s, GameObject& room) {
  // Centred 0.1 m down, so the floor's top is exactly y = 0, the height the rest of the room
  // stands on.
  StoneBlock(s, room, "Floor", Vec3(2 * kHalf, 0.2f, 2 * kHalf), Vec3(0, -0.1f, 0), kFloorStone);
  constexpr float t = 0.6f;  // wall thickness
  const float side = kHalf - kDoorHalf;
  // Longer than the room by one wall thickness, which fills the outer corners where the side walls
  // end.
  StoneBlock(s, room, "BackWall", Vec3(2 * kHalf + t, kWallHeight, t), Vec3(0, kWallHeight / 2, -kHalf),
             kWallStone);
  for (const float x : {-kHalf, kHalf})
    StoneBlock(s, room, "SideWall", Vec3(t, kWallHeight, 2 * kHalf), Vec3(x, kWallHeight / 2, 0), kWallStone);
  // Each piece runs from the doorway's edge to the corner, so its centre lies half its length
  // beyond kDoorHalf.
  for (const float x : {-(kDoorHalf + side / 2), kDoorHalf + side / 2})
    StoneBlock(s, room, "FrontWall", Vec3(side, kWallHeight, t), Vec3(x, kWallHeight / 2, kHalf), kWallStone);
  // Fills the wall above the opening: 1.4 m tall, centred at 4.3, so from 3.6 up to 5.
  StoneBlock(s, room, "Lintel", Vec3(2 * kDoorHalf, kWallHeight - kGateHeight, t),
             Vec3(0, (kWallHeight + kGateHeight) / 2, kHalf), kTrimStone);
  Merlons(s, room, Vec2(kHalf), Vec3(0), kWallHeight);
  BuildFurnishing(s, room);
  for (const float x : {-kHalf + 0.5f, kHalf - 0.5f})
    for (const float z : {-3.0f, 4.0f}) WallTorch(s, room, Vec3(x, 2.6f, z), x < 0 ? 1.0f : -1.0f);
}

// The portcullis: down only while the room is locked.
GameObject& BuildPortcullis(Scene& s, GameObject& room) {
  // Exactly as wide and tall as the opening under the lintel, so the walls and the grate leave no
  // way round it when it is down.
  GameObject& gate = IronGrate(s, room, "Portcullis", Vec2(2 * kDoorHalf, kGateHeight), Vec3(0, 0, kHalf));
  gate.SetActive(false);
  return gate;
}

// A trigger rather than a solid, so the hero walks through it. It is as wide as the doorway,
// stands on the floor and is 1.5 m deep, which leaves no way past it at the sides.
GameObject& BuildSensor(Scene& s, GameObject& room) {
  GameObject& sensor = s.CreateObject("MonsterRoomSenser", &room);
  sensor.transform().SetLocalPosition(Vec3(0, 0, kHalf - kSensorInside));
  auto& box = sensor.AddComponent<platform::BoxCollider>();
  box.isTrigger = true;
  box.size = Vec3(2 * kDoorHalf, 2.4f, 1.5f);
  box.center = Vec3(0, 1.2f, 0);
  sensor.AddComponent<dungeon::MonsterRoomSenser>();
  return sensor;
}

platform::VirtualCamera& SceneCamera(Scene& s, GameObject& room, const char* name, Vec3 from, Vec3 at) {
  GameObject& cam = s.CreateObject(name, &room);
  cam.transform().SetLocalPosition(from);
  // `at` is in the room's space like `from`, but LookAt wants a world point; without the
  // conversion the camera would ignore where the room stands and how it is turned.
  cam.transform().LookAt(room.transform().TransformPoint(at));
  auto& vc = cam.AddComponent<platform::VirtualCamera>();
  vc.priority = 0;
  vc.lens.fieldOfView = 50;
  return vc;
}

// Any guardian but the golem room's gets the item chest with the number kBoxRoomChest, so a third
// room would need a branch and a chest number of its own.
GameObject& BuildReward(Scene& s, GameObject& room, int guardian) {
  const Vec2 facing(0, 0);  // the chest looks into the room
  if (guardian == kGolem.guardian)
    return BuildToolChest(s, room, static_cast<int>(hub::TOOL_TYPE::BAG1), kRewardSpot, facing).gameObject();
  return BuildItemChest(s, room, kBoxRoomChest, hub::G_POSHION, kRewardSpot, facing).gameObject();
}

dungeon::MonsterRoom& BuildRoom(Scene& s, const MastiffCastleRoomsWiring& w, const RoomPlan& plan) {
  GameObject& room = s.CreateObject(plan.name, w.area);
  room.transform().SetLocalPosition(plan.centre);
  room.transform().SetLocalEulerAngles(Vec3(0, plan.yaw, 0));
  BuildShell(s, room);
  auto& r = room.AddComponent<dungeon::MonsterRoom>();
  r.m_key = plan.key;
  enemies::MainEnemyController& guardian = BuildFightingMonster(s, room, plan.guardian);
  guardian.m_MonsterRoom = true;
  guardian.transform().SetLocalPosition(kGuardianStart);
  r.m_MidleBoss = &guardian.gameObject();
  // A marker separate from the guardian: m_InitPos points to a transform, and the guardian's own
  // would move with him.
  GameObject& start = s.CreateObject("GuardianStart", &room);
  start.transform().SetLocalPosition(kGuardianStart);
  r.m_InitPos = &start.transform();
  r.m_DoorLock = &BuildPortcullis(s, room);
  r.m_Senser = &BuildSensor(s, room);
  r.m_OBJ = &BuildReward(s, room, plan.guardian);
  // Inside, over the guardian's shoulder toward the doorway; then down onto the reward.
  r.m_VCam = &SceneCamera(s, room, "DoorCamera", Vec3(2.5f, 3.2f, -2), Vec3(0, 1.6f, kHalf));
  // Aims 0.4 m above the chest's foot from 4.5 m in front of it.
  r.m_VCam2 = &SceneCamera(s, room, "RewardCamera", Vec3(1.8f, 2.6f, -1), kRewardSpot + Vec3(0, 0.4f, 0));
  r.m_Canvas = w.hud;
  return r;
}

}  // namespace

MastiffCastleRoomsRefs BuildMastiffCastleRooms(Scene& s, const MastiffCastleRoomsWiring& w) {
  // The order must match the fields of MastiffCastleRoomsRefs: golem room first, box room second.
  return {&BuildRoom(s, w, kGolem), &BuildRoom(s, w, kBox)};
}

}  // namespace content
