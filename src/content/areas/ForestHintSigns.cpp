#include "content/areas/ForestHintSigns.hpp"

#include <array>

#include "dungeon/HintWindowController.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/render/MeshBuilder.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/Primitives.hpp"

namespace content {
namespace {
using platform::GameObject;
using platform::Vec3;
namespace prim = platform::primitives;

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

constexpr float kReach = 1.4f;  // metres around the board where the hero may read it

platform::MeshPtr SignMesh() {
  platform::MeshBuilder b;
  const platform::Vec4 wood{0.45f, 0.3f, 0.16f, 1};
  const platform::Vec4 board{0.72f, 0.56f, 0.34f, 1};
  b.Append(*prim::Box(Vec3(0.16f, 1.4f, 0.16f), wood), glm::translate(platform::Mat4(1), Vec3(0, 0.7f, 0)));
  b.Append(*prim::Box(Vec3(1.2f, 0.7f, 0.1f), board), glm::translate(platform::Mat4(1), Vec3(0, 1.3f, 0.1f)));
  return b.Build();
}

void BuildSign(platform::Scene& s, GameObject& area, const HintSign& sign, const platform::MeshPtr& mesh) {
  GameObject& o = s.CreateObject("HintSign", &area);
  o.SetTag("WindowEvent");
  o.transform().SetLocalPosition(sign.at);
  o.transform().SetLocalEulerAngles(Vec3(0, sign.yaw, 0));
  auto& reach = o.AddComponent<platform::SphereCollider>();
  reach.isTrigger = true;
  reach.radius = kReach;
  reach.center = Vec3(0, 1, 0);
  auto& hint = o.AddComponent<dungeon::HintWindowController>();
  hint.m_MesJP = sign.jp;
  hint.m_MesEN = sign.en;
  GameObject& look = s.CreateObject("Board", &o);
  look.AddComponent<platform::MeshRenderer>().mesh = mesh;
  // The post is solid: the hero walks round it, not through it.
  GameObject& post = s.CreateObject("Post", &o);
  post.transform().SetLocalPosition(Vec3(0, 0.7f, 0));
  post.AddComponent<platform::BoxCollider>().size = Vec3(0.3f, 1.4f, 0.3f);
}

}  // namespace

void BuildHintSigns(platform::Scene& s, GameObject& area, std::span<const HintSign> signs) {
  const platform::MeshPtr mesh = SignMesh();
  for (const HintSign& sign : signs) BuildSign(s, area, sign, mesh);
}

void BuildForestHintSigns(platform::Scene& s, GameObject& area) {
  BuildHintSigns(s, area, kSigns);
}

}  // namespace content
