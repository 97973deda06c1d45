#pragma once
#include <array>

#include "boot/TextPair.hpp"
#include "hub/ITEM_TYPE.hpp"

namespace platform {
class SaveStore;
}

namespace player {
class MainPlayerController;
}

namespace hub {

// What the hero carries, as the save keeps it, and the healing catalogue that the item window, the
// shop and the item-get window all name. No stored value can push a count outside what the hero
// may hold: a negative stock reads as 0, one above the carrying limit as the limit.
class MainItemStock {
 public:
  using TextPair = boot::TextPair;

  // "〜" is U+301C.
  static constexpr std::array<TextPair, HEAL_NUM> kHealName{{{"ポーション", "potion"},
                                                             {"メガポーション", "M-potion"},
                                                             {"ギガポーション", "G-potion"},
                                                             {"マジックフラワー", "Magic flower"},
                                                             {"マジックジュース", "Magic juice"}}};
  static constexpr std::array<TextPair, HEAL_NUM> kHealExp{
      {{"<color=green>HP</color>を40〜70回復します。", "Restores <color=green>HP</color> 40-70 times."},
       {"<color=green>HP</color>を80〜150回復します。", "Restores <color=green>HP</color> 80-150 times."},
       {"<color=green>HP</color>を200〜300回復します。", "Restores <color=green>HP</color> 200-300 times."},
       {"<color=blue>MP</color>を20〜40回復します。", "Restores <color=blue>MP</color> 20-40 times."},
       {"<color=blue>MP</color>を80〜120回復します。", "Restores <color=blue>MP</color> 80-120 times."}}};
  // Gold a chest's GOLD_100 gives, before gold doubling.
  static constexpr int kChestGold = 100;

  // Items 0..2 restore HP, 3..4 MP.
  static constexpr bool RestoresHP(int kind) { return kind < MAGIC_FLOWER; }
  // "ItemHave": 10, or 12 once the bag has been found.
  static int Have(const platform::SaveStore& store);
  // The stored count of a healing kind (0..Have) or of the small keys (0 and up).
  static int Count(const platform::SaveStore& store, int item);
  // The numbers an ordinary chest may hold: the healing kinds, the small key and 100 gold.
  static bool IsChestItem(int item);
  // Puts what an ordinary chest held into the hero's bag: a healing item unless he carries the
  // limit already (then it is lost, and nothing is said), a small key with no limit, or the gold
  // through the hero (doubled while gold doubling runs). A chest calls it inside the store group
  // that also stores the chest as opened, so quitting can never keep one without the other.
  // Anything but a chest item gives nothing.
  static void GrantChestItem(platform::SaveStore& store, player::MainPlayerController& hero, int item);
};

}  // namespace hub
