/*
 * Builds the jointed bodies of four monster kinds from primitive shapes: three are sculpted here,
 * the fourth is the castle's robed caster given its own colours. Build picks the builder by kind,
 * and the builder makes the body joint on the given parent first, since head, limbs and tail need
 * that reference to hang from. Shapes are gathered in a Sculpt and attached to one joint, so a
 * part that must move by itself, or glow, gets a sculpt of its own. What comes back pairs the
 * strike anchor, a child of the attacking limb in the three sculpted here, with a number set per
 * kind.
 */
#include "content/models/DarkMonsterModels.hpp"

#include <cassert>
#include <cmath>

#include "content/models/CastleMonsterModels.hpp"
#include "content/models/MonsterParts.hpp"
#include "content/models/RigBuilder.hpp"
#include "content/models/Sculpt.hpp"
#include "platform/render/Primitives.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Vec3;
using platform::Vec4;
using M = MonsterModels;
namespace prim = platform::primitives;
using namespace monster_parts;  // the shared pieces, used as this file's own

constexpr Vec4 kHollow{0.04f, 0.02f, 0.06f, 1};
// The teeth of all three kinds sculpted here share this tint, so a change shows on each of them.
constexpr Vec4 kFang{0.95f, 0.93f, 0.86f, 1};

// ---- Sea Guardian: a hulking fish warrior in coral armour, finned head, trident and a fish tail ----

