#pragma once
#include "content/anim/MonsterMotion.hpp"

namespace content {

// The key poses of Everlasting Darkness's kinds (MONSTER_TYPE 26..29) on their DarkMonsterModels
// rigs; MonsterClips times them and adds the events.
class DarkMonsterClips {
 public:
  static MonsterMotion MotionOf(int kind);
};

}  // namespace content
