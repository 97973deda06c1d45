#pragma once
#include "platform/core/Scene.hpp"

namespace content {

// The jointed models of the bosses, keyed by their MONSTER_TYPE, each standing on its parent's
// origin and facing +Z, well above the hero's 1.8 m so it reads as a boss from his camera, each
// taller than the one before it on the journey. The joints are named by the constants below; each
// boss has the joints its clips turn (BossClips).
class BossModels {
 public:
  static constexpr int kWereWolf = 7;
  static constexpr int kLizardman = 15;
  static constexpr int kHellKnight = 17;
  static constexpr int kNightKing = 30;
  static constexpr int kTypes[] = {kWereWolf, kLizardman, kHellKnight, kNightKing};

  static constexpr const char* kHips = "Hips";
  static constexpr const char* kSpine = "Spine";
  static constexpr const char* kHead = "Head";
  static constexpr const char* kJaw = "Jaw";
  static constexpr const char* kTail = "Tail";
  static constexpr const char* kUpperArmL = "UpperArm.L";
  static constexpr const char* kUpperArmR = "UpperArm.R";
  static constexpr const char* kLowerArmL = "LowerArm.L";
  static constexpr const char* kLowerArmR = "LowerArm.R";
  static constexpr const char* kHandL = "Hand.L";
  static constexpr const char* kHandR = "Hand.R";
  static constexpr const char* kThighL = "Thigh.L";
  static constexpr const char* kThighR = "Thigh.R";
  static constexpr const char* kShinL = "Shin.L";
  static constexpr const char* kShinR = "Shin.R";
  static constexpr const char* kFootL = "Foot.L";
  static constexpr const char* kFootR = "Foot.R";
  static constexpr const char* kFrill = "Frill";  // Lizardman's, folded back until it flares
  static constexpr const char* kCape = "Cape";    // Night King's, hanging from the shoulders

  struct Built {
    platform::GameObject* strike = nullptr;  // where the normal attack volume sits (moves with the blow)
    float height = 1;                        // metres from the feet to the top of the model
    float girth = 1;                         // metres across the body at its widest, arms aside
  };

  // Whether `monsterType` has a boss model.
  static bool Has(int monsterType);
  // Builds the boss `monsterType` (Has() must hold) under `parent`.
  static Built Build(platform::Scene& scene, platform::GameObject& parent, int monsterType);
};

}  // namespace content
