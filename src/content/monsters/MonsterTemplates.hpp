#pragma once
#include "platform/core/Scene.hpp"

namespace platform {
class Animator;
}

namespace enemies {
class MainEnemyController;
}

namespace content {

// A common monster of one kind (MONSTER_TYPE 0..6, 8..14): its root (tag "Enemy", named after the kind)
// carries the animator; the model hangs below it, facing +Z.
struct MonsterParts {
  platform::GameObject* root = nullptr;
  platform::Animator* animator = nullptr;
  platform::GameObject* strike = nullptr;  // where the attack volume belongs
  float height = 1;                        // metres, feet to top
};

MonsterParts BuildMonster(platform::Scene& scene, platform::GameObject* parent, int kind);

// The same monster ready to fight, as a member of the group `group` (an EnemyManager's object):
// its controller with the kind's stats, mover, awareness and damage volumes, the attack volume
// at its strike, hit and death effects and sounds.
enemies::MainEnemyController& BuildFightingMonster(platform::Scene& scene, platform::GameObject& group,
                                                   int kind);

}  // namespace content
