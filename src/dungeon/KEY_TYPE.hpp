#pragma once
// The kinds of key a locked door may need: only the castle key exists.

namespace dungeon {

enum KEY_TYPE { CATHLE = 0, KEY_TYPE_NUM = 1 };

}  // namespace dungeon
