/*
 * Keeps the desert's three chests in one fixed table and passes it to the item chest builder
 * declared with the forest's, adding no logic of its own.
 */
#include "content/areas/CleaverDesertChests.hpp"

#include <array>

#include "content/areas/ForestChests.hpp"
#include "hub/ITEM_TYPE.hpp"

namespace content {
namespace {
constexpr std::array<ItemChestSpot, 3> kChests{{
    {10, hub::M_POSION, {-38.5f, 0, 23}, {-34, 19}},
    {11, hub::GOLD_100, {-25, 0, 55}, {-20, 52}},
    {12, hub::M_POSION, {-10.5f, 0, 94}, {-6, 91}},
}};

}  // namespace

void BuildCleaverDesertChests(platform::Scene& s, platform::GameObject& area) {
  BuildItemChests(s, area, kChests);
}

}  // namespace content
