/*
 * Builds the forest's switch puzzle round one SwitchManeger on the group object.
 * BuildForestPuzzles gives the manager its barrier, camera and cues, then makes the switches, each
 * pointing back to that manager; places, keys and width come from ForestPuzzleLayout.
 * WireForestPuzzles has to run later, as it finds the group by name and fills in the HUD and black
 * screen the manager still lacks.
 */
#include "content/areas/ForestPuzzles.hpp"

#include <string>

#include "content/areas/LandShaping.hpp"
#include "content/audio/SoundBank.hpp"
#include "content/effects/KeptEffect.hpp"
#include "content/effects/ParticleLooks.hpp"
#include "content/models/MeshPart.hpp"
#include "dungeon/SwitchController.hpp"
#include "dungeon/SwitchManeger.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/MeshBuilder.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/Primitives.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"

namespace content {
namespace {
using platform::GameObject;
using platform::Mat4;
using platform::Scene;
using platform::Vec3;
using platform::Vec4;
namespace prim = platform::primitives;
using L = ForestPuzzleLayout;

// WireForestPuzzles finds the manager again by this object name; the save key is kGroupKey, a
// different string.
constexpr const char* kGroupName = "CarvinSwitchGroup";
constexpr int kFadeCanvasOrder = 20;  // above the HUD and its windows

const Vec3 kCrystalGlow{0.35f, 0.85f, 1.0f};
const Vec3 kBarrierGlow{0.42f, 0.16f, 0.85f};

// A crystal of two cones base to base, standing on its lower tip.
platform::MeshPtr Crystal(Vec4 colour) {
  platform::MeshBuilder b;
  b.Append(*prim::Cone(0.3f, 0.7f, 6, colour), Place(Vec3(0, 0.35f, 0)));
  // The turn acts before the move, so this cone points down and spans y -0.35 to 0, under the
  // upper one's 0 to 0.7. The mesh's origin is thus the seam, not the tip.
  b.Append(*prim::Cone(0.3f, 0.35f, 6, colour),
           glm::translate(Mat4(1), Vec3(0, -0.175f, 0)) * glm::rotate(Mat4(1), platform::kPi, Vec3(1, 0, 0)));
  return b.Build();
}

// A mossy stone post with a socket on top, solid where it stands.
void BuildPost(Scene& s, GameObject& sw) {
  platform::MeshBuilder b;
  b.Append(*prim::Box(Vec3(0.7f, 1.1f, 0.7f), {0.55f, 0.55f, 0.52f, 1}), Place(Vec3(0, 0.55f, 0)));
  b.Append(*prim::Box(Vec3(0.9f, 0.18f, 0.9f), {0.45f, 0.45f, 0.43f, 1}), Place(Vec3(0, 0.09f, 0)));
  b.Append(*prim::Box(Vec3(0.74f, 0.08f, 0.74f), {0.3f, 0.46f, 0.2f, 1}), Place(Vec3(0, 0.6f, 0)));
  b.Append(*prim::Cylinder(0.28f, 0.14f, 8, {0.4f, 0.4f, 0.38f, 1}), Place(Vec3(0, 1.17f, 0)));
  GameObject& stone = s.CreateObject("Post", &sw);
  stone.AddComponent<platform::MeshRenderer>().mesh = b.Build();
  auto& solid = s.CreateObject("PostSolid", &sw).AddComponent<platform::BoxCollider>();
  solid.size = Vec3(0.8f, 1.4f, 0.8f);
  solid.center = Vec3(0, 0.7f, 0);
}

// The unlit crystal of a switch not yet struck: dull blue-grey, turning slowly.
GameObject& DarkLook(Scene& s, GameObject& sw) {
  GameObject& look = s.CreateObject("SwitchOff", &sw);
  // At 1.62 the lower tip is at 1.27, just clear of the socket's top at 1.24. LitLook uses the
  // same height, so both crystals stand in one place.
  MeshPart(s, "Crystal", Crystal(Vec4(1)), {0.42f, 0.5f, 0.62f, 1}, Vec3(0, 1.62f, 0), &look);
  return look;
}

// Struck: the crystal burns bright with a ring of light round it.
GameObject& LitLook(Scene& s, GameObject& sw) {
  GameObject& look = s.CreateObject("SwitchOn", &sw);
  platform::MeshRenderer& crystal =
      MeshPart(s, "Crystal", Crystal(Vec4(1)), {0.6f, 0.95f, 1, 1}, Vec3(0, 1.62f, 0), &look);
  crystal.material.emissive = kCrystalGlow;
  crystal.castShadows = false;
  platform::MeshRenderer& ring = MeshPart(s, "Ring", prim::Torus(0.5f, 0.045f, 16, 4), {0.7f, 1, 1, 1},
                                          Vec3(0, 1.6f, 0), &look, Vec3(0), Vec3(1, 0.6f, 1));
  ring.material.emissive = kCrystalGlow;
  ring.castShadows = false;
  return look;
}

// The index picks both place and save key, so it must be 0 to 2, and the two layout arrays must
// keep the same order.
dungeon::SwitchController& BuildSwitch(Scene& s, GameObject& group, dungeon::SwitchManeger& mng, int index) {
  GameObject& sw = s.CreateObject("CarvinSwitch" + std::to_string(index), &group);
  sw.transform().SetLocalPosition(L::kSwitches[static_cast<size_t>(index)]);
  // The trigger is 1.3 m wide round a solid of 0.8 m, which leaves 0.25 m on each side that can be
  // touched from outside the post.
  auto& strike = sw.AddComponent<platform::BoxCollider>();
  strike.isTrigger = true;
  strike.size = Vec3(1.3f, 2.2f, 1.3f);
  strike.center = Vec3(0, 1.1f, 0);
  BuildPost(s, sw);
  auto& controller = sw.AddComponent<dungeon::SwitchController>();
  controller.m_On = &LitLook(s, sw);
  controller.m_Off = &DarkLook(s, sw);
  controller.m_Mng = &mng;
  controller.m_key = std::string(L::kSwitchKeys[static_cast<size_t>(index)]);
  controller.m_Cues.press = &SoundBank::Of(s.world()).Clip(Sound::kSwitch);
  return controller;
}

// Stakes of dark wood bound with violet light, standing on the barrier's ground line so that,
// shrunk to nothing, it sinks into the ground.
GameObject& BuildBarrier(Scene& s, GameObject& area) {
  GameObject& barrier = s.CreateObject("SwitchBarrier", &area);
  barrier.transform().SetLocalPosition(L::kBarrier);
  // LookAt takes a world point, hence the world position plus the way. Local Z then runs along the
  // path and local X, where the stakes are set out, across it. This holds while the area itself is
  // not turned.
  barrier.transform().LookAt(barrier.transform().position() + L::kBarrierWay);
  platform::MeshBuilder wood, light;
  constexpr int kStakes = 9;
  // Nine stakes leave eight gaps: 8 m gives 1 m each, with x from -4 to 4.
  const float spacing = L::kBarrierWidth / (kStakes - 1);
  for (int i = 0; i < kStakes; ++i) {
    const float x = -L::kBarrierWidth / 2 + spacing * static_cast<float>(i);
    // Even stakes, both ends among them, are the tall ones. Their light balls, centred at 2.9 with
    // radius 0.1, just reach the solid's top at 3 m.
    const float height = i % 2 == 0 ? 2.4f : 2.0f;
    wood.Append(*prim::Cylinder(0.16f, height, 6, {0.3f, 0.2f, 0.14f, 1}), Place(Vec3(x, height / 2, 0)));
    wood.Append(*prim::Cone(0.2f, 0.45f, 6, {0.36f, 0.25f, 0.17f, 1}), Place(Vec3(x, height + 0.22f, 0)));
    light.Append(*prim::Torus(0.21f, 0.07f, 8, 3, Vec4(1)), Place(Vec3(x, height * 0.7f, 0)));
    light.Append(*prim::Sphere(0.1f, 6, 3, Vec4(1)), Place(Vec3(x, height + 0.5f, 0)));
  }
  for (const float y : {0.7f, 1.5f})
    light.Append(*prim::Box(Vec3(L::kBarrierWidth, 0.1f, 0.1f), Vec4(1)), Place(Vec3(0, y, 0)));
  barrier.AddComponent<platform::MeshRenderer>().mesh = wood.Build();
  // The light is a mesh of its own because it glows and casts no shadow; as the barrier's child it
  // shrinks along with the wood.
  platform::MeshRenderer& glow =
      MeshPart(s, "BarrierLight", light.Build(), {0.55f, 0.3f, 0.95f, 1}, Vec3(0), &barrier);
  glow.material.emissive = kBarrierGlow;
  glow.castShadows = false;
  auto& solid = barrier.AddComponent<platform::BoxCollider>();
  solid.size = Vec3(L::kBarrierWidth, 3, 0.8f);
  solid.center = Vec3(0, 1.5f, 0);
  return barrier;
}

// From the clearing, a little above the hero's own view and left of the hint sign, the barrier
// in the middle of the frame.
platform::VirtualCamera& BuildBarrierCamera(Scene& s, GameObject& area) {
  GameObject& look = s.CreateObject("SwitchBarrierVC", &area);
  const Vec3 right(L::kBarrierWay.z, 0, -L::kBarrierWay.x);  // the barrier's length, seen from the clearing
  // The way has unit length, so the factors are metres: 7.5 back, 2.5 sideways, 4.2 up, or about
  // (10.1, 4.2, 25.6) in the area's space.
  look.transform().SetLocalPosition(L::kBarrier - L::kBarrierWay * 7.5f - right * 2.5f + Vec3(0, 4.2f, 0));
  // The aim is a world point, so the area's position is added; that is enough only while the area
  // is neither turned nor scaled.
  look.transform().LookAt(area.transform().position() + L::kBarrier + Vec3(0, 1.0f, 0));
  auto& camera = look.AddComponent<platform::VirtualCamera>();
  camera.priority = 0;
  camera.lens.fieldOfView = 50;
  return camera;
}

}  // namespace

// Found by name, so later callers share the first one made. It is switched off once built, so the
// sharing relies on Find returning inactive objects too.
GameObject& PuzzleBlackFade(Scene& s) {
  constexpr const char* kName = "SwitchBlackFade";
  if (GameObject* black = s.Find(kName)) return *black;
  GameObject& canvas = s.CreateObject("SwitchFade");
  canvas.AddComponent<platform::RectTransform>();
  canvas.AddComponent<platform::Canvas>().sortingOrder = kFadeCanvasOrder;
  GameObject& black = s.CreateObject(kName, &canvas);
  black.AddComponent<platform::RectTransform>().Stretch();
  black.AddComponent<platform::Image>().color = platform::Color(0, 0, 0, 0);
  black.SetActive(false);
  return black;
}

void BuildForestPuzzles(Scene& s, GameObject& area) {
  GameObject& group = s.CreateObject(kGroupName, &area);
  auto& mng = group.AddComponent<dungeon::SwitchManeger>();
  mng.m_Obj = &BuildBarrier(s, area);
  mng.m_SwitchNum = static_cast<int>(L::kSwitches.size());
  mng.m_active_key = std::string(L::kGroupKey);
  mng.m_VCam = &BuildBarrierCamera(s, area);
  const SoundBank& sounds = SoundBank::Of(s.world());
  mng.m_Cues.move = &sounds.Clip(Sound::kBarrierRumble);
  mng.m_Cues.solve = &sounds.Clip(Sound::kSolveChime);
  // The dust hangs under the area, not the barrier, so it keeps its size while the barrier
  // shrinks; it therefore has to be given the barrier's rotation separately.
  platform::ParticleSystem& dust =
      effects::KeptEffect(s, area, effects::BarrierDust(L::kBarrierWidth), "SwitchBarrierDust", L::kBarrier);
  dust.transform().SetRotation(mng.m_Obj->transform().rotation());
  mng.m_Cues.moveEffect = &dust;
  for (int i = 0; i < static_cast<int>(L::kSwitches.size()); ++i) BuildSwitch(s, group, mng, i);
}

// The group must already be built, since the result of Find is used unchecked. The manager keeps a
// pointer to hudRoot.
void WireForestPuzzles(Scene& s, GameObject& hudRoot) {
  auto* mng = s.Find(kGroupName)->GetComponent<dungeon::SwitchManeger>();
  mng->m_Canvas = &hudRoot;
  mng->m_BlackFade = &PuzzleBlackFade(s);
}

}  // namespace content
