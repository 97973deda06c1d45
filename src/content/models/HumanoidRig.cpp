/*
 * Assembles a two-legged figure from simple shapes as a tree of joints: the hips carry the spine
 * and legs, the spine carries the head and arms. The constructor prepares meshes and materials,
 * then works from the root outwards, since a joint can only hang on a parent that exists. The hand
 * anchors come last because they need the hands that BuildArm returns.
 */
#include "content/models/HumanoidRig.hpp"

#include "content/models/RigBuilder.hpp"
#include "platform/render/Primitives.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Material;
using platform::MeshPtr;
using platform::Vec3;
namespace primitives = platform::primitives;

// Meshes shared by both sides of the body.
struct LimbMeshes {
  MeshPtr upperArm = primitives::Capsule(0.068f, 0.24f, 10, 3);
  MeshPtr lowerArm = primitives::Capsule(0.06f, 0.2f, 10, 3);
  MeshPtr hand = primitives::Sphere(0.075f, 10, 6);
  MeshPtr upperLeg = primitives::Capsule(0.085f, 0.28f, 10, 3);
  MeshPtr lowerLeg = primitives::Capsule(0.078f, 0.24f, 10, 3);
  MeshPtr foot = primitives::RoundedBox(Vec3(0.15f, 0.1f, 0.24f), 0.04f);
  MeshPtr eye = primitives::Sphere(0.038f, 8, 5);
};

// The constructor fills this by position and the members share one type, so a changed order would
// still compile and swap colours; keep both lists in step.
struct Paints {
  Material skin, hair, shirt, trousers, boots, belt, eyes;
};

void BuildHead(RigBuilder& rig, GameObject& spine, const LimbMeshes& meshes, const Paints& paint) {
  GameObject& head = rig.Joint(HumanoidRig::kHead, spine, Vec3(0, 0.38f, 0));
  rig.Part(head, primitives::Sphere(0.25f, 16, 10), paint.skin, Vec3(0, 0.24f, 0));
  // The hair is slightly larger than the skull and shifted up and back, so it covers the crown
  // while the face stays bare.
  rig.Part(head, primitives::Sphere(0.262f, 16, 10), paint.hair, Vec3(0, 0.29f, -0.045f), Vec3(0),
           Vec3(1, 0.92f, 1));
  rig.Part(head, primitives::RoundedBox(Vec3(0.42f, 0.1f, 0.16f), 0.04f), paint.hair, Vec3(0, 0.42f, 0.13f),
           Vec3(-18, 0, 0));
  rig.Part(head, primitives::Cone(0.07f, 0.16f, 6), paint.hair, Vec3(0, 0.54f, -0.05f), Vec3(-35, 0, 0));
  for (const float side : {-1.0f, 1.0f}) {
    // The skull's surface lies at z of about 0.23 here; the flattened eye reaches 0.222 + 0.038 *
    // 0.6, about 0.245, so it shows as a shallow bump.
    rig.Part(head, meshes.eye, paint.eyes, Vec3(side * 0.095f, 0.23f, 0.222f), Vec3(0),
             Vec3(0.8f, 1.25f, 0.6f));
    rig.Part(head, primitives::Sphere(0.05f, 8, 5), paint.skin, Vec3(side * 0.25f, 0.22f, 0));
  }
}

// One arm; side is +1 for the right (+X), -1 for the left. Returns its hand.
GameObject& BuildArm(RigBuilder& rig, GameObject& spine, float side, const LimbMeshes& meshes,
                     const Paints& paint) {
  // `side` both mirrors the x offsets and picks the joint names, so it has to be 1 or -1.
  const bool right = side > 0;
  GameObject& upper = rig.Joint(right ? HumanoidRig::kUpperArmR : HumanoidRig::kUpperArmL, spine,
                                Vec3(side * 0.27f, 0.31f, 0));
  rig.Part(upper, meshes.upperArm, paint.shirt, Vec3(0, -0.08f, 0));
  rig.Part(upper, primitives::Sphere(0.095f, 10, 6), paint.shirt, Vec3(side * 0.01f, 0, 0));
  GameObject& lower =
      rig.Joint(right ? HumanoidRig::kLowerArmR : HumanoidRig::kLowerArmL, upper, Vec3(0, -0.18f, 0));
  rig.Part(lower, meshes.lowerArm, paint.skin, Vec3(0, -0.07f, 0));
  rig.Part(lower, primitives::Cylinder(0.072f, 0.07f, 10), paint.boots, Vec3(0, -0.12f, 0));
  GameObject& hand = rig.Joint(right ? HumanoidRig::kHandR : HumanoidRig::kHandL, lower, Vec3(0, -0.17f, 0));
  rig.Part(hand, meshes.hand, paint.skin, Vec3(0, -0.035f, 0));
  return hand;
}

