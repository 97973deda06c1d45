/*
 * Assembles a locked door from boxes and cylinders and wires it to the DoorControler on its root.
 * The leaf is placed twice from one mesh, once closed and solid, once open and hidden, both hung
 * from the same hinge point; the controller gets both, along with the glow, its sound and the
 * message template. The HUD rectangle for the messages has to exist before a door is built,
 * because the door keeps a pointer to its transform.
 */
#include "content/areas/DungeonDoor.hpp"

#include <string>

#include "content/areas/LandShaping.hpp"
#include "content/audio/SoundBank.hpp"
#include "content/effects/KeptEffect.hpp"
#include "content/effects/ParticleLooks.hpp"
#include "content/hud/HudWidgets.hpp"
#include "dungeon/DoorControler.hpp"
#include "effects/CMN_FadeDestory.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/MeshBuilder.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/Primitives.hpp"
#include "platform/ui/RectTransform.hpp"

namespace content {
namespace {
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;
namespace prim = platform::primitives;

constexpr Vec3 kLeaf{2.0f, 3.0f, 0.25f};  // width, height, thickness in metres
constexpr float kPillar = 0.8f;           // width of each side of the arch

// The leaf in its hinge's space: the hinge at its left edge, the leaf reaching along +X.
platform::MeshPtr LeafMesh() {
  const Vec4 wood{0.42f, 0.26f, 0.13f, 1}, iron{0.24f, 0.25f, 0.28f, 1}, brass{0.92f, 0.74f, 0.3f, 1};
  platform::MeshBuilder b;
  const float w = kLeaf.x, h = kLeaf.y, t = kLeaf.z;
  b.Append(*prim::Box(kLeaf, wood), Place(Vec3(w / 2, h / 2, 0)));
  // Each band runs 1 cm past the leaf at both ends and stands 3 cm proud of both faces, so the
  // iron never shares a plane with the wood and flickers against it.
  for (const float y : {0.5f, 1.5f, 2.5f})
    b.Append(*prim::Box(Vec3(w + 0.02f, 0.14f, t + 0.06f), iron), Place(Vec3(w / 2, y, 0)));
  for (const float side : {-1.0f, 1.0f}) {
    // Half the thickness plus 4 cm puts the outer face of the 5 cm plate at 0.19 m, in front of
    // the iron bands at 0.155 m; the band at 1.5 m crosses behind it.
    const float z = side * (t / 2 + 0.04f);
    b.Append(*prim::Box(Vec3(0.34f, 0.5f, 0.05f), brass), Place(Vec3(w - 0.35f, 1.4f, z)));  // the lock plate
    b.Append(
        *prim::Cylinder(0.06f, 0.06f, 10, Vec4(0.06f, 0.05f, 0.05f, 1)),
        glm::rotate(Place(Vec3(w - 0.35f, 1.45f, z + side * 0.02f)), glm::radians(90.0f), Vec3(1, 0, 0)));
    b.Append(*prim::Box(Vec3(0.05f, 0.12f, 0.05f), Vec4(0.06f, 0.05f, 0.05f, 1)),
             Place(Vec3(w - 0.35f, 1.36f, z + side * 0.02f)));  // the keyhole's slot
  }
  return b.Build();
}

platform::MeshPtr ArchMesh() {
  const Vec4 stone{0.58f, 0.57f, 0.6f, 1}, dark{0.45f, 0.44f, 0.48f, 1};
  platform::MeshBuilder b;
  // A pillar's centre is 1 + 0.4 = 1.4 m from the middle, which leaves its inner face on the
  // leaf's edge at 1 m. BuildLockedDoor places the pillars' colliders by the same sum, so the two
  // must stay equal.
  const float half = kLeaf.x / 2 + kPillar / 2;
  for (const float side : {-1.0f, 1.0f})
    b.Append(*prim::Box(Vec3(kPillar, kLeaf.y + 0.6f, 0.9f), stone),
             Place(Vec3(side * half, (kLeaf.y + 0.6f) / 2, 0)));
  b.Append(*prim::Box(Vec3(kLeaf.x + 2 * kPillar + 0.2f, 0.7f, 1.0f), dark),
           Place(Vec3(0, kLeaf.y + 0.6f, 0)));
  return b.Build();
}

platform::Template DoorMessage() {
  return [](GameObject& root) {
    auto& rect = root.AddComponent<platform::RectTransform>();
    rect.SetAnchor(Vec2(0.5f));
    rect.sizeDelta = Vec2(640, 96);
    hud::MessagePlate(root, "Text", 44, hud::kPanel);
    root.AddComponent<::effects::CMN_FadeDestory>();
  };
}

}  // namespace

platform::GameObject& DoorMessageHome(platform::Scene& s, GameObject& canvas) {
  GameObject& home = s.CreateObject("DoorMessageHome", &canvas);
  home.AddComponent<platform::RectTransform>().Place(Vec2(0.5f), Vec2(0, 120), Vec2(640, 96));
  return home;
}

dungeon::DoorControler& BuildLockedDoor(platform::Scene& s, GameObject& parent, Vec3 at, float yaw, int key,
                                        GameObject& messageHome) {
  GameObject& root = s.CreateObject("Door" + std::to_string(key), &parent);
  root.SetTag("Door");
  root.transform().SetLocalPosition(at);
  root.transform().SetLocalEulerAngles(Vec3(0, yaw, 0));
  // The trigger reaches 1.6 m out on both sides of the leaf, so the door can be examined from
  // either side.
  auto& reach = root.AddComponent<platform::BoxCollider>();
  reach.isTrigger = true;
  reach.size = Vec3(kLeaf.x, 2, 3.2f);
  reach.center = Vec3(0, 1, 0);
  GameObject& arch = s.CreateObject("Arch", &root);
  arch.AddComponent<platform::MeshRenderer>().mesh = ArchMesh();
  for (const float side : {-1.0f, 1.0f}) {
    GameObject& pillar = s.CreateObject("Pillar", &arch);
    pillar.transform().SetLocalPosition(Vec3(side * (kLeaf.x + kPillar) / 2, kLeaf.y / 2, 0));
    pillar.AddComponent<platform::BoxCollider>().size = Vec3(kPillar, kLeaf.y + 0.6f, 0.9f);
  }
  const platform::MeshPtr leaf = LeafMesh();
  auto& door = root.AddComponent<dungeon::DoorControler>();
  door.m_key = key;
  GameObject& closed = s.CreateObject("Closed", &root);
  // The root stands in the middle of the opening and the mesh runs from 0 to 2 m along X, so a
  // hinge at -1 m makes the leaf fill the gap from -1 to 1.
  closed.transform().SetLocalPosition(Vec3(-kLeaf.x / 2, 0, 0));
  closed.AddComponent<platform::MeshRenderer>().mesh = leaf;
  auto& solid = closed.AddComponent<platform::BoxCollider>();
  solid.size = kLeaf;
  solid.center = Vec3(kLeaf.x / 2, kLeaf.y / 2, 0);
  door.m_DoorClose = &closed;
  // The open leaf turns about the same hinge; it blocks nothing.
  GameObject& open = s.CreateObject("Open", &root);
  open.transform().SetLocalPosition(Vec3(-kLeaf.x / 2, 0, 0));
  open.AddComponent<platform::MeshRenderer>().mesh = leaf;
  open.SetActive(false);
  door.m_DoorOpen = &open;
  door.m_Hinge = &open.transform();
  // Hung from the root and not from a leaf, so hiding either leaf leaves the glow and its sound
  // alone.
  door.m_EF = &effects::KeptEffect(s, root, effects::ChestGlow(), "UnlockGlow", Vec3(0, 1.2f, 0.4f));
  effects::CueSound(*door.m_EF, SoundBank::Of(s.world()).Clip(Sound::kDoor));
  door.m_EasyMessage = DoorMessage();
  door.m_EasyMessageTra = &messageHome.transform();
  return door;
}

}  // namespace content
