#include "content/models/BossModels.hpp"

#include <cassert>
#include <cmath>

#include "content/models/RigBuilder.hpp"
#include "content/models/Sculpt.hpp"
#include "platform/render/Primitives.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Scene;
using platform::Vec3;
using platform::Vec4;
using B = BossModels;
namespace prim = platform::primitives;

constexpr Vec3 kForward{90, 0, 0};  // turns a shape built along +Y to point along +Z
constexpr Vec3 kDown{180, 0, 0};    // turns a shape built along +Y to point down

// ---- Were Wolf: a hunched grey-brown wolf-man on digitigrade legs, long clawed arms, a dark
// mane, a snapping jaw and glowing amber eyes ----

struct WolfLook {
  Vec4 fur{0.5f, 0.42f, 0.34f, 1};
  Vec4 furDark{0.33f, 0.28f, 0.24f, 1};
  Vec4 furLight{0.76f, 0.69f, 0.58f, 1};
  Vec4 mane{0.17f, 0.15f, 0.16f, 1};
  Vec4 maneTip{0.62f, 0.6f, 0.57f, 1};
  Vec4 claw{0.94f, 0.9f, 0.78f, 1};
  Vec4 iron{0.28f, 0.29f, 0.32f, 1};
  Vec4 leather{0.3f, 0.18f, 0.1f, 1};
  Vec4 cloth{0.48f, 0.09f, 0.1f, 1};
  Vec4 mouth{0.32f, 0.04f, 0.05f, 1};
  Vec4 nose{0.06f, 0.05f, 0.05f, 1};
  Vec3 eyeGlow{1.0f, 0.62f, 0.12f};
};

void WolfTorso(RigBuilder& rig, GameObject& hips, const WolfLook& look) {
  Sculpt pelvis;
  pelvis.Add(prim::Sphere(0.4f, 12, 7, look.fur), Vec3(0), Vec3(0), Vec3(1.15f, 0.8f, 0.95f));
  pelvis.Add(prim::Cylinder(0.43f, 0.12f, 12, look.leather), Vec3(0, 0.1f, 0), Vec3(0),
             Vec3(1.08f, 1, 0.95f));
  pelvis.Add(prim::Box(Vec3(0.16f, 0.14f, 0.05f), look.iron), Vec3(0, 0.1f, 0.4f));  // buckle
  // A torn war-cloth front and back: the one splash of colour on the grey body.
  pelvis.Add(prim::Box(Vec3(0.42f, 0.55f, 0.05f), look.cloth), Vec3(0, -0.28f, 0.34f), Vec3(8, 0, 0));
  pelvis.Add(prim::Cone(0.12f, 0.2f, 3, look.cloth), Vec3(0.1f, -0.6f, 0.37f), kDown, Vec3(1, 1, 0.3f));
  pelvis.Add(prim::Box(Vec3(0.46f, 0.45f, 0.05f), look.cloth), Vec3(0, -0.24f, -0.34f), Vec3(-10, 0, 0));
  pelvis.Attach(rig, hips);

  GameObject& spine = rig.Joint(B::kSpine, hips, Vec3(0, 0.15f, 0));
  Sculpt chest;
  chest.Add(prim::Sphere(0.56f, 14, 9, look.fur), Vec3(0, 0.55f, 0.1f), Vec3(12, 0, 0),
            Vec3(1.22f, 1.05f, 0.85f));
  chest.Add(prim::Sphere(0.42f, 12, 7, look.furLight), Vec3(0, 0.4f, 0.3f), Vec3(0),
            Vec3(1.05f, 1.15f, 0.65f));
  chest.Pair(prim::Sphere(0.2f, 8, 5, look.furLight), Vec3(0.22f, 0.72f, 0.5f), Vec3(0),
             Vec3(1.2f, 0.8f, 0.5f));
  chest.Add(prim::Sphere(0.46f, 12, 7, look.furDark), Vec3(0, 0.95f, -0.08f), Vec3(0),
            Vec3(1.55f, 0.8f, 0.95f));
  // The mane: a dark ruff of spikes swept back over the hump, light at the tips.
  chest.Add(prim::Sphere(0.44f, 12, 7, look.mane), Vec3(0, 1.0f, 0.1f), Vec3(0), Vec3(1.3f, 0.85f, 1.1f));
  for (int i = 0; i < 7; ++i) {
    const float a = -60 + 20 * static_cast<float>(i);
    const float x = 0.5f * std::sin(a * platform::kDeg2Rad);
    chest.Add(prim::Cone(0.13f, 0.55f, 5, look.mane), Vec3(x, 1.18f, -0.1f - 0.1f * std::abs(x)),
              Vec3(-60, a * 0.6f, -a * 0.9f));
    chest.Add(prim::Cone(0.06f, 0.18f, 4, look.maneTip), Vec3(x * 1.3f, 1.42f, -0.42f - 0.1f * std::abs(x)),
              Vec3(-60, a * 0.6f, -a * 0.9f));
  }
  // The ruff goes on round the neck, and pale fur bristles at the throat.
  chest.Pair(prim::Cone(0.14f, 0.5f, 5, look.mane), Vec3(0.52f, 1.0f, 0.25f), Vec3(-20, 0, -70));
  chest.Pair(prim::Cone(0.13f, 0.46f, 5, look.mane), Vec3(0.42f, 1.16f, 0.4f), Vec3(-40, 0, -45));
  chest.Pair(prim::Cone(0.12f, 0.42f, 5, look.mane), Vec3(0.46f, 0.82f, 0.42f), Vec3(10, 0, -100));
  chest.Pair(prim::Cone(0.06f, 0.16f, 4, look.maneTip), Vec3(0.74f, 1.07f, 0.2f), Vec3(-20, 0, -70));
  chest.Add(prim::Sphere(0.3f, 10, 6, look.furLight), Vec3(0, 0.92f, 0.5f), Vec3(0), Vec3(1.2f, 0.7f, 0.6f));
  chest.Pair(prim::Cone(0.08f, 0.26f, 4, look.furLight), Vec3(0.12f, 0.74f, 0.62f), Vec3(150, 0, -10));
  chest.Attach(rig, spine);
}

