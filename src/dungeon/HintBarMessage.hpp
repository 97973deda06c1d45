#pragma once
#include <array>
#include <span>
#include <string_view>

#include "boot/TextPair.hpp"
#include "dungeon/STAGE_IDX.hpp"
#include "platform/core/Component.hpp"

namespace platform {
class Text;
}

namespace dungeon {

// The objective line of the HUD ("HintBar"): for the area the hero is in, the first step the
// stored progress flags do not show as done.
class HintBarMessage : public platform::Component {
 public:
  using TextPair = boot::TextPair;
  static constexpr int kMedalNum = 31;
  static constexpr int kMedalRow = 4;  // the hub's row for medals still missing

  static constexpr std::array<TextPair, 6> m_BaseMes{{
      {"<color=orange>カービンの森</color>を攻略する", "Conquer the <color=orange>Reradod Ovezad</color>"},
      {"<color=orange>クレーバー砂漠</color>を攻略する", "Conquer the <color=orange>Cleaver Desert</color>"},
      {"<color=orange>マスティフの城跡</color>を攻略する",
       "Conquer the <color=orange>Mastiff Castle</color>"},
      {"<color=orange>サブクエスト</color>を攻略する", "Conquer the <color=orange>Sub Quest</color>"},
      {"<color=orange>魔物メダル</color>を集める", "Collecting <color=orange>Monster Medals</color>"},
      {"アップデートお待ち下さい", "Please wait for updates."},
  }};
  static constexpr std::array<std::string_view, 4> m_BaseKey{"BossEnd0", "BossEnd1", "BossEnd2", "SubEnd0"};

  static constexpr TextPair kToolRow{"<color=orange>魔道具</color>を探して入手する",
                                     "Find and obtain <color=orange>magical tools</color>"};
  static constexpr TextPair kBossRow{"<color=orange>ボス部屋</color>を探してボスを倒す",
                                     "Find the <color=orange>boss room</color> and defeat the boss"};
  static constexpr TextPair kFreeRow{"自由に探索する", "Explore at your leisure"};

  static constexpr std::array<TextPair, 3> m_CarvinMes{{kToolRow, kBossRow, kFreeRow}};
  static constexpr std::array<std::string_view, 2> m_CarvinKey{"Tool1", "BossEnd0"};
  static constexpr std::array<TextPair, 3> m_ClevarMes{{kToolRow, kBossRow, kFreeRow}};
  static constexpr std::array<std::string_view, 2> m_ClevarKey{"Tool2", "BossEnd1"};
  static constexpr std::array<TextPair, 2> m_MastiffMes{{kBossRow, kFreeRow}};
  static constexpr std::array<std::string_view, 1> m_MastiffKey{"BossEnd2"};
  static constexpr std::array<TextPair, 2> m_TheDarkMes{{
      {"<color=orange>ナイト・キング</color>を倒す", "Defeat the <color=orange>Night King</color>"},
      {"このエリアでやることはありません", "Nothing to do in this area."},
  }};
  static constexpr std::array<std::string_view, 1> m_TheDarkKey{"SubEnd0"};

  // Set in the scene.
  platform::Text* m_Mes = nullptr;

  void Awake() override;
  // Shows the objective of area `idx` (a STAGE_IDX); any other value leaves the bar as it is.
  void PUB_Message(int idx);

 private:
  struct Area {
    std::span<const TextPair> mes;
    std::span<const std::string_view> keys;
  };
  static const std::array<Area, STAGE_IDX_NUM> kAreas;

  const TextPair& Objective(STAGE_IDX area) const;
  bool Set(std::string_view key) const;
  bool AllMedals() const;
};

}  // namespace dungeon
