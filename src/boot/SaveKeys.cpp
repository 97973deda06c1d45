#include "boot/SaveKeys.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "boot/TextPair.hpp"

namespace boot::keys {
namespace {
std::string Join(std::string_view stem, int n) {
  std::string key(stem);
  key += std::to_string(n);
  return key;
}
std::string Join(std::string_view stem, int a, int b) {
  return Join(stem, a) + std::to_string(b);
}
}  // namespace

std::string Item(int n) {
  return Join("Item", n);
}
std::string Tool(int n) {
  return Join("Tool", n);
}
std::string Medal(int n) {
  return Join("Medal", n);
}
std::string BossEnd(int n) {
  return Join("BossEnd", n);
}
std::string SubEnd(int n) {
  return Join("SubEnd", n);
}
std::string Chest(int n) {
  return Join("Chest", n);
}
std::string NormalChest(int n) {
  return Join("NormalChest", n);
}
std::string Door(int n) {
  return Join("Door", n);
}
std::string SwordSkin(int rarity, int index) {
  return Join("Sword", rarity, index);
}
std::string ShiledSkin(int rarity, int index) {
  return Join("Shiled", rarity, index);
}
std::string SPSkin(int rarity, int index) {
  return Join("SP", rarity, index);
}
std::string rareBuff(int slot) {
  return Join("rareBuff", slot);
}
std::string idxBuff(int slot) {
  return Join("idxBuff", slot);
}
std::string typeBuff(int slot) {
  return Join("typeBuff", slot);
}
std::string KeyBind(int action) {
  return Join("KeyBind", action);
}
std::string PadBind(int action) {
  return Join("PadBind", action);
}
std::string SwitchCount(std::string_view activeKey) {
  return std::string(activeKey) + "cnt";
}

bool IsSecret(std::string_view key) {
  return key == CUSTOM_ID_SAVE_KEY;
}

}  // namespace boot::keys

namespace boot {
namespace {

constexpr IntRange kFlag{0, 1};
constexpr IntRange kCount{0, defaults::COUNT_MAX};
constexpr IntRange kRarity{0, 3};     // RARE_TYPE
constexpr IntRange kSkinIndex{0, 9};  // index within a rarity
constexpr FloatRange kVolume{0, 1};

// The account id the title makes: 32 of "0123456789abcdefghijklmnopqrstuvwxyz", or none yet.
bool IsCustomId(std::string_view text) {
  return text.empty() || (text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
                            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
                          }));
}

// The back-end's public id: short printable ASCII.
bool IsPlayerId(std::string_view text) {
  return text.size() <= 128 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 127; });
}

// "No", or the decimal text of a signed 64-bit date value.
bool IsDateText(std::string_view text) {
  if (text == defaults::date) return true;
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return !text.empty() && ec == std::errc() && ptr == end;
}

constexpr SaveKeyInfo Int(std::string_view name, IntRange range) {
  return {name, false, SaveKind::kInt, range};
}
constexpr SaveKeyInfo IntFamily(std::string_view stem, IntRange range) {
  return {stem, true, SaveKind::kInt, range};
}
constexpr SaveKeyInfo Float(std::string_view name, FloatRange range) {
  return {name, false, SaveKind::kFloat, {0, 0}, range};
}
constexpr SaveKeyInfo Text(std::string_view name, bool (*valid)(std::string_view)) {
  return {name, false, SaveKind::kString, {0, 0}, {0, 0}, valid};
}

const SaveKeyInfo kCatalogue[] = {
    // Settings and language.
    Int(keys::LANG, {JP, EN}),
    Int(keys::FPS, {30, 60, 30}),
    Float(keys::BGM, kVolume),
    Float(keys::SE, kVolume),
    Float(keys::Gasitu, {0, 1}),
    Int(keys::PAD, kFlag),
    Int(keys::HINT, kFlag),
    Int(keys::AUTO, kFlag),
    Float(keys::mapDist, {0, 1000}),  // the mini map narrows it to its zoom range
    // Account.
    Text(keys::CUSTOM_ID_SAVE_KEY, IsCustomId),
    Text(keys::PLAYER_ID, IsPlayerId),
    // Progress flags.
    Int(keys::Tutorial, kFlag),
    Int(keys::FirstGame, kFlag),
    Int(keys::AttackInfo, kFlag),
    // The hero; EXP, HP and MP are narrowed to the stored level by the hero.
    Int(keys::LV, {1, 50}),
    Int(keys::EXP, kCount),
    Int(keys::HP, kCount),
    Int(keys::MP, kCount),
    Int(keys::GOLD, {0, defaults::GOLD_MAX}),
    Int(keys::MaxDamege, kCount),
    Int(keys::Kill, kCount),
    Int(keys::Die, kCount),
    Int(keys::SetMedal, {defaults::SetMedal, 30}),
    // Items, magic tools and medals.
    Int("Item20", kCount),  // Mastiff Castle's small keys: no carrying limit
    IntFamily("Item", {0, defaults::ItemHaveWithBag}),
    Int(keys::ItemHave, {defaults::ItemHave, defaults::ItemHaveWithBag, 2}),
    IntFamily("Tool", kFlag),
    IntFamily("Medal", kFlag),
    // Dungeon state.
    IntFamily("BossEnd", kFlag),
    IntFamily("SubEnd", kFlag),
    IntFamily("Chest", kFlag),
    IntFamily("NormalChest", kFlag),
    IntFamily("Door", kFlag),
    // Skins: owned ones by family, equipped ones by rarity and index.
    IntFamily("Sword", kFlag),
    IntFamily("Shiled", kFlag),
    IntFamily("SP", kFlag),
    Int(keys::SwordRare, kRarity),
    Int(keys::Sword, kSkinIndex),
    Int(keys::ShiledRare, kRarity),
    Int(keys::Shiled, kSkinIndex),
    Int(keys::SkinRare, kRarity),
    Int(keys::Skin, kSkinIndex),
    // Skin shop.
    Text(keys::date, IsDateText),
    Int(keys::ChangeCnt, {0, defaults::ChangeCnt}),
    IntFamily("rareBuff", kRarity),
    IntFamily("idxBuff", kSkinIndex),
    IntFamily("typeBuff", {0, 2}),
    // Settings beyond the hub's own. Bindings hold an SDL scancode (below SDL_NUM_SCANCODES) or
    // controller button (below SDL_CONTROLLER_BUTTON_MAX); the input table refuses what it cannot bind.
    Int(keys::TextSize, kFlag),
    Int(keys::Outline, kFlag),
    IntFamily("KeyBind", {defaults::BIND_DEFAULT, 511}),
    IntFamily("PadBind", {defaults::BIND_DEFAULT, 20}),
};

bool IsFamilyMember(const SaveKeyInfo& row, std::string_view key) {
  if (!row.family || key.size() <= row.name.size() || !key.starts_with(row.name)) return false;
  const std::string_view digits = key.substr(row.name.size());
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::span<const SaveKeyInfo> SaveKeyCatalogue() {
  return kCatalogue;
}

const SaveKeyInfo* FindSaveKey(std::string_view key) {
  for (const SaveKeyInfo& row : kCatalogue)
    if (!row.family && row.name == key) return &row;
  for (const SaveKeyInfo& row : kCatalogue)
    if (IsFamilyMember(row, key)) return &row;
  return nullptr;
}

}  // namespace boot