void WolfHead(RigBuilder& rig, GameObject& spine, const WolfLook& look) {
  GameObject& head = rig.Joint(B::kHead, spine, Vec3(0, 1.05f, 0.42f));
  Sculpt skull;
  skull.Add(prim::Sphere(0.27f, 12, 8, look.fur), Vec3(0, 0.08f, 0.04f), Vec3(0), Vec3(1, 0.9f, 1.05f));
  skull.Add(prim::RoundedBox(Vec3(0.25f, 0.17f, 0.42f), 0.06f, 1, look.furLight), Vec3(0, 0.0f, 0.38f),
            Vec3(-6, 0, 0));
  skull.Add(prim::Box(Vec3(0.2f, 0.05f, 0.34f), look.mouth), Vec3(0, -0.09f, 0.38f));
  skull.Add(prim::Sphere(0.065f, 8, 5, look.nose), Vec3(0, 0.07f, 0.6f), Vec3(0), Vec3(1.2f, 0.8f, 1));
  skull.Add(prim::Box(Vec3(0.44f, 0.07f, 0.13f), look.furDark), Vec3(0, 0.17f, 0.27f),
            Vec3(18, 0, 0));  // brow
  for (const float side : {-1.0f, 1.0f}) {
    skull.Add(prim::Cone(0.095f, 0.34f, 5, look.furDark), Vec3(side * 0.16f, 0.36f, -0.04f),
              Vec3(-15, 0, side * -18));
    skull.Add(prim::Cone(0.055f, 0.22f, 4, look.mouth), Vec3(side * 0.16f, 0.34f, 0.0f),
              Vec3(-15, 0, side * -18), Vec3(1, 1, 0.5f));
    skull.Add(prim::Cone(0.08f, 0.3f, 4, look.fur), Vec3(side * 0.24f, -0.02f, 0.06f),
              Vec3(0, 0, side * -105));
    skull.Add(prim::Cone(0.028f, 0.12f, 4, look.claw), Vec3(side * 0.085f, -0.14f, 0.5f), kDown);  // fang
    skull.Add(prim::Cone(0.018f, 0.07f, 4, look.claw), Vec3(side * 0.05f, -0.12f, 0.4f), kDown);
  }
  skull.Attach(rig, head);
  Sculpt eyes;
  eyes.Pair(prim::Sphere(0.05f, 8, 5, Vec4(look.eyeGlow, 1)), Vec3(0.11f, 0.12f, 0.3f), Vec3(0, 0, -12),
            Vec3(1.4f, 0.75f, 0.6f));
  eyes.Attach(rig, head, look.eyeGlow);

  // The jaw hinges under the ears: turning it about +X drops the chin and bares the teeth.
  GameObject& jaw = rig.Joint(B::kJaw, head, Vec3(0, -0.1f, 0.14f));
  Sculpt chin;
  chin.Add(prim::RoundedBox(Vec3(0.2f, 0.09f, 0.4f), 0.04f, 1, look.furLight), Vec3(0, -0.04f, 0.22f));
  chin.Add(prim::Box(Vec3(0.15f, 0.03f, 0.3f), look.mouth), Vec3(0, 0.01f, 0.22f));
  chin.Pair(prim::Cone(0.025f, 0.1f, 4, look.claw), Vec3(0.07f, 0.05f, 0.38f));
  chin.Pair(prim::Cone(0.016f, 0.06f, 4, look.claw), Vec3(0.05f, 0.03f, 0.28f));
  chin.Attach(rig, jaw);
}

