#pragma once
#include <array>
#include <string_view>

#include "platform/audio/AudioClip.hpp"

namespace platform {
class Audio;
class World;
}  // namespace platform

namespace content {

// Every sound effect of the game. The four swings rise in pitch through the combo.
enum class Sound {
  kSwing1,
  kSwing2,
  kSwing3,
  kSwing4,
  kHit,
  kCritical,
  kHeroDamage,
  kRoll,
  kDash,
  kHammer,
  kAxe,
  kBow,
  kCoin,
  kLevelUp,
  kClick,
  kExamine,
  kChestOpen,
  kDoor,
  kSwitch,
  kExplosion,
  kFire,
  kBossRoar,
  kDeath,
  kPotion,
  kHeal,
  kError,
  kCount
};

// The synthesized sound effects, registered with the world's audio once and rendered in the
// background (never on a silent backend, where only their lengths matter).
class SoundBank {
 public:
  explicit SoundBank(platform::Audio& audio);
  // The world's bank, made on first use.
  static SoundBank& Of(platform::World& world);

  const platform::AudioClip& Clip(Sound sound) const { return *clips_[static_cast<size_t>(sound)]; }
  static std::string_view Name(Sound sound);

 private:
  std::array<const platform::AudioClip*, static_cast<size_t>(Sound::kCount)> clips_{};
};

}  // namespace content
