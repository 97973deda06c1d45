#pragma once
#include <string_view>

#include "content/audio/ClipBank.hpp"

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
class MusicBank : public ClipBank<MusicBank, Music> {
 public:
  explicit MusicBank(platform::Audio& audio);
  static std::string_view Name(Music music);
};

}  // namespace content
