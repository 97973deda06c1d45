#pragma once
#include "platform/core/Scene.hpp"

namespace dungeon {
class DoorControler;
}

namespace content {

// A locked door of the dungeons (examine tag "Door", flag "Door" + `key`), in `parent`'s space at
// `at`, turned `yaw` degrees: a stone arch and an iron-banded leaf with a keyhole plate that swings
// open on its hinge when a castle key turns, in a rising glow with the clunk of the lock. Without
// a key, "I don't have a key!" rises over the HUD at `messageHome` (a rectangle on the HUD canvas).
dungeon::DoorControler& BuildLockedDoor(platform::Scene& s, platform::GameObject& parent, platform::Vec3 at,
                                        float yaw, int key, platform::GameObject& messageHome);

// Where the door messages of the HUD `canvas` rise: a rectangle above its centre.
platform::GameObject& DoorMessageHome(platform::Scene& s, platform::GameObject& canvas);

}  // namespace content
