#include "content/areas/MastiffCastleChests.hpp"

#include "content/areas/DungeonDoor.hpp"
#include "content/areas/ForestChests.hpp"
#include "dungeon/ChestEventController.hpp"
#include "hub/ITEM_TYPE.hpp"
#include "hub/TOOL_TYPE.hpp"

namespace content {
namespace {
using platform::GameObject;
using L = MastiffCastleLayout;

// The keys first: the bailey's south-west corner, the guard chamber at the top of the east
// corridor, the mural hall's north-east corner. Then what the armoury and the treasury keep.
constexpr std::array<ItemChestSpot, 6> kItemChests{{
    {MastiffCastleKeys::kKeyChests[0], hub::CATHLE_KEY, {-27, 0, 19}, {-22, 24}},
    {MastiffCastleKeys::kKeyChests[1], hub::CATHLE_KEY, {40, 0, 56}, {36, 52}},
    {MastiffCastleKeys::kKeyChests[2], hub::CATHLE_KEY, {10, 0, 94}, {6, 90}},
    {23, hub::M_POSION, {-40, 0, 27}, {-36, 30}},
    {24, hub::G_POSHION, {17, 0, 60}, {12, 58}},
    {25, hub::GOLD_100, {17, 0, 56}, {12, 58}},
}};

}  // namespace

void BuildMastiffCastleChests(platform::Scene& s, GameObject& area, GameObject& throneTarget) {
  BuildItemChests(s, area, kItemChests);
  dungeon::ChestEventController& bow =
      BuildToolChest(s, area, static_cast<int>(hub::TOOL_TYPE::ARROW), L::kBowChest, {-36, 36});
  bow.m_AreaTgt = &throneTarget.transform();  // with the bow found, the map leads to the throne hall
}

void BuildMastiffCastleDoors(platform::Scene& s, GameObject& area, GameObject& hudRoot) {
  GameObject& home = DoorMessageHome(s, hudRoot);
  for (const MastiffCastleKeys::Door& door : MastiffCastleKeys::kDoors)
    BuildLockedDoor(s, area, door.at, door.yaw, door.key, home);
}

}  // namespace content
