#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Scene.hpp"

namespace enemies {
class MainEnemyController;
}
namespace player {
class MainPlayerController;
}

namespace content {

// A developer's staging of the forest's biggest fight, for measuring it: at its start every
// respawn group's monster out is brought to a ring around the hero in the first clearing, all of
// them chasing him, and the hero swings at whichever is locked on. Both sides are made
// too tough to fall, so the fight goes on unchanged for as long as it is measured. Put on any
// object of "Main" started in the forest.
class ForestFightStage : public platform::Component {
 public:
  static constexpr float kRingRadius = 3.2f;
  static constexpr int kToughness = 100'000'000;
  static constexpr int kAttackers = 1;  // monsters that strike; the rest crowd him

  void Start() override;
  void FixedUpdate() override;

  // The monsters brought in, one per group.
  const std::vector<enemies::MainEnemyController*>& monsters() const { return monsters_; }
  bool swinging() const;

 private:
  void GatherMonsters(platform::Vec3 centre);

  player::MainPlayerController* hero_ = nullptr;
  std::vector<enemies::MainEnemyController*> monsters_;
};

}  // namespace content
