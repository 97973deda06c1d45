/*
 * Rolls the shop's lineup of three different skins from weighted random draws and tells how many
 * skins each type and rarity has. Roll fills the slots one by one through RollSlot, which draws
 * type and rarity first because the range of the index depends on both. Valid and RollSlot use the
 * same count table, so what is rolled also passes Valid.
 */
#include "skins/SkinLineup.hpp"

#include <algorithm>

#include "boot/SaveKeys.hpp"
#include "platform/core/Random.hpp"

namespace skins {

namespace {

constexpr std::array<std::array<int, RARE_NUM>, SKIN_TYPE_NUM> kCounts = {{
    {2, 3, 1, 2},  // character
    {5, 4, 3, 2},  // sword
    {5, 3, 2, 1},  // shield
}};

int RollType(platform::Random& random) {
  const int t = random.Range(0, 101);
  return t < 45 ? SHILED : t < 90 ? SWORD : SP;
}

int RollRare(platform::Random& random) {
  const int u = random.Range(0, 101);
  return u >= 95 ? LEGEND : u >= 80 ? SUPER_RARE : u >= 50 ? RARE : NORMAL;
}

// Character skins every player starts with, or cannot lose, are never sold.
int LowestOffered(int type, int rare) {
  // The single SUPER_RARE character must start at 0, since starting at 1 would leave an empty
  // range; the other rarities have two or three, so something remains.
  return type == SP && rare != SUPER_RARE ? 1 : 0;
}

}  // namespace

int SkinLineup::Count(int type, int rare) {
  return kCounts[static_cast<size_t>(type)][static_cast<size_t>(rare)];
}

std::string SkinLineup::OwnedKey(int type, int rare, int idx) {
  switch (type) {
    case SWORD:
      return boot::keys::SwordSkin(rare, idx);
    case SHILED:
      return boot::keys::ShiledSkin(rare, idx);
    default:
      return boot::keys::SPSkin(rare, idx);
  }
}

bool SkinLineup::Valid(const LineupSlot& slot) {
  // The bounds of type and rare come first because Count indexes its table unchecked.
  return slot.type >= 0 && slot.type < SKIN_TYPE_NUM && slot.rare >= 0 && slot.rare < RARE_NUM &&
         slot.idx >= 0 && slot.idx < Count(slot.type, slot.rare);
}

LineupSlot SkinLineup::RollSlot(platform::Random& random) {
  LineupSlot slot;
  slot.type = RollType(random);
  slot.rare = RollRare(random);
  slot.idx = random.Range(LowestOffered(slot.type, slot.rare), Count(slot.type, slot.rare));
  return slot;
}

Lineup SkinLineup::Roll(platform::Random& random) {
  Lineup lineup;
  for (size_t s = 0; s < lineup.size(); ++s) {
    // Redraws while an earlier slot holds the same skin; for slot 0 the searched range is empty,
    // so the first draw stands.
    do {
      lineup[s] = RollSlot(random);
    } while (std::find(lineup.begin(), lineup.begin() + static_cast<long>(s), lineup[s]) !=
             lineup.begin() + static_cast<long>(s));
  }
  return lineup;
}

}  // namespace skins
