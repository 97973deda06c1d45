/*
 * Sculpts the bosses out of primitives, as joints in a hierarchy with shapes attached to them.
 * Build picks a boss by its monster type; the boss's function then makes the joints from the hips
 * outward, because each joint needs its parent first. At each joint shapes are gathered in a
 * Sculpt, placed relative to that joint, and attached in one go. The wolf has limbs of its own,
 * while the three upright bosses share HumanLimbs, which is driven by a Frame of measurements and
 * a LimbLook of colours, and then add torso, head and weapon. Each returns an anchor named
 * "Strike" on the right hand.
 */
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
  // Three components, not four: it serves both as the colour of the eye shapes, with an alpha of 1
  // added, and as the glow given to Attach.
  Vec3 eyeGlow{1.0f, 0.62f, 0.12f};
};

// Creates the spine joint as a child of the hips but does not return it; WereWolf looks it up by
// name afterwards.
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
  // Seven spikes fan from -60 to 60 degrees in steps of 20. The middle one (a = 0) stands at x 0,
  // z -0.1; the outermost at x of about 0.43 either way and a little further back. The pitch of
  // -60 lays them backwards, and the pale tips repeat the same angles further out so that they
  // line up with their spikes.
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
  // Ears, cheek tufts and upper teeth, one side at a time. Multiplying both the x position and the
  // roll by `side` mirrors a piece: the ear at +0.16 rolls by -18 and so leans towards +X, the
  // other leans the opposite way.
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
  // The glow is given once per Attach and covers the whole Sculpt, so the eyes need one apart from
  // the skull.
  Sculpt eyes;
  eyes.Pair(prim::Sphere(0.05f, 8, 5, Vec4(look.eyeGlow, 1)), Vec3(0.11f, 0.12f, 0.3f), Vec3(0, 0, -12),
            Vec3(1.4f, 0.75f, 0.6f));
  eyes.Attach(rig, head, look.eyeGlow);

  // The jaw hinges under the ears: turning it about +X drops the chin and bares the teeth.
  GameObject& jaw = rig.Joint(B::kJaw, head, Vec3(0, -0.1f, 0.14f));
  Sculpt chin;
  chin.Add(prim::RoundedBox(Vec3(0.2f, 0.09f, 0.4f), 0.04f, 1, look.furLight), Vec3(0, -0.04f, 0.22f));
  chin.Add(prim::Box(Vec3(0.15f, 0.03f, 0.3f), look.mouth), Vec3(0, 0.01f, 0.22f));
  // The lower teeth belong to the jaw's Sculpt so that they drop with the chin; the upper ones
  // stay on the skull.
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
  // Three studs round the outer side of the bracer. At a = 0 the stud is straight out at 0.17 from
  // the bone; at 60 either way it is 0.085 out and about 0.147 forward or back. The roll of 90
  // points the cones away from the body.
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
    // Centres four claws on the hand: x is -0.0975, -0.0325, 0.0325 and 0.0975. The same x sets
    // the splay, nearly 6 degrees for the outer ones, and the pitch of 160 points them down and
    // slightly forward.
    const float x = (static_cast<float>(i) - 1.5f) * 0.065f;
    h.Add(prim::Cone(0.038f, 0.32f, 5, look.claw), Vec3(x, -0.33f, 0.1f), Vec3(160, 0, x * 60));
  }
  // The thumb's claw, on the side facing the body, hence the minus.
  h.Add(prim::Cone(0.035f, 0.22f, 5, look.claw), Vec3(side * -0.14f, -0.2f, 0.12f), Vec3(150, 0, side * 30));
  h.Attach(rig, hand);
  return hand;
}

