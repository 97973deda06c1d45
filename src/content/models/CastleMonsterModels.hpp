#pragma once
#include "content/models/MonsterModels.hpp"

namespace content {

class RigBuilder;

// The jointed models of Mastiff Castle's monster kinds (MONSTER_TYPE 16 and 18..25; 17 is its
// boss), built as the forest's are (MonsterModels: the same joint names, standing on the parent's
// origin, facing +Z), each with a shape of its own: a winged drake, a golem of stacked blocks, a
// hairy spider, two robed casters, a chest with teeth, a clay warden, a coiled serpent and a floating
// blade. The two room guardians, Machine Golem and Killer Box, stand taller than the rest.
class CastleMonsterModels {
 public:
  static MonsterModels::Built Build(RigBuilder& rig, platform::GameObject& parent, int kind);
};

}  // namespace content
