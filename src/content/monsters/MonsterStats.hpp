#pragma once
#include <array>

#include "content/models/MonsterModels.hpp"

namespace content {

// The tuning of each forest kind for the forest's recommended level 1: at the bottom of its level
// range a monster takes 3 to 5 of a level-1 hero's sword hits (attack 8) and needs 6 to 10 of its
// own to bring down his 60 HP; the rewards take a player who clears each group about three times
// to level 12.
struct MonsterStats {
  int baseHP;
  float biasHP;
  int baseATK;
  float biasATK;
  int baseEXP;
  float biasEXP;
  int minLV, maxLV;
  int minGold, maxGold;
  float moveSpeed;  // units per second
  float reach;      // metres along the ground: the hero this near is attacked
};

constexpr std::array<MonsterStats, MonsterModels::kKindCount> kForestMonsterStats{{
    {22, 4, 6, 1, 90, 14, 1, 3, 10, 18, 2.0f, 1.3f},      // Green Slime
    {26, 4, 7, 1, 110, 16, 1, 4, 12, 22, 2.6f, 1.4f},     // Grimm Ratz
    {24, 5, 7, 1.2f, 120, 18, 1, 4, 12, 22, 2.2f, 1.6f},  // Grimm Eye
    {24, 3, 6, 1, 150, 20, 1, 4, 16, 28, 2.4f, 1.4f},     // Crimson Eye
    {22, 4, 6, 1, 160, 20, 1, 4, 18, 30, 3.0f, 1.6f},     // Assassin Ratz
    {24, 4, 6, 1, 150, 20, 1, 4, 16, 28, 1.6f, 1.5f},     // Plants in Food
    {26, 3, 6, 1.2f, 210, 25, 1, 4, 24, 40, 1.4f, 1.7f},  // Oak Head
}};

// The desert's kinds for its recommended level 12, by the same rule against a level-12 hero (attack
// 26, 138 HP, vitality 3); a clear of each group about three times and its boss take him to 23.
constexpr std::array<MonsterStats, MonsterModels::kDesertEnd - MonsterModels::kDesertFirst>
    kDesertMonsterStats{{
        {30, 3.5f, 6, 1, 1000, 40, 12, 15, 18, 32, 3.2f, 1.6f},     // Pit Wolf
        {36, 3.5f, 7, 1, 1100, 40, 12, 15, 18, 32, 2.2f, 1.4f},     // Red Slime
        {62, 3.5f, 9, 1.1f, 1500, 50, 12, 15, 24, 38, 1.5f, 1.8f},  // Armors
        {46, 3.5f, 6, 1.1f, 1400, 50, 12, 15, 22, 36, 2.2f, 1.8f},  // Skull Knight
        {56, 3.5f, 8, 1, 1300, 45, 12, 15, 20, 34, 2.6f, 1.6f},     // Dooms
        {42, 3.5f, 7, 1, 1200, 45, 12, 15, 20, 34, 1.8f, 1.5f},     // Ball Drago
        {34, 3.5f, 6, 1.1f, 1250, 45, 12, 15, 20, 34, 3.0f, 1.6f},  // Grimm Lizard
    }};

// Mastiff Castle's kinds (16, then 18..25: Hell Knight, 17, is its boss) for its recommended level
// 23, against a level-23 hero (attack 45, 212 HP, vitality 5); a clear of each group about three
// times and its boss take him to 35. The room guardians, Machine Golem and Killer Box, take twice
// the hits of the others and hit harder: they are fought once, for a room's reward.
constexpr std::array<MonsterStats, MonsterModels::kCastleEnd - MonsterModels::kCastleFirst - 1>
    kCastleMonsterStats{{
        {78, 3.5f, 7, 1, 6600, 60, 23, 26, 22, 36, 2.8f, 1.7f},      // Full Drago
        {250, 4, 18, 1, 9500, 80, 23, 26, 40, 60, 1.4f, 2.1f},       // Machine Golem
        {64, 3.5f, 6, 1, 6200, 60, 23, 26, 20, 34, 3.4f, 1.6f},      // Mad Spider
        {60, 3.5f, 8, 1, 6800, 60, 23, 26, 22, 36, 1.6f, 1.8f},      // Evil Mage
        {230, 4, 20, 1, 9000, 80, 23, 26, 40, 60, 2.0f, 1.9f},       // Killer Box
        {100, 3.5f, 8, 1.1f, 7000, 60, 23, 26, 24, 38, 1.5f, 1.8f},  // Clay Guardian
        {70, 3.5f, 7, 1, 6400, 60, 23, 26, 20, 34, 2.6f, 1.7f},      // Venom
        {84, 3.5f, 6, 1.1f, 6900, 60, 23, 26, 22, 36, 2.4f, 1.8f},   // Ghost Sword
        {62, 3.5f, 9, 1, 7200, 60, 23, 26, 24, 38, 2.2f, 1.8f},      // Boost Mage
    }};

// Everlasting Darkness's kinds (26..29; 30 is its boss) for its recommended level 35, against a
// level-35 hero (attack 69, 297 HP, vitality 9). It is the journey's last area: its kills pay for
// levels past the Night King's.
constexpr std::array<MonsterStats, MonsterModels::kDarkEnd - MonsterModels::kDarkFirst> kDarkMonsterStats{{
    {130, 4, 11, 1, 16000, 90, 35, 38, 20, 34, 1.8f, 2.1f},  // Sea Guardian
    {100, 4, 13, 1, 15000, 90, 35, 38, 20, 32, 2.8f, 1.7f},  // Angry
    {110, 4, 9, 1, 15500, 90, 35, 38, 20, 32, 2.6f, 1.9f},   // Python Fencer
    {96, 4, 12, 1, 16500, 90, 35, 38, 20, 34, 2.0f, 1.8f},   // Black Magician
}};

// The kinds fought once each in a castle monster room, not in respawning groups.
constexpr bool IsRoomGuardian(int kind) {
  return kind == 18 || kind == 21;
}

// The kinds that cast (m_MagicAnimation): their attack is a spell on the child "MagicEF".
constexpr bool Casts(int kind) {
  return kind == 20 || kind == 25 || kind == 29;
}

// The tuning of a kind MonsterModels builds.
constexpr const MonsterStats& StatsOf(int kind) {
  if (kind >= MonsterModels::kDarkFirst)
    return kDarkMonsterStats[static_cast<size_t>(kind - MonsterModels::kDarkFirst)];
  if (kind >= MonsterModels::kCastleFirst) {
    const int afterBoss = kind > MonsterModels::kCastleBoss ? 1 : 0;
    return kCastleMonsterStats[static_cast<size_t>(kind - MonsterModels::kCastleFirst - afterBoss)];
  }
  return kind >= MonsterModels::kDesertFirst
             ? kDesertMonsterStats[static_cast<size_t>(kind - MonsterModels::kDesertFirst)]
             : kForestMonsterStats[static_cast<size_t>(kind)];
}

}  // namespace content
