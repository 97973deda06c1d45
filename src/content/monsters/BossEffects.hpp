#pragma once
#include "platform/core/Scene.hpp"

namespace content {

// The particle looks of the bosses' fights, as object templates, each boss (MONSTER_TYPE with a
// BossModels model) in its own colours: Were Wolf's blood red, Lizardman's sand, Hell Knight's
// hellfire, Night King's violet darkness.

// The special attack's charge: energy swirling in towards its object and gathering there.
// It loops, and it is made to grow with its object's scale: small and tight at 1, a storm
// around the boss at 15 (the boss tweens it over the charge). Particles live in the object's
// space, so they stay with it as it grows.
platform::Template BossCharge(int monsterType);
// The special attack's landing: a flash, a shockwave ring racing out over the ground about 4.5 m,
// dust rolling after it and thrown clods. One-shot; removes itself when spawned free.
platform::Template BossSlamBurst(int monsterType);
// A boss's end: a column of dark smoke and motes, bigger than a monster's puff, looking the same
// whichever way it is turned. One-shot; removes itself.
platform::Template BossDeathBurst();

}  // namespace content
