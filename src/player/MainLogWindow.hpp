/*
 * Holds the captions and text objects of the battle log, where six title texts take a language
 * pair and five others take numbers. The heading has no number beside it, hence the difference.
 */
#pragma once
#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"

namespace platform {
class Text;
}

namespace player {

class MainPlayerController;

// The battle log: EXP to the next level, total EXP, deaths, monsters killed, largest damage.
class MainLogWindow : public platform::Component {
 public:
  using TextPair = boot::TextPair;
  // Japanese comes first and English second, the order the language index relies on. Static
  // storage keeps the pairs' addresses valid for the caption list.
  static constexpr TextPair m_Title{"戦績ログ", "BATTLE LOG"};
  static constexpr TextPair m_NextEXP{"次レベルの必要経験値", "Next Level EXP"};
  static constexpr TextPair m_TotalEXP{"合計獲得経験値", "Total Get EXP"};
  static constexpr TextPair m_DieNum{"死んだ回数", "Number of deaths"};
  static constexpr TextPair m_KillMonster{"倒した魔物の数", "Number of Monster killed"};
  static constexpr TextPair m_MaxDamege{"最大ダメージ数", "Maximum damage"};

  // Set in the scene.
  platform::Text* m_TitleText = nullptr;
  platform::Text* m_NextEXPTitleText = nullptr;
  platform::Text* m_TotalEXPTitleText = nullptr;
  platform::Text* m_DieNumTitleText = nullptr;
  platform::Text* m_KillMonsterTitleText = nullptr;
  platform::Text* m_MaxDamegeTitleText = nullptr;
  platform::Text* m_NextEXPText = nullptr;
  platform::Text* m_TotalEXPText = nullptr;
  platform::Text* m_DieNumText = nullptr;
  platform::Text* m_KillMonsterText = nullptr;
  platform::Text* m_MaxDamegeText = nullptr;

  // The language of the latest PUB_Open; 0 before the first.
  int m_lang = 0;
  MainPlayerController* m_PlyContr = nullptr;

  void Awake() override;
  void PUB_Open();
};

}  // namespace player
