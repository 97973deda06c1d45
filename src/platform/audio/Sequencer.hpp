#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/SynthLayer.hpp"

namespace platform {

// Renders a looping piece of music from patterns into interleaved stereo. The result loops without
// a seam: notes and echoes that ring past the end come back in at the start. Pure: the same song
// gives the same samples.
//
// A pattern is one token per step, separated by spaces:
//   "."        rest               "-"      the note before lasts one more step
//   "4"        scale degree 4 (negative and past the scale move by octaves); "4#" / "4b" a semitone up / down
//   "0,2,4"    several degrees at once (a chord)
//   "x"        a hit of an unpitched instrument
// Any note may end in "!" (accent, velocity 1) or "?" (soft, 0.5); otherwise the velocity is 0.8.
// A pattern shorter than the song repeats.
class Sequencer {
 public:
  struct Instrument {
    std::vector<SynthLayer> layers{};  // pitched: each layer's hz is relative to 440 Hz (A4)
    bool pitched = true;
    float gain = 1;
  };
  struct Track {
    Instrument instrument{};
    std::string pattern{};
    int stepsPerBeat = 2;
    int octave = 0;     // added to every note
    float gate = 0.9f;  // part of a note's length held before its release
  };
  struct Echo {
    float seconds = 0;  // 0: none
    float feedback = 0.35f;
    float mix = 0.3f;
  };
  struct Song {
    float bpm = 120;
    int rootMidi = 57;                                // scale degree 0; 57 = A3
    std::vector<int> scale = {0, 2, 4, 5, 7, 9, 11};  // semitones above the root
    int beats = 16;                                   // length of the loop
    std::vector<Track> tracks{};
    Echo echo{};
    float peak = 0.6f;  // the loudest sample is scaled to this level
  };
  struct Note {
    double beat = 0;             // start, in beats from the loop start
    double length = 0;           // in beats
    std::vector<int> semitones;  // above the root, one per chord tone; empty for a hit
    float velocity = 0.8f;
  };

  static int64_t LoopFrames(const Song& song);
  static double SecondsPerBeat(const Song& song) { return 60.0 / song.bpm; }
  // The track's notes over the whole loop, in order. A malformed token is a content error: asserted.
  static std::vector<Note> Notes(const Song& song, const Track& track);
  static std::vector<float> Render(const Song& song);
};

}  // namespace platform
