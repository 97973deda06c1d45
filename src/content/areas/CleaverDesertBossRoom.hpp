#pragma once
#include "content/areas/BossRoom.hpp"

namespace content {

// A step before the Lizardman's gate, at the top of the cut; in the desert's space.
platform::Vec3 CleaverDesertBossGateApproach();

// Cleaver Desert's boss room, the sunken arena: the Lizardman waiting across its floor, a veil of
// heat across the ramp down (the boss gate "CleaverBossGate", examine tag "BossGate") that only the
// gate's journey passes, and the introduction's camera, banner and black. `wiring.area` is the
// desert, "CleaverArea"; its beaten boss writes "BossEnd1" and awards medal 15.
BossRoomRefs BuildCleaverDesertBossRoom(platform::Scene& scene, const BossRoomWiring& wiring);

}  // namespace content
