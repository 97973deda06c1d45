#pragma once
// The areas as the hint bar's objective tables know them.

namespace dungeon {

enum STAGE_IDX { BASE = 0, CARVIN = 1, CLEVAR = 2, MASTIFF = 3, THE_DARK = 4, STAGE_IDX_NUM = 5 };

}  // namespace dungeon
