/*
 * Sculpts seven monster kinds from primitive shapes and hangs them on named joints. Build chooses
 * the builder by kind; the builder places the body joint on the given parent, then adds head, jaw,
 * limbs, wings or tail below it, and a joint has to exist before its children. Shapes collect in a
 * Sculpt and move as one with the joint they are attached to, so a part that must swing alone, or
 * glow, needs a sculpt of its own. Four-legged and insect shapes reuse the arm joints for their
 * front legs. The result pairs a strike anchor, placed on the part that hits, with a number set
 * per kind.
 */
#include "content/models/DesertMonsterModels.hpp"

#include <cassert>
#include <cmath>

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

constexpr Vec4 kBone{0.9f, 0.86f, 0.72f, 1};
// Besides the slime's mouth, the visor slit and the eye sockets, this also colours Ball Drago's
// nostrils and pupils.
constexpr Vec4 kHollow{0.06f, 0.04f, 0.05f, 1};
// Not for teeth alone: the eyeballs of Red Slime and Ball Drago use it too, so a new tint changes
// their eyes as well.
constexpr Vec4 kFang{0.97f, 0.95f, 0.88f, 1};

// ---- Pit Wolf: a lean sand-coloured wolf on four long legs, dark-backed, with a bushy tail ----

M::Built PitWolf(RigBuilder& rig, GameObject& root) {
  const Vec4 fur{0.78f, 0.6f, 0.36f, 1}, back{0.36f, 0.26f, 0.18f, 1}, pale{0.93f, 0.84f, 0.66f, 1},
      nose{0.12f, 0.08f, 0.07f, 1};
  // The legs are measured from this height. A front paw is centred at 0.78 - 0.1 - 0.66 = 0.02 and
  // a hind paw at 0.78 - 0.05 - 0.7 = 0.03, so all four meet the ground although the two pairs
  // hang from different heights.
  GameObject& body = rig.Joint(M::kBody, root, Vec3(0, 0.78f, 0));
  Sculpt b;
  b.Add(prim::Capsule(0.26f, 1.3f, 10, 4, fur), Vec3(0), kForward, Vec3(1, 1, 0.95f));
  b.Add(prim::Sphere(0.33f, 10, 7, pale), Vec3(0, -0.02f, 0.36f), Vec3(0), Vec3(0.95f, 1.05f, 1));  // chest
  b.Add(prim::Capsule(0.14f, 1.1f, 8, 3, back), Vec3(0, 0.17f, -0.05f), kForward, Vec3(1.4f, 1, 0.6f));
  // Four tufts at z 0.42, 0.30, 0.18 and 0.06, each leaning 40 degrees back, run from the neck
  // toward the middle of the back.
  for (int i = 0; i < 4; ++i)  // the hackles along the neck
    b.Add(prim::Cone(0.07f, 0.22f, 4, back), Vec3(0, 0.3f, 0.42f - 0.12f * static_cast<float>(i)),
          Vec3(-40, 0, 0));
  b.Attach(rig, body);

  GameObject& head = rig.Joint(M::kHead, body, Vec3(0, 0.24f, 0.6f));
  Sculpt h;
  h.Add(prim::Sphere(0.22f, 10, 7, fur), Vec3(0, 0.04f, 0), Vec3(0), Vec3(1, 0.9f, 1.05f));
  h.Add(prim::Cone(0.14f, 0.38f, 8, fur), Vec3(0, -0.02f, 0.3f), kForward, Vec3(1, 1, 0.75f));
  h.Add(prim::Sphere(0.05f, 6, 4, nose), Vec3(0, 0.0f, 0.48f));
  h.Pair(prim::Cone(0.08f, 0.26f, 4, back), Vec3(0.12f, 0.27f, -0.04f), Vec3(-10, 0, -15));  // pointed ears
  h.Pair(prim::Box(Vec3(0.1f, 0.03f, 0.03f), nose), Vec3(0.08f, 0.14f, 0.17f), Vec3(0, 0, -20));  // brow
  h.Attach(rig, head);
  GlowingEyes(rig, head, Vec3(0.09f, 0.09f, 0.17f), 0.04f, Vec3(1, 0.75f, 0.1f));
  // The jaw is a child of the head, so it follows a turn of the head and still opens about its own
  // hinge, set back at z 0.08 behind the muzzle.
  GameObject& jaw = rig.Joint(M::kJaw, head, Vec3(0, -0.1f, 0.08f));
  Sculpt j;
  j.Add(prim::Box(Vec3(0.16f, 0.06f, 0.3f), pale), Vec3(0, -0.02f, 0.16f));
  j.Pair(prim::Cone(0.025f, 0.08f, 4, kFang), Vec3(0.06f, 0.04f, 0.28f));
  j.Attach(rig, jaw);

  // Front legs on the arm joints, hind legs on the leg joints: the clips lope with both pairs.
  for (const float side : {-1.0f, 1.0f}) {
    // Hips and shoulders share the same x, 0.17 to each side; side is -1 and then 1, which mirrors
    // the offset without a second block of code.
    GameObject& front = rig.Joint(Side(side, M::kArmL, M::kArmR), body, Vec3(side * 0.17f, -0.1f, 0.42f));
    Sculpt f;
    f.Add(prim::Capsule(0.075f, 0.72f, 8, 3, fur), Vec3(0, -0.3f, 0));
    f.Add(prim::Sphere(0.08f, 6, 4, back), Vec3(0, -0.66f, 0.05f), Vec3(0), Vec3(1, 0.6f, 1.4f));
    f.Attach(rig, front);
    GameObject& hind = rig.Joint(Side(side, M::kLegL, M::kLegR), body, Vec3(side * 0.17f, -0.05f, -0.45f));
    Sculpt l;
    l.Add(prim::Sphere(0.17f, 8, 5, fur), Vec3(0, -0.08f, 0), Vec3(0), Vec3(0.8f, 1.2f, 1.1f));
    l.Add(prim::Capsule(0.065f, 0.6f, 8, 3, fur), Vec3(0, -0.4f, -0.06f), Vec3(12, 0, 0));
    l.Add(prim::Sphere(0.08f, 6, 4, back), Vec3(0, -0.7f, 0.0f), Vec3(0), Vec3(1, 0.6f, 1.4f));
    l.Attach(rig, hind);
  }
  GameObject& tail = rig.Joint(M::kTail, body, Vec3(0, 0.1f, -0.68f));
  Sculpt t;
  t.Add(prim::Capsule(0.11f, 0.62f, 8, 3, back), Vec3(0, -0.12f, -0.24f), Vec3(-125, 0, 0),
        Vec3(1, 1, 0.85f));
  t.Add(prim::Sphere(0.09f, 6, 4, pale), Vec3(0, -0.3f, -0.45f));
  t.Attach(rig, tail);
  // Just behind the nose at z 0.48, for a bite. The anchor hangs from the head and not from the
  // jaw, so opening the mouth doesn't move it.
  return {&rig.Anchor("Strike", head, Vec3(0, -0.05f, 0.45f)), 1.35f};
}

