/*
 * Holds the skin names in both languages, the tables that group them by type and rarity, and the
 * rarity colours. Names picks a group, and the shop and the wardrobe then index it by skin. A
 * row's position is the skin's index, the same number that goes into the saved lineup, the worn
 * choice and the ownership key. Reordering rows would therefore give skins already saved another
 * name, and a new row belongs at the end of its array.
 */
#include "skins/MainSkinShopWindow.hpp"

namespace skins {

using TextPair = boot::TextPair;

const std::array<TextPair, 5> MainSkinShopWindow::m_sword_name_N{{{"鉄の剣", "Iron Sword"},
                                                                  {"ブラックソード", "Black Sword"},
                                                                  {"緑力の剣", "Green Sword"},
                                                                  {"紫力の剣", "Puple Sword"},
                                                                  {"シアンソード", "Cyan Sword"}}};
const std::array<TextPair, 4> MainSkinShopWindow::m_sword_name_R{{{"ブルーハーツ", "Blue Harts"},
                                                                  {"グリーンハーツ", "Green Harts"},
                                                                  {"レッドハーツ", "Red Harts"},
                                                                  {"ブレード", "Blade"}}};
const std::array<TextPair, 3> MainSkinShopWindow::m_sword_name_SR{{{"ゴールデンブレード", "Golden Blade"},
                                                                   {"ミナギル剣", "Minagir swords"},
                                                                   {"バスターソード", "Buster Sword"}}};
// The array sizes are fixed in the header's declarations, so adding a row here means raising the
// size there as well.
const std::array<TextPair, 2> MainSkinShopWindow::m_sword_name_LD{
    {{"ロストフローズン", "Lost Frozen"}, {"ロストフレイム", "Lost Flame"}}};
const std::array<TextPair, 5> MainSkinShopWindow::m_shiled_name_N{{{"木の盾", "Wood Shiled"},
                                                                   {"車輪の盾", "Black Shiled"},
                                                                   {"鉄の盾", "Iron Shiled"},
                                                                   {"マンホール", "Manhole"},
                                                                   {"ゴーストガード", "The Ghost"}}};
const std::array<TextPair, 3> MainSkinShopWindow::m_shiled_name_R{
    {{"騎士の盾", "Knight Shiled"}, {"オーガシールド", "Ogre Shield"}, {"ゲートガード", "The Gate"}}};
const std::array<TextPair, 2> MainSkinShopWindow::m_shiled_name_SR{
    {{"グレートシールド", "Great Shield"}, {"竜騎士の盾", "Dragon Knight"}}};
// A single row means index 0 is the only one that can be looked up; the shop reads names without a
// range check.
const std::array<TextPair, 1> MainSkinShopWindow::m_shiled_name_LD{{{"ワイバーハンド", "Wyvern hand"}}};
const std::array<TextPair, 2> MainSkinShopWindow::m_sp_name_N{{{"剣士", "Swords(w)"}, {"二等兵", "Private"}}};
const std::array<TextPair, 3> MainSkinShopWindow::m_sp_name_R{
    {{"王国騎士", "Kingdom"}, {"戦士", "Warrior"}, {"魔剣士", "Magic Swords(w)"}}};
const std::array<TextPair, 1> MainSkinShopWindow::m_sp_name_SR{{{"兵長", "Army"}}};
const std::array<TextPair, 2> MainSkinShopWindow::m_sp_name_LD{
    {{"伝説の勇者", "Brave"}, {"魔道戦士", "Magic Warrior"}}};

// Each entry is a view onto an array above, in rising rarity, and copies no names. The lengths
// differ, here 5, 4, 3 and 2, so index 3 exists for the first two rarities only.
const std::array<MainSkinShopWindow::NameTable, RARE_NUM> MainSkinShopWindow::m_sword_names{
    m_sword_name_N, m_sword_name_R, m_sword_name_SR, m_sword_name_LD};
// The lengths are 5, 3, 2 and 1, so an index that fits a sword may be out of range for a shield of
// the same rarity.
const std::array<MainSkinShopWindow::NameTable, RARE_NUM> MainSkinShopWindow::m_shiled_names{
    m_shiled_name_N, m_shiled_name_R, m_shiled_name_SR, m_shiled_name_LD};
// The lengths are 2, 3, 1 and 2: they do not shrink with rarity, so one rarity's count says
// nothing about the next.
const std::array<MainSkinShopWindow::NameTable, RARE_NUM> MainSkinShopWindow::m_sp_names{
    m_sp_name_N, m_sp_name_R, m_sp_name_SR, m_sp_name_LD};

// Indexed by the same rarity as m_rare and m_gold, so the order must match theirs: entry 3 colours
// "Legend", which costs 1000.
const std::array<platform::Color, RARE_NUM> MainSkinShopWindow::m_rare_color{
    platform::Color(200, 200, 200, 1), platform::Color(0, 255, 255, 1), platform::Color(255, 0, 255, 1),
    platform::Color(255, 255, 0, 1)};

// The rarity must be 0 to 3 and is not checked; a type other than SWORD or SHILED gets the
// character names. Names(SHILED, 2)[1], for instance, is "Dragon Knight". The view stays valid for
// the whole run, as the arrays are static.
MainSkinShopWindow::NameTable MainSkinShopWindow::Names(int type, int rare) {
  const auto& tables = type == SWORD ? m_sword_names : type == SHILED ? m_shiled_names : m_sp_names;
  return tables[static_cast<size_t>(rare)];
}

}  // namespace skins
