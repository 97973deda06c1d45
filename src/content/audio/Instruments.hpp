#pragma once
#include "platform/audio/Sequencer.hpp"

namespace content::instruments {

// The music's instruments, each at unit gain; a score scales them per track.
using platform::Sequencer;

Sequencer::Instrument Harp();
Sequencer::Instrument Flute();
Sequencer::Instrument Pad();
Sequencer::Instrument Choir();
Sequencer::Instrument Strings();
Sequencer::Instrument Brass();
Sequencer::Instrument Lead();
Sequencer::Instrument Oud();
Sequencer::Instrument Marimba();
Sequencer::Instrument Bell();
Sequencer::Instrument Bass();
Sequencer::Instrument Kick();
Sequencer::Instrument Snare();
Sequencer::Instrument HiHat();
Sequencer::Instrument Darbuka();
Sequencer::Instrument Timpani();

}  // namespace content::instruments
