/*
 * Writes the music out as text patterns, one function a piece, and MusicScore picks the piece.
 * Score sets tempo, key and length, and Part joins an instrument to a pattern. In a pattern each
 * token is one step: a number is a degree of the scale counted from 0, commas stack a chord, a
 * dash holds the note, a dot is silence and x is a drum hit. Patterns shorter than the song repeat
 * until it ends.
 */
#include "content/audio/MusicScores.hpp"

#include <string>
#include <utility>

#include "content/audio/Instruments.hpp"

namespace content {
namespace {

namespace in = instruments;
using platform::Sequencer;
using Scale = std::vector<int>;

const Scale kMajor = {0, 2, 4, 5, 7, 9, 11};
const Scale kMinor = {0, 2, 3, 5, 7, 8, 10};
// The raised seventh (11, not 10) makes the chord 4,6,8 major: 7, 11 and 14 semitones above the
// root. That chord pulls back to 0,2,4, which the castle and boss pieces use at the end of their
// loops.
const Scale kHarmonicMinor = {0, 2, 3, 5, 7, 8, 11};
const Scale kPhrygianDominant = {0, 1, 4, 5, 7, 8, 10};

// Music is mastered loud: the game plays it at the "BGM" volume (0.3 by default) under the effects.
Sequencer::Song Score(float bpm, int rootMidi, const Scale& scale, int beats) {
  return Sequencer::Song{.bpm = bpm, .rootMidi = rootMidi, .scale = scale, .beats = beats, .peak = 0.85f};
}

// A pattern lasts its token count divided by stepsPerBeat, in beats: 64 tokens at 2 a beat fill 32
// beats. Keep that a divisor of the song's length, or the pattern is cut at the seam.
Sequencer::Track Part(Sequencer::Instrument instrument, float gain, int octave, int stepsPerBeat,
                      std::string pattern) {
  instrument.gain = gain;
  return Sequencer::Track{std::move(instrument), std::move(pattern), stepsPerBeat, octave};
}

Sequencer::Song Title() {
  // At 96 beats a minute the 32 beats last 20 seconds. Pad, harp and bass follow the same chord
  // roots, 0 4 5 3 0 4 3 4, four beats each, so a chord changed in one part has to change in all
  // three.
  Sequencer::Song song = Score(96, 62, kMajor, 32);
  song.tracks = {
      Part(in::Pad(), 0.35f, -1, 1,
           "0,2,4 - - - 4,6,8 - - - 5,7,9 - - - 3,5,7 - - - 0,2,4 - - - 4,6,8 - - - 3,5,7 - - - 4,6,8 - - -"),
      Part(in::Harp(), 0.45f, -1, 2,
           "0 4 7 9 11 9 7 4  4 8 11 13 15 13 11 8  5 9 12 14 16 14 12 9  3 7 10 12 14 12 10 7 "
           "0 4 7 9 11 9 7 4  4 8 11 13 15 13 11 8  3 7 10 12 14 12 10 7  4 8 11 13 15 13 11 8"),
      Part(in::Flute(), 0.6f, 0, 2,
           "7 - - 9 11 - 9 7  8 - 6 - 4 - - .  9 - - 11 12 - 11 9  10 - 9 - 7 - - . "
           "7 - 9 11 14 - 12 11  11 - - 9 8 - 6 -  7 - 9 - 10 - 12 -  11 - - - 8 - - ."),
      Part(in::Bass(), 0.5f, -2, 2,
           "0 - 0 - 4 - 0 -  4 - 4 - 8 - 4 -  5 - 5 - 9 - 5 -  3 - 3 - 7 - 3 - "
           "0 - 0 - 4 - 0 -  4 - 4 - 8 - 4 -  3 - 3 - 7 - 3 -  4 - 4 - 8 - 4 -"),
      Part(in::Timpani(), 0.5f, 0, 2, "x . . . . . . .  . . . . . . x? x?"),
      Part(in::HiHat(), 0.3f, 0, 2, ". x? . x? . x? . x?"),
  };
  // The first value is the echo's delay in seconds, here about half a beat (0.3125 s). Most pieces
  // tie it to their tempo, so it should move with the bpm.
  song.echo = {0.31f, 0.3f, 0.25f};
  return song;
}

Sequencer::Song Tutorial() {
  // Sixteen beats over the roots 0 3 4 0. The marimba climbs through each chord and comes down on
  // the last, ending on the root so the loop closes.
  Sequencer::Song song = Score(112, 60, kMajor, 16);
  song.tracks = {
      Part(in::Marimba(), 0.6f, 0, 2, "0 2 4 2 7 - 4 -  3 5 7 5 10 - 7 -  4 6 8 6 11 - 8 -  7 - 4 - 2 - 0 -"),
      Part(in::Bass(), 0.5f, -2, 1, "0 . 4 . 3 . 7 . 4 . 8 . 0 . 4 ."),
      Part(in::Pad(), 0.2f, -1, 1, "0,2,4 - - - 3,5,7 - - - 4,6,8 - - - 0,2,4 - - -"),
      Part(in::Kick(), 0.5f, 0, 2, "x . . . x . . ."),
      Part(in::HiHat(), 0.35f, 0, 2, ". x . x? . x . x?"),
  };
  song.echo = {0.27f, 0.25f, 0.15f};
  return song;
}

Sequencer::Song Hub() {
  // No drums: the harp's rolling chords keep the pulse. The harp plays degrees 0, 4, 7, 9 and 11
  // above each chord root and back down, so the chord on 5 reads 5 9 12 14 16 14 12 9.
  Sequencer::Song song = Score(80, 65, kMajor, 32);
  song.tracks = {
      Part(in::Harp(), 0.5f, -1, 2,
           "0 4 7 9 11 9 7 4  5 9 12 14 16 14 12 9  3 7 10 12 14 12 10 7  4 8 11 13 15 13 11 8 "
           "0 4 7 9 11 9 7 4  2 6 9 11 13 11 9 6  3 7 10 12 14 12 10 7  4 8 11 13 15 13 11 8"),
      Part(in::Flute(), 0.55f, 0, 2,
           "7 - - - 9 - 8 7  5 - - - - - . .  3 - 5 - 7 - 8 -  8 - - - 6 - 4 - "
           "7 - - - 11 - 9 -  9 - - - 8 - 6 -  7 - 5 - 3 - 5 -  4 - - - - - . ."),
      Part(in::Pad(), 0.2f, -1, 1,
           "0,2,4 - - - 5,7,9 - - - 3,5,7 - - - 4,6,8 - - - 0,2,4 - - - 2,4,6 - - - 3,5,7 - - - 4,6,8 - - -"),
      Part(in::Bass(), 0.35f, -2, 1, "0 - - - 5 - - - 3 - - - 4 - - - 0 - - - 2 - - - 3 - - - 4 - - -"),
  };
  song.echo = {0.375f, 0.4f, 0.3f};
  return song;
}

Sequencer::Song ReradodOvezad() {
  // The bass drives by jumping an octave: with seven degrees in the scale, 7 is the root twelve
  // semitones up. The snare falls on the second and fourth beats.
  Sequencer::Song song = Score(132, 67, kMajor, 32);
  song.tracks = {
      Part(in::Lead(), 0.45f, 0, 2,
           "4 - 7 - 9 - 7 4  8 - - 6 4 - 1 -  5 - 7 - 9 - 11 -  10 - 9 7 3 - - . "
           "7 - 9 - 11 - 14 -  13 - 11 - 8 - 6 -  7 - 9 - 10 - 12 -  11 - - - 8 - 6 4"),
      Part(in::Strings(), 0.35f, -1, 1,
           "0,2,4 - - - 4,6,8 - - - 5,7,9 - - - 3,5,7 - - - 0,2,4 - - - 4,6,8 - - - 3,5,7 - - - 4,6,8 - - -"),
      Part(in::Bass(), 0.55f, -2, 2,
           "0 0 7 0 0 0 7 0  4 4 11 4 4 4 11 4  5 5 12 5 5 5 12 5  3 3 10 3 3 3 10 3 "
           "0 0 7 0 0 0 7 0  4 4 11 4 4 4 11 4  3 3 10 3 3 3 10 3  4 4 11 4 4 4 11 4"),
      Part(in::Kick(), 0.6f, 0, 2, "x . . . x x . ."),
      Part(in::Snare(), 0.45f, 0, 2, ". . x . . . x ."),
      Part(in::HiHat(), 0.3f, 0, 2, "x x? x x? x x? x x?"),
  };
  song.echo = {0.227f, 0.25f, 0.15f};
  return song;
}

Sequencer::Song CleaverDesert() {
  // The step of one semitone from 0 to 1 gives the desert colour. The pad plays bare fifths, 0,4
  // for twelve beats and then 1,5 a semitone higher for four, so no third fixes the mood under the
  // oud.
  Sequencer::Song song = Score(100, 64, kPhrygianDominant, 32);
  song.tracks = {
      Part(in::Oud(), 0.6f, 0, 2,
           "0 1 2 - 1 0 1 -  2 3 4 - 3 2 1 -  4 5 4 3 2 - 1 2  1 - 0 - - - . . "
           "7 - 6 5 4 - 5 6  5 4 3 2 1 - 2 -  4 - 3 2 1 2 1 0  0 - - - -1 - 0 ."),
      Part(in::Pad(), 0.3f, -1, 1, "0,4 - - - - - - - - - - - 1,5 - - -"),
      Part(in::Bass(), 0.45f, -2, 2, "0 . . 0 . . 0 .  0 . . 0 . . 4 ."),
      Part(in::Darbuka(), 0.55f, 0, 4, "x . . x . . x . x . . . x . x? ."),
      Part(in::HiHat(), 0.25f, 0, 4, "x? . x? x? . x? x? . x? . x? x? . x? x? ."),
  };
  // Three quarters of a beat (0.6 s) rather than half, so the echoes fall between the oud's notes.
  song.echo = {0.45f, 0.35f, 0.25f};
  return song;
}

Sequencer::Song MastiffCastle() {
  // A march over the roots 0 3 4 0 5 3 4 4. The brass ends on -1, the leading tone a semitone
  // under the root, which resolves when the loop starts again.
  Sequencer::Song song = Score(112, 60, kHarmonicMinor, 32);
  song.tracks = {
      Part(in::Brass(), 0.55f, 0, 2,
           "0 - - 0 2 - 3 -  5 - 3 - 7 - 5 -  4 - 6 - 4 - 2 -  0 - - - - - . . "
           "5 - - 5 7 - 9 -  7 - 5 - 3 - 5 -  4 - - 6 8 - 6 -  4 - 3 - 2 - -1 -"),
      Part(in::Strings(), 0.3f, -1, 1,
           "0,2,4 - - - 3,5,7 - - - 4,6,8 - - - 0,2,4 - - - 5,7,9 - - - 3,5,7 - - - 4,6,8 - - - 4,6,8 - - -"),
      Part(in::Bass(), 0.5f, -2, 1, "0 . 4 . 3 . 7 . 4 . 8 . 0 . 4 . 5 . 9 . 3 . 7 . 4 . 8 . 4 . 1 ."),
      Part(in::Snare(), 0.4f, 0, 4, "x . x? x? x . x? . x . x? x? x? x? x? x?"),
      Part(in::Kick(), 0.55f, 0, 1, "x . x ."),
      Part(in::Timpani(), 0.35f, 0, 1, "x . . . . . . . x . . . . . x? x"),
  };
  song.echo = {0.268f, 0.2f, 0.15f};
  return song;
}

Sequencer::Song EverlastingDarkness() {
  // A beat lasts about 1.07 s, so a four-beat chord leaves ample time for the choir's 0.7 s
  // attack. Negative degrees reach below the root: -2 is the sixth degree an octave down, four
  // semitones under it.
  Sequencer::Song song = Score(56, 50, kMinor, 16);
  song.tracks = {
      Part(in::Choir(), 0.5f, 0, 1, "0,2,4 - - - -2,0,2 - - - 3,5,7 - - - 1,3,5 - - -"),
      Part(in::Pad(), 0.3f, -1, 1, "0 - - - - - - - - - - - - - - -"),
      Part(in::Bell(), 0.25f, 1, 1, "7 . . . . . . . 9? . . . . . 8 ."),
      Part(in::Timpani(), 0.5f, 0, 2, "x . x? . . . . ."),
  };
  song.echo = {0.6f, 0.5f, 0.35f};
  return song;
}

// Two halves of 32 beats: the A minor riff, then a climb over F, G# diminished, D minor and E
// that leans on the leading tone back into the riff. Timpani mark every phrase and roll into the
// loop's seam; the strings only join for the climb.
Sequencer::Song Boss() {
  Sequencer::Song song = Score(156, 57, kHarmonicMinor, 64);
  // Degrees become the named chords like this: 5,7,9 is 8, 12 and 15 semitones above A, which is
  // F, A and C. The brass hits steps 0, 3 and 6 of each eight and crowds its last bar to push into
  // the seam. Lead, brass and bass need all 128 steps, or they slip against each other.
  song.tracks = {
      Part(in::Lead(), 0.45f, 0, 2,
           "7 - 6 7 9 - 7 -  10 - 9 7 6 - 4 -  5 - 7 - 9 - 12 -  11 - 9 - 7 - - . "
           "3 - 5 - 7 - 10 -  9 - 7 - 5 - 3 -  4 - 6 - 8 - 11 -  13 - 11 - 8 - 6 - "
           "7 - 7 8 9 - 8 7  6 - 4 - 6 - 7 -  8 - 8 9 10 - 9 8  7 - - - 6 - 4 - "
           "5 - 5 6 7 - 5 4  3 - 2 - 3 - 4 -  4 - 6 - 8 - 11 -  10 - 9 - 8 - 6 -"),
      Part(in::Brass(), 0.4f, -1, 2,
           "0,2,4! . . 0,2,4 . . 0,2,4 .  0,2,4! . . 0,2,4 . . 0,2,4 .  5,7,9! . . 5,7,9 . . 5,7,9 . "
           "5,7,9! . . 5,7,9 . . 5,7,9 .  3,5,7! . . 3,5,7 . . 3,5,7 .  3,5,7! . . 3,5,7 . . 3,5,7 . "
           "4,6,8! . . 4,6,8 . . 4,6,8 .  4,6,8! . . 4,6,8 . . 4,6,8 . "
           "5,7,9! . . 5,7,9 . . 5,7,9 .  5,7,9! . . 5,7,9 . . 5,7,9 .  6,8,10! . . 6,8,10 . . 6,8,10 . "
           "6,8,10! . . 6,8,10 . . 6,8,10 .  3,5,7! . . 3,5,7 . . 3,5,7 .  3,5,7! . . 3,5,7 . . 3,5,7 . "
           "4,6,8! . . 4,6,8 . . 4,6,8 .  4,6,8! . 4,6,8 . 4,6,8! . 4,6,8! 4,6,8!"),
      Part(in::Strings(), 0.3f, -1, 1,
           ". . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . "
           "5,7,9 - - - - - - - 6,8,10 - - - - - - - 3,5,7 - - - - - - - 4,6,8 - - - - - - -"),
      Part(in::Bass(), 0.55f, -2, 2,
           "0 0 7 0 0 7 0 7  0 0 7 0 0 7 0 7  5 5 12 5 5 12 5 12  5 5 12 5 5 12 5 12 "
           "3 3 10 3 3 10 3 10  3 3 10 3 3 10 3 10  4 4 11 4 4 11 4 11  4 4 11 4 4 11 4 11 "
           "5 5 12 5 5 12 5 12  5 5 12 5 5 12 5 12  6 6 13 6 6 13 6 13  6 6 13 6 6 13 6 13 "
           "3 3 10 3 3 10 3 10  3 3 10 3 3 10 3 10  4 4 11 4 4 11 4 11  4 4 11 4 4 6 8 11"),
      Part(in::Kick(), 0.65f, 0, 4, "x . . . x . x . x . . . x . . ."),
      Part(in::Snare(), 0.5f, 0, 4, ". . . . x . . . . . . . x . . x?"),
      Part(in::HiHat(), 0.3f, 0, 4, "x x? x x?"),
      Part(in::Timpani(), 0.45f, 0, 2,
           "x! . . . . . . .  . . . . . . . .  x . . . . . . .  . . . . x? x? x x!"),
  };
  song.echo = {0.192f, 0.2f, 0.12f};
  return song;
}

// The stings play once: their notes end well before the loop length, so no tail wraps around.
Sequencer::Song Victory() {
  // 32 steps make 8 beats, 4 seconds. The last notes stop after step 22, at 2.75 s, and the ten
  // rests that follow leave 1.25 s for release and echo. The final brass note, the string chord
  // and the accented timpani share step 14.
  Sequencer::Song song = Score(120, 60, kMajor, 8);
  song.tracks = {
      Part(in::Brass(), 0.6f, 0, 4, "4 . 4 . 4 . 7 - - - 4 - 9 - 11! - - - - - - - . . . . . . . . . ."),
      Part(in::Strings(), 0.4f, 0, 4, ". . . . . . . . . . . . . . 0,4,7 - - - - - - - . . . . . . . . . ."),
      Part(in::Timpani(), 0.6f, 0, 4, ". . . . . . x . . . . . . . x! . . . . . . . . . . . . . . . . ."),
  };
  song.echo = {0.25f, 0.2f, 0.2f};
  return song;
}

Sequencer::Song GameOver() {
  // The flute walks down from the fifth to the root; choir and second timpani stroke join as it
  // lands on step 8. Three closing rests, about 1.3 s, let the tail die.
  Sequencer::Song song = Score(70, 57, kMinor, 8);
  song.tracks = {
      Part(in::Flute(), 0.6f, 0, 2, "4 - 3 - 2 - 1 - 0 - - - - . . ."),
      Part(in::Choir(), 0.4f, -1, 2, ". . . . . . . . 0,2,4 - - - - . . ."),
      Part(in::Timpani(), 0.4f, 0, 2, "x . . . . . . . x . . . . . . ."),
  };
  song.echo = {0.3f, 0.25f, 0.2f};
  return song;
}

}  // namespace

Sequencer::Song MusicScore(Music music) {
  // There is no default label, so a compiler that checks enum switches can point out a piece added
  // without a score.
  switch (music) {
    case Music::kTitle:
      return Title();
    case Music::kTutorial:
      return Tutorial();
    case Music::kHub:
      return Hub();
    case Music::kReradodOvezad:
      return ReradodOvezad();
    case Music::kCleaverDesert:
      return CleaverDesert();
    case Music::kMastiffCastle:
      return MastiffCastle();
    case Music::kEverlastingDarkness:
      return EverlastingDarkness();
    case Music::kBoss:
      return Boss();
    case Music::kVictory:
      return Victory();
    case Music::kGameOver:
      return GameOver();
    // Not a piece: it falls through to an empty song.
    case Music::kCount:
      break;
  }
  return {};
}

}  // namespace content
