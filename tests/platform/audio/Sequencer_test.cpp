/*
 * Checks how a song of text patterns becomes notes and then samples. Notes turns a track's pattern
 * into timed notes, repeated to fill the song's beats, and Render gives the whole loop as
 * interleaved stereo. The helpers build a one-layer track and a song of 8 beats at 100 bpm, 4.8 s,
 * which tests then adjust.
 */
#include "platform/audio/Sequencer.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioClip.hpp"

namespace {

using platform::Sequencer;

Sequencer::Track Pluck(std::string pattern) {
  platform::SynthLayer layer;
  layer.wave = platform::Wave::kTriangle;
  // A sustain of 0 lets the sound die away after the 0.2 s decay, however long the note is held.
  layer.envelope = {0.005f, 0.2f, 0.0f, 0.1f};
  return Sequencer::Track{Sequencer::Instrument{{layer}}, std::move(pattern)};
}

Sequencer::Song Song(std::vector<Sequencer::Track> tracks) {
  Sequencer::Song song;
  song.bpm = 100;
  song.beats = 8;
  song.tracks = std::move(tracks);
  return song;
}

TEST(Sequencer, LoopLengthIsTheBeatsAtTheTempo) {
  struct Case {
    float bpm;
    int beats;
    int64_t frames;
  };
  // Beats * 60 / bpm seconds at 48000 frames each: 16 beats at 120 bpm are 8 s, 8 beats at 100 bpm
  // are 4.8 s or 230400 frames.
  const Case cases[] = {{120, 16, 8 * 48000}, {100, 8, 4 * 60 * 48000 / 50}, {90, 12, 8 * 48000}};
  for (const Case& c : cases) {
    Sequencer::Song song = Song({Pluck("0 2 4 .")});
    song.bpm = c.bpm;
    song.beats = c.beats;
    EXPECT_EQ(Sequencer::LoopFrames(song), c.frames) << c.bpm << " bpm";
    EXPECT_EQ(Sequencer::Render(song).size(), static_cast<size_t>(2 * c.frames));
  }
}

TEST(Sequencer, ReadsNotesRestsTiesChordsAndVelocities) {
  Sequencer::Song song = Song({});
  song.beats = 7;
  // Seven steps at one per beat fill the seven beats once. A lone "-" lengthens the note before
  // it, "-1" is a degree below the root, "." is a rest, "!" and "?" set velocity 1 and 0.5, and
  // "x" is a note without pitch.
  Sequencer::Track track = Pluck("0 - 2! . 7,9b? -1# x");
  track.stepsPerBeat = 1;
  const auto notes = Sequencer::Notes(song, track);
  ASSERT_EQ(notes.size(), 5u);
  EXPECT_EQ(notes[0].beat, 0);
  EXPECT_EQ(notes[0].length, 2);
  EXPECT_EQ(notes[0].semitones, std::vector<int>{0});
  EXPECT_EQ(notes[1].beat, 2);
  EXPECT_EQ(notes[1].semitones, std::vector<int>{4});
  EXPECT_EQ(notes[1].velocity, 1.0f);
  EXPECT_EQ(notes[2].semitones, (std::vector<int>{12, 15}));  // 7 is the octave; degree 9 is 16, flat 15
  EXPECT_EQ(notes[2].velocity, 0.5f);
  EXPECT_EQ(notes[3].semitones, std::vector<int>{0});  // degree -1 is 11 - 12, sharp: the root
  EXPECT_TRUE(notes[4].semitones.empty());
  EXPECT_EQ(notes[4].velocity, 0.8f);
}

TEST(Sequencer, AShortPatternRepeatsOverTheLoop) {
  const auto notes = Sequencer::Notes(Song({}), Pluck("0 ."));  // two steps per beat, eight beats
  ASSERT_EQ(notes.size(), 8u);
  EXPECT_EQ(notes.back().beat, 7.0);
}

TEST(Sequencer, SameSongGivesIdenticalSamplesAndAnotherSongDiffers) {
  const auto base = Sequencer::Render(Song({Pluck("0 2 4 7")}));
  // Compared sample for sample, so rendering must not depend on anything but the song.
  EXPECT_EQ(Sequencer::Render(Song({Pluck("0 2 4 7")})), base);
  EXPECT_NE(Sequencer::Render(Song({Pluck("0 2 4 6")})), base);
  Sequencer::Song echoed = Song({Pluck("0 2 4 7")});
  echoed.echo.seconds = 0.2f;
  EXPECT_NE(Sequencer::Render(echoed), base);
}

TEST(Sequencer, ANoteRingingPastTheEndComesBackAtTheStart) {
  // Fifteen rests put the only note on the last half beat, 4.5 s into the 4.8 s loop. Any sound in
  // the first 0.1 s must therefore be its tail, wrapped round.
  Sequencer::Track last = Pluck(". . . . . . . . . . . . . . . 0");
  last.instrument.layers[0].envelope = {0.005f, 1.0f, 0.5f, 0.5f};
  last.gate = 4;  // held well past the loop end
  const auto samples = Sequencer::Render(Song({last}));
  float startEnergy = 0;
  for (size_t i = 0; i < 2 * 4800; ++i) startEnergy += std::fabs(samples[i]);
  EXPECT_GT(startEnergy, 10.0f);
}

}  // namespace
