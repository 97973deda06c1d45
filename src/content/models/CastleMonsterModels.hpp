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

  // A robed caster: a robe widening to the floor, sleeves, a staff whose jewel is where the spell
  // forms. The darkness's Black Magician is one too.
  enum class Headwear { kHood, kPointyHat, kHornedHood };
  struct MageLook {
    platform::Vec4 robe, trim, skin, staff;
    platform::Vec3 jewel;  // the glow of the staff's jewel and of the eyes under the headwear
    Headwear headwear;
  };
  static MonsterModels::Built Mage(RigBuilder& rig, platform::GameObject& root, const MageLook& look);
};

}  // namespace content