M::Built SeaGuardian(RigBuilder& rig, GameObject& root) {
  const Vec4 scale{0.1f, 0.48f, 0.52f, 1}, coral{0.95f, 0.42f, 0.36f, 1}, pale{0.72f, 0.9f, 0.84f, 1},
      gold{0.86f, 0.72f, 0.3f, 1};
  // The hips stand at 1.0 and the webbed feet are centred 0.92 below them with a half thickness of
  // 0.03, which leaves the soles 0.05 above the parent's origin. Move this height and the leg
  // lengths together, or the feet sink or float.
  GameObject& body = rig.Joint(M::kBody, root, Vec3(0, 1.0f, 0));
  Sculpt b;
  b.Add(prim::Sphere(0.45f, 12, 8, scale), Vec3(0, 0.4f, 0), Vec3(0), Vec3(1.1f, 1.1f, 0.85f));
  b.Add(prim::Sphere(0.32f, 10, 6, pale), Vec3(0, 0.32f, 0.16f), Vec3(0), Vec3(1, 1.1f, 0.7f));  // belly
  // The plates step outward, back and over as i grows: x runs 0.34, 0.40, 0.46, z runs 0, -0.05,
  // -0.10, and the tilt -30, -45, -60 degrees, so they fan over the shoulder instead of stacking.
  for (int i = 0; i < 3; ++i)  // coral plates on the shoulders and chest
    b.Pair(prim::Cone(0.12f, 0.3f, 6, coral),
           Vec3(0.34f + 0.06f * static_cast<float>(i), 0.7f, -0.05f * static_cast<float>(i)),
           Vec3(0, 0, -30 - 15 * static_cast<float>(i)));
  b.Add(prim::Torus(0.3f, 0.05f, 14, 4, gold), Vec3(0, 0.05f, 0), Vec3(0), Vec3(1.2f, 1, 1));
  b.Attach(rig, body);

  GameObject& head = rig.Joint(M::kHead, body, Vec3(0, 0.85f, 0.05f));
  Sculpt h;
  h.Add(prim::Sphere(0.24f, 10, 7, scale), Vec3(0, 0.14f, 0.04f), Vec3(0), Vec3(0.9f, 1, 1.2f));
  h.Add(prim::Box(Vec3(0.04f, 0.36f, 0.44f), coral), Vec3(0, 0.36f, -0.06f), Vec3(-15, 0, 0));  // head fin
  h.Pair(prim::Box(Vec3(0.3f, 0.16f, 0.03f), coral), Vec3(0.24f, 0.12f, -0.04f),
         Vec3(0, 40, 20));  // gill fins
  h.Attach(rig, head);
  GlowingEyes(rig, head, Vec3(0.13f, 0.18f, 0.2f), 0.05f, Vec3(1, 0.95f, 0.4f));
  GameObject& jaw = rig.Joint(M::kJaw, head, Vec3(0, 0.04f, 0.12f));
  Sculpt j;
  j.Add(prim::RoundedBox(Vec3(0.26f, 0.07f, 0.22f), 0.02f, 1, pale), Vec3(0, -0.02f, 0.1f));
  for (const float x : {-0.08f, -0.03f, 0.03f, 0.08f})
    j.Add(prim::Cone(0.018f, 0.06f, 4, kFang), Vec3(x, 0.03f, 0.2f));
  j.Attach(rig, jaw);

  // Null until the loop's second pass, because the anchor needs the weapon arm's joint as its
  // parent. Both sides are written into the loop, so the pointer is set by the time of the return;
  // dropping side 1 would return null.
  GameObject* strike = nullptr;
  for (const float side : {-1.0f, 1.0f}) {
    GameObject& arm = rig.Joint(Side(side, M::kArmL, M::kArmR), body, Vec3(side * 0.5f, 0.62f, 0));
    Sculpt a;
    a.Add(prim::Capsule(0.12f, 0.7f, 8, 3, scale), Vec3(side * 0.04f, -0.3f, 0));
    a.Add(prim::Sphere(0.1f, 8, 5, pale), Vec3(side * 0.04f, -0.66f, 0.04f));
    if (side > 0) {  // the trident, levelled forward
      // The shaft is 1.7 long and centred at z 0.3, so it ends at 0.3 + 0.85 = 1.15, exactly where
      // the crossbar sits. The three prongs start from there; a new shaft length means moving bar,
      // prongs and strike anchor too.
      a.Add(prim::Cylinder(0.03f, 1.7f, 6, gold), Vec3(0.04f, -0.66f, 0.3f), kForward);
      a.Add(prim::Box(Vec3(0.34f, 0.04f, 0.04f), gold), Vec3(0.04f, -0.66f, 1.15f));
      for (const float x : {-0.15f, 0.0f, 0.15f})
        a.Add(prim::Cone(0.035f, 0.26f, 5, gold), Vec3(0.04f + x, -0.66f, 1.3f), kForward);
    }
    a.Attach(rig, arm);
    // Between the crossbar at 1.15 and the prongs' centres at 1.3, and a child of the arm, so it
    // follows the trident through a swing.
    if (side > 0) strike = &rig.Anchor("Strike", arm, Vec3(0.04f, -0.66f, 1.2f));
    GameObject& leg = rig.Joint(Side(side, M::kLegL, M::kLegR), body, Vec3(side * 0.22f, 0, 0));
    Sculpt l;
    l.Add(prim::Capsule(0.13f, 0.85f, 8, 3, scale), Vec3(0, -0.42f, 0));
    l.Add(prim::Box(Vec3(0.24f, 0.06f, 0.4f), coral), Vec3(0, -0.92f, 0.1f));  // webbed feet
    l.Attach(rig, leg);
  }
  GameObject& tail = rig.Joint(M::kTail, body, Vec3(0, 0.05f, -0.3f));
  Sculpt t;
  // Turned -140 degrees about x, the cone points down and back, and its tip lands near y -0.52, z
  // -0.43, which is where the fluke is laid.
  t.Add(prim::Cone(0.16f, 0.7f, 8, scale), Vec3(0, -0.25f, -0.2f), Vec3(-140, 0, 0));
  t.Add(prim::Box(Vec3(0.5f, 0.03f, 0.26f), coral), Vec3(0, -0.55f, -0.42f), Vec3(-40, 0, 0));  // the fluke
  t.Attach(rig, tail);
  return {strike, 2.2f};
}

// ---- Angry: a floating crimson face of rage, brows knit, horns swept forward, two huge fists ----

