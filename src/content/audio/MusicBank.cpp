/*
 * Turns each score into a named clip whose length is known at once and whose samples are rendered
 * later by a callback that owns the score.
 */
#include "content/audio/MusicBank.hpp"

#include "content/audio/MusicScores.hpp"
#include "platform/audio/Audio.hpp"

namespace content {
namespace {

// Indexed by Music, so the order must follow the enum; the assert below checks only the count.
constexpr std::string_view kNames[] = {
    "bgm_title",
    "bgm_tutorial",
    "bgm_hub",
    "bgm_reradod_ovezad",
    "bgm_cleaver_desert",
    "bgm_mastiff_castle",
    "bgm_everlasting_darkness",
    "bgm_boss",
    "sting_victory",
    "sting_game_over",
};
static_assert(std::size(kNames) == static_cast<size_t>(Music::kCount), "MusicBank: one name per piece");

}  // namespace

MusicBank::MusicBank(platform::Audio& audio) {
  for (size_t i = 0; i < clips_.size(); ++i) {
    const auto music = static_cast<Music>(i);
    platform::Sequencer::Song score = MusicScore(music);
    // Measured first, because the capture below moves the score away.
    const auto frames = static_cast<int>(platform::Sequencer::LoopFrames(score));
    clips_[i] = &audio.AddClip(std::string(Name(music)), frames,
                               [score = std::move(score)] { return platform::Sequencer::Render(score); });
  }
  // Must follow the loop, which fills the clips that Clip reads.
  audio.Prepare(Clip(Music::kTitle));
  audio.Prepare(Clip(Music::kHub));
}

std::string_view MusicBank::Name(Music music) {
  return kNames[static_cast<size_t>(music)];
}

}  // namespace content
