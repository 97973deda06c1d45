#pragma once
#include <span>

#include "platform/core/Scene.hpp"

namespace platform {
class MapTargetArrow;
}
namespace dungeon {
class ChestEventController;
class EventNormalChestController;
}  // namespace dungeon

namespace content {

// The forest's one-time objects, in the area's own space under `area`: the Magic Ball's chest
// ("Chest0") by the entrance, the Magic Hammer's ("Chest1") at the end of the eastern side path
// (the map's next objective once opened: `bossRing`), three item chests in the clearings (potions
// and 100 G) and the boulders across the last path before the boss ring, which only the hammer
// breaks.
void BuildForestChests(platform::Scene& s, platform::GameObject& area, platform::GameObject& bossRing);

// A magic-tool chest ("Chest" + `tool`) at `at` in `area`'s space, its front toward `facing` (x, z).
dungeon::ChestEventController& BuildToolChest(platform::Scene& s, platform::GameObject& area, int tool,
                                              platform::Vec3 at, platform::Vec2 facing);

// An item chest ("NormalChest" + `id`, holding the ITEM_TYPE `item`) at `at` in `area`'s space, its
// front toward `facing` (x, z).
dungeon::EventNormalChestController& BuildItemChest(platform::Scene& s, platform::GameObject& area, int id,
                                                    int item, platform::Vec3 at, platform::Vec2 facing);

struct ItemChestSpot {
  int id;
  int item;  // ITEM_TYPE
  platform::Vec3 at;
  platform::Vec2 facing;  // a point on the walk the front looks toward
};

// An item chest at each spot, as BuildItemChest builds them.
void BuildItemChests(platform::Scene& s, platform::GameObject& area, std::span<const ItemChestSpot> spots);

// Gives every chest under `area` the map's arrow and the get window that shows its find: the
// scene's "GetNewMagicToolWindow" for the magic-tool chests, its "GetNewItemWindow" for the others.
void WireChests(platform::Scene& s, platform::GameObject& area, platform::MapTargetArrow& arrow);

}  // namespace content
