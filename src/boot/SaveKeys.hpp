#pragma once
// Every save-store key the game uses, spelled once. Family keys append decimal numbers to a
// stem with no separator ("Medal" + 7 is "Medal7", "SP" + 1 + 0 is "SP10").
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

}  // namespace boot::keys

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
}  // namespace boot::defaults