// ---- Red Slime: bigger and angrier than the green one, with a flame-like crest and fangs ----

M::Built RedSlime(RigBuilder& rig, GameObject& root) {
  const Vec4 jelly{0.86f, 0.16f, 0.12f, 1}, deep{0.55f, 0.06f, 0.06f, 1}, hot{1, 0.62f, 0.15f, 1};
  // The one body joint in this file that lies at ground level: the slime has no legs, and its
  // shapes carry their own height instead. The base disc, 0.06 thick and centred at 0.03, rests
  // exactly on the ground.
  GameObject& body = rig.Joint(M::kBody, root, Vec3(0));
  Sculpt s;
  s.Add(prim::Sphere(0.56f, 14, 9, jelly), Vec3(0, 0.42f, 0), Vec3(0), Vec3(1.12f, 0.8f, 1.08f));
  s.Add(prim::Cylinder(0.6f, 0.06f, 14, deep), Vec3(0, 0.03f, 0));
  for (int i = 0; i < 5; ++i) {  // drips running down its sides
    // Five steps of 1.26 radians close the circle. The 0.4 offset keeps a drip from landing at
    // angle 0, which is straight ahead under the middle of the mouth; the first one falls at x
    // 0.23, z 0.46 instead.
    const float a = static_cast<float>(i) * 1.26f + 0.4f;
    s.Add(prim::Sphere(0.09f, 6, 4, deep), Vec3(std::sin(a) * 0.58f, 0.16f, std::cos(a) * 0.55f - 0.05f),
          Vec3(0), Vec3(1, 1.6f, 1));
  }
  s.Add(prim::Sphere(0.2f, 10, 6, kHollow), Vec3(0, 0.3f, 0.5f), Vec3(0), Vec3(1.2f, 0.55f, 0.5f));  // mouth
  s.Pair(prim::Cone(0.045f, 0.14f, 5, kFang), Vec3(0.12f, 0.31f, 0.58f), Vec3(180, 0, 0));
  s.Pair(prim::Sphere(0.1f, 8, 5, kFang), Vec3(0.2f, 0.56f, 0.47f), Vec3(0), Vec3(1, 0.75f, 0.55f));
  s.Pair(prim::Box(Vec3(0.2f, 0.05f, 0.05f), deep), Vec3(0.19f, 0.67f, 0.49f), Vec3(0, 0, -22));  // scowl
  s.Attach(rig, body);
  // Slit pupils that burn: the green slime's are round and black.
  Sculpt pupils;
  // The eyeballs bulge to 0.47 + 0.1 * 0.55 = 0.525 in z, and these boxes reach 0.53 + 0.015 =
  // 0.545, so the slits stay visible in front. Setting them farther back would bury them. They are
  // a separate sculpt so that the glow given to Attach leaves the rest of the slime alone.
  pupils.Pair(prim::Box(Vec3(0.04f, 0.13f, 0.03f), Vec4(hot.r, hot.g, hot.b, 1)), Vec3(0.2f, 0.56f, 0.53f));
  pupils.Attach(rig, body, Vec3(1, 0.5f, 0.1f));

  // The crest wobbles on a joint of its own: three jelly flames leaning back.
  GameObject& crest = rig.Joint(M::kCrown, body, Vec3(0, 0.8f, -0.05f));
  Sculpt c;
  c.Add(prim::Cone(0.17f, 0.5f, 8, jelly), Vec3(0, 0.2f, 0), Vec3(-15, 0, 0));
  c.Pair(prim::Cone(0.12f, 0.36f, 8, jelly), Vec3(0.17f, 0.1f, -0.04f), Vec3(-10, 0, -28));
  c.Add(prim::Sphere(0.06f, 6, 4, hot), Vec3(-0.12f, 0.05f, 0.16f));
  c.Attach(rig, crest);
  // There is no head joint on this kind, so the blow comes from the body, at the depth of the
  // mouth.
  return {&rig.Anchor("Strike", body, Vec3(0, 0.42f, 0.5f)), 1.35f};
}

