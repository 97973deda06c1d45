#pragma once
#include "content/audio/SoundBank.hpp"
#include "platform/audio/Synth.hpp"

namespace content {

// How each sound effect is synthesized.
platform::Synth::Sound SoundRecipe(Sound sound);

}  // namespace content
