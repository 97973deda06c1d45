/*
 * Checks the game's music both as scores and as rendered sound. The bank tests confirm that a
 * world has one MusicBank and that its clips know their length before any samples exist. The
 * others take a score from MusicScore and either list its notes or render it to interleaved stereo
 * samples, to judge loop joins, tempo, density and the fading of the stings.
 */
#include "content/audio/MusicBank.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "content/audio/MusicScores.hpp"
#include "platform/audio/Audio.hpp"
#include "support/TestWorld.hpp"

namespace {

using content::Music;
using platform::Sequencer;

// Counts on kCount standing last in an enum without gaps, so that each number below it casts to a
// piece.
constexpr int kPieces = static_cast<int>(Music::kCount);

// Largest absolute sample in the half-open range from `from` to `to`; an empty range gives 0.
float Peak(const std::vector<float>& samples, size_t from, size_t to) {
  float peak = 0;
  for (size_t i = from; i < to; ++i) peak = std::max(peak, std::fabs(samples[i]));
  return peak;
}

TEST(MusicBank, RegistersEveryPieceAtItsLoopLengthWithoutRenderingOnSilence) {
  testworld::TestWorld world;
  content::MusicBank& bank = content::MusicBank::Of(world.world());
  EXPECT_EQ(&content::MusicBank::Of(world.world()), &bank);
  std::set<std::string> names;
  for (int i = 0; i < kPieces; ++i) {
    const auto music = static_cast<Music>(i);
    const platform::AudioClip& clip = bank.Clip(music);
    names.insert(clip.name());
    // The length has to follow from the score alone, since the clip is not rendered yet.
    EXPECT_EQ(clip.frames(), Sequencer::LoopFrames(content::MusicScore(music))) << clip.name();
    EXPECT_FALSE(clip.ready()) << clip.name();
    EXPECT_GE(clip.seconds(), 4.0f) << clip.name();
  }
  // A set drops duplicates, so a name used twice would make it smaller than the number of pieces.
  EXPECT_EQ(names.size(), static_cast<size_t>(kPieces));
}

TEST(MusicBank, EveryTrackOfEveryPieceHasNotes) {
  for (int i = 0; i < kPieces; ++i) {
    const Sequencer::Song score = content::MusicScore(static_cast<Music>(i));
    ASSERT_FALSE(score.tracks.empty()) << content::MusicBank::Name(static_cast<Music>(i));
    for (const Sequencer::Track& track : score.tracks)
      EXPECT_FALSE(Sequencer::Notes(score, track).empty()) << content::MusicBank::Name(static_cast<Music>(i));
  }
}

TEST(MusicBank, ALoopingPieceJoinsItsEndToItsStartWithoutAJump) {
  for (Music piece : {Music::kTutorial, Music::kBoss}) {
    const auto samples = Sequencer::Render(content::MusicScore(piece));
    EXPECT_NEAR(Peak(samples, 0, samples.size()), 0.85f, 1e-4f) << content::MusicBank::Name(piece);
    // Left and right alternate, so each channel's last sample is compared with its own first: of
    // 1000 samples, 998 with 0 and 999 with 1.
    for (size_t channel = 0; channel < 2; ++channel)
      EXPECT_LT(std::fabs(samples[samples.size() - 2 + channel] - samples[channel]), 0.05f)
          << content::MusicBank::Name(piece);
  }
}

// Notes and hits of every part, per second of music.
double NotesPerSecond(const Sequencer::Song& song) {
  size_t notes = 0;
  for (const Sequencer::Track& track : song.tracks) notes += Sequencer::Notes(song, track).size();
  return static_cast<double>(notes) / (song.beats * Sequencer::SecondsPerBeat(song));
}

// The fight's theme: two 32-beat halves at a driving tempo (about 25 s before it repeats, so a
// minute-long fight does not hear it loop twice), busier than the forest it interrupts.
TEST(MusicBank, TheBossThemeDrivesThroughALongLoop) {
  const Sequencer::Song boss = content::MusicScore(Music::kBoss);
  EXPECT_GE(boss.bpm, 140);
  EXPECT_EQ(boss.beats, 64);
  const double seconds = static_cast<double>(Sequencer::LoopFrames(boss)) / platform::AudioClip::kSampleRate;
  EXPECT_NEAR(seconds, 64 * Sequencer::SecondsPerBeat(boss), 1e-3);
  // 64 beats in more than 20 s keep the tempo below 192 bpm, as 64 * 60 / 192 = 20.
  EXPECT_GT(seconds, 20);
  for (const Sequencer::Track& track : boss.tracks) {
    const auto notes = Sequencer::Notes(boss, track);
    // back() needs a track with at least one note; the small margin absorbs rounding in the beat
    // sums.
    EXPECT_LE(notes.back().beat + notes.back().length, boss.beats + 1e-6) << "no part runs past the loop";
  }
  EXPECT_GT(NotesPerSecond(boss), 1.3 * NotesPerSecond(content::MusicScore(Music::kReradodOvezad)));
}

TEST(MusicBank, TheStingsDieAwayBeforeTheirEnd) {
  for (Music sting : {Music::kVictory, Music::kGameOver}) {
    const auto samples = Sequencer::Render(content::MusicScore(sting));
    // The factor 2 counts both channels: at 48000 frames per second this would be 4800 samples.
    const size_t tail = 2 * platform::AudioClip::kSampleRate / 20;  // the last 50 ms
    EXPECT_LT(Peak(samples, samples.size() - tail, samples.size()), 0.01f) << content::MusicBank::Name(sting);
  }
}

}  // namespace
