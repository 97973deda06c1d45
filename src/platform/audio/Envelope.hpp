#pragma once

namespace platform {

// Attack, decay, sustain, release. Decay and release bend like a struck string (fast, then
// slower) and reach their targets with zero slope, so a note never ends in a click.
struct Envelope {
  float attack = 0.005f;  // seconds
  float decay = 0.1f;     // seconds
  float sustain = 0.7f;   // level 0..1 held until the release
  float release = 0.1f;   // seconds

  // Level 0..1 at `seconds` after the note starts, for a note released at `holdSeconds`.
  float At(float seconds, float holdSeconds) const;
  // Seconds until the level is back to 0 for a note released at `holdSeconds`.
  float Length(float holdSeconds) const { return holdSeconds + release; }
};

}  // namespace platform
