#pragma once
#include "content/anim/MonsterClips.hpp"
#include "content/anim/Pose.hpp"

namespace content {

// The key poses of a monster kind, from which MonsterClips makes its clips; their timing is common
// to all kinds.
struct MonsterMotion {
  Pose idleA, idleB;
  float idleSeconds = 1.2f;
  Pose moveA, moveB;
  float moveSeconds = 0.5f;
  Pose windup, strike;
  Pose flinch, fallen;
  MonsterClips::Blow blow = MonsterClips::Blow::kSingle;
};

}  // namespace content
