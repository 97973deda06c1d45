#pragma once
#include "content/anim/MonsterMotion.hpp"

namespace content {

// The key poses of Cleaver Desert's kinds (MONSTER_TYPE 8..14) on their DesertMonsterModels rigs;
// MonsterClips times them and adds the events.
class DesertMonsterClips {
 public:
  static MonsterMotion MotionOf(int kind);
};

}  // namespace content
