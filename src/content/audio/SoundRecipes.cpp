/*
 * Describes the sound effects as stacks of synth layers; SoundRecipe picks one by key and nothing
 * is rendered here. Struck makes tones that die away, Air makes filtered noise, and Delayed shifts
 * a layer in time, so a recipe is mostly a list of what sounds when. Envelopes read attack, decay,
 * sustain level, release. Nothing depends on outside state and the noise seeds are fixed, so a
 * recipe is the same on each call.
 */
#include "content/audio/SoundRecipes.hpp"

#include <cmath>
#include <cstdint>
#include <iterator>

namespace content {
namespace {

using platform::Envelope;
using platform::Synth;
using platform::SynthLayer;
using platform::Wave;

// A layer that starts and dies away by itself over `decay` seconds: no sustain.
SynthLayer Struck(Wave wave, float hz, float endHz, float decay, float gain) {
  // The hold ends exactly where the decay reaches silence: a decay of 0.12 s gives a hold of 0.122
  // s. Callers that want a steady pitch pass 0 as endHz.
  const Envelope envelope{0.002f, decay, 0.0f, 0.01f};
  return SynthLayer{.wave = wave,
                    .hz = hz,
                    .endHz = endHz,
                    .hold = envelope.attack + envelope.decay,
                    .envelope = envelope,
                    .gain = gain};
}

// Band-limited noise with an exponential sweep of the low-pass; `hold` is the time held at the
// sustain level after the attack and decay.
SynthLayer Air(float lowHz, float lowEndHz, float highHz, Envelope envelope, float hold, float gain,
               uint32_t seed) {
  // A layer's hold counts from its start, so attack and decay are added to the time the caller
  // asks for. The main noise of Roll asks for 0.12 s and gets 0.08 + 0.15 + 0.12 = 0.35 s.
  return SynthLayer{.wave = Wave::kNoise,
                    .hold = envelope.attack + envelope.decay + hold,
                    .envelope = envelope,
                    .gain = gain,
                    .lowPassHz = lowHz,
                    .lowPassEndHz = lowEndHz,
                    .highPassHz = highHz,
                    .seed = seed};
}

// Works on its own copy, so the layer passed in keeps its timing and can be used again. The delay
// replaces an earlier one; it doesn't add to it.
SynthLayer Delayed(SynthLayer layer, float delay) {
  layer.delay = delay;
  return layer;
}

Synth::Sound Swing(int step) {
  // Each step scales the frequencies by a quarter: 1, 1.25, 1.56 and 1.95. The noise filter opens
  // from 800 to 3600 Hz on the first swing and from about 1560 to 7030 Hz on the fourth.
  const float rise = std::pow(1.25f, static_cast<float>(step));
  const float hold = step == 3 ? 0.09f : 0.05f;  // the finisher is a longer, heavier sweep
  SynthLayer air =
      Air(800 * rise, 3600 * rise, 300 * rise, {0.05f, 0.1f, 0.0f, 0.08f}, hold, 1.0f, 11u + step);
  air.resonance = 1.8f;
  // The faint rising tone gives the noise a pitch to follow. It takes the hold as it is, whereas
  // Air adds attack and decay to it.
  SynthLayer tone{.wave = Wave::kSine,
                  .hz = 240 * rise,
                  .endHz = 520 * rise,
                  .hold = hold,
                  .envelope = {0.04f, 0.08f, 0.0f, 0.05f},
                  .gain = 0.22f};
  return {{air, tone}, 0.6f};
}

Synth::Sound Hit() {
  // Three layers make the blow: a sine dropping from 170 to 55 Hz for weight, a muffled square for
  // body and a short burst of noise for the contact.
  SynthLayer thump = Struck(Wave::kSine, 170, 55, 0.12f, 1.0f);
  thump.drive = 2;
  SynthLayer body = Struck(Wave::kSquare, 110, 70, 0.08f, 0.35f);
  body.lowPassHz = 700;
  body.drive = 1;
  return {{thump, body, Air(4000, 500, 0, {0.001f, 0.06f, 0.0f, 0.03f}, 0.01f, 0.7f, 3)}, 0.85f};
}

Synth::Sound Critical() {
  // The modulator runs at 1.41 times the pitch, which is no whole number, so the bell rings
  // metallic. The sparkle is exactly an octave above (3136 Hz) and enters 0.03 s later, so it is
  // heard as a glint after the strike.
  SynthLayer bell = Struck(Wave::kSine, 1568, 0, 0.5f, 0.6f);
  bell.fmRatio = 1.41f;
  bell.fmIndex = 2;
  SynthLayer sparkle = Delayed(Struck(Wave::kSine, 3136, 0, 0.3f, 0.3f), 0.03f);
  SynthLayer thump = Struck(Wave::kSine, 220, 60, 0.1f, 0.7f);
  thump.drive = 2;
  return {{bell, sparkle, thump, Air(12000, 0, 3000, {0.001f, 0.03f, 0.0f, 0.02f}, 0.005f, 0.5f, 5)}, 0.8f};
}

Synth::Sound HeroDamage() {
  SynthLayer voice{.wave = Wave::kSaw,
                   .hz = 190,
                   .endHz = 120,
                   .slideSeconds = 0.2f,
                   .vibratoHz = 9,
                   .vibratoCents = 25,
                   .hold = 0.12f,
                   .envelope = {0.015f, 0.1f, 0.6f, 0.1f},
                   .gain = 1,
                   .lowPassHz = 1100,
                   .lowPassEndHz = 500,
                   .resonance = 2.5f,
                   .drive = 1.2f};
  // Copied so that slide, vibrato and envelope stay in step. 285 over 190 and 180 over 120 are
  // both 1.5, so the second voice stays a fifth above the first through the whole fall; change one
  // pair and the other has to follow.
  SynthLayer fifth = voice;
  fifth.hz = 285;
  fifth.endHz = 180;
  fifth.gain = 0.3f;
  fifth.lowPassHz = 900;
  return {{voice, fifth, Air(1800, 0, 400, {0.01f, 0.1f, 0.3f, 0.08f}, 0.1f, 0.25f, 7),
           Struck(Wave::kSine, 140, 60, 0.08f, 0.6f)},
          0.75f};
}

Synth::Sound Roll() {
  // The filter opens from 500 to 2200 Hz, so the swish seems to rush past, with a thin hiss above
  // 3000 Hz on top.
  SynthLayer swish = Air(500, 2200, 200, {0.08f, 0.15f, 0.2f, 0.12f}, 0.12f, 1.0f, 13);
  swish.resonance = 1.2f;
  return {{swish, Air(9000, 0, 3000, {0.05f, 0.1f, 0.3f, 0.1f}, 0.15f, 0.2f, 14)}, 0.5f};
}

Synth::Sound Dash() {
  // A low kick starts the move while two noises part from it, one closing from 600 to 200 Hz and
  // the other opening from 1500 to 3000 Hz.
  SynthLayer thump = Struck(Wave::kSine, 130, 40, 0.15f, 1.0f);
  thump.drive = 1.5f;
  return {{thump, Air(600, 200, 0, {0.002f, 0.08f, 0.0f, 0.04f}, 0.005f, 0.6f, 15),
           Air(1500, 3000, 500, {0.02f, 0.12f, 0.0f, 0.05f}, 0.02f, 0.4f, 16)},
          0.75f};
}

Synth::Sound Hammer() {
  // Written out rather than made with Struck, which sets no slide time and fixes the release at
  // 0.01 s; the boom needs a 0.4 s slide and a 0.2 s release.
  SynthLayer boom{.wave = Wave::kSine,
                  .hz = 95,
                  .endHz = 30,
                  .slideSeconds = 0.4f,
                  .hold = 0.05f,
                  .envelope = {0.002f, 0.6f, 0.0f, 0.2f},
                  .gain = 1,
                  .drive = 3};
  SynthLayer rumble = Struck(Wave::kSquare, 60, 40, 0.3f, 0.4f);
  rumble.lowPassHz = 250;
  SynthLayer clang = Struck(Wave::kSine, 520, 0, 0.25f, 0.25f);
  // Puts the modulator at about 1435 Hz, off the harmonics of 520, so the clang sounds like iron
  // rather than a note.
  clang.fmRatio = 2.76f;
  clang.fmIndex = 1.5f;
  SynthLayer debris = Air(2500, 150, 0, {0.001f, 0.4f, 0.0f, 0.2f}, 0.005f, 0.8f, 17);
  debris.drive = 1;
  return {{boom, rumble, clang, debris}, 0.95f};
}

Synth::Sound Axe() {
  Synth::Sound sound{{}, 0.7f};
  // Three whooshes, one a turn of the blade, at 0, 0.13 and 0.26 s. Each is a little brighter: the
  // filter's end point goes 2600, 2990, 3380 Hz. The seed changes too, so the turns are not
  // copies.
  for (int turn = 0; turn < 3; ++turn) {
    const float rise = 1.0f + 0.15f * static_cast<float>(turn);
    SynthLayer air = Air(700 * rise, 2600 * rise, 250, {0.04f, 0.09f, 0.0f, 0.05f}, 0.03f, 1.0f, 21u + turn);
    air.resonance = 2.0f;
    sound.layers.push_back(Delayed(air, 0.13f * static_cast<float>(turn)));
  }
  // A vibrato of 7.7 Hz has a period of 0.13 s, the same as the gap between whooshes, so the tone
  // wobbles once a turn. Change the two together.
  sound.layers.push_back(SynthLayer{.wave = Wave::kSine,
                                    .hz = 300,
                                    .endHz = 700,
                                    .vibratoHz = 7.7f,
                                    .vibratoCents = 200,
                                    .hold = 0.3f,
                                    .envelope = {0.05f, 0.1f, 0.6f, 0.12f},
                                    .gain = 0.18f});
  return sound;
}

Synth::Sound Bow() {
  // The string sags from 220 to 196 Hz within 0.05 s, as when its tension is let go, and its
  // filter closes as it rings. The last noise layer starts 0.03 s later, so the swish follows the
  // twang.
  SynthLayer string{.wave = Wave::kTriangle,
                    .hz = 220,
                    .endHz = 196,
                    .slideSeconds = 0.05f,
                    .vibratoHz = 6,
                    .vibratoCents = 10,
                    .hold = 0.005f,
                    .envelope = {0.001f, 0.35f, 0.0f, 0.1f},
                    .gain = 1,
                    .lowPassHz = 3500,
                    .lowPassEndHz = 700};
  SynthLayer buzz = Struck(Wave::kSaw, 220, 0, 0.2f, 0.35f);
  buzz.lowPassHz = 2000;
  buzz.lowPassEndHz = 300;
  return {{string, buzz, Air(16000, 0, 2500, {0.001f, 0.02f, 0.0f, 0.01f}, 0.002f, 0.5f, 23),
           Delayed(Air(3000, 0, 1500, {0.02f, 0.15f, 0.0f, 0.05f}, 0.01f, 0.25f, 24), 0.03f)},
          0.7f};
}

Synth::Sound Coin() {
  // The first note's hold and release end at 0.072 s, just as the second starts at 0.07 s, so the
  // two notes join without blurring. The second is a fourth higher, with a sine an octave above it
  // for shine.
  SynthLayer first{.wave = Wave::kSquare,
                   .hz = 988,
                   .hold = 0.06f,
                   .envelope = {0.001f, 0.05f, 0.7f, 0.012f},
                   .gain = 0.6f,
                   .lowPassHz = 5000};
  SynthLayer second = Delayed(Struck(Wave::kSquare, 1319, 0, 0.35f, 0.6f), 0.07f);
  second.lowPassHz = 6000;
  return {{first, second, Delayed(Struck(Wave::kSine, 2638, 0, 0.3f, 0.25f), 0.07f)}, 0.55f};
}

// A bright brass-like note for fanfares.
void AddFanfareNote(Synth::Sound& sound, float hz, float delay, float hold) {
  // Both layers share one envelope, delay and hold, so saw and triangle are heard as a single
  // note. They are appended to the sound, which keeps the layers it already has.
  const Envelope envelope{0.01f, 0.12f, 0.6f, 0.25f};
  sound.layers.push_back(SynthLayer{.wave = Wave::kSaw,
                                    .hz = hz,
                                    .delay = delay,
                                    .hold = hold,
                                    .envelope = envelope,
                                    .gain = 0.35f,
                                    .lowPassHz = 3500,
                                    .lowPassEndHz = 1500});
  sound.layers.push_back(SynthLayer{.wave = Wave::kTriangle,
                                    .hz = hz,
                                    .vibratoHz = 5.5f,
                                    .vibratoCents = 8,
                                    .delay = delay,
                                    .hold = hold,
                                    .envelope = envelope,
                                    .gain = 0.5f});
}

Synth::Sound LevelUp() {
  Synth::Sound sound{{}, 0.75f};
  // The run is C, E and G at 0, 0.1 and 0.2 s. The same three notes an octave up then sound
  // together from 0.3 s and are held for 0.55 s, so the chord arrives on the run's next beat.
  const float run[] = {523.25f, 659.25f, 783.99f};
  for (int i = 0; i < 3; ++i) AddFanfareNote(sound, run[i], 0.1f * static_cast<float>(i), 0.07f);
  for (float hz : {1046.5f, 1318.5f, 1568.0f}) AddFanfareNote(sound, hz, 0.3f, 0.55f);
  SynthLayer shimmer = Air(14000, 0, 6000, {0.2f, 0.3f, 0.2f, 0.4f}, 0.4f, 0.06f, 25);
  sound.layers.push_back(Delayed(shimmer, 0.3f));
  return sound;
}

Synth::Sound Click() {
  // The hold is attack plus decay, 0.001 + 0.025 s. With the release, the click is over in less
  // than 0.04 s, short enough for quick repeated presses.
  SynthLayer tick{.wave = Wave::kSine,
                  .hz = 1400,
                  .endHz = 900,
                  .hold = 0.026f,
                  .envelope = {0.001f, 0.025f, 0.0f, 0.01f},
                  .gain = 1};
  return {{tick, Air(16000, 0, 4000, {0.0005f, 0.006f, 0.0f, 0.004f}, 0.001f, 0.3f, 27)}, 0.45f};
}

Synth::Sound Examine() {
  const Envelope envelope{0.002f, 0.04f, 0.5f, 0.06f};
  SynthLayer low{.wave = Wave::kTriangle, .hz = 880, .hold = 0.04f, .envelope = envelope, .gain = 1};
  // The copy leaves the low note at the start. The high note is about a fifth above it, and the
  // glint, an octave higher again, shares its 0.07 s delay so that they strike together.
  SynthLayer high = Delayed(low, 0.07f);
  high.hz = 1318.5f;
  high.hold = 0.06f;
  SynthLayer glint = Delayed(Struck(Wave::kSine, 2637, 0, 0.15f, 0.25f), 0.07f);
  return {{low, high, glint}, 0.5f};
}

Synth::Sound ChestOpen() {
  // The creak comes from a fast, wide vibrato, 22 times a second and 120 cents, through a resonant
  // filter that makes the roughness stand out.
  SynthLayer creak{.wave = Wave::kSaw,
                   .hz = 85,
                   .endHz = 130,
                   .vibratoHz = 22,
                   .vibratoCents = 120,
                   .hold = 0.45f,
                   .envelope = {0.05f, 0.2f, 0.7f, 0.1f},
                   .gain = 0.8f,
                   .lowPassHz = 1400,
                   .highPassHz = 250,
                   .resonance = 5};
  // The creak's hold and release add up to 0.55 s, so the lid lands just as it ends. The noise in
  // the list below uses the same delay to strike with the thunk.
  SynthLayer thunk = Delayed(Struck(Wave::kSine, 160, 70, 0.12f, 0.8f), 0.55f);
  thunk.drive = 1;
  Synth::Sound sound{
      {creak, thunk, Delayed(Air(800, 0, 0, {0.001f, 0.05f, 0.0f, 0.03f}, 0.005f, 0.4f, 29), 0.55f)}, 0.7f};
  // An A major chord, one note at a time at 0.62, 0.70 and 0.78 s, so it starts only after the lid
  // has landed.
  const float sparkle[] = {1760.0f, 2217.5f, 2637.0f};
  for (int i = 0; i < 3; ++i)
    sound.layers.push_back(
        Delayed(Struck(Wave::kSine, sparkle[i], 0, 0.4f, 0.25f), 0.62f + 0.08f * static_cast<float>(i)));
  return sound;
}

Synth::Sound Door() {
  SynthLayer clunk = Struck(Wave::kSine, 110, 55, 0.25f, 1.0f);
  clunk.drive = 2;
  // The latch falls 0.14 s after the clunk and is heard as a second event; the low noise in the
  // list fills the space under both.
  SynthLayer latch = Delayed(Struck(Wave::kSquare, 320, 0, 0.04f, 0.35f), 0.14f);
  latch.lowPassHz = 1800;
  return {{clunk, latch, Air(900, 200, 0, {0.001f, 0.1f, 0.0f, 0.05f}, 0.005f, 0.6f, 31),
           Air(200, 0, 0, {0.05f, 0.2f, 0.3f, 0.2f}, 0.3f, 0.4f, 32)},
          0.8f};
}

Synth::Sound Switch() {
  const Envelope snap{0.0005f, 0.012f, 0.0f, 0.008f};
  // The second click is the first one made duller and quieter, with its high-pass at 1200 Hz
  // instead of 1800 and gain 0.8 instead of 1. Its tone is lower too and shares the 0.06 s delay.
  SynthLayer second = Delayed(Air(6000, 0, 1200, snap, 0.001f, 0.8f, 34), 0.06f);
  return {{Air(6000, 0, 1800, snap, 0.001f, 1.0f, 33), Struck(Wave::kSine, 700, 500, 0.03f, 0.5f), second,
           Delayed(Struck(Wave::kSine, 450, 350, 0.03f, 0.4f), 0.06f)},
          0.6f};
}

Synth::Sound Explosion() {
  // The filter falls from 4000 to 120 Hz over the blast, so the bright burst sinks into a rumble.
  // The layer delayed by 0.2 s comes in as the sharp edge fades and makes the tail.
  SynthLayer blast = Air(4000, 120, 0, {0.002f, 1.0f, 0.0f, 0.4f}, 0.05f, 1.0f, 35);
  blast.drive = 2;
  SynthLayer boom = Struck(Wave::kSine, 70, 28, 0.7f, 0.9f);
  boom.drive = 2;
  return {{blast, boom, Air(14000, 0, 2500, {0.001f, 0.15f, 0.0f, 0.1f}, 0.005f, 0.4f, 36),
           Delayed(Air(1500, 0, 500, {0.1f, 0.5f, 0.0f, 0.3f}, 0.05f, 0.25f, 37), 0.2f)},
          0.95f};
}

Synth::Sound Fire() {
  const Envelope swell{0.25f, 0.2f, 0.8f, 0.3f};
  Synth::Sound sound{{Air(700, 0, 80, swell, 1.6f, 0.5f, 39), Air(8000, 0, 3000, swell, 1.6f, 0.1f, 40)},
                     0.6f};
  // Pops scattered by a fixed sequence, so the crackle sounds random yet is the same every time.
  uint32_t scatter = 0x2545f491u;
  for (int pop = 0; pop < 16; ++pop) {
    // Unsigned arithmetic wraps round at 32 bits, which this sequence relies on; a signed type
    // would overflow.
    scatter = scatter * 1664525u + 1013904223u;
    // The top 24 bits give a fraction below 1, which spreads the pops from 0.2 to 1.8 s. The bed
    // of flame holds for 0.25 + 0.2 + 1.6 = 2.05 s, so a pop doesn't start after it has begun to
    // fade.
    const float at = 0.2f + 1.6f * static_cast<float>(scatter >> 8) / static_cast<float>(1u << 24);
    // The lowest byte sets a gain from 0.5 to 1. For the first pop that byte is 188, which gives
    // about 0.87.
    const float loudness = 0.5f + 0.5f * static_cast<float>(scatter & 0xff) / 255.0f;
    sound.layers.push_back(
        Delayed(Air(7000, 0, 1500, {0.0005f, 0.012f, 0.0f, 0.01f}, 0.001f, loudness, 41u + pop), at));
  }
  return sound;
}

Synth::Sound BossRoar() {
  SynthLayer throat{.wave = Wave::kSaw,
                    .hz = 120,
                    .endHz = 70,
                    .slideSeconds = 1.2f,
                    .vibratoHz = 6,
                    .vibratoCents = 50,
                    .hold = 0.9f,
                    .envelope = {0.1f, 0.3f, 0.8f, 0.4f},
                    .gain = 1,
                    .lowPassHz = 2400,
                    .lowPassEndHz = 700,
                    .resonance = 1.5f,
                    .drive = 4};
  // Takes over the throat's slide, vibrato and envelope and sits roughly a fifth below it, so the
  // two move as one voice. The lower filter keeps it from adding to the throat's bite.
  SynthLayer chest = throat;
  chest.hz = 81;
  chest.endHz = 50;
  chest.gain = 0.6f;
  chest.lowPassHz = 1200;
  chest.drive = 3;
  SynthLayer breath = Air(3000, 800, 300, {0.08f, 0.3f, 0.6f, 0.4f}, 0.9f, 0.5f, 61);
  breath.drive = 1;
  SynthLayer sub{.wave = Wave::kSine,
                 .hz = 55,
                 .endHz = 40,
                 .hold = 0.9f,
                 .envelope = {0.1f, 0.3f, 0.8f, 0.4f},
                 .gain = 0.5f};
  return {{throat, chest, breath, sub}, 0.9f};
}

Synth::Sound Death() {
  // The faint high tone starts 0.05 s in, over noise and a sine that are both falling, so
  // something seems to rise away as the body collapses.
  SynthLayer sparkle = Delayed(Struck(Wave::kSine, 2400, 0, 0.2f, 0.15f), 0.05f);
  sparkle.fmRatio = 1.5f;
  sparkle.fmIndex = 1;
  return {{Air(3000, 250, 150, {0.005f, 0.35f, 0.0f, 0.15f}, 0.05f, 1.0f, 63),
           Struck(Wave::kSine, 600, 180, 0.2f, 0.3f), sparkle},
          0.75f};
}

Synth::Sound Potion() {
  Synth::Sound sound{{}, 0.55f};
  const float glugs[] = {240.0f, 270.0f, 300.0f};
  // Three glugs, 0.12 s apart, each leaping an octave in 0.05 s: 240 to 480, 270 to 540, 300 to
  // 600 Hz. The low noise after the loop starts at 0.36 s, where a fourth glug would fall.
  for (int i = 0; i < 3; ++i) {
    SynthLayer glug{.wave = Wave::kSine,
                    .hz = glugs[i],
                    .endHz = glugs[i] * 2,
                    .slideSeconds = 0.05f,
                    .delay = 0.12f * static_cast<float>(i),
                    .hold = 0.03f,
                    .envelope = {0.005f, 0.05f, 0.0f, 0.03f},
                    .gain = 0.8f,
                    .lowPassHz = 1500};
    sound.layers.push_back(glug);
  }
  sound.layers.push_back(Delayed(Air(400, 0, 0, {0.02f, 0.1f, 0.0f, 0.05f}, 0.02f, 0.3f, 65), 0.36f));
  return sound;
}

Synth::Sound Heal() {
  Synth::Sound sound{{}, 0.6f};
  // E, G sharp, B and E again: a major chord climbing 0.07 s at a time. The notes ring for 0.6 s,
  // so they overlap into a chord.
  const float chime[] = {1318.5f, 1661.2f, 1975.5f, 2637.0f};
  for (int i = 0; i < 4; ++i) {
    SynthLayer tone = Delayed(Struck(Wave::kSine, chime[i], 0, 0.6f, 0.5f), 0.07f * static_cast<float>(i));
    tone.fmRatio = 2;
    tone.fmIndex = 0.5f;
    // Spreads the notes from left to right: -0.3, -0.1, 0.1 and 0.3.
    tone.pan = -0.3f + 0.2f * static_cast<float>(i);
    sound.layers.push_back(tone);
  }
  sound.layers.push_back(Air(16000, 0, 6000, {0.2f, 0.3f, 0.0f, 0.3f}, 0.1f, 0.05f, 67));
  return sound;
}

Synth::Sound Error() {
  Synth::Sound sound{{}, 0.4f};
  // Two buzzes of two squares each. 110 and 116.5 Hz lie a semitone apart and grate against each
  // other. Hold and release take 0.11 s of the 0.13 s spacing, so a short gap keeps the buzzes
  // separate.
  for (float delay : {0.0f, 0.13f})
    for (float hz : {110.0f, 116.5f})
      sound.layers.push_back(SynthLayer{.wave = Wave::kSquare,
                                        .hz = hz,
                                        .delay = delay,
                                        .hold = 0.09f,
                                        .envelope = {0.003f, 0.02f, 0.9f, 0.02f},
                                        .gain = 0.6f,
                                        .lowPassHz = 1800});
  return sound;
}

// Claws into the ground from a leap: a deep boom, a crack of earth and rubble falling after.
Synth::Sound BossSlam() {
  SynthLayer boom = Struck(Wave::kSine, 90, 30, 0.9f, 1.0f);
  boom.drive = 3;
  SynthLayer crack = Air(5000, 300, 80, {0.001f, 0.35f, 0.0f, 0.2f}, 0.02f, 0.9f, 69);
  crack.drive = 2;
  // Starts 0.12 s after the impact and keeps a low sustain for 0.3 s, so the debris is heard once
  // the crack has thinned out.
  SynthLayer rubble = Delayed(Air(1800, 400, 200, {0.05f, 0.5f, 0.2f, 0.4f}, 0.3f, 0.35f, 70), 0.12f);
  return {{boom, crack, rubble, Struck(Wave::kSquare, 60, 35, 0.3f, 0.3f)}, 0.9f};
}

// The last howl of a boss, falling away, and the weight of it hitting the ground.
Synth::Sound BossDeath() {
  SynthLayer howl{.wave = Wave::kSaw,
                  .hz = 260,
                  .endHz = 90,
                  .slideSeconds = 1.4f,
                  .vibratoHz = 5,
                  .vibratoCents = 70,
                  .hold = 1.0f,
                  .envelope = {0.08f, 0.3f, 0.7f, 0.5f},
                  .gain = 0.7f,
                  .lowPassHz = 2600,
                  .lowPassEndHz = 500,
                  .resonance = 1.4f,
                  .drive = 2};
  SynthLayer breath = Air(2500, 600, 250, {0.1f, 0.4f, 0.4f, 0.4f}, 0.8f, 0.35f, 71);
  // The howl finishes its slide at 1.4 s and its release at 1.5 s, so the body lands as the voice
  // gives out. Thud and dust need the same delay to sound like one fall.
  SynthLayer thud = Delayed(Struck(Wave::kSine, 80, 32, 0.6f, 1.0f), 1.45f);
  thud.drive = 2;
  SynthLayer dust = Delayed(Air(1200, 200, 60, {0.005f, 0.5f, 0.0f, 0.3f}, 0.05f, 0.5f, 72), 1.45f);
  return {{howl, breath, thud, dust}, 0.85f};
}

// A gulp that rises, then a sparkle of high bells: an item drunk and working.
Synth::Sound ItemUse() {
  Synth::Sound sound{{}, 0.55f};
  const float gulps[] = {220.0f, 300.0f};
  // Each gulp rises to 2.2 times its pitch, 220 to 484 and 300 to 660 Hz. The second starts at 0.1
  // s and is over before the bells begin at 0.22 s.
  for (int i = 0; i < 2; ++i)
    sound.layers.push_back(SynthLayer{.wave = Wave::kSine,
                                      .hz = gulps[i],
                                      .endHz = gulps[i] * 2.2f,
                                      .slideSeconds = 0.06f,
                                      .delay = 0.1f * static_cast<float>(i),
                                      .hold = 0.03f,
                                      .envelope = {0.004f, 0.05f, 0.0f, 0.03f},
                                      .gain = 0.8f,
                                      .lowPassHz = 1400});
  const float sparkle[] = {2093.0f, 2637.0f, 3136.0f, 4186.0f};
  for (int i = 0; i < 4; ++i) {
    SynthLayer bell =
        Delayed(Struck(Wave::kSine, sparkle[i], 0, 0.35f, 0.3f), 0.22f + 0.05f * static_cast<float>(i));
    bell.fmRatio = 3;
    bell.fmIndex = 0.4f;
    // The four bells move from left to right: -0.4, -0.15, 0.1 and 0.35.
    bell.pan = -0.4f + 0.25f * static_cast<float>(i);
    sound.layers.push_back(bell);
  }
  return sound;
}

// A till: the drawer's clack, then its bell, then coins settling.
Synth::Sound Purchase() {
  Synth::Sound sound{{}, 0.55f};
  sound.layers.push_back(Air(3000, 800, 400, {0.001f, 0.03f, 0.0f, 0.01f}, 0.0f, 0.8f, 71));
  sound.layers.push_back(Struck(Wave::kSquare, 180, 90, 0.05f, 0.4f));
  // Both bell notes start together at 0.06 s, just after the clack, and ring for 0.7 s beneath the
  // coins.
  for (float hz : {1760.0f, 2217.5f}) {
    SynthLayer bell = Delayed(Struck(Wave::kSine, hz, 0, 0.7f, 0.45f), 0.06f);
    bell.fmRatio = 3.5f;
    bell.fmIndex = 0.8f;
    sound.layers.push_back(bell);
  }
  for (int i = 0; i < 3; ++i) {
    // The coins come at 0.22, 0.28 and 0.34 s, at 2637, 2837 and 3037 Hz. Even steps in hertz
    // rather than in notes keep them from sounding like a tune.
    SynthLayer coin = Delayed(Struck(Wave::kSquare, 2637.0f + 200.0f * static_cast<float>(i), 0, 0.08f, 0.2f),
                              0.22f + 0.06f * static_cast<float>(i));
    coin.lowPassHz = 7000;
    sound.layers.push_back(coin);
  }
  return sound;
}

// Stone grinding down into the earth: a low rumble that swells and settles, with grit on top.
Synth::Sound BarrierRumble() {
  const Envelope swell{0.15f, 0.4f, 0.7f, 0.45f};
  // Holds for 0.15 + 0.4 + 0.6 = 1.15 s. The dull knock delayed by 1.1 s falls right before the
  // release, so the stone seems to settle into place as the rumble fades.
  SynthLayer ground = Air(260, 90, 30, swell, 0.6f, 1.0f, 69);
  ground.drive = 1.5f;
  SynthLayer sub{.wave = Wave::kSine, .hz = 48, .endHz = 36, .hold = 1.0f, .envelope = swell, .gain = 0.6f};
  SynthLayer grit = Air(2600, 1200, 700, {0.2f, 0.3f, 0.4f, 0.4f}, 0.5f, 0.18f, 70);
  return {{ground, sub, grit, Delayed(Struck(Wave::kSine, 90, 45, 0.3f, 0.5f), 1.1f)}, 0.8f};
}

// A rising run of bells: the puzzle is solved.
Synth::Sound SolveChime() {
  Synth::Sound sound{{}, 0.5f};
  // G, B, D and the G above: a major chord that ends on its own root and so sounds finished.
  const float run[] = {783.99f, 987.77f, 1174.7f, 1568.0f};
  for (int i = 0; i < 4; ++i) {
    SynthLayer bell = Delayed(Struck(Wave::kSine, run[i], 0, 0.7f, 0.55f), 0.11f * static_cast<float>(i));
    bell.fmRatio = 3.5f;
    bell.fmIndex = 0.6f;
    bell.pan = -0.25f + 0.17f * static_cast<float>(i);
    sound.layers.push_back(bell);
  }
  // Begins with the last bell, at 3 times 0.11 s, so the air opens on the top note.
  sound.layers.push_back(Delayed(Air(15000, 0, 7000, {0.1f, 0.4f, 0.0f, 0.3f}, 0.1f, 0.05f, 71), 0.33f));
  return sound;
}

// A boulder giving way: a dull crack, the heavy split and a patter of falling pieces.
Synth::Sound RockBreak() {
  SynthLayer crack = Air(5000, 400, 300, {0.001f, 0.09f, 0.0f, 0.05f}, 0.005f, 1.0f, 51);
  crack.drive = 2;
  SynthLayer split = Struck(Wave::kSine, 80, 35, 0.45f, 0.9f);
  split.drive = 2.5f;
  Synth::Sound sound{
      {crack, split, Delayed(Air(1200, 150, 0, {0.01f, 0.4f, 0.0f, 0.2f}, 0.02f, 0.6f, 52), 0.03f)}, 0.9f};
  // Pieces landing one after another, a fixed scatter so the break sounds the same every time.
  const float pieces[] = {0.16f, 0.22f, 0.27f, 0.35f, 0.41f, 0.52f};
  // Serves two ends: its remainder by 5 picks the knock's pitch and its value seeds the noise, and
  // it goes up once a piece. From 53 to 58 the knocks start at 365, 400, 260, 295, 330 and 365 Hz.
  uint32_t seed = 53;
  for (const float at : pieces) {
    SynthLayer knock = Struck(Wave::kSine, 260 + 35 * static_cast<float>(seed % 5), 120, 0.05f, 0.3f);
    sound.layers.push_back(Delayed(knock, at));
    // The increment has to stay in this later statement, so that knock and noise of one piece use
    // the same seed.
    sound.layers.push_back(
        Delayed(Air(3000, 0, 600, {0.001f, 0.03f, 0.0f, 0.02f}, 0.002f, 0.35f, seed++), at));
  }
  return sound;
}

// The spring's blessing as the screen goes black: water welling up under a chime that climbs and
// shimmers, slow enough to fill the fade.
Synth::Sound SpringHeal() {
  Synth::Sound sound{{}, 0.6f};
  // The filter opens from 700 to 2200 Hz while the noise swells for 0.25 s, so the water seems to
  // rise towards the listener.
  SynthLayer well = Air(700, 2200, 150, {0.25f, 0.4f, 0.5f, 0.5f}, 0.5f, 0.35f, 81);
  well.resonance = 1.5f;
  sound.layers.push_back(well);
  // Bubbles rising through the water, each a short upward blip.
  const float bubbles[] = {0.05f, 0.17f, 0.26f, 0.4f, 0.52f, 0.68f};
  for (size_t i = 0; i < std::size(bubbles); ++i) {
    // Start pitches cycle through 380, 440 and 500 Hz, and each bubble leaps to 2.4 times its own:
    // 912, 1056 and 1200 Hz. With six bubbles alternating sides, a pitch comes back on the
    // opposite side.
    const float hz = 380 + 60 * static_cast<float>(i % 3);
    sound.layers.push_back(SynthLayer{.wave = Wave::kSine,
                                      .hz = hz,
                                      .endHz = hz * 2.4f,
                                      .slideSeconds = 0.05f,
                                      .delay = bubbles[i],
                                      .hold = 0.02f,
                                      .envelope = {0.004f, 0.05f, 0.0f, 0.03f},
                                      .gain = 0.35f,
                                      .pan = i % 2 == 0 ? -0.35f : 0.35f,
                                      .lowPassHz = 2000});
  }
  // An E major arpeggio rising over two octaves, each note trembling a little.
  const float chime[] = {659.3f, 830.6f, 987.8f, 1318.5f, 1661.2f, 1975.5f, 2637.0f};
  for (size_t i = 0; i < std::size(chime); ++i) {
    // Seven notes 0.1 s apart put the last one at 0.6 s, and with its 0.9 s decay the chime ends
    // at about 1.5 s. The pan below follows the climb from -0.45 to 0.45; an extra note would need
    // both spacings looked at again.
    SynthLayer tone = Delayed(Struck(Wave::kSine, chime[i], 0, 0.9f, 0.4f), 0.1f * static_cast<float>(i));
    tone.fmRatio = 2;
    tone.fmIndex = 0.6f;
    tone.vibratoHz = 6;
    tone.vibratoCents = 12;
    tone.pan = -0.45f + 0.15f * static_cast<float>(i);
    sound.layers.push_back(tone);
  }
  sound.layers.push_back(Delayed(Air(16000, 0, 7000, {0.3f, 0.5f, 0.0f, 0.4f}, 0.3f, 0.06f, 82), 0.3f));
  return sound;
}

}  // namespace

Synth::Sound SoundRecipe(Sound sound) {
  // Each key has a case and there is no default, so a compiler that checks enum switches can point
  // out a new sound without a recipe. The swings share one function and differ only in the step, 0
  // to 3.
  switch (sound) {
    case Sound::kSwing1:
      return Swing(0);
    case Sound::kSwing2:
      return Swing(1);
    case Sound::kSwing3:
      return Swing(2);
    case Sound::kSwing4:
      return Swing(3);
    case Sound::kHit:
      return Hit();
    case Sound::kCritical:
      return Critical();
    case Sound::kHeroDamage:
      return HeroDamage();
    case Sound::kRoll:
      return Roll();
    case Sound::kDash:
      return Dash();
    case Sound::kHammer:
      return Hammer();
    case Sound::kAxe:
      return Axe();
    case Sound::kBow:
      return Bow();
    case Sound::kCoin:
      return Coin();
    case Sound::kLevelUp:
      return LevelUp();
    case Sound::kClick:
      return Click();
    case Sound::kExamine:
      return Examine();
    case Sound::kChestOpen:
      return ChestOpen();
    case Sound::kDoor:
      return Door();
    case Sound::kSwitch:
      return Switch();
    case Sound::kExplosion:
      return Explosion();
    case Sound::kFire:
      return Fire();
    case Sound::kBossRoar:
      return BossRoar();
    case Sound::kDeath:
      return Death();
    case Sound::kPotion:
      return Potion();
    case Sound::kHeal:
      return Heal();
    case Sound::kError:
      return Error();
    case Sound::kBossSlam:
      return BossSlam();
    case Sound::kBossDeath:
      return BossDeath();
    case Sound::kItemUse:
      return ItemUse();
    case Sound::kPurchase:
      return Purchase();
    case Sound::kBarrierRumble:
      return BarrierRumble();
    case Sound::kSolveChime:
      return SolveChime();
    case Sound::kRockBreak:
      return RockBreak();
    case Sound::kSpringHeal:
      return SpringHeal();
    // Only the number of sounds, not one of them; it ends in an empty recipe without layers.
    case Sound::kCount:
      break;
  }
  return {};
}

}  // namespace content
