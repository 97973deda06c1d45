#include "content/areas/CleaverDesertPuzzles.hpp"

#include <cmath>
#include <string>

#include "content/areas/CleaverDesertArea.hpp"
#include "content/areas/ForestPuzzles.hpp"
#include "content/audio/SoundBank.hpp"
#include "content/effects/KeptEffect.hpp"
#include "content/effects/ParticleLooks.hpp"
#include "content/hud/HudWidgets.hpp"
#include "content/models/MeshPart.hpp"
#include "dungeon/SwitchSave.hpp"
#include "dungeon/SwordSwitchEvent.hpp"
#include "dungeon/TimerSwitchEvent.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/MeshBuilder.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/Primitives.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace content {
namespace {
using platform::GameObject;
using platform::Mat4;
using platform::Scene;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;
namespace prim = platform::primitives;
using L = CleaverDesertLayout;
using P = CleaverDesertPuzzleLayout;

constexpr const char* kTimerName = "CleaverTimerSwitch";
constexpr float kGateHeight = 3.2f;
constexpr float kButtonAcross = 2.2f;  // metres right of the cut's middle: beside the way, not on it
constexpr float kObeliskAcross = -2.2f;

const Vec3 kGlyphGlow{0.9f, 0.45f, 0.12f};
const Vec3 kGemGlow{1.0f, 0.75f, 0.25f};

Mat4 At(Vec3 position, Vec3 scale = Vec3(1)) {
  return glm::translate(Mat4(1), position) * glm::scale(Mat4(1), scale);
}

float YawOf(Vec3 way) {
  return std::atan2(way.x, way.z) * platform::kRad2Deg;
}

void PlaceOnCut(GameObject& o, float along, float across) {
  o.transform().SetLocalPosition(L::OnCut(along, across));
  o.transform().SetLocalEulerAngles(Vec3(0, YawOf(L::CutWay(along)), 0));
}

// A wall of sandstone courses from dune to dune with a band of glowing glyphs and a sun disc in
// its middle, standing on its ground line so that sunk 5 m it is gone under the sand.
GameObject& BuildGate(Scene& s, GameObject& area) {
  GameObject& gate = s.CreateObject("CleaverTimerGate", &area);
  PlaceOnCut(gate, L::kTimerGateAlong, 0);
  platform::MeshBuilder stone, glyphs;
  const float width = L::kCutBarrierWidth;
  constexpr int kCourses = 4;
  for (int c = 0; c < kCourses; ++c) {
    const float y = (static_cast<float>(c) + 0.5f) * kGateHeight / kCourses;
    const float shade = c % 2 == 0 ? 0.0f : 0.05f;
    stone.Append(*prim::Box(Vec3(width, kGateHeight / kCourses - 0.04f, 0.9f),
                            {0.78f - shade, 0.58f - shade, 0.38f - shade, 1}),
                 At(Vec3(0, y, 0)));
  }
  stone.Append(*prim::Box(Vec3(width + 0.2f, 0.25f, 1.1f), {0.66f, 0.48f, 0.3f, 1}),
               At(Vec3(0, kGateHeight + 0.12f, 0)));
  for (const float face : {-0.47f, 0.47f}) {  // both faces: it is seen from either side
    for (float x = -width / 2 + 0.8f; x < width / 2; x += 1.2f)
      glyphs.Append(*prim::Box(Vec3(0.5f, 0.12f, 0.04f), Vec4(1)), At(Vec3(x, 2.2f, face)));
    glyphs.Append(*prim::Cylinder(0.7f, 0.05f, 16, Vec4(1)),
                  glm::rotate(At(Vec3(0, 1.3f, face)), glm::radians(90.0f), Vec3(1, 0, 0)));
  }
  gate.AddComponent<platform::MeshRenderer>().mesh = stone.Build();
  platform::MeshRenderer& glow = MeshPart(s, "Glyphs", glyphs.Build(), {1, 0.6f, 0.25f, 1}, Vec3(0), &gate);
  glow.material.emissive = kGlyphGlow;
  glow.castShadows = false;
  auto& solid = gate.AddComponent<platform::BoxCollider>();
  solid.size = Vec3(width, kGateHeight, 1.0f);
  solid.center = Vec3(0, kGateHeight / 2, 0);
  return gate;
}

// A bronze plate in a sandstone ring on the ground: raised, it stands proud of the sand.
GameObject& BuildButton(Scene& s, GameObject& area, dungeon::TimerSwitchEvent*& timer) {
  GameObject& root = s.CreateObject(kTimerName, &area);
  PlaceOnCut(root, L::kTimerButtonAlong, kButtonAcross);
  auto& strike = root.AddComponent<platform::BoxCollider>();
  strike.isTrigger = true;
  strike.size = Vec3(2, 2, 2);
  strike.center = Vec3(0, 1, 0);
  MeshPart(s, "ButtonRing", prim::Torus(0.75f, 0.18f, 16, 4, {0.7f, 0.54f, 0.36f, 1}), Vec4(1),
           Vec3(0, 0.08f, 0), &root);
  GameObject& plate = s.CreateObject("ButtonPlate", &root);
  plate.transform().SetLocalPosition(Vec3(0, dungeon::TimerSwitchEvent::kButtonRaisedY, 0));
  platform::MeshBuilder b;
  b.Append(*prim::Cylinder(0.6f, 0.7f, 14, {0.72f, 0.5f, 0.22f, 1}), At(Vec3(0, -0.35f, 0)));
  b.Append(*prim::Cylinder(0.3f, 0.06f, 10, {0.95f, 0.75f, 0.35f, 1}), At(Vec3(0, 0.02f, 0)));
  plate.AddComponent<platform::MeshRenderer>().mesh = b.Build();
  timer = &root.AddComponent<dungeon::TimerSwitchEvent>();
  timer->m_SW = &plate;
  return root;
}

// Low behind the button, the gate across the middle of the frame.
platform::VirtualCamera& BuildGateCamera(Scene& s, GameObject& area) {
  GameObject& look = s.CreateObject("CleaverTimerGateVC", &area);
  look.transform().SetLocalPosition(L::OnCut(L::kTimerGateAlong - 11, -1.5f) + Vec3(0, 4.5f, 0));
  look.transform().LookAt(area.transform().position() + L::OnCut(L::kTimerGateAlong) + Vec3(0, 1.2f, 0));
  auto& camera = look.AddComponent<platform::VirtualCamera>();
  camera.priority = 0;
  camera.lens.fieldOfView = 55;
  return camera;
}

// A squat sandstone obelisk with a gem in its face: dull until the sword wakes it.
GameObject& Gem(Scene& s, GameObject& parent, const char* name, Vec4 colour, bool lit) {
  GameObject& look = s.CreateObject(name, &parent);
  platform::MeshRenderer& gem = MeshPart(s, "Gem", prim::Sphere(0.22f, 8, 5), colour, Vec3(0, 1.55f, 0.36f),
                                         &look, Vec3(0), Vec3(1, 1.3f, 0.6f));
  if (!lit) return look;
  gem.material.emissive = kGemGlow;
  gem.castShadows = false;
  platform::MeshRenderer& ring = MeshPart(s, "Halo", prim::Torus(0.42f, 0.04f, 16, 4), {1, 0.9f, 0.5f, 1},
                                          Vec3(0, 1.55f, 0.42f), &look, Vec3(90, 0, 0));
  ring.material.emissive = kGemGlow;
  ring.castShadows = false;
  return look;
}

void BuildObelisk(Scene& s, GameObject& area, dungeon::TimerSwitchEvent& timer) {
  GameObject& root = s.CreateObject("CleaverSwordSwitch", &area);
  PlaceOnCut(root, L::kSwordSwitchAlong, kObeliskAcross);
  // Its face toward the cut's middle, where the hero passes.
  root.transform().SetLocalEulerAngles(Vec3(0, YawOf(L::CutWay(L::kSwordSwitchAlong)) + 90, 0));
  auto& strike = root.AddComponent<platform::BoxCollider>();
  strike.isTrigger = true;
  strike.size = Vec3(1.4f, 2.4f, 1.4f);
  strike.center = Vec3(0, 1.2f, 0);
  platform::MeshBuilder b;
  b.Append(*prim::Box(Vec3(1.0f, 0.25f, 1.0f), {0.66f, 0.48f, 0.3f, 1}), At(Vec3(0, 0.12f, 0)));
  b.Append(*prim::Box(Vec3(0.7f, 1.9f, 0.7f), {0.8f, 0.6f, 0.4f, 1}), At(Vec3(0, 1.2f, 0)));
  b.Append(*prim::Cone(0.5f, 0.5f, 4, {0.74f, 0.55f, 0.36f, 1}), At(Vec3(0, 2.4f, 0)));
  GameObject& stone = s.CreateObject("Obelisk", &root);
  stone.AddComponent<platform::MeshRenderer>().mesh = b.Build();
  auto& solid = stone.AddComponent<platform::BoxCollider>();
  solid.size = Vec3(0.9f, 2.6f, 0.9f);
  solid.center = Vec3(0, 1.3f, 0);
  auto& sw = root.AddComponent<dungeon::SwordSwitchEvent>();
  sw.m_Off = &Gem(s, root, "SwitchOff", {0.4f, 0.45f, 0.55f, 1}, false);
  sw.m_On = &Gem(s, root, "SwitchOn", {1, 0.85f, 0.45f, 1}, true);
  sw.m_Mng = &timer;
  sw.m_key = std::string(P::kShortcutKey);
  sw.m_Cues.press = &SoundBank::Of(s.world()).Clip(Sound::kSwitch);
}

// The countdown at the top of the screen, under the hint bar: shown only while the gate is down.
void BuildCountdown(Scene& s, GameObject& hudRoot, dungeon::TimerSwitchEvent& timer) {
  GameObject& panel = hud::Panel(s, "TimerLabel", hudRoot, Vec2(0.5f, 1), Vec2(0, -170), Vec2(300, 96));
  platform::Text& text =
      hud::Text(s, "TimerText", panel, "", 60, hud::kGold, Vec2(0.5f), Vec2(0), Vec2(300, 96));
  text.rectTransform().pivot = Vec2(0.5f);
  text.alignment = platform::TextAnchor::kMiddleCenter;
  text.bold = true;
  text.outline.enabled = true;
  panel.SetActive(false);
  timer.m_TimerLabel = &panel;
  timer.m_TimerText = &text;
}

}  // namespace

