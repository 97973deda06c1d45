#include "content/areas/NightKingAltar.hpp"

#include "content/areas/EverlastingDarknessArea.hpp"
#include "enemies/MainBossController.hpp"

namespace content {
namespace {
using platform::Vec3;
using L = EverlastingDarknessLayout;

constexpr int kNightKing = 30;                      // MONSTER_TYPE, and the medal it awards
constexpr int kTheDarkClear = 3;                    // the stage-clear banner's row
constexpr Vec3 kWayIn{0, 0, -1};                    // from the altar's centre toward the last bridge
constexpr float kGateOut = L::kAltarRadius + 1.9f;  // the gate's foot on the bridge; its veil at the edge

Vec3 AltarAt(float out) {
  return L::kAltar + kWayIn * out;
}

// Night King for a hero of level 35 who has cleared the altar's groups (36 to 40): about fourteen
// of his blows fell him, and standing his ground swinging the hero needs a minute and a half and
// some eight mid potions; dodging saves potions.
void TuneNightKing(enemies::MainBossController& c) {
  c.m_BaseHP = 21000;
  c.m_BaseATK = 34;
  c.m_BaseEXP = 60000;
  c.m_BaseGOLD = 3000;
  c.moveSpeed = 2.6f;
  c.stopDistance = 2.6f;
  c.m_SPAttack = true;
  c.m_NonIdle = false;
  c.m_BossIdx = 0;
  c.m_EventFlag = true;  // "SubEnd0": the sub stage's boss
  c.m_MedalFlag = true;
  c.m_TroffiIdx = kTheDarkClear;
}

}  // namespace

Vec3 NightKingGateApproach() {
  return AltarAt(kGateOut + 1.2f);
}

BossRoomRefs BuildNightKingAltar(platform::Scene& s, const NightKingAltarWiring& w) {
  BossRoomDesc d;
  d.monsterType = kNightKing;
  d.tune = TuneNightKing;
  d.subtitle = {"常闇に君臨する王", "King of the Everlasting Dark"};
  d.gateName = "NightKingGate";
  d.home = AltarAt(-4);
  d.facing = kWayIn;
  d.gateAt = AltarAt(kGateOut);
  d.arrival = AltarAt(L::kAltarRadius - 3);
  d.cameraAt = AltarAt(1.5f) + Vec3(1.4f, 1.2f, 0);
  d.veilWidth = 6;
  d.veilColor = {0.7f, 0.4f, 1, 0.2f};
  d.veilGlow = {0.35f, 0.15f, 0.5f};
  d.bandColor = {0.06f, 0.02f, 0.1f, 0.85f};
  return BuildBossRoom(s, w, d);
}

}  // namespace content