// The drops add up to the hips' height in WereWolf: 0.05 to the thigh, 0.5 to the knee, 0.5 to the
// heel and 0.27 to the underside of the paw make 1.32. Change one and the hips must move as well,
// or the paws float or sink.
void WolfLeg(RigBuilder& rig, GameObject& hips, float side, const WolfLook& look) {
  const bool right = side > 0;
  // Digitigrade: the thigh reaches forward to the knee, the shin back to a high heel, and the
  // long foot forward again to the paw.
  GameObject& thigh = rig.Joint(right ? B::kThighR : B::kThighL, hips, Vec3(side * 0.28f, -0.05f, 0));
  Sculpt t;
  t.Add(prim::Sphere(0.26f, 10, 6, look.fur), Vec3(side * 0.02f, -0.12f, 0.04f), Vec3(0),
        Vec3(1, 1.2f, 1.1f));
  // The capsule lies along the line to the knee at (0, -0.5, 0.25): its centre is half of that,
  // and 27 degrees is close to the slope, atan(0.25 / 0.5). The shin does the same with 31 degrees
  // for (0, -0.5, -0.3). Moving a joint means redoing both values.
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

// The whole tail hangs on one joint, so it swings as one stiff piece.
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

// WolfTorso has to come first: the spine it makes is dereferenced on the next line and carries the
// head and arms. Only the right hand is kept, for the strike anchor, which lies among its claws.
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

// ---- The upright bosses: one plantigrade frame, each dressed and armed in its own way ----

// Metres. The legs hang straight from the hips: thigh to the knee, shin to the ankle, foot to the
// sole, so the hips stand `thigh + shin + foot + 0.05` above the ground (BossClips bends them).
struct Frame {
  float thigh, shin, foot;
  // Measured from the middle to one leg, so 0.26 sets the thighs 0.52 apart.
  float hipWidth;
  float shoulderX, shoulderY;  // from the spine's pivot
  float upperArm, lowerArm;
  float neckY;  // the head's pivot above the spine's
  float limb;   // radius of the upper limbs
  // The extra 0.05 matches the drop from the hips to the thigh joints in HumanLeg, so the soles
  // land at height 0. The lizardman gives 0.62 + 0.6 + 0.12 + 0.05 = 1.39.
  float hips() const { return thigh + shin + foot + 0.05f; }
};

struct LimbLook {
  // These serve the legs too: `upper` colours the thigh and `lower` the shin. The bosses fill this
  // struct by position, so the order of the fields matters.
  Vec4 upper, lower;  // the sleeve and the forearm (plate or scales)
  Vec4 joint;         // shoulders, elbows and knees
  Vec4 hand;
  Vec4 boot;
  float pauldron;  // radius of the shoulder piece
};

// Each joint sits at the end of the bone above it and each capsule is centred halfway down its
// bone, so a new length in the Frame moves everything below along with it. Thicknesses follow
// `f.limb` in the same way; the hand has a fixed size.
GameObject& HumanArm(RigBuilder& rig, GameObject& spine, float side, const Frame& f, const LimbLook& look) {
  const bool right = side > 0;
  GameObject& upper =
      rig.Joint(right ? B::kUpperArmR : B::kUpperArmL, spine, Vec3(side * f.shoulderX, f.shoulderY, 0));
  Sculpt u;
  u.Add(prim::Sphere(look.pauldron, 10, 6, look.joint), Vec3(side * 0.04f, 0.04f, 0), Vec3(0),
        Vec3(1.1f, 0.85f, 1));
  u.Add(prim::Capsule(f.limb, f.upperArm, 8, 2, look.upper), Vec3(0, -f.upperArm * 0.5f, 0));
  u.Attach(rig, upper);
  GameObject& lower = rig.Joint(right ? B::kLowerArmR : B::kLowerArmL, upper, Vec3(0, -f.upperArm, 0));
  Sculpt l;
  l.Add(prim::Sphere(f.limb * 1.1f, 8, 5, look.joint), Vec3(0));
  l.Add(prim::Capsule(f.limb * 0.9f, f.lowerArm, 8, 2, look.lower), Vec3(0, -f.lowerArm * 0.5f, 0));
  l.Add(prim::Cylinder(f.limb * 1.15f, f.lowerArm * 0.35f, 8, look.joint), Vec3(0, -f.lowerArm * 0.7f, 0));
  l.Attach(rig, lower);
  GameObject& hand = rig.Joint(right ? B::kHandR : B::kHandL, lower, Vec3(0, -f.lowerArm, 0));
  Sculpt h;
  h.Add(prim::RoundedBox(Vec3(0.16f, 0.2f, 0.17f), 0.05f, 1, look.hand), Vec3(0, -0.1f, 0));
  h.Attach(rig, hand);
  return hand;
}

// Works down the leg as HumanArm does down the arm. The boot is exactly `f.foot` high and hangs
// from the ankle, so its underside is the sole that Frame::hips() counts on.
void HumanLeg(RigBuilder& rig, GameObject& hips, float side, const Frame& f, const LimbLook& look) {
  const bool right = side > 0;
  GameObject& thigh = rig.Joint(right ? B::kThighR : B::kThighL, hips, Vec3(side * f.hipWidth, -0.05f, 0));
  Sculpt t;
  t.Add(prim::Capsule(f.limb * 1.3f, f.thigh, 8, 2, look.upper), Vec3(0, -f.thigh * 0.5f, 0));
  t.Attach(rig, thigh);
  GameObject& shin = rig.Joint(right ? B::kShinR : B::kShinL, thigh, Vec3(0, -f.thigh, 0));
  Sculpt s;
  s.Add(prim::Sphere(f.limb * 1.2f, 8, 5, look.joint), Vec3(0, 0, 0.05f));
  s.Add(prim::Capsule(f.limb * 1.05f, f.shin, 8, 2, look.lower), Vec3(0, -f.shin * 0.5f, 0));
  s.Attach(rig, shin);
  GameObject& foot = rig.Joint(right ? B::kFootR : B::kFootL, shin, Vec3(0, -f.shin, 0));
  Sculpt b;
  b.Add(prim::RoundedBox(Vec3(0.24f, f.foot, 0.42f), 0.04f, 1, look.boot), Vec3(0, -f.foot * 0.5f, 0.1f));
  b.Attach(rig, foot);
}

// The joints the torso, head and weapon builders attach to. The pointers own nothing; the objects
// belong to the scene.
struct Skeleton {
  GameObject* hips;
  GameObject* spine;
  GameObject* handR;
  GameObject* handL;
};

// Builds hips, spine, legs and arms, but no head: each boss makes its own at the frame's neckY.
// The head's pivot therefore stands at hips + 0.15 + neckY, for the lizardman 1.39 + 0.15 + 1.02 =
// 2.56.
Skeleton HumanLimbs(RigBuilder& rig, GameObject& root, const Frame& f, const LimbLook& look) {
  GameObject& hips = rig.Joint(B::kHips, root, Vec3(0, f.hips(), 0));
  GameObject& spine = rig.Joint(B::kSpine, hips, Vec3(0, 0.15f, 0));
  for (const float side : {-1.0f, 1.0f}) HumanLeg(rig, hips, side, f, look);
  GameObject& handR = HumanArm(rig, spine, 1, f, look);
  GameObject& handL = HumanArm(rig, spine, -1, f, look);
  return {&hips, &spine, &handR, &handL};
}

// Lizardman: a scaled reptile warrior, green above and sand below, with a snouted head, a frill
// that folds flat until it flares, a heavy tail, a curved blade and a round shield.
struct LizardLook {
  Vec4 scales{0.3f, 0.46f, 0.24f, 1};
  Vec4 scalesDark{0.18f, 0.3f, 0.16f, 1};
  Vec4 belly{0.82f, 0.72f, 0.48f, 1};
  Vec4 sand{0.72f, 0.58f, 0.34f, 1};
  Vec4 leather{0.42f, 0.26f, 0.13f, 1};
  Vec4 bronze{0.7f, 0.5f, 0.22f, 1};
  Vec4 steel{0.78f, 0.8f, 0.82f, 1};
  Vec4 frill{0.78f, 0.36f, 0.14f, 1};
  Vec4 mouth{0.45f, 0.12f, 0.1f, 1};
  Vec4 tooth{0.95f, 0.92f, 0.8f, 1};
  Vec3 eyeGlow{1.0f, 0.85f, 0.2f};
};

// Filled by position in the order of Frame's fields. LizardHead reads neckY straight from this
// constant, so HumanLimbs must be given the same one.
constexpr Frame kLizardFrame{0.62f, 0.6f, 0.12f, 0.26f, 0.68f, 0.9f, 0.62f, 0.56f, 1.02f, 0.13f};

void LizardTorso(RigBuilder& rig, const Skeleton& k, const LizardLook& look) {
  Sculpt pelvis;
  pelvis.Add(prim::Sphere(0.36f, 10, 6, look.scales), Vec3(0), Vec3(0), Vec3(1.15f, 0.8f, 0.95f));
  pelvis.Add(prim::Cylinder(0.4f, 0.14f, 10, look.leather), Vec3(0, 0.08f, 0));
  pelvis.Add(prim::Box(Vec3(0.4f, 0.5f, 0.05f), look.sand), Vec3(0, -0.26f, 0.32f),
             Vec3(6, 0, 0));  // loincloth
  pelvis.Attach(rig, *k.hips);
  Sculpt chest;
  chest.Add(prim::Sphere(0.48f, 12, 8, look.scales), Vec3(0, 0.5f, 0), Vec3(8, 0, 0),
            Vec3(1.15f, 1.1f, 0.85f));
  chest.Add(prim::Sphere(0.38f, 10, 6, look.belly), Vec3(0, 0.42f, 0.2f), Vec3(0), Vec3(1, 1.2f, 0.6f));
  chest.Add(prim::Box(Vec3(0.12f, 1.1f, 0.06f), look.leather), Vec3(0.05f, 0.55f, 0.34f),
            Vec3(0, 0, 38));   // baldric
  for (int i = 0; i < 5; ++i)  // a ridge of spines down the back
    chest.Add(prim::Cone(0.07f, 0.22f, 4, look.scalesDark),
              Vec3(0, 0.95f - 0.17f * static_cast<float>(i), -0.38f), Vec3(-70, 0, 0));
  chest.Attach(rig, *k.spine);
}

void LizardHead(RigBuilder& rig, const Skeleton& k, const LizardLook& look) {
  GameObject& head = rig.Joint(B::kHead, *k.spine, Vec3(0, kLizardFrame.neckY, 0.16f));
  Sculpt skull;
  skull.Add(prim::Capsule(0.13f, 0.3f, 8, 2, look.scales), Vec3(0, -0.12f, -0.02f));  // neck
  skull.Add(prim::Sphere(0.24f, 10, 7, look.scales), Vec3(0, 0.1f, 0), Vec3(0), Vec3(1, 0.9f, 1.1f));
  skull.Add(prim::RoundedBox(Vec3(0.24f, 0.16f, 0.44f), 0.06f, 1, look.scales), Vec3(0, 0.04f, 0.32f));
  skull.Add(prim::Box(Vec3(0.26f, 0.05f, 0.16f), look.scalesDark), Vec3(0, 0.16f, 0.16f),
            Vec3(15, 0, 0));  // brow
  skull.Pair(prim::Cone(0.02f, 0.07f, 4, look.tooth), Vec3(0.09f, -0.05f, 0.46f), kDown);
  skull.Add(prim::Cone(0.05f, 0.18f, 4, look.scalesDark), Vec3(0, 0.22f, 0.02f), Vec3(-60, 0, 0));
  skull.Attach(rig, head);
  Sculpt eyes;
  eyes.Pair(prim::Sphere(0.045f, 8, 5, Vec4(look.eyeGlow, 1)), Vec3(0.13f, 0.12f, 0.2f), Vec3(0),
            Vec3(1, 0.6f, 1));
  eyes.Attach(rig, head, look.eyeGlow);
  GameObject& jaw = rig.Joint(B::kJaw, head, Vec3(0, -0.04f, 0.1f));
  Sculpt chin;
  chin.Add(prim::RoundedBox(Vec3(0.2f, 0.07f, 0.42f), 0.03f, 1, look.belly), Vec3(0, -0.04f, 0.2f));
  chin.Add(prim::Box(Vec3(0.16f, 0.02f, 0.34f), look.mouth), Vec3(0, 0.0f, 0.2f));
  chin.Attach(rig, jaw);
  // The frill: a fan of ribbed skin behind the skull, laid back along the neck until it flares.
  GameObject& frill = rig.Joint(B::kFrill, head, Vec3(0, 0.08f, -0.12f));
  Sculpt fan;
  // Seven blades of skin open from -72 to 72 degrees in steps of 24, all rooted at the joint's
  // origin. Each has a thin rib, set slightly behind; at 0.66 against 0.6 the rib is longer than
  // the skin, so its point shows past the edge.
  for (int i = 0; i < 7; ++i) {
    const float a = -72 + 24 * static_cast<float>(i);
    fan.Add(prim::Cone(0.14f, 0.6f, 3, look.frill), Vec3(0), Vec3(-10, 0, a), Vec3(1, 1, 0.25f));
    fan.Add(prim::Cone(0.03f, 0.66f, 3, look.scalesDark), Vec3(0, 0, -0.01f), Vec3(-10, 0, a));
  }
  fan.Attach(rig, frill);
}

void LizardTail(RigBuilder& rig, const Skeleton& k, const LizardLook& look) {
  GameObject& tail = rig.Joint(B::kTail, *k.hips, Vec3(0, -0.02f, -0.3f));
  Sculpt t;
  // A pitch of -105 turns the cone past level, so the tail runs backwards and slopes down. The
  // paler cone underneath starts 0.1 lower and is shorter.
  t.Add(prim::Cone(0.26f, 1.5f, 8, look.scales), Vec3(0, -0.1f, 0), Vec3(-105, 0, 0));
  t.Add(prim::Cone(0.16f, 1.2f, 6, look.belly), Vec3(0, -0.2f, 0.02f), Vec3(-100, 0, 0), Vec3(1, 1, 0.7f));
  t.Attach(rig, tail);
}

void LizardArms(RigBuilder& rig, const Skeleton& k, const LizardLook& look) {
  // A scimitar in the right fist, curving back to its point; a round bronze shield on the left.
  Sculpt blade;
  blade.Add(prim::Box(Vec3(0.22f, 0.05f, 0.06f), look.bronze), Vec3(0, -0.16f, 0.06f));  // guard
  blade.Add(prim::Cylinder(0.035f, 0.22f, 6, look.leather), Vec3(0, -0.1f, 0.0f), Vec3(90, 0, 0));
  // Four short plates make the blade. They are 0.28 apart and 0.3 long, and their drop grows with
  // the square of the number, 0, 0.035, 0.14 and 0.315, which bends the line into a curve.
  for (int i = 0; i < 4; ++i) {
    const float t = static_cast<float>(i);
    blade.Add(prim::Box(Vec3(0.03f, 0.13f, 0.3f), look.steel),
              Vec3(0, -0.16f - 0.035f * t * t, 0.22f + 0.28f * t), Vec3(-8 * t, 0, 0));
  }
  blade.Attach(rig, *k.handR);
  Sculpt shield;
  // Rolled by 90 so that the disc faces sideways, away from the body on the left. The sand disc
  // sits 0.02 further out and is a little thicker, so it stands proud of the bronze, which shows
  // as a rim 0.12 wide.
  shield.Add(prim::Cylinder(0.5f, 0.06f, 14, look.bronze), Vec3(-0.12f, -0.2f, 0.05f), Vec3(0, 0, 90));
  shield.Add(prim::Cylinder(0.38f, 0.07f, 14, look.sand), Vec3(-0.14f, -0.2f, 0.05f), Vec3(0, 0, 90));
  shield.Add(prim::Sphere(0.1f, 8, 5, look.bronze), Vec3(-0.2f, -0.2f, 0.05f));
  shield.Attach(rig, *k.handL);
}

B::Built Lizardman(RigBuilder& rig, GameObject& root) {
  const LizardLook look;
  const LimbLook limbs{look.scales, look.scales, look.scalesDark, look.scalesDark, look.scalesDark, 0.2f};
  const Skeleton k = HumanLimbs(rig, root, kLizardFrame, limbs);
  LizardTorso(rig, k, look);
  LizardHead(rig, k, look);
  LizardTail(rig, k, look);
  LizardArms(rig, k, look);
  // The anchor lies over the blade's middle, between its second and third plates.
  return {&rig.Anchor("Strike", *k.handR, Vec3(0, -0.25f, 0.6f)), 3.0f, 2.0f};
}

// Hell Knight: heavy black plate edged in red, a horned helm with a burning slit, a tabard, and
// a huge two-handed sword carried in the right hand.
struct KnightLook {
  Vec4 plate{0.13f, 0.12f, 0.13f, 1};
  Vec4 plateLight{0.24f, 0.22f, 0.23f, 1};
  Vec4 trim{0.6f, 0.09f, 0.07f, 1};
  Vec4 horn{0.86f, 0.8f, 0.68f, 1};
  Vec4 steel{0.55f, 0.52f, 0.52f, 1};
  Vec4 hilt{0.35f, 0.06f, 0.05f, 1};
  Vec3 fire{1.0f, 0.35f, 0.08f};
};

// The hips come to 0.7 + 0.68 + 0.14 + 0.05 = 1.57.
constexpr Frame kKnightFrame{0.7f, 0.68f, 0.14f, 0.3f, 0.78f, 0.9f, 0.66f, 0.6f, 1.15f, 0.15f};

void KnightTorso(RigBuilder& rig, const Skeleton& k, const KnightLook& look) {
  Sculpt pelvis;
  pelvis.Add(prim::RoundedBox(Vec3(0.78f, 0.36f, 0.5f), 0.08f, 1, look.plate), Vec3(0));
  pelvis.Add(prim::Box(Vec3(0.44f, 0.8f, 0.05f), look.trim), Vec3(0, -0.45f, 0.27f));  // tabard
  pelvis.Pair(prim::Box(Vec3(0.3f, 0.4f, 0.52f), look.plateLight), Vec3(0.33f, -0.22f, 0),
              Vec3(0, 0, 10));  // tassets
  pelvis.Attach(rig, *k.hips);
  Sculpt chest;
  // Each layer of the breastplate stands in front of the one before: the chest ends at z 0.3, the
  // lighter plate at 0.35 and the red strip at 0.38. Surfaces at the same depth would flicker
  // through one another.
  chest.Add(prim::RoundedBox(Vec3(1.0f, 0.9f, 0.6f), 0.14f, 1, look.plate), Vec3(0, 0.5f, 0));
  chest.Add(prim::RoundedBox(Vec3(0.7f, 0.55f, 0.1f), 0.05f, 1, look.plateLight), Vec3(0, 0.6f, 0.3f));
  chest.Add(prim::Box(Vec3(0.08f, 0.55f, 0.04f), look.trim), Vec3(0, 0.6f, 0.36f));
  chest.Add(prim::Cylinder(0.2f, 0.18f, 10, look.plate), Vec3(0, 1.0f, 0));  // gorget
  chest.Pair(prim::Cone(0.08f, 0.3f, 4, look.trim), Vec3(0.5f, 0.98f, 0),
             Vec3(0, 0, -30));  // pauldron spikes
  chest.Attach(rig, *k.spine);
}

void KnightHead(RigBuilder& rig, const Skeleton& k, const KnightLook& look) {
  GameObject& head = rig.Joint(B::kHead, *k.spine, Vec3(0, kKnightFrame.neckY, 0.04f));
  Sculpt helm;
  helm.Add(prim::Cylinder(0.24f, 0.42f, 12, look.plate), Vec3(0, 0.14f, 0));
  helm.Add(prim::Sphere(0.24f, 12, 6, look.plate), Vec3(0, 0.35f, 0), Vec3(0), Vec3(1, 0.5f, 1));
  helm.Add(prim::Box(Vec3(0.05f, 0.3f, 0.05f), look.trim), Vec3(0, 0.26f, 0.23f));
  for (const float side : {-1.0f, 1.0f}) {  // the horns sweep out and up
    // Each horn is two cones. The first goes out nearly level from x 0.22 and ends near (0.55,
    // 0.39); the second starts just inside that point and rises, which hides the join.
    helm.Add(prim::Cone(0.08f, 0.34f, 6, look.horn), Vec3(side * 0.22f, 0.3f, 0), Vec3(0, 0, side * -75));
    helm.Add(prim::Cone(0.06f, 0.32f, 6, look.horn), Vec3(side * 0.5f, 0.36f, 0), Vec3(-10, 0, side * -10));
  }
  helm.Attach(rig, head);
  Sculpt slit;
  // The slit's front is at z 0.25, just clear of the helm's radius of 0.24; any further back and
  // the plate would swallow it.
  slit.Add(prim::Box(Vec3(0.34f, 0.05f, 0.04f), Vec4(look.fire, 1)), Vec3(0, 0.18f, 0.23f));
  slit.Attach(rig, head, look.fire);
}

void KnightSword(RigBuilder& rig, const Skeleton& k, const KnightLook& look) {
  // Gripped in the fist, the blade runs forward along the hand's +Z, longer than the hero is tall.
  Sculpt sword;
  sword.Add(prim::Cylinder(0.045f, 0.5f, 6, look.hilt), Vec3(0, -0.12f, 0.05f), Vec3(90, 0, 0));
  sword.Add(prim::Box(Vec3(0.55f, 0.08f, 0.1f), look.trim), Vec3(0, -0.12f, 0.32f));
  // The blade runs from 1.32 - 0.95 = 0.37, at the guard, to 2.27, where the cone of the tip is
  // set. Lengthening it means moving both its centre and the tip. The red strip is 0.05 thick
  // against 0.04, so it shows on both flats.
  sword.Add(prim::Box(Vec3(0.2f, 0.04f, 1.9f), look.steel), Vec3(0, -0.12f, 1.32f));
  sword.Add(prim::Box(Vec3(0.05f, 0.05f, 1.7f), look.trim), Vec3(0, -0.12f, 1.25f));
  sword.Add(prim::Cone(0.1f, 0.26f, 4, look.steel), Vec3(0, -0.12f, 2.27f), kForward, Vec3(1, 1, 0.2f));
  sword.Attach(rig, *k.handR);
}

B::Built HellKnight(RigBuilder& rig, GameObject& root) {
  const KnightLook look;
  const LimbLook limbs{look.plate, look.plateLight, look.trim, look.plate, look.plate, 0.27f};
  const Skeleton k = HumanLimbs(rig, root, kKnightFrame, limbs);
  KnightTorso(rig, k, look);
  KnightHead(rig, k, look);
  KnightSword(rig, k, look);
  // Lies on the blade, about halfway along.
  return {&rig.Anchor("Strike", *k.handR, Vec3(0, -0.12f, 1.2f)), 3.35f, 2.2f};
}

// Night King: the tallest, in blue-black armour under a long cape, a pale crowned helm with
// violet eyes, and a spectral sword of violet light.
struct KingLook {
  Vec4 armour{0.12f, 0.12f, 0.18f, 1};
  Vec4 armourLight{0.26f, 0.26f, 0.36f, 1};
  Vec4 cape{0.16f, 0.05f, 0.2f, 1};
  Vec4 capeInner{0.34f, 0.1f, 0.32f, 1};
  Vec4 gold{0.86f, 0.7f, 0.3f, 1};
  Vec4 skull{0.78f, 0.78f, 0.82f, 1};
  Vec3 spirit{0.7f, 0.35f, 1.0f};
};

// The longest legs of the three frames: the hips come to 0.8 + 0.78 + 0.14 + 0.05 = 1.77.
constexpr Frame kKingFrame{0.8f, 0.78f, 0.14f, 0.26f, 0.84f, 1.0f, 0.72f, 0.66f, 1.2f, 0.13f};

void KingTorso(RigBuilder& rig, const Skeleton& k, const KingLook& look) {
  Sculpt pelvis;
  pelvis.Add(prim::RoundedBox(Vec3(0.6f, 0.34f, 0.42f), 0.07f, 1, look.armour), Vec3(0));
  pelvis.Add(prim::Cone(0.46f, 0.9f, 8, look.armourLight), Vec3(0, 0.05f, 0), kDown,
             Vec3(1, 1, 0.75f));  // skirt
  pelvis.Attach(rig, *k.hips);
  Sculpt chest;
  chest.Add(prim::RoundedBox(Vec3(0.86f, 1.0f, 0.5f), 0.12f, 1, look.armour), Vec3(0, 0.55f, 0));
  chest.Add(prim::Box(Vec3(0.5f, 0.06f, 0.06f), look.gold), Vec3(0, 0.8f, 0.26f));
  chest.Add(prim::Box(Vec3(0.06f, 0.5f, 0.06f), look.gold), Vec3(0, 0.6f, 0.26f));
  chest.Pair(prim::Sphere(0.07f, 6, 4, look.gold), Vec3(0.3f, 0.98f, 0.18f));  // the cape's clasps
  chest.Attach(rig, *k.spine);
  // The cape hangs from the shoulders to the ground; turning its joint lifts it behind him.
  GameObject& cape = rig.Joint(B::kCape, *k.spine, Vec3(0, 1.0f, -0.28f));
  Sculpt cloth;
  cloth.Add(prim::Box(Vec3(1.1f, 2.55f, 0.05f), look.cape), Vec3(0, -1.27f, -0.04f), Vec3(-4, 0, 0));
  // The lining lies just in front of the outer cloth without touching it, and is 0.1 narrower and
  // shorter, so the darker cape frames it. Both lean by the same -4 degrees to stay parallel.
  cloth.Add(prim::Box(Vec3(1.0f, 2.45f, 0.02f), look.capeInner), Vec3(0, -1.23f, 0.0f), Vec3(-4, 0, 0));
  cloth.Add(prim::Cylinder(0.2f, 1.1f, 8, look.cape), Vec3(0, 0, 0.05f), Vec3(0, 0, 90), Vec3(1, 1, 0.6f));
  cloth.Attach(rig, cape);
}

void KingHead(RigBuilder& rig, const Skeleton& k, const KingLook& look) {
  GameObject& head = rig.Joint(B::kHead, *k.spine, Vec3(0, kKingFrame.neckY, 0.02f));
  Sculpt helm;
  helm.Add(prim::Sphere(0.23f, 10, 7, look.skull), Vec3(0, 0.14f, 0), Vec3(0), Vec3(0.9f, 1.1f, 1));
  helm.Add(prim::Box(Vec3(0.34f, 0.1f, 0.06f), look.armour), Vec3(0, 0.1f, 0.2f));  // the dark of the face
  helm.Add(prim::Cylinder(0.24f, 0.1f, 12, look.gold), Vec3(0, 0.33f, 0));
  for (int i = 0; i < 7; ++i) {  // the crown's points
    // Spaces seven points evenly, about 51.4 degrees apart. With sine for x and cosine for z,
    // point 0 faces straight ahead (+Z), and that one is made taller, 0.3 against 0.2.
    const float a = static_cast<float>(i) * (360.0f / 7) * platform::kDeg2Rad;
    helm.Add(prim::Cone(0.05f, i == 0 ? 0.3f : 0.2f, 4, look.gold),
             Vec3(0.23f * std::sin(a), 0.37f, 0.23f * std::cos(a)));
  }
  helm.Attach(rig, head);
  Sculpt eyes;
  eyes.Pair(prim::Sphere(0.04f, 6, 4, Vec4(look.spirit, 1)), Vec3(0.08f, 0.12f, 0.22f));
  // Gathered with the eyes because it shares their glow. It sits at the front of the gold band,
  // below the tall point.
  eyes.Add(prim::Sphere(0.05f, 6, 4, Vec4(look.spirit, 1)), Vec3(0, 0.34f, 0.25f));  // the crown's jewel
  eyes.Attach(rig, head, look.spirit);
}

// Hilt and blade are separate Sculpts on the same hand, since only the blade is given the glow.
// The blade starts at 1.02 - 0.8 = 0.22, inside the guard, and ends at 1.82, where its tip is set.
void KingSword(RigBuilder& rig, const Skeleton& k, const KingLook& look) {
  Sculpt hilt;
  hilt.Add(prim::Cylinder(0.04f, 0.3f, 6, look.armour), Vec3(0, -0.12f, 0.02f), Vec3(90, 0, 0));
  hilt.Add(prim::Box(Vec3(0.42f, 0.06f, 0.08f), look.gold), Vec3(0, -0.12f, 0.2f));
  hilt.Attach(rig, *k.handR);
  Sculpt blade;
  blade.Add(prim::Box(Vec3(0.14f, 0.03f, 1.6f), Vec4(look.spirit, 1)), Vec3(0, -0.12f, 1.02f));
  blade.Add(prim::Cone(0.07f, 0.22f, 4, Vec4(look.spirit, 1)), Vec3(0, -0.12f, 1.82f), kForward,
            Vec3(1, 1, 0.2f));
  blade.Attach(rig, *k.handR, look.spirit);
}

B::Built NightKing(RigBuilder& rig, GameObject& root) {
  const KingLook look;
  const LimbLook limbs{look.armour, look.armourLight, look.armourLight, look.armour, look.armour, 0.22f};
  const Skeleton k = HumanLimbs(rig, root, kKingFrame, limbs);
  KingTorso(rig, k, look);
  KingHead(rig, k, look);
  KingSword(rig, k, look);
  return {&rig.Anchor("Strike", *k.handR, Vec3(0, -0.12f, 1.0f)), 3.65f, 2.0f};
}

}  // namespace

// Tells whether Build accepts a type, by looking through kTypes; ask it first for a type that may
// be no boss.
bool BossModels::Has(int monsterType) {
  for (const int type : kTypes)
    if (type == monsterType) return true;
  return false;
}

// The joints go straight under `parent`, whose origin becomes the ground between the feet. The
// RigBuilder is a local and ends with the call.
BossModels::Built BossModels::Build(Scene& scene, GameObject& parent, int monsterType) {
  assert(Has(monsterType) && "BossModels: no boss of this MONSTER_TYPE");
  RigBuilder rig(scene);
  switch (monsterType) {
    case kLizardman:
      return Lizardman(rig, parent);
    case kHellKnight:
      return HellKnight(rig, parent);
    case kNightKing:
      return NightKing(rig, parent);
    // The wolf has no case of its own. A type added to kTypes but not to this switch would pass
    // the assert and come out as a wolf, as would an unknown type where asserts are compiled out.
    default:
      return WereWolf(rig, parent);
  }
}

}  // namespace content
