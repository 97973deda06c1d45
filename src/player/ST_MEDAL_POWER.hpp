#pragma once
// One medal's bonus to the hero's parameters; the hero holds one per monster kind.

namespace player {

struct ST_MEDAL_POWER {
  int HP = 0;
  int MP = 0;
  int ATK = 0;
  int VIT = 0;
  float SPD = 0;
  int LUC = 0;
  int CMB = 0;
  bool AUTO_MP = false;
};

}  // namespace player
