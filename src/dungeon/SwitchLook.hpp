#pragma once

namespace platform {
class GameObject;
}

namespace dungeon {

// A sword switch's two looks: `on` (struck, lit) shown when pressed, `off` otherwise.
void ShowSwitchLook(platform::GameObject* on, platform::GameObject* off, bool pressed);

}  // namespace dungeon
