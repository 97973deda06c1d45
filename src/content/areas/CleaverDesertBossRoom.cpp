#include "content/areas/CleaverDesertBossRoom.hpp"

#include "content/areas/CleaverDesertArea.hpp"
#include "enemies/MainBossController.hpp"

namespace content {
namespace {
using platform::Vec3;
using L = CleaverDesertLayout;

constexpr int kLizardman = 15;  // MONSTER_TYPE, and the medal it awards

// The Lizardman for a hero of the desert's level 12: a dozen of its blows fell him, and with the
// dodging he needs a minute or two of swings (DesertBalance).
void TuneLizardman(enemies::MainBossController& c) {
  c.m_BaseHP = 2600;
  c.m_BaseATK = 15;
  c.m_BaseEXP = 5000;
  c.m_BaseGOLD = 800;
  c.moveSpeed = 3.0f;
  c.stopDistance = 2.6f;
  c.m_SPAttack = true;
  c.m_NonIdle = false;
  c.m_BossIdx = 1;
  c.m_EventFlag = false;
  c.m_MedalFlag = true;
  c.m_TroffiIdx = 1;
}

// The ramp down is the gap in the terraces toward the cut; the veil stands across it, inside the
// lower terrace's ring, and reaches into the blocks either side.
BossRoomDesc Plan() {
  const Vec3 wayIn = glm::normalize(Vec3(L::kCutBend.x, 0, L::kCutBend.y) - L::kBossArena);
  BossRoomDesc p = RoundBossRoom(L::kBossArena, wayIn, 13.8f);
  p.monsterType = kLizardman;
  p.gateName = "CleaverBossGate";
  p.introName = "CleaverBossIntroCanvas";
  p.veilWidth = 11;
  p.veilColor = {1, 0.7f, 0.35f, 0.18f};
  p.veilGlow = {0.45f, 0.22f, 0.06f};
  p.subtitle = {"砂に沈んだ闘技場の王者", "Champion of the Sunken Arena"};
  p.tune = TuneLizardman;
  return p;
}

}  // namespace

BossRoomRefs BuildCleaverDesertBossRoom(platform::Scene& s, const BossRoomWiring& w) {
  return BuildBossRoom(s, w, Plan());
}

Vec3 CleaverDesertBossGateApproach() {
  return Plan().Approach();
}

}  // namespace content
