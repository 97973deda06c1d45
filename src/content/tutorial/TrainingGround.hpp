#pragma once
#include "platform/core/Scene.hpp"

namespace content {

// Where things stand on the training ground at the forest's edge (metres, world space; +Z runs
// from the gate past the captain to the magic wall and the monster's pen behind it).
struct TrainingGroundLayout {
  static constexpr platform::Vec3 kHeroStart{0, 0, -4};
  static constexpr platform::Vec3 kCaptain{0, 0, 0.5f};
  static constexpr platform::Vec3 kCrystal{0, 0, 3.5f};
  static constexpr float kWallZ = 9;
  static constexpr float kHalfWidth = 10;  // the fence, either side of the middle
  static constexpr float kBackZ = -10;
  static constexpr float kFrontZ = 22;
  static constexpr platform::Vec3 kMonster{0, 0, 16};
};

// The training ground's objects the tutorial's scene wires.
struct TrainingGroundRefs {
  platform::GameObject* ground = nullptr;  // the root of everything built here
  platform::GameObject* captain = nullptr;
  platform::GameObject* crystal = nullptr;  // a sword-struck trigger, its looks "CrystalOn", "CrystalOff"
  platform::GameObject* crystalOn = nullptr;
  platform::GameObject* crystalOff = nullptr;
  platform::GameObject* magicWall = nullptr;  // solid while it stands
  platform::GameObject* pen = nullptr;        // where the monster waits
};

// A fenced meadow with straw targets, the knights' captain in his own colours, the white crystal
// and a violet wall of light across the ground, trees all round beyond the fence.
TrainingGroundRefs BuildTrainingGround(platform::Scene& scene);

}  // namespace content