// One arm; side is +1 for the right (+X), -1 for the left. Returns its hand.
GameObject& WolfArm(RigBuilder& rig, GameObject& spine, float side, const WolfLook& look) {
  const bool right = side > 0;
  GameObject& upper =
      rig.Joint(right ? B::kUpperArmR : B::kUpperArmL, spine, Vec3(side * 0.78f, 0.84f, 0.12f));
  Sculpt u;
  u.Add(prim::Sphere(0.26f, 10, 6, look.furDark), Vec3(0, 0.02f, 0));
  u.Add(prim::Capsule(0.17f, 0.74f, 10, 3, look.fur), Vec3(0, -0.3f, 0));
  u.Add(prim::Cone(0.1f, 0.3f, 4, look.mane), Vec3(side * 0.12f, 0.12f, -0.05f), Vec3(-30, 0, side * -60));
  u.Attach(rig, upper);

  GameObject& lower = rig.Joint(right ? B::kLowerArmR : B::kLowerArmL, upper, Vec3(0, -0.62f, 0));
  Sculpt l;
  l.Add(prim::Capsule(0.15f, 0.66f, 10, 3, look.fur), Vec3(0, -0.27f, 0.02f));
  l.Add(prim::Cone(0.09f, 0.28f, 4, look.furDark), Vec3(0, -0.02f, -0.16f), Vec3(-120, 0, 0));  // elbow tuft
  l.Add(prim::Cylinder(0.175f, 0.2f, 8, look.iron), Vec3(0, -0.4f, 0.02f));                     // bracer
  for (const float a : {-60.0f, 0.0f, 60.0f})
    l.Add(prim::Cone(0.04f, 0.14f, 4, look.iron),
          Vec3(side * 0.17f * std::cos(a * platform::kDeg2Rad), -0.4f,
               0.02f + 0.17f * std::sin(a * platform::kDeg2Rad)),
          Vec3(a, 0, side * -90));
  l.Attach(rig, lower);

  GameObject& hand = rig.Joint(right ? B::kHandR : B::kHandL, lower, Vec3(0, -0.6f, 0.02f));
  Sculpt h;
  h.Add(prim::Sphere(0.17f, 10, 6, look.furDark), Vec3(0, -0.1f, 0.02f), Vec3(0), Vec3(1, 1.1f, 0.8f));
  for (int i = 0; i < 4; ++i) {
    const float x = (static_cast<float>(i) - 1.5f) * 0.065f;
    h.Add(prim::Cone(0.038f, 0.32f, 5, look.claw), Vec3(x, -0.33f, 0.1f), Vec3(160, 0, x * 60));
  }
  h.Add(prim::Cone(0.035f, 0.22f, 5, look.claw), Vec3(side * -0.14f, -0.2f, 0.12f), Vec3(150, 0, side * 30));
  h.Attach(rig, hand);
  return hand;
}

