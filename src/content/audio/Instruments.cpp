/*
 * Describes the instruments the scores play, as stacks of synth layers. Pitched ones start from
 * Voice, tuned round A4 so the sequencer can move them to a note; drums go through Hit, which
 * fixes their length, and Unpitched. Nothing is rendered here: the functions return plain
 * descriptions that share no state.
 */
#include "content/audio/Instruments.hpp"

namespace content::instruments {
namespace {

using platform::Envelope;
using platform::SynthLayer;
using platform::Wave;

// A pitched layer at A4; the sequencer moves it to each note and holds it for the note's length.
SynthLayer Voice(Wave wave, Envelope envelope, float gain, float ratio = 1) {
  // The ratio sets a layer against the played note: 2 gives 880 Hz, an octave above, and 0.5 gives
  // 220 Hz, an octave below.
  return SynthLayer{.wave = wave, .hz = 440 * ratio, .envelope = envelope, .gain = gain};
}

// An unpitched hit that rings for `decay` seconds whatever the pattern's step length.
SynthLayer Hit(SynthLayer layer, float decay) {
  // With no sustain the hit is silent once its decay ends, and the hold covers just that time: a
  // decay of 0.08 s gives a hold of 0.081 s.
  layer.envelope = {0.001f, decay, 0.0f, 0.01f};
  layer.hold = layer.envelope.attack + decay;
  return layer;
}

Sequencer::Instrument Unpitched(std::vector<SynthLayer> layers) {
  return {std::move(layers), false, 1};
}

}  // namespace

Sequencer::Instrument Harp() {
  SynthLayer string = Voice(Wave::kTriangle, {0.003f, 1.4f, 0.0f, 0.35f}, 1);
  string.lowPassHz = 4000;
  // The filter closes while the note rings, so it starts bright and dulls like a plucked string.
  string.lowPassEndHz = 1200;
  return {{string, Voice(Wave::kSine, {0.002f, 0.5f, 0.0f, 0.2f}, 0.3f, 2)}};
}

Sequencer::Instrument Flute() {
  SynthLayer tone = Voice(Wave::kSine, {0.06f, 0.1f, 0.85f, 0.15f}, 1);
  tone.vibratoHz = 5;
  tone.vibratoCents = 12;
  SynthLayer breath{.wave = Wave::kNoise,
                    .envelope = {0.04f, 0.1f, 0.3f, 0.1f},
                    .gain = 0.05f,
                    .lowPassHz = 6000,
                    .highPassHz = 2000};
  return {{tone, Voice(Wave::kTriangle, {0.06f, 0.1f, 0.8f, 0.15f}, 0.25f), breath}};
}

Sequencer::Instrument Pad() {
  SynthLayer left = Voice(Wave::kSaw, {0.5f, 0.5f, 0.8f, 1.0f}, 0.3f);
  left.lowPassHz = 1400;
  left.pan = -0.4f;
  // Copied once the filter and envelope are set, so the two sides differ only in tuning and pan.
  // At A4 they beat 2.5 times a second.
  SynthLayer right = left;
  right.hz = 442.5f;  // the slow beating of two detuned saws
  right.pan = 0.4f;
  return {{left, right}};
}

Sequencer::Instrument Choir() {
  SynthLayer voice = Voice(Wave::kSaw, {0.7f, 0.5f, 0.85f, 1.2f}, 0.5f);
  voice.vibratoHz = 4.5f;
  voice.vibratoCents = 15;
  voice.lowPassHz = 900;
  voice.highPassHz = 250;
  voice.resonance = 3;
  voice.pan = -0.3f;
  // The second voice differs by 1.5 Hz and a quicker vibrato, so the pair drifts in and out of
  // step like separate singers. The centred triangle layer holds the plain pitch between them.
  SynthLayer other = voice;
  other.hz = 441.5f;
  other.vibratoHz = 5.1f;
  other.pan = 0.3f;
  return {{voice, other, Voice(Wave::kTriangle, {0.7f, 0.5f, 0.85f, 1.2f}, 0.3f)}};
}

Sequencer::Instrument Strings() {
  SynthLayer left = Voice(Wave::kSaw, {0.12f, 0.2f, 0.8f, 0.3f}, 0.3f);
  left.lowPassHz = 2500;
  left.vibratoHz = 5.5f;
  left.vibratoCents = 6;
  left.pan = -0.3f;
  SynthLayer right = left;
  right.hz = 441.5f;
  right.pan = 0.3f;
  return {{left, right}};
}

Sequencer::Instrument Brass() {
  SynthLayer horn = Voice(Wave::kSaw, {0.04f, 0.2f, 0.75f, 0.15f}, 0.6f);
  horn.lowPassHz = 2200;
  horn.drive = 0.5f;
  // The quiet square sounds an octave below the horn and gives it weight.
  return {{horn, Voice(Wave::kSquare, {0.04f, 0.2f, 0.7f, 0.15f}, 0.15f, 0.5f)}};
}

Sequencer::Instrument Lead() {
  SynthLayer square = Voice(Wave::kSquare, {0.01f, 0.15f, 0.7f, 0.12f}, 0.5f);
  square.lowPassHz = 3000;
  square.vibratoHz = 5.5f;
  square.vibratoCents = 10;
  return {{square, Voice(Wave::kSaw, {0.01f, 0.15f, 0.6f, 0.12f}, 0.1f, 2)}};
}

Sequencer::Instrument Oud() {
  SynthLayer string = Voice(Wave::kSaw, {0.002f, 0.5f, 0.0f, 0.1f}, 0.6f);
  string.lowPassHz = 3000;
  string.lowPassEndHz = 500;
  string.drive = 0.4f;
  return {{string, Voice(Wave::kTriangle, {0.002f, 0.6f, 0.0f, 0.1f}, 0.4f)}};
}

Sequencer::Instrument Marimba() {
  SynthLayer bar = Voice(Wave::kSine, {0.002f, 0.35f, 0.0f, 0.05f}, 1);
  bar.fmRatio = 4;
  bar.fmIndex = 0.8f;
  // The upper sine, two octaves above the bar, decays in 0.15 s against 0.35 s, so the knock of
  // the mallet fades before the note.
  return {{bar, Voice(Wave::kSine, {0.002f, 0.15f, 0.0f, 0.05f}, 0.2f, 4)}};
}

Sequencer::Instrument Bell() {
  SynthLayer bell = Voice(Wave::kSine, {0.002f, 2.0f, 0.0f, 0.6f}, 1);
  // A ratio that is not a whole number puts the overtones off the harmonic series, which the ear
  // takes for metal.
  bell.fmRatio = 3.5f;
  bell.fmIndex = 1.2f;
  return {{bell}};
}

Sequencer::Instrument Bass() {
  SynthLayer square = Voice(Wave::kSquare, {0.005f, 0.3f, 0.6f, 0.08f}, 0.3f);
  square.lowPassHz = 500;
  return {{Voice(Wave::kTriangle, {0.005f, 0.3f, 0.7f, 0.08f}, 1), square}};
}

Sequencer::Instrument Kick() {
  // The pitch drops from 150 to 45 Hz in 0.08 s, well inside the 0.25 s decay: a click first, then
  // the low body.
  SynthLayer body{.wave = Wave::kSine, .hz = 150, .endHz = 45, .slideSeconds = 0.08f, .drive = 1};
  return Unpitched({Hit(body, 0.25f)});
}

Sequencer::Instrument Snare() {
  // The drums' noise layers use different seeds (3, 5, 7 and 9), so they don't share one noise
  // pattern.
  SynthLayer rattle{.wave = Wave::kNoise, .gain = 0.8f, .lowPassHz = 8000, .highPassHz = 1200, .seed = 3};
  SynthLayer skin{.wave = Wave::kTriangle, .hz = 190, .endHz = 160, .gain = 0.6f};
  return Unpitched({Hit(rattle, 0.15f), Hit(skin, 0.08f)});
}

Sequencer::Instrument HiHat() {
  SynthLayer hat{.wave = Wave::kNoise, .gain = 0.35f, .highPassHz = 7000, .seed = 5};
  return Unpitched({Hit(hat, 0.04f)});
}

Sequencer::Instrument Darbuka() {
  SynthLayer skin{.wave = Wave::kSine, .hz = 220, .endHz = 160, .slideSeconds = 0.05f};
  SynthLayer slap{.wave = Wave::kNoise, .gain = 0.3f, .lowPassHz = 5000, .highPassHz = 800, .seed = 7};
  return Unpitched({Hit(skin, 0.18f), Hit(slap, 0.03f)});
}

Sequencer::Instrument Timpani() {
  SynthLayer drum{.wave = Wave::kSine, .hz = 98, .endHz = 90, .drive = 0.5f};
  SynthLayer felt{.wave = Wave::kNoise, .gain = 0.3f, .lowPassHz = 500, .seed = 9};
  return Unpitched({Hit(drum, 0.9f), Hit(felt, 0.1f)});
}

}  // namespace content::instruments
