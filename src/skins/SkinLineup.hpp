#pragma once
#include <array>
#include <string>

namespace platform {
class Random;
}

namespace skins {

// Skin types as the owned-skin keys name them: 0 "SP" (character), 1 "Sword", 2 "Shiled".
enum SKIN_TYPE { SP = 0, SWORD = 1, SHILED = 2, SKIN_TYPE_NUM = 3 };
enum RARE_TYPE { NORMAL = 0, RARE = 1, SUPER_RARE = 2, LEGEND = 3, RARE_NUM = 4 };

// One slot of the shop's daily lineup.
struct LineupSlot {
  int type = SP;
  int rare = NORMAL;
  int idx = 0;
  bool operator==(const LineupSlot&) const = default;
};
using Lineup = std::array<LineupSlot, 3>;

class SkinLineup {
 public:
  SkinLineup() = delete;

  // Skins of one (type, rarity): sword 5, 4, 3, 2; shield 5, 3, 2, 1; character 2, 3, 1, 2.
  static int Count(int type, int rare);
  // The owned-skin key: "Sword" + r + i, "Shiled" + r + i or "SP" + r + i.
  static std::string OwnedKey(int type, int rare, int idx);
  // Three different skins: type 45/101 shield, 45/101 sword, 11/101 character; rarity 50, 30, 15
  // and 6 in 101; never the character skins every player starts with (NORMAL 0, RARE 0, LEGEND 0).
  static Lineup Roll(platform::Random& random);
  static bool Valid(const LineupSlot& slot);

 private:
  static LineupSlot RollSlot(platform::Random& random);
};

}  // namespace skins