// ---- Armors: a hollow suit of bronze armour with a crimson tabard, mace and tower shield ----

M::Built Armors(RigBuilder& rig, GameObject& root) {
  const Vec4 bronze{0.72f, 0.54f, 0.26f, 1}, dark{0.4f, 0.3f, 0.16f, 1}, cloth{0.62f, 0.08f, 0.1f, 1},
      steel{0.55f, 0.57f, 0.6f, 1};
  // The soles come out exactly on the ground: 1.0 for this joint, less 0.04 to the hip, 0.9 to the
  // boot's centre and 0.06 for half its height. Changing one of these means changing another.
  GameObject& body = rig.Joint(M::kBody, root, Vec3(0, 1.0f, 0));
  Sculpt b;
  b.Add(prim::RoundedBox(Vec3(0.72f, 0.62f, 0.44f), 0.12f, 2, bronze), Vec3(0, 0.42f, 0));
  b.Add(prim::RoundedBox(Vec3(0.56f, 0.24f, 0.36f), 0.06f, 1, dark), Vec3(0, 0.06f, 0));
  // Part of the body's sculpt, so the cloth hangs still in front of the hips while the legs swing
  // behind it.
  b.Add(prim::Box(Vec3(0.38f, 0.62f, 0.04f), cloth), Vec3(0, -0.12f, 0.2f), Vec3(-4, 0, 0));     // tabard
  b.Add(prim::Cylinder(0.16f, 0.12f, 8, dark), Vec3(0, 0.76f, 0));                               // gorget
  b.Pair(prim::Sphere(0.22f, 10, 6, bronze), Vec3(0.42f, 0.64f, 0), Vec3(0), Vec3(1, 0.7f, 1));  // pauldrons
  b.Attach(rig, body);

  GameObject& head = rig.Joint(M::kHead, body, Vec3(0, 0.8f, 0));
  Sculpt h;
  h.Add(prim::Cylinder(0.2f, 0.3f, 10, bronze), Vec3(0, 0.17f, 0));
  h.Add(prim::Sphere(0.2f, 10, 5, bronze), Vec3(0, 0.32f, 0), Vec3(0), Vec3(1, 0.6f, 1));
  // The helm's front is at z 0.2 and this strip reaches 0.19 + 0.025 = 0.215, so the dark slit
  // shows on the surface. The eyes share its height of 0.2 and glow out of it.
  h.Add(prim::Box(Vec3(0.3f, 0.05f, 0.05f), kHollow), Vec3(0, 0.2f, 0.19f));  // the visor's dark slit
  h.Add(prim::Box(Vec3(0.06f, 0.34f, 0.5f), cloth), Vec3(0, 0.45f, -0.05f));  // crest plume
  h.Attach(rig, head);
  GlowingEyes(rig, head, Vec3(0.07f, 0.2f, 0.2f), 0.03f, Vec3(0.3f, 0.9f, 1));

  // Filled in on the pass for side 1, once the weapon arm exists to carry the anchor; the return
  // relies on that pass.
  GameObject* strike = nullptr;
  for (const float side : {-1.0f, 1.0f}) {
    GameObject& arm = rig.Joint(Side(side, M::kArmL, M::kArmR), body, Vec3(side * 0.46f, 0.6f, 0));
    Sculpt a;
    a.Add(prim::Capsule(0.1f, 0.7f, 8, 3, steel), Vec3(side * 0.03f, -0.3f, 0));
    a.Add(prim::RoundedBox(Vec3(0.18f, 0.18f, 0.2f), 0.05f, 1, bronze), Vec3(side * 0.03f, -0.66f, 0.02f));
    if (side > 0) {  // the mace, held upright
      // Laid along +Z by kForward, the shaft runs from -0.05 to 0.65 and ends inside the mace's
      // head, whose centre is at 0.66.
      a.Add(prim::Cylinder(0.035f, 0.7f, 6, dark), Vec3(0.03f, -0.66f, 0.3f), kForward);
      a.Add(prim::Sphere(0.14f, 8, 5, steel), Vec3(0.03f, -0.66f, 0.66f));
      // Pairs the direction a spike is moved in with the turn that points its cone the same way. A
      // cone left unturned points up, hence the zero turn for +Y, 180 degrees about x for -Y and
      // -90 about z for +X.
      struct Spike {
        Vec3 out, turn;
      };
      // Five directions and not six: the shaft enters the head from behind, so -Z gets no spike.
      // The offset of 0.16 is a little more than the head's radius of 0.14, which leaves each
      // spike rooted in the ball with its point outside.
      for (const Spike& k : {Spike{Vec3(0, 1, 0), Vec3(0)}, Spike{Vec3(0, -1, 0), Vec3(180, 0, 0)},
                             Spike{Vec3(1, 0, 0), Vec3(0, 0, -90)}, Spike{Vec3(-1, 0, 0), Vec3(0, 0, 90)},
                             Spike{Vec3(0, 0, 1), kForward}})
        a.Add(prim::Cone(0.04f, 0.14f, 4, steel), Vec3(0.03f, -0.66f, 0.66f) + k.out * 0.16f, k.turn);
    } else {  // the tower shield before the left arm
      a.Add(prim::RoundedBox(Vec3(0.08f, 0.95f, 0.58f), 0.03f, 1, bronze), Vec3(-0.18f, -0.5f, 0.15f));
      a.Add(prim::Box(Vec3(0.1f, 0.7f, 0.12f), cloth), Vec3(-0.2f, -0.5f, 0.15f));
    }
    a.Attach(rig, arm);
    // The same point as the centre of the mace's head, so the two must be moved together.
    if (side > 0) strike = &rig.Anchor("Strike", arm, Vec3(0.03f, -0.66f, 0.66f));
    GameObject& leg = rig.Joint(Side(side, M::kLegL, M::kLegR), body, Vec3(side * 0.18f, -0.04f, 0));
    Sculpt l;
    l.Add(prim::Capsule(0.12f, 0.9f, 8, 3, steel), Vec3(0, -0.44f, 0));
    l.Add(prim::Sphere(0.12f, 8, 4, bronze), Vec3(0, -0.46f, 0.04f));  // knee cop
    l.Add(prim::RoundedBox(Vec3(0.2f, 0.12f, 0.34f), 0.04f, 1, bronze), Vec3(0, -0.9f, 0.06f));
    l.Attach(rig, leg);
  }
  return {strike, 2.15f};
}