void BuildCleaverDesertPuzzles(Scene& s, GameObject& area) {
  dungeon::TimerSwitchEvent* timer = nullptr;
  BuildButton(s, area, timer);
  timer->m_Obj = &BuildGate(s, area);
  timer->m_VCam = &BuildGateCamera(s, area);
  timer->m_LimitTime = P::kLimitSeconds;
  timer->m_key = std::string(P::kGateKey);
  const SoundBank& sounds = SoundBank::Of(s.world());
  timer->m_Cues.press = &sounds.Clip(Sound::kSwitch);
  timer->m_Cues.move = &sounds.Clip(Sound::kBarrierRumble);
  timer->m_Cues.solve = &sounds.Clip(Sound::kSolveChime);
  platform::ParticleSystem& dust = effects::KeptEffect(s, area, effects::BarrierDust(L::kCutBarrierWidth),
                                                       "CleaverTimerGateDust", L::OnCut(L::kTimerGateAlong));
  dust.transform().SetRotation(timer->m_Obj->transform().rotation());
  timer->m_Cues.moveEffect = &dust;
  BuildObelisk(s, area, *timer);
  // A save with the obelisk lit but the wall not stored down (an older one) keeps the shortcut the
  // player earned: the lit obelisk cannot be struck again, so the wall must stay down for good.
  platform::SaveStore& store = s.world().store();
  if (dungeon::SwitchSaved(store, P::kShortcutKey)) dungeon::SaveSwitch(store, P::kGateKey);
}

void WireCleaverDesertPuzzles(Scene& s, GameObject& hudRoot) {
  auto* timer = s.Find(kTimerName)->GetComponent<dungeon::TimerSwitchEvent>();
  timer->m_Canvas = &hudRoot;
  timer->m_BlackFade = &PuzzleBlackFade(s);
  BuildCountdown(s, hudRoot, *timer);
}

}  // namespace content
