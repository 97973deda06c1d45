#pragma once
#include "content/models/MonsterModels.hpp"

namespace content {

class RigBuilder;

// The jointed models of Everlasting Darkness's monster kinds (MONSTER_TYPE 26..29), built as the
// forest's are (MonsterModels: the same joint names, standing on the parent's origin, facing +Z),
// each with a shape of its own: a coral-armoured fish warrior with a trident, a floating horned
// rage with two fists, a serpent-bodied swordsman and a black-robed caster.
class DarkMonsterModels {
 public:
  static MonsterModels::Built Build(RigBuilder& rig, platform::GameObject& parent, int kind);
};

}  // namespace content
