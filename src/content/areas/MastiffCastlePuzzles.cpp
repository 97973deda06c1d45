#include "content/areas/MastiffCastlePuzzles.hpp"

#include <string>

#include "content/areas/LandShaping.hpp"
#include "content/audio/SoundBank.hpp"
#include "content/effects/KeptEffect.hpp"
#include "content/effects/ParticleLooks.hpp"
#include "content/models/MeshPart.hpp"
#include "dungeon/MastiffSwordSwitchEvent.hpp"
#include "dungeon/SwitchNumberController.hpp"
#include "dungeon/SwitchNumberManager.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/MeshBuilder.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/Primitives.hpp"
#include "platform/render/VirtualCamera.hpp"

namespace content {
namespace {
using platform::GameObject;
using platform::MeshPtr;
using platform::Scene;
using platform::Vec3;
using platform::Vec4;
namespace prim = platform::primitives;
using L = MastiffCastleLayout;
using P = MastiffCastlePuzzleLayout;

constexpr const char* kManagerName = "MastiffNumberPuzzle";
constexpr const char* kSwordSwitchName = "MastiffSwordSwitch";

// Each drum's emblem, drawn round its own middle in a box of about 1 m: the sun, the moon, the
// tree and the crown, each in a colour of its own so the mural and the drums read at a glance.
struct Emblem {
  Vec4 colour;
  Vec3 glow;
};
constexpr std::array<Emblem, 4> kEmblems{{
    {{0.95f, 0.3f, 0.18f, 1}, {0.6f, 0.14f, 0.06f}},
    {{0.35f, 0.55f, 1, 1}, {0.12f, 0.22f, 0.55f}},
    {{0.35f, 0.85f, 0.3f, 1}, {0.1f, 0.4f, 0.08f}},
    {{1, 0.82f, 0.25f, 1}, {0.55f, 0.42f, 0.08f}},
}};

MeshPtr EmblemMesh(int kind) {
  platform::MeshBuilder b;
  const Vec4 c = kEmblems[static_cast<size_t>(kind)].colour;
  switch (kind) {
    case 0:  // the sun: a disc with eight rays
      b.Append(*prim::Sphere(0.26f, 10, 6, c), Place(Vec3(0)));
      for (int k = 0; k < 8; ++k)
        b.Append(*prim::Box(Vec3(0.08f, 0.2f, 0.08f), c),
                 Place(Vec3(0), Vec3(0, 0, 45.0f * static_cast<float>(k))) * Place(Vec3(0, 0.4f, 0)));
      break;
    case 1:  // the moon: a crescent of a ring's spheres
      for (int k = 0; k < 9; ++k) {
        const float a = glm::radians(60.0f + 30.0f * static_cast<float>(k));
        const float r = 0.1f + 0.06f * std::sin(glm::radians(22.5f * static_cast<float>(k)));
        b.Append(*prim::Sphere(r, 6, 4, c), Place(Vec3(std::cos(a) * 0.3f, std::sin(a) * 0.3f, 0)));
      }
      break;
    case 2:  // the tree: two cones on a trunk
      b.Append(*prim::Box(Vec3(0.1f, 0.25f, 0.1f), Vec4(0.45f, 0.3f, 0.15f, 1)), Place(Vec3(0, -0.35f, 0)));
      b.Append(*prim::Cone(0.34f, 0.42f, 7, c), Place(Vec3(0, -0.02f, 0)));
      b.Append(*prim::Cone(0.24f, 0.34f, 7, c), Place(Vec3(0, 0.22f, 0)));
      break;
    default:  // the crown: a band with three points
      b.Append(*prim::Box(Vec3(0.62f, 0.2f, 0.12f), c), Place(Vec3(0, -0.2f, 0)));
      for (const float x : {-0.24f, 0.0f, 0.24f})
        b.Append(*prim::Cone(0.1f, x == 0 ? 0.42f : 0.32f, 5, c), Place(Vec3(x, 0.05f, 0)));
      break;
  }
  return b.Build();
}

platform::MeshRenderer& GlowingEmblem(Scene& s, GameObject& parent, int kind, Vec3 at, Vec3 euler,
                                      Vec3 scale) {
  platform::MeshRenderer& r = MeshPart(s, "Emblem", EmblemMesh(kind), Vec4(1), at, &parent, euler, scale);
  r.material.emissive = kEmblems[static_cast<size_t>(kind)].glow;
  r.castShadows = false;
  return r;
}

// A stone drum on a socket in the floor; struck down, it sinks half its height into the socket.
void BuildDrum(Scene& s, GameObject& manager, dungeon::SwitchNumberManager& mng, int number) {
  const Vec3 at = P::kDrums[static_cast<size_t>(number)];
  platform::MeshBuilder socket;
  socket.Append(*prim::Cylinder(0.78f, 0.12f, 12, {0.3f, 0.3f, 0.34f, 1}), Place(at + Vec3(0, 0.06f, 0)));
  MeshPart(s, "DrumSocket", socket.Build(), Vec4(1), Vec3(0), &manager);
  GameObject& drum = s.CreateObject("NumberDrum" + std::to_string(number), &manager);
  drum.transform().SetLocalPosition(at);
  auto& strike = drum.AddComponent<platform::BoxCollider>();
  strike.isTrigger = true;
  strike.size = Vec3(1.3f, 1.2f, 1.3f);
  strike.center = Vec3(0, 0.6f, 0);
  platform::MeshBuilder b;
  b.Append(*prim::Cylinder(0.55f, 1.0f, 10, {0.5f, 0.49f, 0.53f, 1}), Place(Vec3(0, 0.5f, 0)));
  for (const float y : {0.15f, 0.85f})
    b.Append(*prim::Torus(0.56f, 0.05f, 10, 3, {0.3f, 0.3f, 0.34f, 1}), Place(Vec3(0, y, 0)));
  MeshPart(s, "Drum", b.Build(), Vec4(1), Vec3(0), &drum);
  GlowingEmblem(s, drum, number, Vec3(0, 1.45f, 0), Vec3(0, 180, 0),
                Vec3(0.9f));  // faces the hall's entrance
  auto& controller = drum.AddComponent<dungeon::SwitchNumberController>();
  controller.m_num = number;
  controller.m_Cues.press = &SoundBank::Of(s.world()).Clip(Sound::kSwitch);
  mng.m_SW.push_back(&controller);
}

// Across the hall's north end, on a wall of its own facing the drums: the four emblems in the
// order to strike them, each framed, numbered below by its pips and joined to the next by an
// arrow, read from left to right as one walks up to it.
void PaintMural(Scene& s, GameObject& area) {
  GameObject& mural = s.CreateObject("NumberMural", &area);
  mural.transform().SetLocalPosition(L::kMural);
  mural.transform().SetLocalEulerAngles(Vec3(0, 180, 0));  // its face, local +Z, looks south; its +X is west
  const Vec4 stone{0.46f, 0.46f, 0.51f, 1}, plaster{0.7f, 0.64f, 0.52f, 1}, frame{0.35f, 0.26f, 0.18f, 1},
      gold{0.95f, 0.78f, 0.3f, 1};
  const float width = 2 * L::kMuralHalfWidth;
  platform::MeshBuilder wall;
  wall.Append(*prim::Box(Vec3(width, 4.2f, 0.7f), stone), Place(Vec3(0, 2.1f, -0.35f)));
  wall.Append(*prim::Box(Vec3(width + 0.4f, 0.35f, 0.9f), stone), Place(Vec3(0, 4.3f, -0.35f)));
  wall.Append(*prim::Box(Vec3(width - 0.6f, 3.0f, 0.08f), frame), Place(Vec3(0, 2.3f, 0.02f)));
  wall.Append(*prim::Box(Vec3(width - 1.0f, 2.6f, 0.1f), plaster), Place(Vec3(0, 2.3f, 0.04f)));
  constexpr float kStep = 2.2f;
  for (size_t i = 0; i < P::kOrder.size(); ++i) {
    const float x = -kStep * (static_cast<float>(i) - 1.5f);  // the first panel on the viewer's left
    wall.Append(*prim::Box(Vec3(1.7f, 1.7f, 0.06f), frame), Place(Vec3(x, 2.55f, 0.1f)));
    wall.Append(*prim::Box(Vec3(1.5f, 1.5f, 0.06f), Vec4(0.2f, 0.2f, 0.26f, 1)),
                Place(Vec3(x, 2.55f, 0.12f)));
    for (size_t pip = 0; pip <= i; ++pip)
      wall.Append(
          *prim::Sphere(0.09f, 6, 4, gold),
          Place(Vec3(x - 0.26f * (static_cast<float>(pip) - static_cast<float>(i) / 2), 1.4f, 0.12f)));
    if (i + 1 < P::kOrder.size()) {
      wall.Append(*prim::Box(Vec3(0.34f, 0.08f, 0.05f), gold),
                  Place(Vec3(x - kStep / 2 + 0.1f, 2.55f, 0.12f)));
      wall.Append(*prim::Cone(0.12f, 0.22f, 3, gold),
                  Place(Vec3(x - kStep / 2 - 0.12f, 2.55f, 0.12f), Vec3(0, 0, 90)));
    }
    GlowingEmblem(s, mural, P::kOrder[i], Vec3(x, 2.55f, 0.24f), Vec3(0), Vec3(1.35f, 1.35f, 0.3f));
  }
  MeshPart(s, "MuralWall", wall.Build(), Vec4(1), Vec3(0), &mural);
  GameObject& solid = s.CreateObject("MuralSolid", &mural);
  solid.transform().SetLocalPosition(Vec3(0, 2.1f, -0.35f));
  solid.AddComponent<platform::BoxCollider>().size = Vec3(width, 4.2f, 0.7f);
}

// A stone bridge the width of the throne hall's doorway, its deck at the object's height, with low
// parapets; it waits below the moat's floor until the puzzle raises it.
GameObject& BuildBridge(Scene& s, GameObject& area) {
  GameObject& bridge = s.CreateObject("MoatBridge", &area);
  bridge.transform().SetLocalPosition(P::kBridge);
  const float length = L::kMoatFar - L::kMoatNear + 0.4f, width = 2 * L::kBridgeHalfWidth;
  platform::MeshBuilder b;
  b.Append(*prim::Box(Vec3(width, 0.4f, length), {0.5f, 0.49f, 0.53f, 1}), Place(Vec3(0, -0.2f, 0)));
  for (const float side : {-1.0f, 1.0f})
    b.Append(*prim::Box(Vec3(0.3f, 0.45f, length), {0.42f, 0.42f, 0.47f, 1}),
             Place(Vec3(side * (L::kBridgeHalfWidth - 0.15f), 0.22f, 0)));
  for (float z = -length / 2 + 1; z < length / 2; z += 2)
    b.Append(*prim::Box(Vec3(width - 0.6f, 0.02f, 0.08f), {0.36f, 0.36f, 0.4f, 1}), Place(Vec3(0, 0.01f, z)));
  bridge.AddComponent<platform::MeshRenderer>().mesh = b.Build();
  auto& deck = bridge.AddComponent<platform::BoxCollider>();
  deck.size = Vec3(width, 0.4f, length);
  deck.center = Vec3(0, -0.2f, 0);
  return bridge;
}

// From high in the hall's north-east corner, past the mural's wall, the bridge rising in the
// middle of the frame with the throne hall's doorway beyond.
platform::VirtualCamera& BuildBridgeCamera(Scene& s, GameObject& area) {
  GameObject& look = s.CreateObject("MoatBridgeVC", &area);
  look.transform().SetLocalPosition(Vec3(8, 6.5f, L::kMoatNear - 2));
  look.transform().LookAt(area.transform().position() + Vec3(0, -0.8f, (L::kMoatNear + L::kMoatFar) / 2));
  auto& camera = look.AddComponent<platform::VirtualCamera>();
  camera.priority = 0;
  camera.lens.fieldOfView = 55;
  return camera;
}

// A slab the shaft's size, its top at the object's height. A bar above it, as high over the slab as
// the slab lies deep, closes the way across the open shaft, and is far overhead once the slab is up.
GameObject& BuildShaftSlab(Scene& s, GameObject& area) {
  GameObject& slab = s.CreateObject("ShaftSlab", &area);
  slab.transform().SetLocalPosition(Vec3(L::kShaft.x, P::kSunkSlabY, L::kShaft.z));
  const Vec3 size(4, 0.4f, 2);
  platform::MeshBuilder b;
  b.Append(*prim::Box(size, {0.5f, 0.49f, 0.53f, 1}), Place(Vec3(0, -0.2f, 0)));
  b.Append(*prim::Box(Vec3(3.4f, 0.02f, 0.08f), {0.36f, 0.36f, 0.4f, 1}), Place(Vec3(0, 0.01f, 0)));
  slab.AddComponent<platform::MeshRenderer>().mesh = b.Build();
  auto& deck = slab.AddComponent<platform::BoxCollider>();
  deck.size = size;
  deck.center = Vec3(0, -0.2f, 0);
  GameObject& bar = s.CreateObject("ShaftBar", &slab);
  bar.transform().SetLocalPosition(Vec3(0, 1.5f - P::kSunkSlabY, 0));
  bar.AddComponent<platform::BoxCollider>().size = Vec3(size.x, 3, size.z);
  return slab;
}

// A gem of two cones on a stone post: dull red until the sword strikes it, then burning gold.
GameObject& Gem(Scene& s, GameObject& sw, const char* name, Vec4 colour, Vec3 glow) {
  GameObject& look = s.CreateObject(name, &sw);
  platform::MeshBuilder b;
  b.Append(*prim::Cone(0.26f, 0.4f, 6, Vec4(1)), Place(Vec3(0, 0, 0)));
  b.Append(*prim::Cone(0.26f, 0.3f, 6, Vec4(1)), Place(Vec3(0), Vec3(180, 0, 0)));
  platform::MeshRenderer& gem = MeshPart(s, "Gem", b.Build(), colour, Vec3(0, 1.55f, 0), &look);
  gem.material.emissive = glow;
  gem.castShadows = false;
  return look;
}

platform::VirtualCamera& BuildShaftCamera(Scene& s, GameObject& area) {
  GameObject& look = s.CreateObject("ShaftSlabVC", &area);
  look.transform().SetLocalPosition(L::kShaft + Vec3(-1.5f, 4.5f, -6.5f));
  look.transform().LookAt(area.transform().position() + L::kShaft + Vec3(0, -0.6f, 0));
  auto& camera = look.AddComponent<platform::VirtualCamera>();
  camera.priority = 0;
  camera.lens.fieldOfView = 55;
  return camera;
}

void BuildSwordSwitch(Scene& s, GameObject& area) {
  GameObject& sw = s.CreateObject(kSwordSwitchName, &area);
  sw.transform().SetLocalPosition(L::kSwordSwitch);
  auto& strike = sw.AddComponent<platform::BoxCollider>();
  strike.isTrigger = true;
  strike.size = Vec3(1.3f, 2.2f, 1.3f);
  strike.center = Vec3(0, 1.1f, 0);
  platform::MeshBuilder post;
  post.Append(*prim::Box(Vec3(0.6f, 1.2f, 0.6f), {0.48f, 0.48f, 0.53f, 1}), Place(Vec3(0, 0.6f, 0)));
  post.Append(*prim::Box(Vec3(0.8f, 0.16f, 0.8f), {0.36f, 0.36f, 0.41f, 1}), Place(Vec3(0, 1.2f, 0)));
  MeshPart(s, "Post", post.Build(), Vec4(1), Vec3(0), &sw);
  GameObject& solid = s.CreateObject("PostSolid", &sw);
  solid.transform().SetLocalPosition(Vec3(0, 0.65f, 0));
  solid.AddComponent<platform::BoxCollider>().size = Vec3(0.7f, 1.3f, 0.7f);
  auto& event = sw.AddComponent<dungeon::MastiffSwordSwitchEvent>();
  event.m_Off = &Gem(s, sw, "SwitchOff", {0.5f, 0.16f, 0.14f, 1}, Vec3(0.08f, 0, 0));
  event.m_On = &Gem(s, sw, "SwitchOn", {1, 0.85f, 0.35f, 1}, Vec3(0.9f, 0.6f, 0.15f));
  event.m_Obj = &BuildShaftSlab(s, area);
  event.m_VCam = &BuildShaftCamera(s, area);
  event.m_key = std::string(P::kSwordKey);
  const SoundBank& sounds = SoundBank::Of(s.world());
  event.m_Cues.press = &sounds.Clip(Sound::kSwitch);
  event.m_Cues.move = &sounds.Clip(Sound::kBarrierRumble);
  event.m_Cues.solve = &sounds.Clip(Sound::kSolveChime);
}

}  // namespace

void BuildMastiffCastlePuzzles(Scene& s, GameObject& area) {
  GameObject& manager = s.CreateObject(kManagerName, &area);
  auto& mng = manager.AddComponent<dungeon::SwitchNumberManager>();
  mng.m_Obj = &BuildBridge(s, area);
  mng.m_nums.assign(P::kOrder.begin(), P::kOrder.end());
  mng.m_key = std::string(P::kKey);
  mng.m_VCam = &BuildBridgeCamera(s, area);
  const SoundBank& sounds = SoundBank::Of(s.world());
  mng.m_Cues.move = &sounds.Clip(Sound::kBarrierRumble);
  mng.m_Cues.solve = &sounds.Clip(Sound::kSolveChime);
  mng.m_Cues.moveEffect = &effects::KeptEffect(s, area, effects::BarrierDust(2 * L::kBridgeHalfWidth),
                                               "MoatBridgeDust", Vec3(0, -L::kMoatDepth, P::kBridge.z));
  for (int i = 0; i < static_cast<int>(P::kDrums.size()); ++i) BuildDrum(s, manager, mng, i);
  PaintMural(s, area);
  BuildSwordSwitch(s, area);
}

void WireMastiffCastlePuzzles(Scene& s, GameObject& hudRoot) {
  s.Find(kManagerName)->GetComponent<dungeon::SwitchNumberManager>()->m_Canvas = &hudRoot;
  s.Find(kSwordSwitchName)->GetComponent<dungeon::MastiffSwordSwitchEvent>()->m_Canvas = &hudRoot;
}

}  // namespace content
