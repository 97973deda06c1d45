/*
 * Builds a short fanfare as a list of synth layers with fixed start times, then registers it as an
 * audio clip. The recipe function appends brass notes and drum strokes to one sound, where delay
 * alone decides when a layer is heard, so the order of appending carries no timing. The clip
 * function looks in the world's audio first and builds the recipe when nothing is found under the
 * name.
 */
#include "content/audio/VictorySting.hpp"

#include <string>
#include <utility>

#include "platform/audio/Audio.hpp"
#include "platform/core/World.hpp"

namespace content {
namespace {

using platform::Envelope;
using platform::SynthLayer;
using platform::Wave;

// Used for both the lookup and the registration, which must agree or a later call would not find
// the clip.
constexpr const char* kName = "victory_sting";

// A brass note: a filtered saw for the edge and a triangle for the body, panned a little.
void Brass(platform::Synth::Sound& sound, float hz, float delay, float hold, float gain, float pan) {
  const Envelope envelope{0.02f, 0.15f, 0.7f, 0.6f};
  sound.layers.push_back(SynthLayer{.wave = Wave::kSaw,
                                    .hz = hz,
                                    .delay = delay,
                                    .hold = hold,
                                    .envelope = envelope,
                                    .gain = 0.3f * gain,
                                    .pan = pan,
                                    .lowPassHz = 4200,
                                    .lowPassEndHz = 1400});
  // Vibrato is for long notes: the chord's 1.3 s hold gets 12 cents, while the call, at most 0.3 s
  // a note, stays straight.
  sound.layers.push_back(SynthLayer{.wave = Wave::kTriangle,
                                    .hz = hz,
                                    .vibratoHz = 5,
                                    .vibratoCents = hold > 0.5f ? 12.0f : 0.0f,
                                    .delay = delay,
                                    .hold = hold,
                                    .envelope = envelope,
                                    .gain = 0.45f * gain,
                                    .pan = pan});
}

// A timpani stroke: a low sine that drops a little as it rings.
SynthLayer Drum(float hz, float delay, float gain) {
  return SynthLayer{.wave = Wave::kSine,
                    .hz = hz,
                    .endHz = hz * 0.92f,
                    .delay = delay,
                    .hold = 0.05f,
                    .envelope = {0.003f, 0.5f, 0.0f, 0.2f},
                    .gain = gain};
}

}  // namespace

platform::Synth::Sound VictoryStingRecipe() {
  platform::Synth::Sound sound{{}, 0.8f};
  // G4 G4 G4 C5 ... then the C major chord held with E5 and G5 on top.
  const struct {
    // Hertz, then start and hold in seconds. The last call note is held until 0.96 + 0.12 = 1.08,
    // just before the chord enters at 1.14.
    float hz, at, hold;
  } call[] = {{392.0f, 0.0f, 0.08f},  {392.0f, 0.14f, 0.08f},  {392.0f, 0.28f, 0.08f},
              {523.25f, 0.42f, 0.3f}, {466.16f, 0.78f, 0.12f}, {523.25f, 0.96f, 0.12f}};
  for (const auto& n : call) Brass(sound, n.hz, n.at, n.hold, 1.0f, 0);
  // The pans come in opposite pairs, so the chord spreads out yet stays centred. The lower gain of
  // 0.8 allows for four notes sounding at once.
  for (const auto& [hz, pan] :
       {std::pair{261.63f, -0.3f}, {329.63f, 0.3f}, {392.0f, -0.15f}, {659.25f, 0.15f}})
    Brass(sound, hz, 1.14f, 1.3f, 0.8f, pan);
  sound.layers.push_back(Drum(98.0f, 0.42f, 0.9f));
  // The roll starts with the chord and its strokes fall at 1.14, 1.21 and so on to 1.63. The loud
  // stroke at 1.7 keeps the same 0.07 s step and ends it.
  for (int k = 0; k < 8; ++k)
    sound.layers.push_back(Drum(65.41f, 1.14f + 0.07f * static_cast<float>(k), 0.35f));
  sound.layers.push_back(Drum(65.41f, 1.7f, 1.0f));
  return sound;
}

const platform::AudioClip& VictoryStingClip(platform::World& world) {
  platform::Audio& audio = platform::Audio::Of(world);
  if (const platform::AudioClip* clip = audio.FindClip(kName)) return *clip;
  platform::Synth::Sound recipe = VictoryStingRecipe();
  // Counted before the recipe is moved into the lambda, which leaves the local one unfit for use.
  const int frames = platform::Synth::Frames(recipe);
  const platform::AudioClip& clip =
      audio.AddClip(kName, frames, [recipe = std::move(recipe)] { return platform::Synth::Render(recipe); });
  audio.Prepare(clip);
  return clip;
}

}  // namespace content
