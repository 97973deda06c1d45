#include "boot/SaveKeys.hpp"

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
std::string SwitchCount(std::string_view activeKey) {
  return std::string(activeKey) + "cnt";
}

}  // namespace boot::keys
