#pragma once
#include "content/areas/BossRoom.hpp"

namespace content {

// A step before the throne hall's gate, where examining it starts the introduction; in the
// castle's own space.
platform::Vec3 MastiffThroneHallApproach();

// Mastiff Castle's throne hall behind its south doorway (MastiffCastleLayout::kThroneHallDoor): a
// long roofless hall with its own floor and walls, two rows of pillars, banners, braziers, a dais
// with the throne, and Hell Knight (boss 2, flag "BossEnd2", medal 17) waiting before it. A veil of
// red light across the doorway is the boss gate "ThroneHallGate" (examine tag "BossGate"); the introduction's
// camera, banner and black come with it. `wiring.area` is the castle, "MastiffArea".
BossRoomRefs BuildMastiffThroneHall(platform::Scene& scene, const BossRoomWiring& wiring);

}  // namespace content