// ---- Skull Knight: a skeleton in a dented horned helm and a torn violet cape, with a scimitar ----

M::Built SkullKnight(RigBuilder& rig, GameObject& root) {
  const Vec4 iron{0.32f, 0.33f, 0.36f, 1}, cape{0.34f, 0.14f, 0.42f, 1}, blade{0.8f, 0.82f, 0.86f, 1},
      hilt{0.55f, 0.42f, 0.12f, 1};
  GameObject& body = rig.Joint(M::kBody, root, Vec3(0, 0.96f, 0));
  Sculpt b;
  b.Add(prim::Cylinder(0.05f, 0.7f, 6, kBone), Vec3(0, 0.35f, -0.06f));  // spine
  for (int i = 0; i < 4; ++i) {                                          // the ribs, narrowing down
    // The radius shrinks by 0.025 a step while the ring drops by 0.11: 0.24 at height 0.62, then
    // 0.215, 0.19 and 0.165 at 0.29. The 0.75 scale on z flattens the cage from front to back.
    const float r = 0.24f - 0.025f * static_cast<float>(i);
    b.Add(prim::Torus(r, 0.035f, 12, 4, kBone), Vec3(0, 0.62f - 0.11f * static_cast<float>(i), 0.02f),
          Vec3(0), Vec3(1, 1, 0.75f));
  }
  b.Add(prim::RoundedBox(Vec3(0.36f, 0.14f, 0.2f), 0.05f, 1, kBone), Vec3(0, 0, 0));  // pelvis
  // The 8-degree lean carries the cape's lower edge back from z -0.22 to about -0.28, and the hem
  // cones are set at -0.27 to continue it. Turned upside down and thinned to a fifth, those cones
  // read as rags.
  b.Add(prim::Box(Vec3(0.62f, 0.9f, 0.03f), cape), Vec3(0, 0.28f, -0.22f), Vec3(8, 0, 0));
  for (int i = 0; i < 3; ++i)  // the cape's torn hem
    b.Add(prim::Cone(0.1f, 0.26f, 4, cape), Vec3(-0.2f + 0.2f * static_cast<float>(i), -0.28f, -0.27f),
          Vec3(180, 0, 0), Vec3(1, 1, 0.2f));
  b.Pair(prim::Sphere(0.16f, 8, 5, iron), Vec3(0.3f, 0.7f, 0), Vec3(0), Vec3(1, 0.7f, 1));  // pauldrons
  b.Attach(rig, body);

  GameObject& head = rig.Joint(M::kHead, body, Vec3(0, 0.78f, 0));
  Sculpt h;
  h.Add(prim::Sphere(0.19f, 10, 7, kBone), Vec3(0, 0.16f, 0), Vec3(0), Vec3(0.95f, 1, 1.05f));
  h.Pair(prim::Sphere(0.055f, 6, 4, kHollow), Vec3(0.075f, 0.17f, 0.16f));                          // sockets
  h.Add(prim::Sphere(0.21f, 10, 5, iron), Vec3(0, 0.24f, -0.01f), Vec3(0), Vec3(1, 0.62f, 1.05f));  // helm
  h.Pair(prim::Cone(0.05f, 0.3f, 5, kBone), Vec3(0.2f, 0.36f, 0), Vec3(0, 0, -50));                 // horns
  h.Attach(rig, head);
  GlowingEyes(rig, head, Vec3(0.075f, 0.17f, 0.18f), 0.025f, Vec3(1, 0.2f, 0.15f));
  GameObject& jaw = rig.Joint(M::kJaw, head, Vec3(0, 0.06f, 0.02f));
  Sculpt j;
  j.Add(prim::RoundedBox(Vec3(0.22f, 0.07f, 0.18f), 0.02f, 1, kBone), Vec3(0, -0.02f, 0.08f));
  // Four teeth centred on the jaw at x -0.06, -0.02, 0.02 and 0.06, just inside its front edge at
  // z 0.17.
  for (int i = 0; i < 4; ++i)
    j.Add(prim::Box(Vec3(0.03f, 0.04f, 0.02f), kFang),
          Vec3(-0.06f + 0.04f * static_cast<float>(i), 0.03f, 0.16f));
  j.Attach(rig, jaw);

  GameObject* strike = nullptr;
  for (const float side : {-1.0f, 1.0f}) {
    GameObject& arm = rig.Joint(Side(side, M::kArmL, M::kArmR), body, Vec3(side * 0.3f, 0.64f, 0));
    Sculpt a;
    a.Add(prim::Capsule(0.04f, 0.72f, 6, 2, kBone), Vec3(side * 0.02f, -0.32f, 0));
    a.Add(prim::Sphere(0.06f, 6, 4, kBone), Vec3(side * 0.02f, -0.68f, 0.02f));
    if (side > 0) {  // a curved scimitar: two blades at an angle, the tip swept back
      a.Add(prim::Box(Vec3(0.18f, 0.04f, 0.05f), hilt), Vec3(0.02f, -0.68f, 0.1f));
      // This length ends near z 0.67 and the next begins near 0.64, so they overlap and no gap
      // opens at the bend. A negative turn about x lifts the far end, 6 degrees here and 22 on the
      // second, which gives the curve.
      a.Add(prim::Box(Vec3(0.03f, 0.1f, 0.55f), blade), Vec3(0.02f, -0.66f, 0.4f), Vec3(-6, 0, 0));
      a.Add(prim::Box(Vec3(0.025f, 0.09f, 0.35f), blade), Vec3(0.02f, -0.6f, 0.8f), Vec3(-22, 0, 0));
    } else {
      // A quarter turn about z makes the disc's flat face look out to the side, as a shield on the
      // forearm does.
      a.Add(prim::Cylinder(0.22f, 0.05f, 10, iron), Vec3(-0.1f, -0.6f, 0.05f), Vec3(0, 0, 90));
    }
    a.Attach(rig, arm);
    // Near the bend between the two lengths of blade, and carried by the arm through the swing.
    if (side > 0) strike = &rig.Anchor("Strike", arm, Vec3(0.02f, -0.64f, 0.7f));
    GameObject& leg = rig.Joint(Side(side, M::kLegL, M::kLegR), body, Vec3(side * 0.13f, -0.04f, 0));
    Sculpt l;
    l.Add(prim::Capsule(0.045f, 0.9f, 6, 2, kBone), Vec3(0, -0.45f, 0));
    l.Add(prim::RoundedBox(Vec3(0.15f, 0.2f, 0.28f), 0.04f, 1, iron), Vec3(0, -0.84f, 0.04f));  // boots
    l.Attach(rig, leg);
  }
  return {strike, 2.05f};
}

