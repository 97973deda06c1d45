#pragma once
#include "content/areas/BossRoom.hpp"

namespace content {

using NightKingAltarWiring = BossRoomWiring;  // area: the dark altar, "DarkArea"

// A step before the altar's boss gate, on the last bridge; in the area's space, feet.
platform::Vec3 NightKingGateApproach();

// The top platform of Everlasting Darkness: Night King waiting across it, a violet veil where the
// last bridge comes up (the boss gate "NightKingGate"), his fall stored as "SubEnd0".
BossRoomRefs BuildNightKingAltar(platform::Scene& scene, const NightKingAltarWiring& wiring);

}  // namespace content