void WolfLeg(RigBuilder& rig, GameObject& hips, float side, const WolfLook& look) {
  const bool right = side > 0;
  // Digitigrade: the thigh reaches forward to the knee, the shin back to a high heel, and the
  // long foot forward again to the paw.
  GameObject& thigh = rig.Joint(right ? B::kThighR : B::kThighL, hips, Vec3(side * 0.28f, -0.05f, 0));
  Sculpt t;
  t.Add(prim::Sphere(0.26f, 10, 6, look.fur), Vec3(side * 0.02f, -0.12f, 0.04f), Vec3(0),
        Vec3(1, 1.2f, 1.1f));
  t.Add(prim::Capsule(0.2f, 0.72f, 10, 3, look.fur), Vec3(0, -0.25f, 0.125f), Vec3(-27, 0, 0));
  t.Attach(rig, thigh);

  GameObject& shin = rig.Joint(right ? B::kShinR : B::kShinL, thigh, Vec3(0, -0.5f, 0.25f));
  Sculpt s;
  s.Add(prim::Capsule(0.13f, 0.68f, 10, 3, look.fur), Vec3(0, -0.25f, -0.15f), Vec3(31, 0, 0));
  s.Add(prim::Cone(0.1f, 0.3f, 4, look.furDark), Vec3(0, -0.08f, -0.12f), Vec3(-130, 0, 0));  // hock tuft
  s.Attach(rig, shin);

  GameObject& foot = rig.Joint(right ? B::kFootR : B::kFootL, shin, Vec3(0, -0.5f, -0.3f));
  Sculpt f;
  f.Add(prim::Capsule(0.09f, 0.34f, 8, 2, look.furDark), Vec3(0, -0.1f, 0.03f), Vec3(-15, 0, 0));
  f.Add(prim::RoundedBox(Vec3(0.27f, 0.12f, 0.36f), 0.05f, 1, look.furDark), Vec3(0, -0.21f, 0.14f));
  for (const float x : {-0.08f, 0.0f, 0.08f})
    f.Add(prim::Cone(0.032f, 0.13f, 4, look.claw), Vec3(x, -0.22f, 0.36f), kForward);
  f.Attach(rig, foot);
}

void WolfTail(RigBuilder& rig, GameObject& hips, const WolfLook& look) {
  GameObject& tail = rig.Joint(B::kTail, hips, Vec3(0, 0.05f, -0.36f));
  Sculpt t;
  t.Add(prim::Capsule(0.12f, 0.55f, 8, 2, look.fur), Vec3(0, -0.08f, -0.22f), Vec3(70, 0, 0));
  t.Add(prim::Sphere(0.17f, 10, 6, look.furDark), Vec3(0, -0.2f, -0.5f), Vec3(-20, 0, 0),
        Vec3(1, 0.9f, 1.7f));
  t.Add(prim::Sphere(0.12f, 8, 5, look.furLight), Vec3(0, -0.32f, -0.8f), Vec3(-30, 0, 0),
        Vec3(1, 0.9f, 1.5f));
  t.Attach(rig, tail);
}

B::Built WereWolf(RigBuilder& rig, GameObject& root) {
  const WolfLook look;
  GameObject& hips = rig.Joint(B::kHips, root, Vec3(0, 1.32f, 0));
  WolfTorso(rig, hips, look);
  GameObject& spine = *hips.FindChild(B::kSpine);
  WolfHead(rig, spine, look);
  GameObject& hand = WolfArm(rig, spine, 1, look);
  WolfArm(rig, spine, -1, look);
  WolfLeg(rig, hips, 1, look);
  WolfLeg(rig, hips, -1, look);
  WolfTail(rig, hips, look);
  return {&rig.Anchor("Strike", hand, Vec3(0, -0.35f, 0.12f)), 2.95f, 2.0f};
}

}  // namespace

bool BossModels::Has(int monsterType) {
  return monsterType == kWereWolf;
}

BossModels::Built BossModels::Build(Scene& scene, GameObject& parent, int monsterType) {
  assert(Has(monsterType) && "BossModels: no model for this MONSTER_TYPE yet (Were Wolf is 7)");
  RigBuilder rig(scene);
  switch (monsterType) {
    default:  // BossModels::kWereWolf, the only boss built so far
      return WereWolf(rig, parent);
  }
}

}  // namespace content