void BuildLeg(RigBuilder& rig, GameObject& hips, float side, const LimbMeshes& meshes, const Paints& paint) {
  const bool right = side > 0;
  GameObject& upper = rig.Joint(right ? HumanoidRig::kUpperLegR : HumanoidRig::kUpperLegL, hips,
                                Vec3(side * 0.1f, -0.06f, 0));
  rig.Part(upper, meshes.upperLeg, paint.trousers, Vec3(0, -0.1f, 0));
  GameObject& lower =
      rig.Joint(right ? HumanoidRig::kLowerLegR : HumanoidRig::kLowerLegL, upper, Vec3(0, -0.23f, 0));
  rig.Part(lower, meshes.lowerLeg, paint.boots, Vec3(0, -0.1f, 0));
  // The foot has no joint of its own and follows the shin. Its centre ends up 0.55 - 0.06 - 0.23 -
  // 0.2 = 0.06 above the parent's origin, so a changed leg offset needs a matching hip height.
  rig.Part(lower, meshes.foot, paint.boots, Vec3(0, -0.2f, 0.045f));
}

}  // namespace

HumanoidRig::HumanoidRig(platform::Scene& scene, GameObject& parent, const HumanoidLook& look) {
  RigBuilder rig(scene);
  const LimbMeshes meshes;
  const Paints paint{RigBuilder::Paint(look.skin),  RigBuilder::Paint(look.hair),
                     RigBuilder::Paint(look.shirt), RigBuilder::Paint(look.trousers),
                     RigBuilder::Paint(look.boots), RigBuilder::Paint(look.belt),
                     RigBuilder::Paint(look.eyes)};
  hips_ = &rig.Joint(kHips, parent, Vec3(0, 0.55f, 0));
  rig.Part(*hips_, primitives::RoundedBox(Vec3(0.36f, 0.17f, 0.25f), 0.06f), paint.trousers,
           Vec3(0, -0.02f, 0));
  GameObject& spine = rig.Joint(kSpine, *hips_, Vec3(0, 0.04f, 0));
  rig.Part(spine, primitives::RoundedBox(Vec3(0.44f, 0.38f, 0.29f), 0.09f, 2), paint.shirt,
           Vec3(0, 0.19f, 0));
  // Slightly wider and deeper than the torso, so the belt stands out around it instead of being
  // buried.
  rig.Part(spine, primitives::RoundedBox(Vec3(0.46f, 0.07f, 0.31f), 0.03f), paint.belt, Vec3(0, 0.03f, 0));
  BuildHead(rig, spine, meshes, paint);
  GameObject& handR = BuildArm(rig, spine, 1, meshes, paint);
  GameObject& handL = BuildArm(rig, spine, -1, meshes, paint);
  BuildLeg(rig, *hips_, 1, meshes, paint);
  BuildLeg(rig, *hips_, -1, meshes, paint);

  const Vec3 grip(0, -0.04f, 0);
  const Vec3 forward(90, 0, 0);
  swordHand_ = &rig.Anchor(kSwordHand, handR, grip, forward);
  hammerHand_ = &rig.Anchor(kHammerHand, handR, grip, forward);
  axeHand_ = &rig.Anchor(kAxeHand, handR, grip, forward);
  bowHand_ = &rig.Anchor(kBowHand, handL, grip, forward);
  // The shield hangs on the forearm, the hand's parent, so turning the hand joint leaves it alone;
  // -90 about Y turns its +Z to -X, outwards from the left arm.
  shieldHand_ = &rig.Anchor(kShieldHand, *handL.parent(), Vec3(-0.08f, -0.09f, 0), Vec3(0, -90, 0));
  // Starts behind the right shoulder; 145 about Z sends +Y down and to the left, across the back.
  swordBack_ = &rig.Anchor(kSwordBack, spine, Vec3(0.14f, 0.36f, -0.2f), Vec3(0, 0, 145));
  shieldBack_ = &rig.Anchor(kShieldBack, spine, Vec3(0, 0.17f, -0.19f), Vec3(0, 180, 0));
}

}  // namespace content
