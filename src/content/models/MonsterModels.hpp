#pragma once
#include "platform/core/Scene.hpp"

namespace content {

// The jointed models of the common monster kinds (MONSTER_TYPE 0..6 of the forest, 8..14 of the
// desert in DesertMonsterModels, 16 and 18..25 of the castle in CastleMonsterModels, 26..29 of the
// darkness in DarkMonsterModels), each with its own shape and palette, standing on their parent's origin and
// facing +Z. Joint names are the constants below; each kind has the joints its clips turn (MonsterClips).
class MonsterModels {
 public:
  static constexpr const char* kBody = "Body";
  static constexpr const char* kHead = "Head";
  static constexpr const char* kJaw = "Jaw";
  static constexpr const char* kStem = "Stem";
  static constexpr const char* kCrown = "Crown";
  static constexpr const char* kTail = "Tail";
  static constexpr const char* kLidTop = "LidTop";
  static constexpr const char* kLidBottom = "LidBottom";
  static constexpr const char* kArmL = "Arm.L";
  static constexpr const char* kArmR = "Arm.R";
  static constexpr const char* kLegL = "Leg.L";
  static constexpr const char* kLegR = "Leg.R";
  static constexpr const char* kWingL = "Wing.L";
  static constexpr const char* kWingR = "Wing.R";

  // The forest's kinds: Green Slime to Oak Head.
  static constexpr int kKindCount = 7;
  // Cleaver Desert's kinds: Pit Wolf to Grimm Lizard (7 is the forest's boss).
  static constexpr int kDesertFirst = 8;
  static constexpr int kDesertEnd = 15;
  // Mastiff Castle's kinds: Full Drago to Boost Mage, without its boss Hell Knight (17).
  static constexpr int kCastleFirst = 16;
  static constexpr int kCastleBoss = 17;
  static constexpr int kCastleEnd = 26;
  // Everlasting Darkness's kinds: Sea Guardian to Black Magician (30 is its boss).
  static constexpr int kDarkFirst = 26;
  static constexpr int kDarkEnd = 30;
  // One past the last kind Build knows.
  static constexpr int kEnd = kDarkEnd;

  // Whether `kind` is one Build knows.
  static constexpr bool Builds(int kind) {
    return (kind >= 0 && kind < kKindCount) || (kind >= kDesertFirst && kind < kDesertEnd) ||
           (kind >= kCastleFirst && kind < kDarkEnd && kind != kCastleBoss);
  }

  struct Built {
    platform::GameObject* strike = nullptr;  // where the attack volume sits (moves with the blow)
    float height = 1;                        // metres from the feet to the top of the model
  };

  // Builds kind `kind` (one that Builds) under `parent`.
  static Built Build(platform::Scene& scene, platform::GameObject& parent, int kind);
};

}  // namespace content
