#pragma once
#include <array>

#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"

namespace platform {
class CanvasGroup;
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace platform

namespace player {
class MainPlayerController;
}

namespace hub {

// The monster medals owned, one entry per monster kind, with the bonus of the selected one and
// its equip and remove buttons ("MedalWindow"). The list is built once, under the scene's
// "MedalList" > "Viewport" > "Content", and refreshed each time the window is shown.
class MainMedalWindow : public platform::Component {
 public:
  using TextPair = boot::TextPair;
  static constexpr int kMedalNum = 31;
  static constexpr int kNoMedal = -1;

  static constexpr TextPair m_title{"魔物メダル", "Monster Medal"};
  static constexpr TextPair m_setBtn{"装備する", "Equip"};
  static constexpr TextPair m_outBtn{"はずす", "unfasten"};
  // By monster kind: the kind's name, also shown for monsters elsewhere.
  static constexpr std::array<TextPair, kMedalNum> m_MonsterName{{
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
  // By monster kind: what its medal adds to the hero (the numbers are the hero's own).
  static constexpr std::array<TextPair, kMedalNum> m_TypeMes{{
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

  // Set in the scene.
  const platform::Sprite* m_FrameImg = nullptr;  // a list entry's frame, drawn sliced
  platform::Text* m_TitleText = nullptr;
  platform::Text* SetBtnText = nullptr;
  platform::Text* OutBtnText = nullptr;
  platform::Text* m_TypeText = nullptr;
  // The equip and remove buttons, dimmed as a whole when they cannot be used.
  platform::CanvasGroup* SetBtn = nullptr;
  platform::CanvasGroup* OutBtn = nullptr;

  void Awake() override;
  void PUB_Open();
  void BTN_SelectMedal(int idx);
  void BTN_SetMedal();
  void BTN_OutMedal();

  // The entries' parts, by monster kind.
  const std::array<platform::GameObject*, kMedalNum>& medalEs() const { return m_MedalEs; }
  const std::array<platform::Text*, kMedalNum>& medalNames() const { return m_MedalNames; }
  const std::array<platform::Image*, kMedalNum>& medalFrames() const { return m_MedalFrames; }
  int selectMedal() const { return m_SelectMedal; }
  bool setOk() const { return m_SetOk; }
  bool outOk() const { return m_OutOk; }

  // A medal index as something stored or passed in may give it, within the catalogue; anything
  // outside reads as the nearest medal.
  static int NearestMedal(int idx);

 private:
  void BuildEntry(platform::GameObject& content, int n);
  void ShowEntries(int equipped);
  void ShowName(int n);
  void Select(bool setOk, bool outOk, int selected);
  void ShowBonus(int idx);
  void HighlightFrame(int idx);
  bool Built() const;
  int StoredSetMedal() const;
  bool Owned(int n) const;

  std::array<platform::GameObject*, kMedalNum> m_MedalEs{};
  std::array<platform::Text*, kMedalNum> m_MedalNames{};
  std::array<platform::Image*, kMedalNum> m_MedalFrames{};
  bool m_SetOk = false;
  bool m_OutOk = false;
  int m_SelectMedal = kNoMedal;
  int m_lang = boot::JP;
  player::MainPlayerController* m_PlayCon = nullptr;
};

}  // namespace hub
