#include "content/areas/CleaverDesertChests.hpp"

#include <array>

#include "content/areas/ForestChests.hpp"
#include "hub/ITEM_TYPE.hpp"

namespace content {
namespace {
using platform::Vec2;
using platform::Vec3;

struct ItemChestSpot {
  int id;
  int item;  // ITEM_TYPE
  Vec3 at;
  Vec2 facing;  // a point on the walk the front looks toward
};
constexpr std::array<ItemChestSpot, 3> kChests{{
    {10, hub::M_POSION, {-38.5f, 0, 23}, {-34, 19}},
    {11, hub::GOLD_100, {-25, 0, 55}, {-20, 52}},
    {12, hub::M_POSION, {-10.5f, 0, 94}, {-6, 91}},
}};

}  // namespace

void BuildCleaverDesertChests(platform::Scene& s, platform::GameObject& area) {
  for (const ItemChestSpot& spot : kChests) BuildItemChest(s, area, spot.id, spot.item, spot.at, spot.facing);
}

}  // namespace content
