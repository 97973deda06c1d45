#pragma once
#include <array>
#include <string_view>

#include "platform/audio/AudioClip.hpp"

namespace platform {
class Audio;
class World;
}  // namespace platform

namespace content {

// Every piece of music. The stings play once; everything else loops.
enum class Music {
  kTitle,
  kTutorial,
  kHub,
  kReradodOvezad,
  kCleaverDesert,
  kMastiffCastle,
  kEverlastingDarkness,
  kBoss,
  kVictory,
  kGameOver,
  kCount
};

// The sequenced music, registered with the world's audio once. A track is rendered in the
// background the first time it plays; the title and hub themes are started at once, as they are
// heard first. Nothing is rendered on a silent backend.
class MusicBank {
 public:
  explicit MusicBank(platform::Audio& audio);
  static MusicBank& Of(platform::World& world);

  const platform::AudioClip& Clip(Music music) const { return *clips_[static_cast<size_t>(music)]; }
  static std::string_view Name(Music music);

 private:
  std::array<const platform::AudioClip*, static_cast<size_t>(Music::kCount)> clips_{};
};

}  // namespace content
