#pragma once
#include "platform/core/Scene.hpp"

namespace platform {
class Animator;
}

namespace content {

// A forest monster of one kind (MONSTER_TYPE 0..6), ready to be placed: its root (tag "Enemy",
// named after the kind) carries the animator; the model hangs below it, facing +Z.
struct MonsterParts {
  platform::GameObject* root = nullptr;
  platform::Animator* animator = nullptr;
  platform::GameObject* strike = nullptr;  // where the attack volume belongs
  float height = 1;                        // metres, feet to top
};

MonsterParts BuildMonster(platform::Scene& scene, platform::GameObject* parent, int kind);

}  // namespace content