M::Built Angry(RigBuilder& rig, GameObject& root) {
  const Vec4 skin{0.74f, 0.12f, 0.2f, 1}, dark{0.3f, 0.04f, 0.1f, 1}, horn{0.2f, 0.16f, 0.16f, 1},
      flame{1, 0.5f, 0.15f, 1};
  // The face is the body itself: there is no head joint and there are no legs, so the eyes and the
  // jaw hang straight from this joint, 1.2 above the ground.
  GameObject& body = rig.Joint(M::kBody, root, Vec3(0, 1.2f, 0));
  Sculpt b;
  b.Add(prim::Sphere(0.55f, 14, 10, skin), Vec3(0), Vec3(0), Vec3(1.05f, 0.95f, 0.9f));
  b.Pair(prim::Box(Vec3(0.34f, 0.1f, 0.1f), dark), Vec3(0.18f, 0.2f, 0.47f), Vec3(0, 0, -28));  // knit brows
  b.Add(prim::Box(Vec3(0.08f, 0.2f, 0.05f), dark), Vec3(0, 0.28f, 0.5f));                       // the vein
  b.Pair(prim::Cone(0.1f, 0.55f, 8, horn), Vec3(0.38f, 0.4f, 0.05f), Vec3(40, 0, -40));
  for (int i = 0; i < 4; ++i) {  // a mane of flame behind
    // The angle fans the four cones evenly about the middle: -0.9, -0.3, 0.3, 0.9 radians. The
    // outer two sit lower and farther out, at x about -0.31 and 0.31, and the turn of -a * 50
    // leans them 45 degrees away from the centre.
    const float a = -0.9f + 0.6f * static_cast<float>(i);
    b.Add(prim::Cone(0.14f, 0.5f, 8, dark), Vec3(std::sin(a) * 0.4f, 0.3f + std::cos(a) * 0.2f, -0.35f),
          Vec3(-50, 0, -a * 50));
  }
  b.Attach(rig, body);
  GlowingEyes(rig, body, Vec3(0.18f, 0.08f, 0.48f), 0.07f, Vec3(1, 0.9f, 0.3f));
  // Kept apart from the face because the glow colour passed to Attach goes with the whole sculpt;
  // merged into b, the face would have to share it.
  Sculpt under;  // the embers it floats on
  under.Add(prim::Cone(0.3f, 0.7f, 10, flame), Vec3(0, -0.75f, -0.05f), Vec3(180, 0, 0));
  under.Attach(rig, body, Vec3(1, 0.45f, 0.1f));

  GameObject& jaw = rig.Joint(M::kJaw, body, Vec3(0, -0.15f, 0.3f));
  Sculpt j;
  j.Add(prim::Sphere(0.26f, 10, 6, kHollow), Vec3(0, -0.04f, 0.14f), Vec3(0),
        Vec3(1.2f, 0.6f, 0.5f));  // the roar
  for (const float x : {-0.16f, -0.05f, 0.05f, 0.16f})
    j.Add(prim::Cone(0.035f, 0.1f, 4, kFang), Vec3(x, 0.08f, 0.26f), Vec3(180, 0, 0));
  j.Attach(rig, jaw);

  GameObject* strike = nullptr;
  for (const float side : {-1.0f, 1.0f}) {  // the fists hover at its sides, no arms between
    // The face is 0.55 * 1.05, about 0.58, wide to each side and a fist's inner edge is at 0.85 -
    // 0.17 = 0.68, so roughly 0.1 of air stays between them. The fists use the arm joints' names
    // although no arm is built.
    GameObject& fist = rig.Joint(Side(side, M::kArmL, M::kArmR), body, Vec3(side * 0.85f, -0.2f, 0.2f));
    Sculpt f;
    f.Add(prim::RoundedBox(Vec3(0.34f, 0.3f, 0.34f), 0.1f, 2, skin), Vec3(0));
    // Centred on the fist at x -0.12, -0.04, 0.04 and 0.12; z 0.17 is half the fist's depth, so
    // the knuckles stand half out of its front face.
    for (int k = 0; k < 4; ++k)  // knuckles
      f.Add(prim::Sphere(0.06f, 6, 4, dark), Vec3(-0.12f + 0.08f * static_cast<float>(k), 0.08f, 0.17f));
    f.Add(prim::Torus(0.16f, 0.035f, 12, 4, horn), Vec3(0, -0.12f, 0), Vec3(0), Vec3(1, 1, 1));  // cuff
    f.Attach(rig, fist);
    if (side > 0) strike = &rig.Anchor("Strike", fist, Vec3(0, 0, 0.3f));
  }
  return {strike, 1.95f};
}

