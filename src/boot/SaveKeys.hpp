#pragma once
// Every save-store key the game uses, spelled once. Family keys append decimal numbers to a
// stem with no separator ("Medal" + 7 is "Medal7", "SP" + 1 + 0 is "SP10").
#include <span>
#include <string>
#include <string_view>

namespace boot::keys {

// Settings and language.
inline constexpr std::string_view LANG = "LANG";
inline constexpr std::string_view FPS = "FPS";
inline constexpr std::string_view BGM = "BGM";
inline constexpr std::string_view SE = "SE";
inline constexpr std::string_view Gasitu = "Gasitu";
inline constexpr std::string_view PAD = "PAD";
inline constexpr std::string_view HINT = "HINT";
inline constexpr std::string_view AUTO = "AUTO";
inline constexpr std::string_view mapDist = "mapDist";

// Account.
inline constexpr std::string_view CUSTOM_ID_SAVE_KEY = "CUSTOM_ID_SAVE_KEY";
// The public player id of the last successful sign-in (shown in the contact mail).
inline constexpr std::string_view PLAYER_ID = "PLAYER_ID";

// Progress flags.
inline constexpr std::string_view Tutorial = "Tutorial";
inline constexpr std::string_view FirstGame = "FirstGame";
inline constexpr std::string_view AttackInfo = "AttackInfo";

// The hero.
inline constexpr std::string_view LV = "LV";
inline constexpr std::string_view EXP = "EXP";
inline constexpr std::string_view HP = "HP";
inline constexpr std::string_view MP = "MP";
inline constexpr std::string_view GOLD = "GOLD";
inline constexpr std::string_view MaxDamege = "MaxDamege";
inline constexpr std::string_view Kill = "Kill";
inline constexpr std::string_view Die = "Die";
inline constexpr std::string_view SetMedal = "SetMedal";

// Items and tools.
inline constexpr std::string_view ItemHave = "ItemHave";

// Equipped skins.
inline constexpr std::string_view SwordRare = "SwordRare";
inline constexpr std::string_view Sword = "Sword";
inline constexpr std::string_view ShiledRare = "ShiledRare";
inline constexpr std::string_view Shiled = "Shiled";
inline constexpr std::string_view SkinRare = "SkinRare";
inline constexpr std::string_view Skin = "Skin";

// Skin shop.
inline constexpr std::string_view date = "date";
inline constexpr std::string_view ChangeCnt = "ChangeCnt";

// Families.
std::string Item(int n);
std::string Tool(int n);
std::string Medal(int n);
std::string BossEnd(int n);
std::string SubEnd(int n);
std::string Chest(int n);
std::string NormalChest(int n);
std::string Door(int n);
std::string SwordSkin(int rarity, int index);   // "Sword" + r + i
std::string ShiledSkin(int rarity, int index);  // "Shiled" + r + i
std::string SPSkin(int rarity, int index);      // "SP" + r + i
std::string rareBuff(int slot);
std::string idxBuff(int slot);
std::string typeBuff(int slot);
// The count key of a switch group: its active key + "cnt".
std::string SwitchCount(std::string_view activeKey);

// Settings beyond the hub's own: the text size (0 normal, 1 large), the HUD's high-contrast outline
// (0 off, 1 on), and each action's key and pad button by the action's number ("KeyBind" + 2 is the
// fighting key), -1 for the input table's defaults.
inline constexpr std::string_view TextSize = "TextSize";
inline constexpr std::string_view Outline = "Outline";
std::string KeyBind(int action);
std::string PadBind(int action);

// Keys whose value is a credential: never shown or logged in full.
bool IsSecret(std::string_view key);

}  // namespace boot::keys

namespace boot {

enum class SaveKind { kInt, kFloat, kString };

// The values a stored integer may hold: min..max, in steps of `step` counted from min.
struct IntRange {
  int min;
  int max;
  int step = 1;
};
// The values a stored float may hold: min..max, both included.
struct FloatRange {
  float min;
  float max;
};

// One row of the key catalogue: a key, or a family stem whose members are the stem followed by
// decimal numbers ("Medal" covers "Medal0" … "Medal30").
struct SaveKeyInfo {
  std::string_view name;
  bool family;
  SaveKind kind;
  IntRange ints{0, 0};                            // kInt
  FloatRange floats{0, 0};                        // kFloat
  bool (*validText)(std::string_view) = nullptr;  // kString; nullptr accepts any text
};

// The catalogue: every key the game reads, with the kind and the values it may hold. Keys named in
// the scene (switch, obstacle and room keys) are not in it; their readers give the range.
std::span<const SaveKeyInfo> SaveKeyCatalogue();
// The row of `key` (an exact key before a family), or nullptr when the catalogue has none.
const SaveKeyInfo* FindSaveKey(std::string_view key);

}  // namespace boot

// The catalogue's defaults for reads whose default is fixed.
namespace boot::defaults {
inline constexpr int LANG_UNSET = 2;  // the title's first read: not chosen yet
inline constexpr int FPS_TITLE = 60;
inline constexpr int FPS_MAIN = 30;
inline constexpr float BGM = 0.3f;
inline constexpr float SE = 0.5f;
inline constexpr float Gasitu = 0.85f;
inline constexpr int PAD = 1;
inline constexpr int HINT = 1;
inline constexpr int AUTO = 0;
inline constexpr int TextSize = 0;
inline constexpr int Outline = 0;
inline constexpr int BIND_DEFAULT = -1;
inline constexpr int LV = 1;
inline constexpr int EXP = 0;
inline constexpr int HP = 60;
inline constexpr int MP = 10;
inline constexpr int SetMedal = -1;
inline constexpr int ItemHave = 10;
inline constexpr int ItemHaveWithBag = 12;
inline constexpr int SkinRare = 1;
inline constexpr std::string_view date = "No";
inline constexpr int ChangeCnt = 3;
inline constexpr int GOLD_MAX = 99999999;
// The most a counter ("Kill", "Die", keys, a switch group's count) may hold: far beyond any game,
// and a read, add one, write can never overflow.
inline constexpr int COUNT_MAX = 999999999;
}  // namespace boot::defaults
