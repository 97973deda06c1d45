#pragma once
#include <memory>

#include "platform/anim/AnimatorController.hpp"

namespace content {

// The hero's state machine, shared by the heroes of "Main" and "Tutorial".
//
// Parameters: float "speed" (idle to run in every tree); bools "SwordSheathe", "HammerSheathe",
// "AxeSheathe", "BowSheathe" (true = put away; all true at first, the hero starts running free);
// bool "atack1" and int "sword_cnt" (the swing of that combo index, -1 outside a combo); bools
// "Hammer", "Axe", "Bow" (use the tool in hand).
//
// States: "NonTree" (entry), "SwordTree", "HammerTree", "AxeTree", "BowTree"; "<Weapon>Draw" and
// "<Weapon>PutAway" for Sword, Hammer, Axe and Bow; "Attack1" .. "Attack4"; "Step"; "Roll";
// "HammerAction", "AxeAction", "BowAction"; "Hit"; "GameOver".
//
// The put-away bools drive the draws and put-aways: a tree whose bool turns true puts its weapon
// away, then the weapon whose bool is false is drawn (none: "NonTree"). One-shot states return at
// their end to the tree of the weapon whose bool is false. "Roll", "Step", "Attack1" (after the
// step-in), "Hit", "GameOver" and the trees (on revival) are played by the hero's code.
class HeroAnimator {
 public:
  // "speed" at which the run clip has full weight, units per second.
  static constexpr float kRunSpeed = 5;

  static std::shared_ptr<const platform::AnimatorController> Controller();
};

}  // namespace content
