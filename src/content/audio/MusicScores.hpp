#pragma once
#include "content/audio/MusicBank.hpp"
#include "platform/audio/Sequencer.hpp"

namespace content {

// The notes of each piece of music.
platform::Sequencer::Song MusicScore(Music music);

}  // namespace content
