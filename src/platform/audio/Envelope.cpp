/*
 * Computes the level directly from the time and keeps no state, so times can be asked for in any
 * order.
 */
#include "platform/audio/Envelope.hpp"

#include <algorithm>

namespace platform {
namespace {

// 0 at x = 0 rising to 1 at x = 1, flat at the end.
float EaseOut(float x) {
  const float rest = 1.0f - std::clamp(x, 0.0f, 1.0f);
  return 1.0f - rest * rest;
}

float HeldLevel(const Envelope& e, float seconds) {
  if (seconds < e.attack) return seconds / e.attack;
  const float intoDecay = seconds - e.attack;
  if (e.decay <= 0 || intoDecay >= e.decay) return e.sustain;
  // With the default values, 0.055 s is halfway through the decay: EaseOut gives 0.75 and the
  // level is 1 - 0.3 * 0.75 = 0.775.
  return 1.0f - (1.0f - e.sustain) * EaseOut(intoDecay / e.decay);
}

}  // namespace

float Envelope::At(float seconds, float holdSeconds) const {
  if (seconds < 0) return 0;
  if (seconds < holdSeconds) return HeldLevel(*this, seconds);
  // The release falls from the level reached at that moment, so a note let go during its attack
  // does not jump.
  const float atRelease = HeldLevel(*this, holdSeconds);
  if (release <= 0) return 0;
  return atRelease * (1.0f - EaseOut((seconds - holdSeconds) / release));
}

}  // namespace platform