// ---- Dooms: a wide scarab with a great horn and an iridescent shell that opens to strike ----

M::Built Dooms(RigBuilder& rig, GameObject& root) {
  const Vec4 shell{0.12f, 0.32f, 0.36f, 1}, rim{0.85f, 0.66f, 0.2f, 1}, under{0.1f, 0.08f, 0.1f, 1},
      horn{0.2f, 0.16f, 0.22f, 1};
  GameObject& body = rig.Joint(M::kBody, root, Vec3(0, 0.52f, 0));
  Sculpt b;
  b.Add(prim::Sphere(0.5f, 12, 7, under), Vec3(0, -0.04f, -0.05f), Vec3(0), Vec3(1.05f, 0.55f, 1.3f));
  b.Add(prim::RoundedBox(Vec3(0.7f, 0.26f, 0.32f), 0.1f, 1, shell), Vec3(0, 0.12f, 0.42f));     // thorax
  // These are part of the body's sculpt and have no joint, so they stay still while the front and
  // hind pairs, which are on arm and leg joints, can step.
  b.Pair(prim::Capsule(0.045f, 0.62f, 6, 2, under), Vec3(0.55f, -0.2f, 0.0f), Vec3(0, 0, 65));  // middle legs
  b.Attach(rig, body);
  Sculpt spots;  // the golden rim lights the shell's edge in the sun
  spots.Pair(prim::Sphere(0.06f, 6, 4, rim), Vec3(0.26f, 0.2f, 0.58f));
  spots.Attach(rig, body, Vec3(0.5f, 0.35f, 0.05f));

  GameObject& head = rig.Joint(M::kHead, body, Vec3(0, 0.08f, 0.62f));
  Sculpt h;
  h.Add(prim::Sphere(0.22f, 10, 6, horn), Vec3(0, 0, 0.08f), Vec3(0), Vec3(1.2f, 0.75f, 1));
  // Leaning 35 degrees forward, the cone ends near y 0.53, z 0.44. The small cone after it begins
  // about there and turns to 80 degrees, so the horn seems to hook forward at its end.
  h.Add(prim::Cone(0.1f, 0.62f, 8, horn), Vec3(0, 0.28f, 0.26f), Vec3(35, 0, 0));  // the great horn
  h.Add(prim::Cone(0.05f, 0.22f, 5, horn), Vec3(0, 0.55f, 0.5f), Vec3(80, 0, 0));
  h.Attach(rig, head);
  GlowingEyes(rig, head, Vec3(0.16f, 0.05f, 0.18f), 0.045f, Vec3(0.7f, 1, 0.3f));
  GameObject& jaw = rig.Joint(M::kJaw, head, Vec3(0, -0.08f, 0.2f));
  Sculpt j;
  j.Pair(prim::Cone(0.04f, 0.24f, 5, rim), Vec3(0.1f, 0, 0.1f), Vec3(90, -25, 0));  // mandibles
  j.Attach(rig, jaw);

  // The shell halves hinge at the front of the back: the clips lift them like wings.
  for (const float side : {-1.0f, 1.0f}) {
    // The hinge lies at z 0.28 while the shell's centre is 0.38 behind it, so a turn lifts the
    // rear edge and bares the back. A half is 0.26 wide to each side of its centre, which brings
    // its inner edge to x 0.02: closed, the two nearly meet along the middle.
    GameObject& half = rig.Joint(Side(side, M::kWingL, M::kWingR), body, Vec3(side * 0.02f, 0.14f, 0.28f));
    Sculpt w;
    w.Add(prim::Sphere(0.5f, 12, 6, shell), Vec3(side * 0.26f, 0.04f, -0.38f), Vec3(0),
          Vec3(0.52f, 0.5f, 1.1f));
    w.Add(prim::Capsule(0.035f, 1.0f, 6, 2, rim), Vec3(side * 0.03f, 0.2f, -0.38f), kForward);
    w.Attach(rig, half);
    GameObject& front = rig.Joint(Side(side, M::kArmL, M::kArmR), body, Vec3(side * 0.3f, -0.12f, 0.4f));
    Sculpt f;
    // The sign of side goes into the turn as well as the offset, so both legs slope outward and
    // down; without it one would slope in under the body.
    f.Add(prim::Capsule(0.045f, 0.62f, 6, 2, under), Vec3(side * 0.2f, -0.16f, 0.1f), Vec3(30, 0, side * 60));
    f.Attach(rig, front);
    GameObject& hind = rig.Joint(Side(side, M::kLegL, M::kLegR), body, Vec3(side * 0.3f, -0.12f, -0.4f));
    Sculpt l;
    l.Add(prim::Capsule(0.045f, 0.66f, 6, 2, under), Vec3(side * 0.2f, -0.16f, -0.12f),
          Vec3(-30, 0, side * 60));
    l.Attach(rig, hind);
  }
  // Below the horn's hooked end and on the head, so it follows a toss of the horn.
  return {&rig.Anchor("Strike", head, Vec3(0, 0.2f, 0.5f)), 1.2f};
}

