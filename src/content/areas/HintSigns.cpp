/*
 * Turns a list of hint signs into scene objects. For each entry BuildSign makes a tagged object
 * with a trigger and the hint's two texts, and hangs the drawn board and the solid post under it
 * as children. One SignLook, such as WoodenBoard's, serves the whole list, so its mesh is built
 * once.
 */
#include "content/areas/HintSigns.hpp"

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

constexpr float kReach = 1.4f;  // metres around the sign where the hero may read it

void BuildSign(platform::Scene& s, GameObject& area, const HintSign& sign, const SignLook& look) {
  GameObject& o = s.CreateObject("HintSign", &area);
  o.SetTag("WindowEvent");
  o.transform().SetLocalPosition(sign.at);
  o.transform().SetLocalEulerAngles(Vec3(0, sign.yaw, 0));
  auto& reach = o.AddComponent<platform::SphereCollider>();
  reach.isTrigger = true;
  reach.radius = kReach;
  // Centred 1 m up, the sphere reaches its full 1.4 m at that height but only about 0.98 m at the
  // ground.
  reach.center = Vec3(0, 1, 0);
  auto& hint = o.AddComponent<dungeon::HintWindowController>();
  hint.m_MesJP = sign.jp;
  hint.m_MesEN = sign.en;
  GameObject& shown = s.CreateObject(look.name, &o);
  shown.AddComponent<platform::MeshRenderer>().mesh = look.mesh;
  // The post is solid: the hero walks round it, not through it.
  GameObject& post = s.CreateObject("Post", &o);
  // The box is centred on its object, so half the height up puts its foot on the ground.
  post.transform().SetLocalPosition(Vec3(0, look.postSize.y / 2, 0));
  post.AddComponent<platform::BoxCollider>().size = look.postSize;
}

}  // namespace

SignLook WoodenBoard() {
  platform::MeshBuilder b;
  const platform::Vec4 wood{0.45f, 0.3f, 0.16f, 1};
  const platform::Vec4 board{0.72f, 0.56f, 0.34f, 1};
  b.Append(*prim::Box(Vec3(0.16f, 1.4f, 0.16f), wood), glm::translate(platform::Mat4(1), Vec3(0, 0.7f, 0)));
  // The board's front is at z 0.15 and the post's at 0.08, so the post never shows through; local
  // +Z is the side that yaw turns toward the reader.
  b.Append(*prim::Box(Vec3(1.2f, 0.7f, 0.1f), board), glm::translate(platform::Mat4(1), Vec3(0, 1.3f, 0.1f)));
  return {b.Build(), "Board", Vec3(0.3f, 1.4f, 0.3f)};
}

void BuildHintSigns(platform::Scene& s, GameObject& area, std::span<const HintSign> signs,
                    const SignLook& look) {
  for (const HintSign& sign : signs) BuildSign(s, area, sign, look);
}

}  // namespace content
