#include "content/areas/ForestBossRoom.hpp"

#include "content/areas/ReradodOvezadArea.hpp"
#include "enemies/MainBossController.hpp"

namespace content {
namespace {
using platform::Vec3;
using L = ReradodOvezadLayout;

constexpr int kWereWolf = 7;  // MONSTER_TYPE, and the medal it awards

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

// Inside the ring of standing stones; the way in is the ring's gap toward the path from the south.
BossRoomDesc Plan() {
  const Vec3 wayIn = glm::normalize(Vec3(0, 0, 106) - L::kBossRing);  // toward the path's last bend
  BossRoomDesc p = RoundBossRoom(L::kBossRing, wayIn, L::kBossRingRadius - 0.4f);
  p.monsterType = kWereWolf;
  p.veilWidth = 13;  // along the chord between the stones either side of the gap
  p.veilColor = {0.55f, 1, 0.6f, 0.16f};
  p.veilGlow = {0.15f, 0.4f, 0.2f};
  p.subtitle = {"カービンの森の主", "Lord of Reradod Ovezad"};
  p.tune = TuneWereWolf;
  return p;
}

}  // namespace

ForestBossRoomRefs BuildForestBossRoom(platform::Scene& s, const ForestBossRoomWiring& w) {
  return BuildBossRoom(s, w, Plan());
}

Vec3 ForestBossGateApproach() {
  return Plan().Approach();
}

}  // namespace content
