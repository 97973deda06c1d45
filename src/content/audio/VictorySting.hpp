#pragma once
#include "platform/audio/Synth.hpp"

namespace platform {
class AudioClip;
class World;
}  // namespace platform

namespace content {

// The short fanfare of a cleared stage: a rising brass call that lands on a held major chord
// over a timpani roll, about three seconds, as long as the banner rests.
platform::Synth::Sound VictoryStingRecipe();

// The world's victory sting, registered with its audio on first use.
const platform::AudioClip& VictoryStingClip(platform::World& world);

}  // namespace content