// ---- Ball Drago: a round orange drake on stubby legs, purple stub wings, horns and an arrow tail ----

M::Built BallDrago(RigBuilder& rig, GameObject& root) {
  const Vec4 scale{0.95f, 0.48f, 0.12f, 1}, belly{1, 0.86f, 0.5f, 1}, wing{0.5f, 0.22f, 0.6f, 1},
      horn{0.98f, 0.94f, 0.8f, 1};
  // The feet are centred 0.36 + 0.2 = 0.56 below this joint, just above the ground at 0.04, with
  // their lower half reaching it.
  GameObject& body = rig.Joint(M::kBody, root, Vec3(0, 0.6f, 0));
  Sculpt b;
  b.Add(prim::Sphere(0.56f, 14, 9, scale), Vec3(0, 0.02f, 0));
  // Pushed forward, the pale ball reaches z 0.2 + 0.44 * 0.85 = 0.574 against 0.56 for the orange
  // one. That slim margin is what makes the belly show in front while it stays hidden at the back.
  b.Add(prim::Sphere(0.44f, 12, 7, belly), Vec3(0, -0.04f, 0.2f), Vec3(0), Vec3(0.95f, 1, 0.85f));
  // The plates follow the curve of the ball: heights 0.5, 0.4, 0.3 go with z -0.2, -0.35, -0.5,
  // and the lean grows from 35 to 60 to 85 degrees so that each stands off the surface.
  for (int i = 0; i < 3; ++i)  // ridge plates down the back
    b.Add(prim::Cone(0.08f, 0.18f, 4, wing),
          Vec3(0, 0.5f - 0.1f * static_cast<float>(i), -0.2f - 0.15f * static_cast<float>(i)),
          Vec3(-35 - 25 * static_cast<float>(i), 0, 0));
  b.Attach(rig, body);

  GameObject& head = rig.Joint(M::kHead, body, Vec3(0, 0.46f, 0.28f));
  Sculpt h;
  h.Add(prim::Sphere(0.3f, 12, 8, scale), Vec3(0, 0.08f, 0.05f));
  h.Add(prim::Sphere(0.2f, 10, 6, scale), Vec3(0, 0.0f, 0.3f), Vec3(0), Vec3(1.1f, 0.7f, 1));  // snout
  h.Pair(prim::Sphere(0.03f, 6, 4, kHollow), Vec3(0.07f, 0.06f, 0.48f));                       // nostrils
  h.Pair(prim::Cone(0.06f, 0.26f, 6, horn), Vec3(0.15f, 0.36f, -0.06f), Vec3(-30, 0, -20));
  h.Pair(prim::Sphere(0.1f, 8, 5, kFang), Vec3(0.14f, 0.18f, 0.23f), Vec3(0), Vec3(1, 1.1f, 0.6f));
  // Set 0.05 ahead of the white and reaching z 0.313 against its 0.29, so the pupil isn't
  // swallowed. These eyes belong to the head's sculpt and have no glow.
  h.Pair(prim::Sphere(0.055f, 6, 4, kHollow), Vec3(0.15f, 0.18f, 0.28f), Vec3(0), Vec3(1, 1.2f, 0.6f));
  h.Attach(rig, head);
  GameObject& jaw = rig.Joint(M::kJaw, head, Vec3(0, -0.08f, 0.12f));
  Sculpt j;
  j.Add(prim::Sphere(0.17f, 10, 5, belly), Vec3(0, -0.04f, 0.16f), Vec3(0), Vec3(1.1f, 0.45f, 1));
  j.Pair(prim::Cone(0.025f, 0.07f, 4, kFang), Vec3(0.09f, 0.03f, 0.26f));
  j.Attach(rig, jaw);

  for (const float side : {-1.0f, 1.0f}) {
    GameObject& w = rig.Joint(Side(side, M::kWingL, M::kWingR), body, Vec3(side * 0.42f, 0.3f, -0.15f));
    Sculpt s;
    s.Add(prim::Capsule(0.04f, 0.5f, 6, 2, scale), Vec3(side * 0.2f, 0.12f, 0), Vec3(0, 0, side * -60));
    s.Add(prim::Box(Vec3(0.42f, 0.03f, 0.32f), wing), Vec3(side * 0.22f, 0.06f, -0.12f),
          Vec3(0, 0, side * 25));
    // Sits at the outer end of the wing's strut, which, 0.5 long and tilted 60 degrees, finishes
    // near x 0.42, y 0.25. A longer or steeper strut needs the claw moved along.
    s.Add(prim::Cone(0.05f, 0.14f, 4, horn), Vec3(side * 0.42f, 0.26f, 0), Vec3(0, 0, side * -40));
    s.Attach(rig, w);
    GameObject& leg = rig.Joint(Side(side, M::kLegL, M::kLegR), body, Vec3(side * 0.28f, -0.36f, 0.05f));
    Sculpt l;
    l.Add(prim::Cylinder(0.12f, 0.26f, 8, scale), Vec3(0, -0.1f, 0));
    l.Add(prim::Sphere(0.14f, 8, 4, scale), Vec3(0, -0.2f, 0.06f), Vec3(0), Vec3(1, 0.5f, 1.3f));
    for (const float toe : {-0.06f, 0.0f, 0.06f})
      l.Add(prim::Cone(0.025f, 0.08f, 4, horn), Vec3(toe, -0.21f, 0.23f), kForward);
    l.Attach(rig, leg);
  }
  GameObject& tail = rig.Joint(M::kTail, body, Vec3(0, -0.2f, -0.48f));
  Sculpt t;
  // The tail's point comes to z -0.26 - 0.3 = -0.56, and the arrowhead is centred at -0.58 to
  // cover it.
  t.Add(prim::Cone(0.14f, 0.6f, 8, scale), Vec3(0, 0, -0.26f), kBack);
  t.Add(prim::Cone(0.12f, 0.2f, 4, wing), Vec3(0, 0, -0.58f), kBack, Vec3(1, 0.3f, 1));  // the arrowhead
  t.Attach(rig, tail);
  return {&rig.Anchor("Strike", head, Vec3(0, 0, 0.45f)), 1.55f};
}

