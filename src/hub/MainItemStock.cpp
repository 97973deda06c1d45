/*
 * Keeps no state of its own: the carrying limit and the counts are read from the save on each
 * call, and a chest's gain goes either to the hero as gold or back into the save as a raised
 * count.
 */
#include "hub/MainItemStock.hpp"

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "platform/core/SaveStore.hpp"
#include "player/MainPlayerController.hpp"

namespace hub {

namespace keys = boot::keys;

int MainItemStock::Have(const platform::SaveStore& store) {
  return boot::SaveReader(store).Int(keys::ItemHave, boot::defaults::ItemHave);
}

int MainItemStock::Count(const platform::SaveStore& store, int item) {
  const boot::SaveReader reader(store);
  if (item == CATHLE_KEY) return reader.Int(keys::Item(item), 0);
  return reader.Int(keys::Item(item), 0, {0, Have(store)});
}

bool MainItemStock::IsChestItem(int item) {
  return (item >= POSION && item < HEAL_NUM) || item == CATHLE_KEY || item == GOLD_100;
}

void MainItemStock::GrantChestItem(platform::SaveStore& store, player::MainPlayerController& hero, int item) {
  // Gold has no stored count, so it leaves before Count and the item's save key come into play.
  if (item == GOLD_100) return hero.PUB_UpdateGold(kChestGold);
  if (!IsChestItem(item)) return;
  const int count = Count(store, item);
  if (item == CATHLE_KEY) {
    // Small keys ignore the carrying limit; COUNT_MAX alone stops the increment.
    if (count < boot::defaults::COUNT_MAX) store.SetInt(keys::Item(item), count + 1);
    return;
  }
  // With a limit of 10, a stock of 9 is stored as 10, and a stock of 10 writes nothing.
  if (count < Have(store)) store.SetInt(keys::Item(item), count + 1);
}

}  // namespace hub
