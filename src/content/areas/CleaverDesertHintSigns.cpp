/*
 * Puts up the desert's three bilingual hint signs, all on the wooden board look, by passing a
 * fixed table to the shared sign builder.
 */
#include "content/areas/CleaverDesertHintSigns.hpp"

#include <array>

#include "content/areas/HintSigns.hpp"

namespace content {
namespace {

// The 30 seconds on the last sign is plain text in both languages, while the wall takes its time
// from CleaverDesertPuzzleLayout::kLimitSeconds, so the two must change together.
constexpr std::array<HintSign, 3> kSigns{{
    {{-3.5f, 0, 7.5f},
     142,
     "東の遺跡の先の宝箱に\n<color=orange>斧</color>が眠っている\n木の柵も割れるはずだ",
     "Past the ruins to the east\na chest holds an <color=orange>axe</color>.\nIt splits wooden fences."},
    {{-19, 0, 60},
     159,
     "この先の谷には\n<color=orange>地雷</color>が埋まっている\n慎重に進もう",
     "The canyon ahead\nis sown with <color=orange>mines</color>.\nTread carefully."},
    {{2, 0, 96},
     216,
     "銅の<color=orange>スイッチ</color>をハンマーで叩くと\n壁が30秒だけ沈む\n奥の<color=orange>オベリスク</"
     "color>を剣で叩けば\nずっと沈んだままになる",
     "Hammer the bronze <color=orange>button</color>:\nthe wall sinks for 30 seconds.\nStrike the "
     "<color=orange>obelisk</color> beyond\nwith the sword to keep it down."},
}};

}  // namespace

void BuildCleaverDesertHintSigns(platform::Scene& s, platform::GameObject& area) {
  BuildHintSigns(s, area, kSigns, WoodenBoard());
}

}  // namespace content
