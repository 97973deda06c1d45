#pragma once
#include "content/anim/MonsterMotion.hpp"

namespace content {

// The key poses of Mastiff Castle's kinds (MONSTER_TYPE 16, 18..25) on their CastleMonsterModels
// rigs; MonsterClips times them and adds the events.
class CastleMonsterClips {
 public:
  static MonsterMotion MotionOf(int kind);
  // The casters' poses (CastleMonsterModels::Mage rigs): the staff rises, is thrust at the hero and
  // the spell bursts; `idleSeconds` sets their pace, walking included.
  static MonsterMotion MageMotion(float idleSeconds);
};

}  // namespace content