// ---- Python Fencer: a swordsman whose legs are one great python's coil, with a rapier and a buckler ----

M::Built PythonFencer(RigBuilder& rig, GameObject& root) {
  const Vec4 scale{0.62f, 0.6f, 0.16f, 1}, pattern{0.3f, 0.24f, 0.08f, 1}, leather{0.22f, 0.3f, 0.26f, 1},
      steel{0.8f, 0.82f, 0.88f, 1};
  // No leg joints are made for this kind: the coil on the tail joint carries it on the ground, and
  // the snake's upper part is sculpted into the body.
  GameObject& body = rig.Joint(M::kBody, root, Vec3(0, 0.9f, 0));
  Sculpt b;
  b.Add(prim::Capsule(0.26f, 0.8f, 10, 4, leather), Vec3(0, 0.3f, 0), Vec3(0), Vec3(1.1f, 1, 0.8f));
  b.Add(prim::Box(Vec3(0.06f, 0.5f, 0.04f), steel), Vec3(0, 0.35f, 0.22f), Vec3(-8, 0, 0));  // a baldric
  b.Add(prim::Torus(0.3f, 0.11f, 16, 6, scale), Vec3(0, -0.45f, 0));  // where the man becomes the snake
  b.Add(prim::Capsule(0.2f, 0.7f, 10, 3, scale), Vec3(0, -0.3f, 0));
  b.Attach(rig, body);

  GameObject& head = rig.Joint(M::kHead, body, Vec3(0, 0.76f, 0));
  Sculpt h;
  h.Add(prim::Sphere(0.19f, 10, 7, scale), Vec3(0, 0.14f, 0.02f), Vec3(0), Vec3(0.9f, 1, 1.15f));
  h.Add(prim::RoundedBox(Vec3(0.16f, 0.1f, 0.2f), 0.04f, 1, scale), Vec3(0, 0.08f, 0.2f));  // the snout
  h.Add(prim::Box(Vec3(0.03f, 0.1f, 0.3f), pattern), Vec3(0, 0.3f, -0.02f));                // crest stripe
  h.Add(prim::Cylinder(0.22f, 0.03f, 14, leather), Vec3(0, 0.28f, 0), Vec3(-8, 0, 0));  // a duellist's brim
  h.Add(prim::Cone(0.14f, 0.16f, 10, leather), Vec3(0, 0.36f, 0));
  h.Attach(rig, head);
  GlowingEyes(rig, head, Vec3(0.1f, 0.18f, 0.14f), 0.03f, Vec3(0.9f, 1, 0.2f));
  GameObject& jaw = rig.Joint(M::kJaw, head, Vec3(0, 0.02f, 0.12f));
  Sculpt j;
  j.Add(prim::RoundedBox(Vec3(0.14f, 0.04f, 0.18f), 0.015f, 1, pattern), Vec3(0, -0.01f, 0.1f));
  j.Pair(prim::Cone(0.014f, 0.06f, 4, kFang), Vec3(0.04f, 0.04f, 0.16f), Vec3(180, 0, 0));
  j.Attach(rig, jaw);

  GameObject* strike = nullptr;
  for (const float side : {-1.0f, 1.0f}) {
    GameObject& arm = rig.Joint(Side(side, M::kArmL, M::kArmR), body, Vec3(side * 0.3f, 0.58f, 0));
    Sculpt a;
    a.Add(prim::Capsule(0.07f, 0.66f, 8, 3, scale), Vec3(side * 0.03f, -0.3f, 0));
    a.Add(prim::Sphere(0.07f, 6, 4, leather), Vec3(side * 0.03f, -0.62f, 0.02f));
    if (side > 0) {  // the rapier: a cup hilt and a long thin blade
      a.Add(prim::Sphere(0.08f, 8, 4, steel), Vec3(0.03f, -0.64f, 0.1f), Vec3(0), Vec3(1, 1, 0.5f));
      // One unit long and centred at z 0.62, the blade runs from 0.12, inside the cup hilt, to
      // 1.12. The strike anchor at 0.9 therefore lies on the blade, a little short of the point.
      a.Add(prim::Box(Vec3(0.02f, 0.02f, 1.0f), steel), Vec3(0.03f, -0.64f, 0.62f));
    } else {  // a round buckler
      a.Add(prim::Cylinder(0.2f, 0.04f, 14, pattern), Vec3(-0.1f, -0.55f, 0.05f), Vec3(0, 0, 90));
      a.Add(prim::Sphere(0.05f, 6, 4, steel), Vec3(-0.13f, -0.55f, 0.05f));
    }
    a.Attach(rig, arm);
    if (side > 0) strike = &rig.Anchor("Strike", arm, Vec3(0.03f, -0.64f, 0.9f));
  }
  // The coil trails behind and round: the tail joint whips it.
  GameObject& tail = rig.Joint(M::kTail, body, Vec3(0, -0.7f, -0.1f));
  Sculpt t;
  t.Add(prim::Torus(0.34f, 0.13f, 16, 6, scale), Vec3(0, -0.04f, -0.35f), Vec3(0), Vec3(1, 0.8f, 1));
  for (int i = 0; i < 6; ++i) {  // the python's dark saddles
    // Six steps of 1.05 radians make 6.3, just over a full turn, so the saddles are evenly spread.
    // Their circle repeats the coil's radius of 0.34 and its centre at z -0.35; change one and the
    // marks leave the snake's back.
    const float a = static_cast<float>(i) * 1.05f;
    t.Add(prim::Sphere(0.08f, 6, 4, pattern), Vec3(std::sin(a) * 0.34f, 0.08f, -0.35f + std::cos(a) * 0.34f),
          Vec3(0), Vec3(1, 0.4f, 1));
  }
  t.Add(prim::Cone(0.1f, 0.6f, 8, scale), Vec3(0.2f, -0.02f, -0.85f), Vec3(-90, 0, 20));
  t.Attach(rig, tail);
  return {strike, 1.8f};
}

}  // namespace

MonsterModels::Built DarkMonsterModels::Build(RigBuilder& rig, GameObject& parent, int kind) {
  // The upper bound is exclusive. Where NDEBUG removes the assert, a kind out of range falls into
  // the default case and comes out as the robed caster.
  assert(kind >= M::kDarkFirst && kind < M::kDarkEnd && "DarkMonsterModels builds kinds 26..29");
  switch (kind) {
    case 26:
      return SeaGuardian(rig, parent);
    case 27:
      return Angry(rig, parent);
    case 28:
      return PythonFencer(rig, parent);
    default:
      // Kind 29 lands here. The look is filled by position in the order MageLook declares: robe,
      // trim, skin, staff, then jewel and headwear. The first four are all Vec4, so swapping two
      // of them compiles and merely recolours the wrong part.
      return CastleMonsterModels::Mage(rig, parent,
                                       {{0.08f, 0.06f, 0.1f, 1},
                                        {0.5f, 0.2f, 0.7f, 1},
                                        {0.5f, 0.46f, 0.56f, 1},
                                        {0.14f, 0.12f, 0.16f, 1},
                                        Vec3(0.75f, 0.3f, 1),
                                        CastleMonsterModels::Headwear::kHornedHood});
  }
}

}  // namespace content
