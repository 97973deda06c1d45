#pragma once
#include "content/areas/BossRoomKit.hpp"

namespace content {

struct NightKingAltarWiring {
  platform::GameObject* area = nullptr;      // the dark altar, "DarkArea"
  platform::CanvasGroup* hud = nullptr;      // hidden while the boss is presented
  hub::TroffiTabView* stageClear = nullptr;  // the banner of the beaten stage
  // The spot of the area's way home, whose "ExitGate" the hero takes after the fight.
  platform::GameObject* exitSpot = nullptr;
};

// A step before the altar's boss gate, on the last bridge; in the area's space, feet.
platform::Vec3 NightKingGateApproach();

// The top platform of Everlasting Darkness: Night King waiting across it, a violet veil where the
// last bridge comes up (the boss gate "NightKingGate"), his fall stored as "SubEnd0".
BossRoomRefs BuildNightKingAltar(platform::Scene& scene, const NightKingAltarWiring& wiring);

}  // namespace content
