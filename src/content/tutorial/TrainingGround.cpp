/*
 * Builds the tutorial's training ground from procedural meshes and box colliders, all under one
 * root object. The floor, fence, trees and targets each collect their shapes in a single
 * MeshBuilder, so a whole fence or forest is one mesh with one renderer. What is seen and what
 * blocks are kept apart: Show and MeshPart draw, while Solid only collides. BuildTrainingGround
 * runs the builders in turn and returns pointers to the objects a caller needs to find again, such
 * as the crystal's two looks and the magic wall.
 */
#include "content/tutorial/TrainingGround.hpp"

#include <array>
#include <cmath>

#include "content/areas/LandShaping.hpp"
#include "content/audio/SoundBank.hpp"
#include "content/effects/ShadowBlob.hpp"
#include "content/models/HumanoidRig.hpp"
#include "content/models/MeshPart.hpp"
#include "content/models/WeaponModels.hpp"
#include "content/ui/ButtonSounds.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/MeshBuilder.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/Primitives.hpp"
#include "platform/render/RenderSettings.hpp"

namespace content {
namespace {
using platform::GameObject;
using platform::Mat4;
using platform::Scene;
using platform::Vec3;
using platform::Vec4;
namespace prim = platform::primitives;
using L = TrainingGroundLayout;

const Vec4 kGrass{0.42f, 0.66f, 0.28f, 1};
const Vec4 kDirt{0.62f, 0.5f, 0.34f, 1};
const Vec4 kWood{0.5f, 0.34f, 0.2f, 1};
const Vec4 kStraw{0.9f, 0.78f, 0.4f, 1};
const Vec3 kWallGlow{0.45f, 0.2f, 0.9f};
const Vec3 kCrystalGlow{0.85f, 0.9f, 1.0f};

// The product applies from right to left: the shape turns about its own origin first and is then
// moved, so `position` holds whatever the yaw.
Mat4 Turned(Vec3 position, float yawDegrees) {
  return glm::translate(Mat4(1), position) * glm::rotate(Mat4(1), glm::radians(yawDegrees), Vec3(0, 1, 0));
}

// Adds a collider and no renderer, so a block can be larger than what is drawn. The new object
// stays at its parent's origin; `centre` alone shifts the box.
GameObject& Solid(Scene& s, GameObject& parent, const char* name, Vec3 centre, Vec3 size) {
  GameObject& o = s.CreateObject(name, &parent);
  auto& box = o.AddComponent<platform::BoxCollider>();
  box.center = centre;
  box.size = size;
  return o;
}

void Show(GameObject& o, platform::MeshPtr mesh) {
  o.AddComponent<platform::MeshRenderer>().mesh = std::move(mesh);
}

// Late-morning light at the forest's edge, a little green haze between the trees.
void BuildAir(Scene& s, GameObject& root) {
  // A reference, so the lines below write into the component itself.
  auto& v = s.CreateObject("RenderSettings", &root).AddComponent<platform::RenderSettings>().values;
  v.sunDirection = glm::normalize(Vec3(-0.35f, -1.0f, 0.45f));
  v.sunColor = Vec3(1, 0.96f, 0.86f);
  v.sunIntensity = 0.95f;
  v.skyAmbient = Vec3(0.42f, 0.47f, 0.55f);
  v.groundAmbient = Vec3(0.3f, 0.34f, 0.26f);
  v.skyTop = Vec3(0.28f, 0.55f, 0.92f);
  v.skyHorizon = Vec3(0.8f, 0.9f, 0.85f);
  v.skyBottom = Vec3(0.75f, 0.85f, 0.7f);
  v.fogColor = Vec3(0.72f, 0.84f, 0.7f);
  v.fogStart = 30;
  v.fogEnd = 90;
  // With real shadows off, the captain gets his from the blob that BuildCaptain adds.
  v.shadows = false;
}

// Meadow inside the fence, a trodden ring of dirt round the captain and the forest floor outside.
void BuildFloor(Scene& s, GameObject& root) {
  platform::MeshBuilder b;
  // The tops of the layers are stepped so that no two share a plane and flicker: forest floor at
  // -0.12 + 0.1 = -0.02, grass at 0, dirt at 0.02.
  b.Append(*prim::Box(Vec3(120, 0.2f, 120), {0.3f, 0.48f, 0.22f, 1}), Place(Vec3(0, -0.12f, 0)));
  const float depth = L::kFrontZ - L::kBackZ;
  b.Append(*prim::Box(Vec3(2 * L::kHalfWidth, 0.2f, depth), kGrass),
           Place(Vec3(0, -0.1f, (L::kFrontZ + L::kBackZ) / 2)));
  b.Append(*prim::Cylinder(4.5f, 0.04f, 24, kDirt), Place(Vec3(0, 0, 0)));
  // The strip is 6 long and centred 3 in from the back, so it starts exactly at the back fence.
  b.Append(*prim::Box(Vec3(2.4f, 0.04f, 6), kDirt), Place(Vec3(0, 0, L::kBackZ + 3)));
  GameObject& floor = s.CreateObject("Meadow", &root);
  Show(floor, b.Build());
  // One slab carries the whole floor. It is 1 thick and centred at -0.5, so its top lies at y = 0,
  // level with the grass.
  Solid(s, root, "MeadowSolid", Vec3(0, -0.5f, 0), Vec3(120, 1, 120));
}

// Split-rail fence round the ground, posts every two metres, with a closed gate behind the hero.
void BuildFence(Scene& s, GameObject& root) {
  platform::MeshBuilder b;
  auto post = [&](float x, float z) {
    b.Append(*prim::Box(Vec3(0.22f, 1.3f, 0.22f), kWood), Place(Vec3(x, 0.65f, z)));
  };
  auto rails = [&](Vec3 from, Vec3 to) {
    const Vec3 mid = (from + to) * 0.5f;
    const Vec3 d = to - from;
    const float length = glm::length(d);
    // The rail's box is long along Z, so the yaw is measured from +Z: a side rail gets 0 degrees
    // and a rail along +X gets atan2(d.x, 0) = 90.
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    for (const float y : {0.5f, 1.0f})
      b.Append(*prim::Box(Vec3(0.1f, 0.12f, length), kWood), Turned(mid + Vec3(0, y, 0), yaw));
  };
  const float w = L::kHalfWidth;
  // The step meets the far corner only if the depth is a multiple of 2: a depth of 20 would give
  // eleven posts a side. The same holds for the width below.
  for (float z = L::kBackZ; z <= L::kFrontZ; z += 2) {
    post(-w, z);
    post(w, z);
  }
  for (float x = -w; x <= w; x += 2) {
    post(x, L::kBackZ);
    post(x, L::kFrontZ);
  }
  rails(Vec3(-w, 0, L::kBackZ), Vec3(-w, 0, L::kFrontZ));
  rails(Vec3(w, 0, L::kBackZ), Vec3(w, 0, L::kFrontZ));
  rails(Vec3(-w, 0, L::kBackZ), Vec3(w, 0, L::kBackZ));
  rails(Vec3(-w, 0, L::kFrontZ), Vec3(w, 0, L::kFrontZ));
  GameObject& fence = s.CreateObject("Fence", &root);
  Show(fence, b.Build());
  const float depth = L::kFrontZ - L::kBackZ;
  const float midZ = (L::kFrontZ + L::kBackZ) / 2;
  // The colliders reach from y = 0 to 3, well above the posts' 1.3, so the fence blocks higher
  // than it looks.
  Solid(s, root, "FenceLeft", Vec3(-w, 1.5f, midZ), Vec3(0.5f, 3, depth));
  Solid(s, root, "FenceRight", Vec3(w, 1.5f, midZ), Vec3(0.5f, 3, depth));
  Solid(s, root, "FenceBack", Vec3(0, 1.5f, L::kBackZ), Vec3(2 * w, 3, 0.5f));
  Solid(s, root, "FenceFront", Vec3(0, 1.5f, L::kFrontZ), Vec3(2 * w, 3, 0.5f));
}

// Pines and round oaks crowd the fence: the forest the knights are about to enter.
void BuildTrees(Scene& s, GameObject& root) {
  platform::MeshBuilder b;
  const Vec4 bark{0.4f, 0.27f, 0.16f, 1}, pine{0.16f, 0.42f, 0.22f, 1}, oak{0.28f, 0.55f, 0.2f, 1};
  int n = 0;
  auto tree = [&](float x, float z) {
    // Sizes vary without random numbers, so the forest is the same on each build: n = 0 to 4 gives
    // 0.8, 1.0, 1.2, 0.9 and 1.1, then the pattern repeats.
    const float size = 0.8f + 0.1f * static_cast<float>((n * 7) % 5);
    b.Append(*prim::Cylinder(0.28f * size, 2.2f * size, 6, bark), Place(Vec3(x, 1.1f * size, z)));
    // The counter moves only here, once per tree and after the size is taken. Trees 0, 3, 6 and so
    // on become oaks, the others pines of two stacked cones.
    if (n++ % 3 == 0) {
      b.Append(*prim::Sphere(1.8f * size, 8, 5, oak), Place(Vec3(x, 3.4f * size, z)));
    } else {
      b.Append(*prim::Cone(1.7f * size, 2.8f * size, 7, pine), Place(Vec3(x, 2.6f * size, z)));
      b.Append(*prim::Cone(1.2f * size, 2.2f * size, 7, pine), Place(Vec3(x, 4.0f * size, z)));
    }
  };
  for (float z = L::kBackZ - 2; z <= L::kFrontZ + 4; z += 3.2f) {
    // fmod keeps the sign of its argument, so the remainder lies between -2 and 2 and the trunks
    // stand 1 to 5 outside the side fences. At z = 2 the left tree is 3 + 1.4 = 4.4 out.
    tree(-L::kHalfWidth - 3 - std::fmod(z * 1.7f, 2.0f), z);
    tree(L::kHalfWidth + 3 + std::fmod(z * 1.3f, 2.0f), z);
  }
  for (float x = -L::kHalfWidth; x <= L::kHalfWidth; x += 3.4f) {
    // Adding 20 keeps the argument positive for x above about -10.5, so the offset from the front
    // fence stays between 4 and 6.
    tree(x, L::kFrontZ + 4 + std::fmod(x * 1.9f + 20, 2.0f));
    tree(x + 1.5f, L::kBackZ - 4 - std::fmod(x * 1.1f + 20, 2.0f));
  }
  GameObject& trees = s.CreateObject("Trees", &root);
  Show(trees, b.Build());
}

// Straw dummies on posts along the left fence, where the recruits practise their swings.
void BuildTargets(Scene& s, GameObject& root) {
  platform::MeshBuilder b;
  // Fixed spots, not derived from the layout: a narrower ground needs them moved by hand. Meshes
  // and colliders both read this list, so they stay together.
  const std::array<Vec3, 3> spots{{{-6, 0, -2}, {-6.5f, 0, 1.5f}, {-6, 0, 5}}};
  for (const Vec3 at : spots) {
    b.Append(*prim::Cylinder(0.1f, 1.8f, 6, kWood), Place(at + Vec3(0, 0.9f, 0)));
    b.Append(*prim::Box(Vec3(1.2f, 0.12f, 0.12f), kWood), Place(at + Vec3(0, 1.35f, 0)));
    b.Append(*prim::Capsule(0.35f, 1.1f, 8, 3, kStraw), Place(at + Vec3(0, 1.4f, 0)));
    b.Append(*prim::Cylinder(0.36f, 0.08f, 10, {0.8f, 0.2f, 0.15f, 1}), Place(at + Vec3(0, 1.6f, 0)));
  }
  GameObject& targets = s.CreateObject("Targets", &root);
  Show(targets, b.Build());
  // Each block is 2 high and centred at 1, so it stands on the ground like the post inside it.
  for (const Vec3 at : spots) Solid(s, targets, "TargetSolid", at + Vec3(0, 1, 0), Vec3(0.7f, 2, 0.7f));
}

// Cap Aban: the hero's own chunky knight, in the captain's steel and royal red, a plume on his
// helm and his sword on his back, facing the hero.
GameObject& BuildCaptain(Scene& s, GameObject& root) {
  GameObject& captain = s.CreateObject("CapAban", &root);
  captain.transform().SetPosition(L::kCaptain);
  // Half a turn, so his front points down -Z. The parts and the collider below are given in his
  // own space and turn with him.
  captain.transform().SetLocalEulerAngles(Vec3(0, 180, 0));
  HumanoidLook look;
  look.hair = {0.55f, 0.55f, 0.58f, 1};
  look.shirt = {0.62f, 0.66f, 0.74f, 1};
  look.trousers = {0.5f, 0.12f, 0.14f, 1};
  look.boots = {0.25f, 0.22f, 0.22f, 1};
  look.belt = {0.95f, 0.75f, 0.25f, 1};
  HumanoidRig rig(s, captain, look);
  // He stands still, so plume and cape hang from his root: no joint of his ever moves.
  MeshPart(s, "Plume", prim::Cone(0.12f, 0.55f, 8), {0.85f, 0.12f, 0.15f, 1}, Vec3(0, 1.62f, -0.05f),
           &captain, Vec3(-20, 0, 0));
  MeshPart(s, "Cape", prim::Box(Vec3(0.7f, 0.85f, 0.06f)), {0.6f, 0.1f, 0.14f, 1}, Vec3(0, 0.82f, -0.24f),
           &captain, Vec3(8, 0, 0));
  // The rig is a local used only during the build; here it supplies the mount on his back for the
  // sword.
  weapon_models::Sword(s, rig.swordBack());
  effects::AddShadowBlob(s, captain, 0.02f, 0.55f);
  Solid(s, captain, "CaptainSolid", Vec3(0, 0.8f, 0), Vec3(0.8f, 1.6f, 0.8f));
  return captain;
}

// A crystal of two cones base to base, standing on its lower tip.
platform::MeshPtr CrystalMesh() {
  platform::MeshBuilder b;
  b.Append(*prim::Cone(0.4f, 0.9f, 6), Place(Vec3(0, 0.45f, 0)));
  // Half a turn about X points this cone down. Centred at -0.225 with a height of 0.45, its base
  // meets the upper cone's at y = 0 and its tip reaches -0.45.
  b.Append(*prim::Cone(0.4f, 0.45f, 6),
           glm::translate(Mat4(1), Vec3(0, -0.225f, 0)) * glm::rotate(Mat4(1), platform::kPi, Vec3(1, 0, 0)));
  return b.Build();
}

// The white crystal on a stone plinth: pale and still until the sword lights it.
void BuildCrystal(Scene& s, GameObject& root, TrainingGroundRefs& r) {
  GameObject& crystal = s.CreateObject("WhiteCrystal", &root);
  // The crystal stands 2.5 to the side of kCrystal, so code that needs its real place should read
  // the transform, not the constant.
  crystal.transform().SetPosition(L::kCrystal + Vec3(2.5f, 0, 0));
  auto& strike = crystal.AddComponent<platform::BoxCollider>();
  // A trigger reports contact without blocking. It reaches 0.7 from the centre against 0.5 for the
  // solid plinth, so a strike can touch it while the plinth holds the hero off.
  strike.isTrigger = true;
  strike.size = Vec3(1.4f, 2.4f, 1.4f);
  strike.center = Vec3(0, 1.2f, 0);
  MeshPart(s, "Plinth", prim::Cylinder(0.5f, 0.9f, 8), {0.6f, 0.6f, 0.58f, 1}, Vec3(0, 0.45f, 0), &crystal);
  Solid(s, crystal, "PlinthSolid", Vec3(0, 0.6f, 0), Vec3(1, 1.2f, 1));
  // Two complete looks share one mesh shape and one place. Lighting the crystal means hiding this
  // object and showing the other, which is left to the holder of the refs.
  GameObject& off = s.CreateObject("CrystalOff", &crystal);
  MeshPart(s, "Crystal", CrystalMesh(), {0.82f, 0.84f, 0.9f, 1}, Vec3(0, 1.6f, 0), &off);
  GameObject& on = s.CreateObject("CrystalOn", &crystal);
  platform::MeshRenderer& lit = MeshPart(s, "Crystal", CrystalMesh(), {1, 1, 1, 1}, Vec3(0, 1.6f, 0), &on);
  lit.material.emissive = kCrystalGlow;
  platform::MeshRenderer& ring = MeshPart(s, "Ring", prim::Torus(0.7f, 0.05f, 18, 4), {1, 1, 1, 1},
                                          Vec3(0, 1.55f, 0), &on, Vec3(0), Vec3(1, 0.6f, 1));
  ring.material.emissive = kCrystalGlow;
  // Lit by the sword: the switch's clack sounds as the lit look first shows.
  auto& clack = on.AddComponent<platform::SoundPlayer>();
  // The player keeps a pointer to the bank's clip, so the bank must outlive it.
  clack.clip = &SoundBank::Of(s.world()).Clip(Sound::kSwitch);
  // Read once at build time; nothing here follows a later change of the setting.
  clack.volume = ui::StoredSEVolume(s.world());
  clack.playOnAwake = true;
  // Switched off within the build, so that the glow and its sound wait until the crystal is lit.
  on.SetActive(false);
  r.crystal = &crystal;
  r.crystalOn = &on;
  r.crystalOff = &off;
}

// Glowing violet panes between stakes across the whole ground: the monster's pen lies beyond.
GameObject& BuildMagicWall(Scene& s, GameObject& root) {
  // Stakes, pane and collider all belong to this object, so switching it off takes away the look
  // and the barrier together.
  GameObject& wall = s.CreateObject("MagicWall", &root);
  wall.transform().SetPosition(Vec3(0, 0, L::kWallZ));
  const float width = 2 * L::kHalfWidth;
  platform::MeshBuilder stakes;
  for (float x = -L::kHalfWidth + 1; x < L::kHalfWidth; x += 2.5f)
    stakes.Append(*prim::Cylinder(0.12f, 2.8f, 6, {0.3f, 0.2f, 0.35f, 1}), Place(Vec3(x, 1.4f, 0)));
  Show(wall, stakes.Build());
  // The pane is 0.6 narrower than the ground and so stops 0.3 short of each side fence. Its alpha
  // of 0.45 lets the far side show through.
  platform::MeshRenderer& pane = MeshPart(s, "WallLight", prim::Box(Vec3(width - 0.6f, 2.6f, 0.08f)),
                                          {0.6f, 0.4f, 1, 0.45f}, Vec3(0, 1.35f, 0), &wall);
  pane.material.emissive = kWallGlow;
  pane.castShadows = false;
  auto& solid = wall.AddComponent<platform::BoxCollider>();
  // Ten times as deep as the pane, the block stops a body 0.4 before the wall's middle plane, and
  // it spans the full width so that no gap is left at the ends.
  solid.size = Vec3(width, 3, 0.8f);
  solid.center = Vec3(0, 1.5f, 0);
  return wall;
}

}  // namespace

TrainingGroundRefs BuildTrainingGround(Scene& s) {
  TrainingGroundRefs r;
  // The root stays at the origin. The merged meshes hold ground coordinates while the captain,
  // crystal, wall and pen are placed with SetPosition, and the two agree only because of that.
  GameObject& root = s.CreateObject("TrainingGround");
  r.ground = &root;
  BuildAir(s, root);
  BuildFloor(s, root);
  BuildFence(s, root);
  BuildTrees(s, root);
  BuildTargets(s, root);
  r.captain = &BuildCaptain(s, root);
  // Takes the refs themselves, as it has three objects to hand back where the captain and the wall
  // have one each.
  BuildCrystal(s, root, r);
  r.magicWall = &BuildMagicWall(s, root);
  // An empty marker with no mesh or collider: only its position is set here.
  r.pen = &s.CreateObject("MonsterPen", &root);
  r.pen->transform().SetPosition(L::kMonster);
  return r;
}

}  // namespace content
