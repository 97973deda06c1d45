#include "content/areas/ForestBossRoom.hpp"

#include "content/areas/BossRoomKit.hpp"
#include "content/areas/ReradodOvezadArea.hpp"
#include "enemies/MainBossController.hpp"

namespace content {
namespace {
using platform::Vec3;
using L = ReradodOvezadLayout;

constexpr int kWereWolf = 7;  // MONSTER_TYPE, and the medal it awards

// Where the room's parts stand, in the forest's own space. The way in is the gap of the ring
// toward the path from the south; the boss waits across the ring, facing it.
struct RoomLayout {
  Vec3 centre = L::kBossRing;
  Vec3 wayIn = glm::normalize(Vec3(0, 0, 106) - L::kBossRing);  // toward the path's last bend
  Vec3 At(float out) const { return centre + wayIn * out; }
};

// Were Wolf for a hero who has cleared the forest's groups (LV 8 to 12): ten to fourteen of its
// blows fell him, and he needs fifty to seventy swings, a minute or two with the dodging.
void TuneWereWolf(enemies::MainBossController& c) {
  c.m_BaseHP = 1300;
  c.m_BaseATK = 13;
  c.m_BaseEXP = 1200;
  c.m_BaseGOLD = 400;
  c.moveSpeed = 2.8f;
  c.stopDistance = 2.3f;
  c.m_SPAttack = true;
  c.m_NonIdle = false;
  c.m_BossIdx = 0;
  c.m_EventFlag = false;
  c.m_MedalFlag = true;
  c.m_TroffiIdx = 0;
}

}  // namespace

ForestBossRoomRefs BuildForestBossRoom(platform::Scene& s, const ForestBossRoomWiring& w) {
  const RoomLayout room;
  BossRoomDesc d;
  d.area = w.area;
  d.hud = w.hud;
  d.stageClear = w.stageClear;
  d.exitSpot = w.exitSpot;
  d.monsterType = kWereWolf;
  d.tune = TuneWereWolf;
  d.subtitle = {"カービンの森の主", "Lord of Reradod Ovezad"};
  d.home = room.At(-4);
  d.facing = room.wayIn;
  d.gateAt = room.At(L::kBossRingRadius - 0.4f);
  d.arrival = room.At(2.5f);
  // Low in front of the boss, looking up at its face.
  d.cameraAt = room.At(1.2f) + Vec3(1.2f, 1.3f, 0);
  const BossRoomRefs r = BuildBossRoom(s, d);
  return {r.boss, r.gate};
}

Vec3 ForestBossGateApproach() {
  return RoomLayout().At(L::kBossRingRadius + 1.6f);
}

}  // namespace content
