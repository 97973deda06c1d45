#pragma once
// The areas as captions and the world map know them; the sub stage has none of its own.

namespace dungeon {

enum class STAGE_TYPE { BASE = 0, CARBINE = 1, CLEAVER = 2, MASTIFF = 3 };

}  // namespace dungeon
