/*
 * Puts the castle's four hint signs under the area object. A fixed table gives each sign's spot
 * and its hint in Japanese and English, and one stone plaque look, built once per call, is handed
 * over with the whole table to the shared sign builder.
 */
#include "content/areas/MastiffCastleHintSigns.hpp"

#include <array>

#include "content/areas/HintSigns.hpp"
#include "content/areas/LandShaping.hpp"
#include "platform/render/MeshBuilder.hpp"
#include "platform/render/Primitives.hpp"

namespace content {
namespace {
using platform::GameObject;
using platform::Vec3;
using platform::Vec4;
namespace prim = platform::primitives;

// The spots are plain numbers, not tied to MastiffCastleLayout, so they must be moved by hand with
// it: the last sign, at z = 94.8, stands 1.2 m short of the moat's rim at kMoatNear = 96.
constexpr std::array<HintSign, 4> kSigns{{
    {{4.5f, 0, 6},
     200,
     "城の宝箱には<color=orange>小さな鍵</color>がある\n鍵ひとつで扉がひとつ開く",
     "The castle's chests hold\n<color=orange>small keys</color>.\nEach opens one locked door."},
    {{28, 0, 26.5f},
     250,
     "この先の通路には<color=orange>炎の壁</color>\n炎が消えた隙に駆け抜けよう",
     "<color=orange>Fire walls</color> guard the corridor.\nRun through while\nthe flames die down."},
    {{-9, 0, 80},
     40,
     "壁画の順番どおりに\n石の太鼓を<color=orange>ハンマー</color>で叩け",
     "Strike the stone drums\nwith the <color=orange>hammer</color>\nin the order of the mural."},
    {{-8.5f, 0, 94.8f},
     180,
     "堀の底には<color=orange>橋</color>が沈んでいる\n広間の仕掛けで浮かび上がる",
     "A <color=orange>bridge</color> lies sunk in the moat.\nThe hall's puzzle raises it."},
}};

// A stone post under an iron-framed plaque, tilted back to be read.
SignLook StonePlaque() {
  const Vec4 stone{0.5f, 0.5f, 0.55f, 1}, plaque{0.74f, 0.7f, 0.6f, 1}, iron{0.2f, 0.2f, 0.22f, 1};
  platform::MeshBuilder b;
  b.Append(*prim::Box(Vec3(0.3f, 1.2f, 0.3f), stone), Place(Vec3(0, 0.6f, 0)));
  b.Append(*prim::Box(Vec3(1.3f, 0.8f, 0.14f), iron), Place(Vec3(0, 1.4f, 0.1f), Vec3(-12, 0, 0)));
  // Smaller than the iron by 0.14 m each way, leaving a 7 cm rim, and set 7 cm further forward so
  // its face stands about 3 cm proud; both boxes need the same tilt to stay parallel.
  b.Append(*prim::Box(Vec3(1.16f, 0.66f, 0.06f), plaque), Place(Vec3(0, 1.4f, 0.17f), Vec3(-12, 0, 0)));
  return {b.Build(), "Plaque", Vec3(0.35f, 1.2f, 0.35f)};
}

}  // namespace

void BuildMastiffCastleHintSigns(platform::Scene& s, GameObject& area) {
  BuildHintSigns(s, area, kSigns, StonePlaque());
}

}  // namespace content
