#pragma once
#include <string>

#include "platform/core/Scene.hpp"

namespace platform {
class MeshRenderer;
}

namespace content {

// The stone and iron of Mastiff Castle's guarded rooms and throne hall: cold blue-grey blocks that
// read at dusk, torches that warm them.
inline constexpr platform::Vec4 kFloorStone{0.36f, 0.37f, 0.41f, 1};
inline constexpr platform::Vec4 kWallStone{0.5f, 0.51f, 0.56f, 1};
inline constexpr platform::Vec4 kTrimStone{0.32f, 0.32f, 0.36f, 1};
inline constexpr platform::Vec4 kCastleGold{0.85f, 0.66f, 0.2f, 1};
inline constexpr platform::Vec4 kCastleCrimson{0.5f, 0.07f, 0.08f, 1};

// A solid block of `size` centred at `centre` in `parent`'s space.
platform::MeshRenderer& StoneBlock(platform::Scene& s, platform::GameObject& parent, std::string name,
                                   platform::Vec3 size, platform::Vec3 centre, platform::Vec4 color);

// Merlons along the top (`top` metres up) of walls round a rectangle of `halfExtents` (x, z)
// centred at `centre`: one mesh, no solid.
void Merlons(platform::Scene& s, platform::GameObject& parent, platform::Vec2 halfExtents,
             platform::Vec3 centre, float top);

// A torch on a wall bracket at `at`, jutting toward `inward` (+1 or -1 along the parent's X).
void WallTorch(platform::Scene& s, platform::GameObject& parent, platform::Vec3 at, float inward);

// An iron grate `size` (width, height) standing on `foot`, across the parent's X: solid.
platform::GameObject& IronGrate(platform::Scene& s, platform::GameObject& parent, std::string name,
                                platform::Vec2 size, platform::Vec3 foot);

}  // namespace content
