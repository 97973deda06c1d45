#pragma once
#include "content/models/MonsterModels.hpp"

namespace content {

class RigBuilder;

// The jointed models of Cleaver Desert's monster kinds (MONSTER_TYPE 8..14), built as the forest's
// are (MonsterModels: the same joint names, standing on the parent's origin, facing +Z), each with
// a shape of its own: a loping wolf, a horned slime, a hollow armour, a skeleton knight, a horned
// scarab, a round drake and a low frilled lizard.
class DesertMonsterModels {
 public:
  static MonsterModels::Built Build(RigBuilder& rig, platform::GameObject& parent, int kind);
};

}  // namespace content