// ---- Grimm Lizard: low and long, slate-green with a red frill down its spine and a whip tail ----

M::Built GrimmLizard(RigBuilder& rig, GameObject& root) {
  const Vec4 hide{0.28f, 0.38f, 0.3f, 1}, belly{0.72f, 0.7f, 0.5f, 1}, frill{0.8f, 0.18f, 0.12f, 1};
  GameObject& body = rig.Joint(M::kBody, root, Vec3(0, 0.42f, 0));
  Sculpt b;
  b.Add(prim::Capsule(0.26f, 1.2f, 10, 4, hide), Vec3(0), kForward, Vec3(1.15f, 0.8f, 1));
  b.Add(prim::Capsule(0.2f, 0.9f, 8, 3, belly), Vec3(0, -0.1f, 0.05f), kForward, Vec3(1.2f, 0.6f, 1));
  // Heights fall by 0.035 a step, from 0.34 at z 0.42 to 0.165 at z -0.38. A longer row must keep
  // 0.34 - 0.035 * i above zero, so ten spikes are the limit at this step.
  for (int i = 0; i < 6; ++i)  // the frill, tallest at the shoulders
    b.Add(prim::Cone(0.07f, 0.34f - 0.035f * static_cast<float>(i), 4, frill),
          Vec3(0, 0.3f, 0.42f - 0.16f * static_cast<float>(i)), Vec3(-20, 0, 0), Vec3(0.4f, 1, 1.6f));
  b.Attach(rig, body);

  GameObject& head = rig.Joint(M::kHead, body, Vec3(0, 0.06f, 0.64f));
  Sculpt h;
  h.Add(prim::RoundedBox(Vec3(0.36f, 0.16f, 0.5f), 0.07f, 1, hide), Vec3(0, 0.04f, 0.2f));
  h.Pair(prim::Sphere(0.07f, 8, 5, hide), Vec3(0.14f, 0.13f, 0.12f));                        // eye bumps
  h.Pair(prim::Cone(0.08f, 0.22f, 4, frill), Vec3(0.2f, 0.08f, -0.04f), Vec3(-70, 0, -50));  // neck frills
  h.Attach(rig, head);
  GlowingEyes(rig, head, Vec3(0.15f, 0.15f, 0.16f), 0.04f, Vec3(1, 0.85f, 0.2f));
  GameObject& jaw = rig.Joint(M::kJaw, head, Vec3(0, -0.04f, 0.02f));
  Sculpt j;
  j.Add(prim::RoundedBox(Vec3(0.32f, 0.07f, 0.44f), 0.03f, 1, belly), Vec3(0, -0.02f, 0.2f));
  for (const float x : {-0.1f, -0.03f, 0.03f, 0.1f})
    j.Add(prim::Cone(0.02f, 0.06f, 4, kFang), Vec3(x, 0.03f, 0.38f));
  j.Attach(rig, jaw);

  for (const float side : {-1.0f, 1.0f}) {
    // The four limbs have one shape; the inner loop changes just the joint's name and its z, 0.36
    // for the front pair on the arm joints and -0.36 for the hind pair on the leg joints.
    for (const bool front : {true, false}) {
      const char* name = front ? Side(side, M::kArmL, M::kArmR) : Side(side, M::kLegL, M::kLegR);
      GameObject& limb = rig.Joint(name, body, Vec3(side * 0.26f, -0.04f, front ? 0.36f : -0.36f));
      Sculpt l;  // splayed out to the side, then down to the ground
      // The level upper part reaches out to about x 0.32 and the upright lower part stands at
      // 0.28, so they meet at the elbow. The foot is 0.36 below the joint, which puts its centre
      // at 0.42 - 0.04 - 0.36 = 0.02 over the ground.
      l.Add(prim::Capsule(0.07f, 0.36f, 6, 2, hide), Vec3(side * 0.14f, 0, 0), Vec3(0, 0, side * 90));
      l.Add(prim::Capsule(0.06f, 0.36f, 6, 2, hide), Vec3(side * 0.28f, -0.18f, 0));
      l.Add(prim::Sphere(0.08f, 6, 4, belly), Vec3(side * 0.3f, -0.36f, 0.05f), Vec3(0),
            Vec3(1.2f, 0.4f, 1.5f));
      l.Attach(rig, limb);
    }
  }
  GameObject& tail = rig.Joint(M::kTail, body, Vec3(0, 0, -0.66f));
  Sculpt t;
  // Five degrees past level, so the long cone droops slightly toward its thin end as it trails
  // behind.
  t.Add(prim::Cone(0.2f, 1.1f, 8, hide), Vec3(0, -0.06f, -0.5f), Vec3(-95, 0, 0), Vec3(1.1f, 1, 0.8f));
  t.Add(prim::Cone(0.05f, 0.2f, 4, frill), Vec3(0, 0.08f, -0.3f), Vec3(-40, 0, 0));
  t.Attach(rig, tail);
  // Slightly ahead of the snout, whose front is at z 0.2 + 0.25 = 0.45.
  return {&rig.Anchor("Strike", head, Vec3(0, 0, 0.5f)), 0.95f};
}

}  // namespace

MonsterModels::Built DesertMonsterModels::Build(RigBuilder& rig, GameObject& parent, int kind) {
  // The end of the range is exclusive. With NDEBUG defined the check is gone, and a kind outside
  // the range is built as the default below. A kind added to the range needs a case of its own as
  // well, or it silently takes that same shape.
  assert(kind >= M::kDesertFirst && kind < M::kDesertEnd && "DesertMonsterModels builds kinds 8..14");
  switch (kind) {
    case 8:
      return PitWolf(rig, parent);
    case 9:
      return RedSlime(rig, parent);
    case 10:
      return Armors(rig, parent);
    case 11:
      return SkullKnight(rig, parent);
    case 12:
      return Dooms(rig, parent);
    case 13:
      return BallDrago(rig, parent);
    // Kind 14 is handled here, which also gives the function a return on all its paths.
    default:
      return GrimmLizard(rig, parent);
  }
}

}  // namespace content
