/*
 * Fills a scene with a showcase of primitive meshes, materials and particle looks, set on a round
 * plaza among low hills, and films it from two views. BuildGallery runs one helper after another;
 * they pass nothing to each other but the scene, and agree through shared coordinates instead. The
 * plaza's top lies at y = 0.2, and what stands on it is placed by hand from that height. Ground
 * and trees share GroundHeight and draw their variety from Hash rather than a random generator, so
 * the layout repeats from run to run.
 */
#include "content/dev/GalleryScene.hpp"

#include <cstdint>
#include <vector>

#include "content/effects/ParticleLooks.hpp"
#include "content/models/MeshPart.hpp"
#include "platform/core/World.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/CameraBrain.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/Primitives.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/VirtualCamera.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Material;
using platform::MeshPtr;
using platform::Scene;
using platform::Vec3;
using platform::Vec4;
namespace primitives = platform::primitives;

constexpr Vec4 kStone{0.62f, 0.6f, 0.56f, 1};
constexpr Vec4 kDarkStone{0.45f, 0.43f, 0.42f, 1};
constexpr Vec4 kBark{0.42f, 0.28f, 0.18f, 1};
constexpr float kWideViewAt = 1.0f;  // seconds before the close view hands over to the wide one

// 0..1, the same for the same cell everywhere (the ground's and the trees' variety).
float Hash(int x, int z) {
  // Unsigned arithmetic makes the overflow wrap, and negative cells convert cleanly. The shifts
  // mix high bits into the low 16 kept at the end, which divided by 65535 can reach both 0 and 1.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(z) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Flat at 0 within 13 m of the origin, where the plaza and gate stand, and full hills from 38 m
// on. The hills lie between 0.6 and 3.8 m; at 25.5 m, halfway through the blend, half of that
// height is used. Moving anything built on level ground beyond 13 m would need this height added,
// as AddTrees does.
float GroundHeight(float x, float z) {
  const float r = std::sqrt(x * x + z * z);
  const float hills = 2.2f + 1.6f * std::sin(x * 0.17f) * std::cos(z * 0.13f);
  return glm::smoothstep(13.0f, 38.0f, r) * hills;
}

Vec4 GroundColor(Vec3 center, Vec3 normal) {
  // Half-metre cells pick the shade between two greens; floor keeps cells on both sides of zero
  // the same size.
  const float jitter =
      Hash(static_cast<int>(std::floor(center.x * 2)), static_cast<int>(std::floor(center.z * 2)));
  const Vec3 grass = glm::mix(Vec3(0.33f, 0.55f, 0.24f), Vec3(0.42f, 0.63f, 0.28f), jitter);
  const Vec3 rock(0.5f, 0.47f, 0.4f);
  // The edges run from high to low so that rock grows as the slope steepens: all grass at normal.y
  // of 0.85 or more, an even mix at 0.775, all rock at 0.7 or less.
  return Vec4(glm::mix(grass, rock, glm::smoothstep(0.85f, 0.7f, normal.y)), 1);
}

// One-shot looks repeat in the gallery so every screenshot shows them.
void KeepLooping(GameObject& look) {
  std::vector<platform::ParticleSystem*> systems;
  look.GetComponentsInChildren(systems, true);
  for (platform::ParticleSystem* system : systems) {
    system->desc.loop = true;
    // Looping alone would leave the look's own stop action in place, so it is cleared as well.
    system->stopAction = platform::ParticleSystem::StopAction::kNone;
  }
}

void AddSettings(Scene& scene) {
  auto& settings = scene.CreateObject("RenderSettings").AddComponent<platform::RenderSettings>();
  auto& v = settings.values;
  v.sunDirection = glm::normalize(Vec3(0.7f, -0.62f, 0.3f));
  v.sunColor = Vec3(1.0f, 0.93f, 0.8f);
  v.skyTop = Vec3(0.2f, 0.42f, 0.82f);
  v.skyHorizon = Vec3(0.78f, 0.87f, 0.94f);
  // The fog takes the horizon's colour so that far ground fades into the sky; skyHorizon has to be
  // set before this.
  v.fogColor = v.skyHorizon;
  v.fogStart = 22;
  v.fogEnd = 85;
}

void AddGround(Scene& scene) {
  primitives::HeightFieldDesc ground;
  ground.width = ground.depth = 140;
  ground.cellsX = ground.cellsZ = 70;
  ground.height = GroundHeight;
  ground.color = GroundColor;
  // The white tint leaves GroundColor's colours to show as they are.
  MeshPart(scene, "Ground", primitives::HeightField(ground), Vec4(1), Vec3(0)).castShadows = false;
  MeshPart(scene, "Plaza", primitives::Cylinder(7.0f, 0.3f, 20), kStone, Vec3(0, 0.05f, 2.5f));
  MeshPart(scene, "PlazaRim", primitives::Torus(7.0f, 0.18f, 40, 6), kDarkStone, Vec3(0, 0.2f, 2.5f));
}

// The primitives on plinths, in an arc facing the close view.
void AddShowcase(Scene& scene) {
  struct Exhibit {
    const char* name;
    MeshPtr mesh;
    Vec4 color;
    // Measured to the middle of the mesh, so roughly half its height: 0.45 for the 0.9 m box, 0.6
    // for the 1.2 m cone.
    float lift;  // metres above the plinth
    Vec3 turn;   // degrees
  };
  const std::vector<Exhibit> exhibits = {
      {"Box", primitives::Box(Vec3(0.9f)), {0.86f, 0.3f, 0.26f, 1}, 0.45f, {0, 25, 0}},
      {"RoundedBox",
       primitives::RoundedBox(Vec3(0.95f), 0.22f, 3),
       {0.95f, 0.58f, 0.2f, 1},
       0.48f,
       {0, -20, 0}},
      {"Sphere", primitives::Sphere(0.55f, 14, 9), {0.96f, 0.84f, 0.3f, 1}, 0.55f, {0, 0, 0}},
      {"Capsule", primitives::Capsule(0.35f, 1.3f, 12, 3), {0.45f, 0.78f, 0.35f, 1}, 0.65f, {0, 0, 0}},
      {"Cylinder", primitives::Cylinder(0.45f, 1.0f, 14), {0.28f, 0.72f, 0.72f, 1}, 0.5f, {0, 0, 0}},
      {"Cone", primitives::Cone(0.5f, 1.2f, 14), {0.3f, 0.48f, 0.9f, 1}, 0.6f, {0, 0, 0}},
      {"Torus", primitives::Torus(0.45f, 0.17f, 18, 8), {0.66f, 0.4f, 0.86f, 1}, 0.65f, {75, 20, 0}},
  };
  const MeshPtr plinth = primitives::RoundedBox(Vec3(1.3f, 0.6f, 1.3f), 0.1f, 1);
  for (size_t i = 0; i < exhibits.size(); ++i) {
    // Spreads the exhibits evenly from -70 to 70 degrees: with seven, the steps are about 23.3
    // degrees and the fourth stands at 0. There must be at least two, since the divisor is the
    // count less one.
    const float angle = (static_cast<float>(i) / static_cast<float>(exhibits.size() - 1) - 0.5f) * 140.0f;
    // The arc is centred on the crystal at z = 3.2 and bulges towards the close camera; at angle 0
    // the plinth stands at z = -1.6.
    const Vec3 at =
        Vec3(std::sin(angle * platform::kDeg2Rad), 0, -std::cos(angle * platform::kDeg2Rad)) * 4.8f +
        Vec3(0, 0, 3.2f);
    GameObject& stand = MeshPart(scene, "Plinth", plinth, kStone, at + Vec3(0, 0.5f, 0)).gameObject();
    const Exhibit& e = exhibits[i];
    // Placed relative to the plinth, whose top is 0.3 above its middle.
    MeshPart(scene, e.name, e.mesh, e.color, Vec3(0, 0.3f + e.lift, 0), &stand, e.turn);
  }
  platform::MeshRenderer& crystal = MeshPart(scene, "Crystal", primitives::Cone(0.45f, 1.1f, 6),
                                             Vec4(0.55f, 0.9f, 1, 1), Vec3(0, 2.4f, 3.2f));
  // The lower half is a cone turned upside down. Its wide end comes to 2.4 - 0.9 + 0.35 = 1.85,
  // exactly where the upper cone's begins (2.4 - 0.55), so the two read as one stone. Changing
  // either height means moving this offset too.
  platform::MeshRenderer& crystalBase =
      MeshPart(scene, "CrystalBase", primitives::Cone(0.45f, 0.7f, 6), Vec4(0.55f, 0.9f, 1, 1),
               Vec3(0, -0.9f, 0), &crystal.gameObject(), Vec3(180, 0, 0));
  for (platform::MeshRenderer* r : {&crystal, &crystalBase}) {
    r->material.opacity = 0.6f;
    r->material.emissive = Vec3(0.1f, 0.25f, 0.35f);
  }
  MeshPart(scene, "Pedestal", primitives::Cylinder(0.7f, 0.5f, 8), kDarkStone, Vec3(0, 0.45f, 3.2f));
  KeepLooping(
      scene.Instantiate(effects::LevelUpColumn(), nullptr, Vec3(0, 0.7f, 3.2f), platform::Quat(1, 0, 0, 0)));
}

void AddGate(Scene& scene) {
  const Vec3 at(0, 0, 10);
  const MeshPtr pillar = primitives::Box(Vec3(0.9f, 4.2f, 0.9f));
  MeshPart(scene, "PillarLeft", pillar, kStone, at + Vec3(-2.2f, 2.1f, 0));
  MeshPart(scene, "PillarRight", pillar, kStone, at + Vec3(2.2f, 2.1f, 0));
  // Its underside is at 4.1, sunk 0.1 into the pillars' tops at 4.2 so that no gap shows.
  MeshPart(scene, "Lintel", primitives::RoundedBox(Vec3(5.6f, 0.8f, 1.2f), 0.15f, 1), kDarkStone,
           at + Vec3(0, 4.5f, 0));
  // Turned upright to fill the opening: the pillars' inner faces are 1.75 from the middle and the
  // ring reaches 1.6 + 0.14 = 1.74.
  MeshPart(scene, "GateRing", primitives::Torus(1.6f, 0.14f, 32, 6), Vec4(0.5f, 0.8f, 1, 1),
           at + Vec3(0, 2.1f, 0), nullptr, Vec3(90, 0, 0))
      .material.emissive = Vec3(0.25f, 0.55f, 0.9f);
  scene.Instantiate(effects::GateGlow(), nullptr, at + Vec3(0, 0.2f, 0), platform::Quat(1, 0, 0, 0));
  for (float side : {-4.2f, 4.2f}) {
    GameObject& brazier =
        MeshPart(scene, "Brazier", primitives::Cone(0.55f, 1.2f, 8), kDarkStone, at + Vec3(side, 0.6f, -1.2f))
            .gameObject();
    MeshPart(scene, "Bowl", primitives::Cylinder(0.6f, 0.3f, 10), Vec4(0.35f, 0.3f, 0.28f, 1),
             Vec3(0, 0.7f, 0), &brazier);
    // Although the brazier is the parent, this position is written in scene coordinates, unlike
    // the bowl's, which is relative to it. The bowl's rim is at 0.6 + 0.7 + 0.15 = 1.45, just
    // below the flames.
    scene.Instantiate(effects::Fire(), &brazier, at + Vec3(side, 1.5f, -1.2f), platform::Quat(1, 0, 0, 0));
  }
}

void AddChestAndCircle(Scene& scene) {
  GameObject& chest =
      MeshPart(scene, "Chest", primitives::RoundedBox(Vec3(1.2f, 0.7f, 0.8f), 0.06f, 1),
               Vec4(0.58f, 0.36f, 0.2f, 1), Vec3(-4.6f, 0.55f, -1.6f), nullptr, Vec3(0, 20, 0))
          .gameObject();
  // A capsule laid on its side with its middle level with the chest's top, so the lower half is
  // hidden inside and the upper half forms a rounded lid.
  MeshPart(scene, "Lid", primitives::Capsule(0.4f, 1.25f, 10, 2), Vec4(0.52f, 0.3f, 0.16f, 1),
           Vec3(0, 0.35f, 0), &chest, Vec3(0, 0, 90));
  MeshPart(scene, "Lock", primitives::Box(Vec3(0.2f, 0.25f, 0.1f)), Vec4(0.95f, 0.78f, 0.3f, 1),
           Vec3(0, 0.25f, -0.42f), &chest);
  scene.Instantiate(effects::ChestSparkles(), nullptr, Vec3(-4.6f, 1.2f, -1.6f), platform::Quat(1, 0, 0, 0));

  auto& glow = MeshPart(scene, "MagicCircle", primitives::Torus(1.0f, 0.06f, 32, 4), Vec4(0.7f, 0.5f, 1, 1),
                        Vec3(4.6f, 0.25f, -1.6f))
                   .material;
  // Unlit, so that sun and shade do not alter the circle's colour.
  glow.unlit = true;
  glow.emissive = Vec3(0.3f, 0.15f, 0.5f);
  scene.Instantiate(effects::MagicAura(), nullptr, Vec3(4.6f, 0.25f, -1.6f), platform::Quat(1, 0, 0, 0));
}

void AddTrees(Scene& scene) {
  const MeshPtr trunk = primitives::Cylinder(0.22f, 1.4f, 6);
  const MeshPtr crown = primitives::Cone(1.3f, 2.4f, 7);
  const MeshPtr top = primitives::Cone(0.9f, 1.8f, 7);
  const MeshPtr rock = primitives::Sphere(0.8f, 6, 4);
  for (int i = 0; i < 64; ++i) {
    // The second argument to Hash separates the choices: 7 for angle, 11 for distance, 3 for size,
    // 5 and 9 for colour. As they depend on i alone, skipping one tree does not move the others.
    const float angle = Hash(i, 7) * 2 * platform::kPi;
    const float radius = 13.5f + Hash(i, 11) * 22;
    const float x = std::sin(angle) * radius;
    const float z = std::cos(angle) * radius + 4;
    if (z < -10 && std::abs(x) < 9) continue;  // keep the views open
    const float size = 0.8f + Hash(i, 3) * 0.6f;
    const Vec3 base(x, GroundHeight(x, z), z);
    // Multiples of five become rocks, flattened and centred at ground height so that they sit half
    // buried.
    if (i % 5 == 0) {
      MeshPart(scene, "Rock", rock, Vec4(0.52f, 0.5f, 0.47f, 1), base, nullptr, Vec3(0),
               Vec3(1.3f, 0.7f, 1.0f) * size);
      continue;
    }
    const Vec4 green(0.2f + Hash(i, 5) * 0.1f, 0.45f + Hash(i, 9) * 0.12f, 0.22f, 1);
    // The trunk is 1.4 m tall, so its middle goes up by 0.7 times the size to keep its foot on the
    // ground. Crown and top are children and take on its scale.
    GameObject& tree =
        MeshPart(scene, "Tree", trunk, kBark, base + Vec3(0, 0.7f, 0) * size, nullptr, Vec3(0), Vec3(size))
            .gameObject();
    MeshPart(scene, "Crown", crown, green, Vec3(0, 1.7f, 0), &tree);
    MeshPart(scene, "Top", top, green * 1.1f, Vec3(0, 2.9f, 0), &tree);
  }
}

void AddCameras(Scene& scene) {
  GameObject& main = scene.CreateObject("DangeonCamera");
  main.AddComponent<platform::Camera>().fieldOfView = 55;
  main.AddComponent<platform::CameraBrain>();

  GameObject& close = scene.CreateObject("GalleryClose");
  close.transform().SetPosition(Vec3(3.8f, 2.3f, -3.6f));
  close.transform().LookAt(Vec3(-0.5f, 1.0f, 2.5f));
  close.AddComponent<platform::VirtualCamera>().priority = 10;

  GameObject& wide = scene.CreateObject("GalleryWide");
  wide.transform().SetPosition(Vec3(0, 5.8f, -10.5f));
  wide.transform().LookAt(Vec3(0, 1.4f, 4.0f));
  auto& wideCamera = wide.AddComponent<platform::VirtualCamera>();
  wideCamera.priority = 5;
  platform::VirtualCamera* handle = &wideCamera;
  // At the start the close view leads with 10 against 5; raising the wide one to 20 reverses that.
  // The lambda holds a bare pointer, so the camera's life token is passed along to tie the call to
  // the camera's lifetime.
  scene.world().scheduler().Schedule(kWideViewAt, {wideCamera.LifeToken(), handle}, {},
                                     [handle] { handle->priority = 20; });
}

}  // namespace

void BuildGallery(Scene& scene) {
  AddSettings(scene);
  AddGround(scene);
  AddShowcase(scene);
  AddGate(scene);
  AddChestAndCircle(scene);
  AddTrees(scene);
  AddCameras(scene);
}

}  // namespace content
