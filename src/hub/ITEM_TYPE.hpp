#pragma once
// The item numbers. A healing kind's number also forms its save key ("Item" + n), as does the
// small key's ("Item20"); the gold items are never carried.

namespace hub {

enum ITEM_TYPE {
  POSION = 0,
  M_POSION = 1,
  G_POSHION = 2,
  MAGIC_FLOWER = 3,
  MAGIC_JUCE = 4,
  HEAL_NUM = 5,  // bound of the healing kinds
  CATHLE_KEY = 20,
  ITEM_NUM = 21,  // bound of the special items
  GOLD_100 = 50,
  GOLD_NUM = 51,  // bound of the gold items
};

}  // namespace hub
