#pragma once
#include "platform/core/Scene.hpp"

namespace content::effects {

// The particle looks of the game, as object templates: Instantiate one where it happens. One-shot
// looks remove themselves when their last particle dies; looping looks (fire, glows, auras,
// markers, sparkles) run until their object is removed or their systems are stopped.

// The four sword slash arcs, seen from behind the hero; the template's +Z is the hero's forward.
enum class SlashArc { kLeftToRight, kRightToLeft, kOverhead, kRising };

platform::Template HitSparks();
platform::Template CriticalFlash();
platform::Template SwordSlash(SlashArc arc);
platform::Template HammerShockWave();
platform::Template AxeWhirlwind();
platform::Template StepInDust();
platform::Template LevelUpColumn();
platform::Template DeathPuff();
platform::Template Explosion();
platform::Template Fire();
platform::Template LockOnMarker();
platform::Template GateGlow();
platform::Template MagicAura();
platform::Template ChestSparkles();
// Dust thrown up along a barrier `length` metres long (its local X) as it sinks into the ground.
platform::Template BarrierDust(float length);
// An opened chest's light: a column of gold motes rising out of it.
platform::Template ChestGlow();
// A boulder breaking: grey chunks thrown out and falling.
platform::Template RockShatter();
// A curtain of flame `width` metres wide (its local X) rising from a grate in the floor.
platform::Template FireWall(float width);

}  // namespace content::effects
