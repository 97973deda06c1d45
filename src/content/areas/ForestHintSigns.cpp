#include "content/areas/ForestHintSigns.hpp"

#include <array>

#include "content/areas/HintSigns.hpp"

namespace content {
namespace {
// The entrance tells of the sword switches, the second clearing warns of the mines on the bend
// beyond it, the third tells of the rocks the hammer breaks; by the barrier of light, how the
// three crystal switches lower it.
constexpr std::array<HintSign, 4> kSigns{{
    {{-4, 0, 5},
     200,
     "光る<color=orange>スイッチ</color>は\n剣で叩くと動き出す",
     "A glowing <color=orange>switch</color>\nwakes when struck\nwith the sword."},
    {{-7, 0, 42},
     160,
     "この先の曲がり道には\n<color=orange>地雷</color>が埋まっている\n足元に気をつけよう",
     "<color=orange>Mines</color> are buried\non the bend ahead.\nWatch your step."},
    {{16, 0, 64},
     220,
     "道をふさぐ大岩は\n<color=orange>ハンマー</color>なら砕けそうだ",
     "The boulders barring the way\nmight crumble under\na <color=orange>hammer</color>."},
    {{9.4f, 0, 32.6f},
     145,
     "光の柵は\n三つの<color=orange>クリスタル</color>を\n剣で叩くと沈む",
     "Strike all three\n<color=orange>crystals</color> with the sword\nto lower the barrier."},
}};

}  // namespace

void BuildForestHintSigns(platform::Scene& s, platform::GameObject& area) {
  BuildHintSigns(s, area, kSigns, WoodenBoard());
}

}  // namespace content
