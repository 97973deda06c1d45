#pragma once
#include <cstdint>

#include "platform/audio/Envelope.hpp"
#include "platform/audio/Oscillator.hpp"

namespace platform {

// One voice of a synthesized sound. Defaults give a plain 0.1 s sine beep at 440 Hz.
struct SynthLayer {
  Wave wave = Wave::kSine;
  float hz = 440;          // pitch at the start
  float endHz = 0;         // pitch at the end of the slide; 0 keeps `hz`
  float slideSeconds = 0;  // length of the (exponential) slide; 0 slides over the whole layer
  float vibratoHz = 0;     // rate of the pitch wobble
  float vibratoCents = 0;  // depth of the pitch wobble
  float fmRatio = 0;       // modulator pitch / carrier pitch; 0: no frequency modulation
  float fmIndex = 0;       // modulation depth, scaled by the envelope so brightness fades
  float delay = 0;         // seconds from the start of the sound
  float hold = 0.1f;       // seconds before the release
  Envelope envelope{};
  float gain = 1;            // linear
  float pan = 0;             // -1 left .. 1 right
  float lowPassHz = 0;       // 0: open
  float lowPassEndHz = 0;    // cut-off at the end of the layer, swept exponentially; 0 keeps lowPassHz
  float highPassHz = 0;      // 0: none
  float resonance = 0.707f;  // Q of both filters; 0.707 has no peak
  float drive = 0;           // 0: clean; more drives the wave into soft clipping
  uint32_t seed = 1;         // noise sequence

  float Seconds() const { return delay + envelope.Length(hold); }
};

}  // namespace platform
