#include "content/areas/ForestBossRoom.hpp"

#include <cmath>

#include "content/areas/ReradodOvezadArea.hpp"
#include "enemies/MainBossController.hpp"

namespace content {
namespace {
using platform::Scene;
using platform::Vec3;
using platform::Vec4;
using L = ReradodOvezadLayout;

constexpr int kWereWolf = 7;  // MONSTER_TYPE, and the medal it awards

// Where the room's parts stand, in the forest's own space. The way in is the gap of the ring
// toward the path from the south; the boss waits across the ring, facing it.
struct RoomLayout {
  Vec3 centre = L::kBossRing;
  Vec3 wayIn = glm::normalize(Vec3(0, 0, 106) - L::kBossRing);  // toward the path's last bend
  Vec3 At(float out) const { return centre + wayIn * out; }
  float Yaw(Vec3 facing) const { return std::atan2(facing.x, facing.z) * platform::kRad2Deg; }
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

// A pale green veil along the chord between the stones either side of the gap.
constexpr VeilLook kVeil{13, 4, 2.2f, Vec4(0.55f, 1, 0.6f, 0.16f), Vec3(0.15f, 0.4f, 0.2f)};

}  // namespace

ForestBossRoomRefs BuildForestBossRoom(Scene& s, const ForestBossRoomWiring& w) {
  const RoomLayout room;
  const RoomBoss boss = BuildRoomBoss(s, w, kWereWolf, room.At(-4), room.Yaw(room.wayIn), TuneWereWolf);
  const BossGatePlace place{"BossGate",
                            room.At(L::kBossRingRadius - 0.4f),
                            room.Yaw(-room.wayIn),
                            Vec3(5, 3, 2.4f),
                            room.At(2.5f) + Vec3(0, 1.05f, 0),
                            room.At(1.2f) + Vec3(1.2f, 1.3f, 0),
                            {"カービンの森の主", "Lord of Reradod Ovezad"}};
  dungeon::BossGateController& g = BuildBossGate(s, w, boss, place);
  BuildGateVeil(s, g, kVeil);
  return {boss.con, &g};
}

Vec3 ForestBossGateApproach() {
  return RoomLayout().At(L::kBossRingRadius + 1.6f);
}

}  // namespace content
