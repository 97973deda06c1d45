#pragma once
#include <string_view>

#include "content/audio/ClipBank.hpp"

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
  kBossSlam,
  kBossDeath,
  kItemUse,
  kPurchase,
  kBarrierRumble,
  kSolveChime,
  kRockBreak,
  kSpringHeal,
  kCount
};

// The synthesized sound effects, registered with the world's audio once and rendered in the
// background (never on a silent backend, where only their lengths matter).
class SoundBank : public ClipBank<SoundBank, Sound> {
 public:
  explicit SoundBank(platform::Audio& audio);
  static std::string_view Name(Sound sound);
};

}  // namespace content
