/*
 * Constant lookup data keyed by one enum. The enumerators run without gaps from 0, so a kind's
 * number is also its row in the name table and in the bonus table. Rows are matched to kinds by
 * position alone, so a new kind has to go in at the same place in all three lists. The pairs hold
 * the Japanese text first and the English second, and nothing here applies a bonus.
 */
#pragma once
#include <array>

#include "boot/TextPair.hpp"

namespace hub {

// The monster kinds and their medals: each kind's name in both languages (also the name on the
// hero's target panel and in the new-medal window) and the bonus text of its medal. The numbers
// behind the bonus texts are the hero's medal table; the medal window reads these texts.
struct MedalCatalog {
  // The number in an enumerator's name is one ahead of its value: MN01 is 0 and MN31 is 30, which
  // makes NUM 31.
  enum MONSTER_TYPE {
    MN01_GREEN_SLIME = 0,
    MN02_GRIMM_RATZ,
    MN03_GRIMM_EYE,
    MN04_CRIMSON_EYE,
    MN05_ASSASSIN_RATZ,
    MN06_PLANTZ_IN_FOOD,
    MN07_OAK_HEAD,
    MN08_WERE_WOLF,
    MN09_PIT_WOLF,
    MN10_RED_SLIME,
    MN11_ARMERS,
    MN12_SKULL_NIGHT,
    MN13_DOMES,
    MN14_BALL_DRAGO,
    MN15_GRIMM_LIZARD,
    MN16_LIZARD_MAN,
    MN17_FULL_DRAGO,
    MN18_HELL_NIGHT,
    MN19_MACINE_GOLEM,
    MN20_MAD_SPIDER,
    MN21_EVIL_MAGE,
    MN22_KILLER_BOX,
    MN23_CLEY_GARDIAN,
    MN24_VENOM,
    MN25_GOAST_SWORD,
    MN26_BOOST_MAGE,
    MN27_SEA_GARDIAN,
    MN28_ANGRY,
    MN29_PYTHON_SWORD,
    MN30_WIZARD,
    MN31_NIGHT_KING,
    // Stays last, because it sizes both tables; it is a count and not a valid row.
    NUM
  };

  // MN09_PIT_WOLF has the value 8 and so reads the ninth row. A row too many fails to compile, but
  // a row too few compiles and leaves a default pair at the end.
  static constexpr std::array<boot::TextPair, NUM> m_MonsterName{{
      {"グリーンスライム", "Gleen Slime"},
      {"グリム・ラッツ", "Grimm Ratz"},
      {"グリム・アイ", "Grimm Eye"},
      {"クリムゾン・アイ", "Crimson Eye"},
      {"アサシン・ラッツ", "Assassin Ratz"},
      {"食中植物", "Plants in Food"},
      {"オークヘッド", "Oak Head"},
      {"ワーウルフ", "Were Wolf"},
      {"ピットウルフ", "Pit Wolf"},
      {"レッドスライム", "Red Slime"},
      {"アーマーズ", "Armors"},
      {"スカルナイト", "Skull Knight"},
      {"ドームズ", "Dooms"},
      {"ボール・ドラゴ", "Ball Drago"},
      {"グリム・リザード", "Grimm Lizard"},
      {"リザードマン", "Lizardman"},
      {"フル・ドラゴ", "Full Drago"},
      {"ヘルナイト", "Hell Knight"},
      {"マシーン・ゴーレム", "Machine Golem"},
      {"マッドスパイダー", "Mad Spider"},
      {"エビル・メイジ", "Evil Mage"},
      {"キラーボックス", "Killer Box"},
      {"クレイ・ガーディアン", "Clay Guardian"},
      {"ヴェノム", "Venom"},
      {"ゴースト剣士", "Ghost Sword"},
      {"覚醒メイジ", "Boost Mage"},
      {"シー・ガーディアン", "Sea Guardian"},
      {"アングリー", "Angry"},
      {"パイソン剣士", "Python Fencer"},
      {"黒魔導士", "Black Magician"},
      {"ナイト・キング", "Night King"},
  }};

  // A medal with two bonuses puts them on two lines with a newline inside the string. Editing a
  // number here changes what the player reads, not what the medal gives.
  static constexpr std::array<boot::TextPair, NUM> m_TypeMes{{
      {"・HP + 10", "・HP + 10"},
      {"・HP + 5\n・VIT + 1", "・HP + 5\n・VIT + 1"},
      {"・VIT + 2", "・VIT + 2"},
      {"・ATK + 2", "・ATK + 2"},
      {"・HP + 5\n・ATK + 1", "・HP + 5\n・ATK + 1"},
      {"・HP + 15", "・HP + 15"},
      {"・HP + 10\n・VIT + 2", "・HP + 10\n・VIT + 2"},
      {"・HP + 16", "・HP + 16"},
      {"移動速度アップ", "Speed Up"},
      {"・ATK + 3", "・ATK + 3"},
      {"・VIT + 2", "・VIT + 2"},
      {"・ATK + 1\n・VIT + 1", "・ATK + 1\n・VIT + 1"},
      {"・VIT + 2", "・VIT + 2"},
      {"・HP + 20", "・HP + 20"},
      {"・HP + 20\n・ATK + 2", "・HP + 20\n・ATK + 2"},
      {"・HP + 20\n・VIT + 2", "・HP + 20\n・VIT + 2"},
      {"・HP + 25", "・HP + 25"},
      {"・ATK + 2\n・VIT + 2", "・ATK + 2\n・VIT + 2"},
      {"・コンボ +1", "・Combo +1"},
      {"・HP + 30", "・HP + 30"},
      {"・MP + 10", "・MP + 10"},
      {"・ATK + 4", "・ATK + 4"},
      {"・HP + 30\n・MP + 10", "・HP + 30\n・MP + 10"},
      {"・MP + 10\n・VIT + 2", "・MP + 10\n・VIT + 2"},
      {"・MP + 10\n・ATK + 3", "・MP + 10\n・ATK + 3"},
      {"・MP + 20", "・MP + 20"},
      {"・HP + 30\n・MP + 15", "・HP + 30\n・MP + 15"},
      {"・HP + 30\n・ATK + 4", "・HP + 30\n・ATK + 4"},
      {"・HP + 10\n・VIT + 3", "・HP + 10\n・VIT + 3"},
      {"・クリティカルアップ", "・critical up"},
      {"・MP自動回復(+1/10秒)", "・MP auto recovery(+1/10sec)"},
  }};
};

}  // namespace hub
