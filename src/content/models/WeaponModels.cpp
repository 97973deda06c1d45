/*
 * Assembles each weapon from tinted primitives hung directly on one root object, whose origin is
 * the point the hand holds. The pieces are placed by hand-set offsets that make neighbours touch
 * or overlap slightly, so resizing one usually means moving the next. Only the bow computes its
 * placement, from an arc that its limbs and string share.
 */
#include "content/models/WeaponModels.hpp"

#include <cmath>

#include "content/models/RigBuilder.hpp"
#include "platform/render/Primitives.hpp"

namespace content::weapon_models {
namespace {

using platform::GameObject;
using platform::Vec3;
using platform::Vec4;
namespace primitives = platform::primitives;

const Vec4 kSteel(0.82f, 0.86f, 0.92f, 1);
const Vec4 kGold(0.95f, 0.72f, 0.2f, 1);
const Vec4 kLeather(0.42f, 0.24f, 0.12f, 1);
const Vec4 kWood(0.55f, 0.36f, 0.18f, 1);

GameObject& Root(platform::Scene& scene, GameObject& parent, const char* name) {
  return scene.CreateObject(name, &parent);
}

}  // namespace

GameObject& Sword(platform::Scene& scene, GameObject& parent) {
  RigBuilder rig(scene);
  GameObject& root = Root(scene, parent, "Sword");
  // The blade spans y 0.09 to 0.65: its foot sinks into the guard, whose top is at 0.095, and the
  // tip's cone carries on from 0.65 to 0.75.
  rig.Part(root, primitives::Box(Vec3(0.075f, 0.56f, 0.028f)), RigBuilder::Paint(kSteel), Vec3(0, 0.37f, 0));
  rig.Part(root, primitives::Cone(0.053f, 0.1f, 4), RigBuilder::Paint(kSteel), Vec3(0, 0.7f, 0),
           Vec3(0, 45, 0), Vec3(1, 1, 0.38f));
  rig.Part(root, primitives::RoundedBox(Vec3(0.26f, 0.05f, 0.07f), 0.02f), RigBuilder::Paint(kGold),
           Vec3(0, 0.07f, 0));
  rig.Part(root, primitives::Cylinder(0.026f, 0.15f, 8), RigBuilder::Paint(kLeather), Vec3(0, -0.02f, 0));
  rig.Part(root, primitives::Sphere(0.04f, 8, 5), RigBuilder::Paint(kGold), Vec3(0, -0.11f, 0));
  return root;
}

GameObject& Shield(platform::Scene& scene, GameObject& parent) {
  RigBuilder rig(scene);
  GameObject& root = Root(scene, parent, "Shield");
  const Vec3 face(90, 0, 0);  // a disc about Y, turned to face +Z
  rig.Part(root, primitives::Cylinder(0.23f, 0.05f, 14), RigBuilder::Paint(Vec4(0.75f, 0.16f, 0.14f, 1)),
           Vec3(0, 0, 0.03f), face);
  // The ring has the disc's radius, 0.23, so the rim wraps the disc's edge; change both together.
  rig.Part(root, primitives::Torus(0.23f, 0.03f, 16, 6), RigBuilder::Paint(kGold), Vec3(0, 0, 0.03f), face);
  rig.Part(root, primitives::Sphere(0.065f, 10, 6), RigBuilder::Paint(kGold), Vec3(0, 0, 0.065f));
  // The disc's front lies at z 0.055 and this bar spans 0.048 to 0.068, so it stands proud instead
  // of sharing a surface with the disc.
  rig.Part(root, primitives::Box(Vec3(0.05f, 0.32f, 0.02f)), RigBuilder::Paint(kGold), Vec3(0, 0, 0.058f));
  return root;
}

GameObject& Hammer(platform::Scene& scene, GameObject& parent) {
  RigBuilder rig(scene);
  GameObject& root = Root(scene, parent, "Hammer");
  const auto stone = RigBuilder::Paint(Vec4(0.55f, 0.4f, 0.85f, 1), Vec3(0.12f, 0.05f, 0.25f));
  rig.Part(root, primitives::Cylinder(0.03f, 0.55f, 8), RigBuilder::Paint(kWood), Vec3(0, 0.18f, 0));
  rig.Part(root, primitives::RoundedBox(Vec3(0.34f, 0.2f, 0.2f), 0.05f), stone, Vec3(0, 0.5f, 0));
  // The head ends at x 0.17 on either side. A cap, laid along X by the 90 degree turn, covers 0.16
  // to 0.20, so it bites into the stone and leaves no gap.
  for (const float side : {-1.0f, 1.0f})
    rig.Part(root, primitives::Cylinder(0.11f, 0.04f, 10), RigBuilder::Paint(kGold),
             Vec3(side * 0.18f, 0.5f, 0), Vec3(0, 0, 90));
  return root;
}

GameObject& Axe(platform::Scene& scene, GameObject& parent) {
  RigBuilder rig(scene);
  GameObject& root = Root(scene, parent, "Axe");
  const auto edge = RigBuilder::Paint(Vec4(0.45f, 0.9f, 0.6f, 1), Vec3(0.05f, 0.22f, 0.1f));
  rig.Part(root, primitives::Cylinder(0.028f, 0.6f, 8), RigBuilder::Paint(kWood), Vec3(0, 0.2f, 0));
  rig.Part(root, primitives::Box(Vec3(0.035f, 0.26f, 0.2f)), edge, Vec3(0, 0.44f, 0.12f));
  // Rounds off the blade: the diameter equals the box's height of 0.26, and the extra millimetre
  // of thickness keeps the flat faces from coinciding.
  rig.Part(root, primitives::Cylinder(0.13f, 0.036f, 12), edge, Vec3(0, 0.44f, 0.2f), Vec3(0, 0, 90));
  rig.Part(root, primitives::Sphere(0.045f, 8, 5), RigBuilder::Paint(kGold), Vec3(0, 0.52f, 0));
  return root;
}

GameObject& Bow(platform::Scene& scene, GameObject& parent) {
  RigBuilder rig(scene);
  GameObject& root = Root(scene, parent, "Bow");
  const auto limb = RigBuilder::Paint(Vec4(0.9f, 0.62f, 0.25f, 1), Vec3(0.2f, 0.12f, 0.02f));
  // The limbs follow an arc of radius r bulging towards +Z, the grip at the arc's middle.
  constexpr float r = 0.46f;
  constexpr float spread = 52 * platform::kDeg2Rad;
  constexpr int segments = 6;
  // Subtracting r brings the arc's middle to the origin, where the hand grips; both ends fall back
  // to negative z.
  const auto arc = [&](float a) { return Vec3(0, r * std::sin(a), r * std::cos(a) - r); };
  for (int i = 0; i < segments; ++i) {
    // Six equal steps cover -52 to 52 degrees, about 17.3 each, so the first runs from -52 to
    // about -34.7.
    const float a0 = -spread + 2 * spread * static_cast<float>(i) / segments;
    const float a1 = -spread + 2 * spread * static_cast<float>(i + 1) / segments;
    const Vec3 p0 = arc(a0), p1 = arc(a1), d = p1 - p0;
    // A turn about X by this angle swings +Y onto the chord: about 43 degrees for the lowest
    // segment, -43 for the highest.
    const float tilt = std::atan2(d.z, d.y) * platform::kRad2Deg;
    // Two radii of extra length put the centres of the rounded ends on the arc's points, so
    // neighbouring segments overlap without a notch.
    rig.Part(root, primitives::Capsule(0.024f, glm::length(d) + 0.048f, 6, 2), limb, (p0 + p1) * 0.5f,
             Vec3(tilt, 0, 0));
  }
  // Cosine is even, so both tips share this z, about -0.18, and one straight upright cylinder can
  // string them.
  const float tipZ = arc(spread).z;
  rig.Part(root, primitives::Cylinder(0.006f, 2 * r * std::sin(spread), 4), RigBuilder::Paint(Vec4(1)),
           Vec3(0, 0, tipZ));
  rig.Part(root, primitives::Cylinder(0.034f, 0.12f, 8), RigBuilder::Paint(kLeather), Vec3(0));
  return root;
}

}  // namespace content::weapon_models
