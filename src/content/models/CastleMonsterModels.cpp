/*
 * Builds the castle's monsters, all but its boss, from simple solids hung on named joints. Build
 * picks a builder by kind; two kinds share the mage builder and differ only in the look passed in.
 * Each builder makes the body joint under the root first, then the parts that hang from it,
 * because a joint needs its parent. The shapes for a part are gathered in a Sculpt, placed
 * relative to the joint and attached to it, so they move as one piece. The builder returns the
 * strike anchor and a height, and no state is kept between calls.
 */
#include "content/models/CastleMonsterModels.hpp"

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

// Near-black, for parts that should read as holes: the golem's eye slit, the clay mask's mouth and
// the face inside a mage's hood. They are solid shapes in this colour, not cut-outs.
constexpr Vec4 kHollow{0.05f, 0.04f, 0.06f, 1};
// Shared by the drake's teeth and claws, the chest's teeth and the cobra's fangs, so a change here
// shows on all three.
constexpr Vec4 kFang{0.96f, 0.94f, 0.86f, 1};

// ---- Full Drago: the grown drake: round and green-scaled, but with full bat wings and a long neck ----

M::Built FullDrago(RigBuilder& rig, GameObject& root) {
  const Vec4 scale{0.2f, 0.5f, 0.32f, 1}, belly{0.86f, 0.78f, 0.4f, 1}, membrane{0.62f, 0.16f, 0.14f, 1},
      horn{0.3f, 0.24f, 0.2f, 1};
  // The joint's height has to suit the legs: 0.78, less 0.36 down to the leg joint, 0.34 to the
  // foot and 0.065 for half its flattened thickness, leaves the sole 0.015 m above the root.
  // Change one of these and another must follow, or the drake floats or sinks.
  GameObject& body = rig.Joint(M::kBody, root, Vec3(0, 0.78f, 0));
  Sculpt b;
  b.Add(prim::Sphere(0.55f, 14, 9, scale), Vec3(0), Vec3(0), Vec3(1, 0.92f, 1.15f));
  b.Add(prim::Sphere(0.42f, 12, 7, belly), Vec3(0, -0.08f, 0.22f), Vec3(0), Vec3(0.95f, 0.9f, 0.8f));
  b.Add(prim::Capsule(0.17f, 0.6f, 10, 3, scale), Vec3(0, 0.36f, 0.42f), Vec3(35, 0, 0));  // the neck
  // Each spine sits lower, further back and more tilted than the last, to follow the curve of the
  // back: the first is at y 0.5, z 0.1, leaning -30 degrees, the fourth at y 0.32, z -0.5, leaning
  // -75.
  for (int i = 0; i < 4; ++i)  // spines down the back
    b.Add(prim::Cone(0.07f, 0.2f, 4, horn),
          Vec3(0, 0.5f - 0.06f * static_cast<float>(i), 0.1f - 0.2f * static_cast<float>(i)),
          Vec3(-30 - 15 * static_cast<float>(i), 0, 0));
  b.Attach(rig, body);

  // This point lies on the neck's slant, about 0.37 m from the capsule's centre along its
  // 35-degree lean. The neck belongs to the body and does not turn with the head, so moving either
  // one alone opens a gap.
  GameObject& head = rig.Joint(M::kHead, body, Vec3(0, 0.66f, 0.64f));
  Sculpt h;
  h.Add(prim::Sphere(0.22f, 10, 7, scale), Vec3(0, 0.04f, 0));
  h.Add(prim::RoundedBox(Vec3(0.24f, 0.14f, 0.3f), 0.06f, 1, scale), Vec3(0, 0.0f, 0.24f));  // snout
  h.Pair(prim::Cone(0.05f, 0.34f, 6, horn), Vec3(0.11f, 0.2f, -0.1f), Vec3(-55, 0, -12));    // swept horns
  h.Attach(rig, head);
  GlowingEyes(rig, head, Vec3(0.12f, 0.1f, 0.14f), 0.04f, Vec3(1, 0.5f, 0.1f));
  GameObject& jaw = rig.Joint(M::kJaw, head, Vec3(0, -0.08f, 0.1f));
  Sculpt j;
  j.Add(prim::RoundedBox(Vec3(0.2f, 0.06f, 0.26f), 0.02f, 1, belly), Vec3(0, -0.02f, 0.14f));
  j.Pair(prim::Cone(0.022f, 0.07f, 4, kFang), Vec3(0.07f, 0.03f, 0.24f));
  j.Attach(rig, jaw);

  // One pass builds both halves. To mirror a part, its x offset and its turn about Z are
  // multiplied by side, while a turn about X stays as it is, being the same on both sides.
  for (const float side : {-1.0f, 1.0f}) {
    GameObject& wing = rig.Joint(Side(side, M::kWingL, M::kWingR), body, Vec3(side * 0.38f, 0.34f, -0.05f));
    Sculpt w;  // an arm bone and three fingers with the red membrane between them
    w.Add(prim::Capsule(0.045f, 0.8f, 6, 2, scale), Vec3(side * 0.36f, 0.2f, 0), Vec3(0, 0, side * -60));
    // The fingers fan out backwards: x goes 0.62, 0.68, 0.74, z goes -0.18, -0.30, -0.42, and the
    // tilt goes -20, -45, -70 degrees.
    for (int f = 0; f < 3; ++f)
      w.Add(
          prim::Capsule(0.025f, 0.7f, 5, 2, horn),
          Vec3(side * (0.62f + 0.06f * static_cast<float>(f)), 0.1f, -0.18f - 0.12f * static_cast<float>(f)),
          Vec3(-20 - 25 * static_cast<float>(f), 0, side * -20));
    w.Add(prim::Box(Vec3(0.8f, 0.03f, 0.6f), membrane), Vec3(side * 0.5f, 0.14f, -0.3f),
          Vec3(0, 0, side * 20));
    w.Attach(rig, wing);
    GameObject& leg = rig.Joint(Side(side, M::kLegL, M::kLegR), body, Vec3(side * 0.3f, -0.36f, 0.05f));
    Sculpt l;
    l.Add(prim::Capsule(0.13f, 0.44f, 8, 3, scale), Vec3(0, -0.12f, 0));
    l.Add(prim::Sphere(0.13f, 8, 4, scale), Vec3(0, -0.34f, 0.08f), Vec3(0), Vec3(1, 0.5f, 1.4f));
    for (const float toe : {-0.06f, 0.0f, 0.06f})
      l.Add(prim::Cone(0.025f, 0.09f, 4, kFang), Vec3(toe, -0.36f, 0.25f), kForward);
    l.Attach(rig, leg);
  }
  GameObject& tail = rig.Joint(M::kTail, body, Vec3(0, -0.1f, -0.56f));
  Sculpt t;
  // At -100 degrees the cone points back and slightly down. Half its 0.9 m length from the centre
  // puts the tip near y -0.18, z -0.84, which is where the fin below is placed.
  t.Add(prim::Cone(0.16f, 0.9f, 8, scale), Vec3(0, -0.1f, -0.4f), Vec3(-100, 0, 0));
  t.Add(prim::Cone(0.1f, 0.22f, 4, membrane), Vec3(0, -0.18f, -0.84f), kBack, Vec3(1, 0.3f, 1));
  t.Attach(rig, tail);
  // The anchor hangs from the head, so the blow follows a lunge or bite. The height matches the
  // horn tips: 0.78 for the body, 0.66 for the head and about 0.3 for the horns.
  return {&rig.Anchor("Strike", head, Vec3(0, 0, 0.45f)), 1.75f};
}

// ---- Machine Golem (a room guardian): iron blocks stacked on blocks, riveted, with a furnace heart ----

M::Built MachineGolem(RigBuilder& rig, GameObject& root) {
  const Vec4 iron{0.42f, 0.44f, 0.48f, 1}, plate{0.26f, 0.28f, 0.32f, 1}, brass{0.78f, 0.6f, 0.24f, 1},
      core{1, 0.5f, 0.1f, 1};
  // The soles end 0.01 m above the root: 1.05, less 0.15 to the leg joint, 0.78 to the foot block
  // and half its height, 0.11.
  GameObject& body = rig.Joint(M::kBody, root, Vec3(0, 1.05f, 0));
  Sculpt b;
  b.Add(prim::RoundedBox(Vec3(1.1f, 0.8f, 0.7f), 0.06f, 1, iron), Vec3(0, 0.5f, 0));
  b.Add(prim::RoundedBox(Vec3(0.8f, 0.3f, 0.6f), 0.05f, 1, plate), Vec3(0, 0, 0));
  // Six pairs, from y 0.2 to 0.8. Their centres at z 0.36 lie just past the chest's front face at
  // 0.35, so about half of each rivet stands out.
  for (int i = 0; i < 6; ++i)  // rivets along the chest plate's edges
    b.Pair(prim::Sphere(0.035f, 5, 3, brass), Vec3(0.48f, 0.2f + 0.12f * static_cast<float>(i), 0.36f));
  b.Add(prim::Cylinder(0.08f, 0.5f, 8, brass), Vec3(0.3f, 1.0f, -0.25f));  // a smoke stack
  b.Attach(rig, body);
  // The glow colour is given to Attach for the whole Sculpt, not per shape, so a glowing part
  // needs a Sculpt of its own. In the body's Sculpt, the heart would leave the iron glowing as
  // well or stay dark itself.
  Sculpt heart;  // the furnace glows through a grate in the chest
  heart.Add(prim::Cylinder(0.18f, 0.06f, 12, core), Vec3(0, 0.5f, 0.34f), kForward);
  heart.Attach(rig, body, Vec3(1, 0.45f, 0.1f));

  GameObject& head = rig.Joint(M::kHead, body, Vec3(0, 0.9f, 0.05f));
  Sculpt h;
  h.Add(prim::RoundedBox(Vec3(0.46f, 0.36f, 0.42f), 0.05f, 1, plate), Vec3(0, 0.18f, 0));
  h.Add(prim::Box(Vec3(0.36f, 0.08f, 0.06f), kHollow), Vec3(0, 0.2f, 0.21f));
  h.Add(prim::Cylinder(0.03f, 0.3f, 6, brass), Vec3(0.12f, 0.5f, 0));  // an antenna
  h.Add(prim::Sphere(0.05f, 6, 4, core), Vec3(0.12f, 0.66f, 0));
  h.Attach(rig, head);
  GlowingEyes(rig, head, Vec3(0.09f, 0.2f, 0.23f), 0.04f, Vec3(1, 0.3f, 0.1f));

  // Set in the pass where side is 1, which the loop below always reaches, so the returned pointer
  // is never left null.
  GameObject* strike = nullptr;
  for (const float side : {-1.0f, 1.0f}) {
    GameObject& arm = rig.Joint(Side(side, M::kArmL, M::kArmR), body, Vec3(side * 0.7f, 0.75f, 0));
    Sculpt a;
    a.Add(prim::Sphere(0.2f, 8, 5, brass), Vec3(0));
    a.Add(prim::RoundedBox(Vec3(0.28f, 0.5f, 0.28f), 0.04f, 1, iron), Vec3(side * 0.04f, -0.36f, 0));
    a.Add(prim::RoundedBox(Vec3(0.42f, 0.42f, 0.42f), 0.06f, 1, plate), Vec3(side * 0.04f, -0.84f, 0.04f));
    a.Attach(rig, arm);
    // Hung on the arm, so the strike point swings with the fist. It sits 0.05 m ahead of the fist
    // block, whose front is at z 0.25.
    if (side > 0) strike = &rig.Anchor("Strike", arm, Vec3(0.04f, -0.9f, 0.3f));
    GameObject& leg = rig.Joint(Side(side, M::kLegL, M::kLegR), body, Vec3(side * 0.28f, -0.15f, 0));
    Sculpt l;
    l.Add(prim::RoundedBox(Vec3(0.34f, 0.6f, 0.36f), 0.05f, 1, iron), Vec3(0, -0.35f, 0));
    l.Add(prim::RoundedBox(Vec3(0.42f, 0.22f, 0.56f), 0.05f, 1, plate), Vec3(0, -0.78f, 0.08f));
    l.Attach(rig, leg);
  }
  // The height is that of the head block: 1.05 + 0.9 + 0.18 + 0.18 is 2.31. The antenna rises
  // above it, to about 2.66, and is not counted.
  return {strike, 2.3f};
}

// ---- Mad Spider: a black, red-striped spider on eight bent legs, with a cluster of green eyes ----

M::Built MadSpider(RigBuilder& rig, GameObject& root) {
  const Vec4 chitin{0.1f, 0.08f, 0.12f, 1}, stripe{0.8f, 0.12f, 0.16f, 1}, hair{0.24f, 0.18f, 0.22f, 1};
  GameObject& body = rig.Joint(M::kBody, root, Vec3(0, 0.62f, 0));
  Sculpt b;
  b.Add(prim::Sphere(0.5f, 14, 9, chitin), Vec3(0, 0.14f, -0.45f), Vec3(0),
        Vec3(1, 0.85f, 1.15f));  // abdomen
  for (int i = 0; i < 3; ++i)
    b.Add(prim::Torus(0.36f - 0.08f * static_cast<float>(i), 0.04f, 12, 4, stripe),
          Vec3(0, 0.22f + 0.1f * static_cast<float>(i), -0.45f), Vec3(0), Vec3(1, 1, 1.2f));
  b.Add(prim::Sphere(0.3f, 12, 7, hair), Vec3(0, 0, 0.12f), Vec3(0), Vec3(1, 0.8f, 1.1f));  // body
  b.Attach(rig, body);

  GameObject& head = rig.Joint(M::kHead, body, Vec3(0, 0.04f, 0.4f));
  Sculpt h;
  h.Add(prim::Sphere(0.2f, 10, 6, chitin), Vec3(0), Vec3(0), Vec3(1, 0.8f, 1));
  h.Attach(rig, head);
  Sculpt eyes;  // four pairs, the front ones largest
  // The radius shrinks from 0.045 to 0.024 as the pairs move outwards and back, and i % 2 lifts
  // the second and fourth pairs by 0.02, so the eyes look clustered and not lined up.
  for (int i = 0; i < 4; ++i)
    eyes.Pair(prim::Sphere(0.045f - 0.007f * static_cast<float>(i), 6, 4, Vec4(0.4f, 1, 0.3f, 1)),
              Vec3(0.05f + 0.04f * static_cast<float>(i), 0.08f + 0.02f * static_cast<float>(i % 2),
                   0.16f - 0.02f * static_cast<float>(i)));
  eyes.Attach(rig, head, Vec3(0.4f, 1, 0.3f));
  GameObject& jaw = rig.Joint(M::kJaw, head, Vec3(0, -0.08f, 0.15f));
  Sculpt j;
  j.Pair(prim::Cone(0.04f, 0.2f, 5, stripe), Vec3(0.06f, -0.06f, 0.04f), Vec3(160, 0, 10));  // fangs
  j.Attach(rig, jaw);

  // Two legs hang on each limb joint: the front four on the arms, the hind four on the legs.
  for (const float side : {-1.0f, 1.0f}) {
    // The spider has no arms; its front legs take the arm joint names. Both legs of a limb go into
    // one Sculpt on one joint, so they swing together, and four joints carry all eight.
    for (const bool front : {true, false}) {
      const char* name = front ? Side(side, M::kArmL, M::kArmR) : Side(side, M::kLegL, M::kLegR);
      GameObject& limb = rig.Joint(name, body, Vec3(side * 0.2f, 0, front ? 0.2f : 0.0f));
      Sculpt l;
      // Degrees by which each leg is fanned: 40 and 15 for the front limb, -10 and -40 for the
      // hind one, so no two legs on a side overlap.
      for (const float splay : {front ? 40.0f : -10.0f, front ? 15.0f : -40.0f}) {
        l.Add(prim::Capsule(0.04f, 0.6f, 6, 2, hair), Vec3(side * 0.28f, 0.18f, 0),
              Vec3(0, splay * side, side * -55));
        // The lower segment leans the other way from the upper, which makes the knee. Its z offset
        // follows the splay, with 0.0174 turning degrees into radians: 40 gives sin(0.696) * 0.3,
        // about 0.19 m forward, and -40 the same distance back.
        l.Add(prim::Capsule(0.035f, 0.8f, 6, 2, chitin),
              Vec3(side * 0.58f, -0.18f, std::sin(splay * 0.0174f) * 0.3f), Vec3(0, splay * side, side * 20));
      }
      l.Attach(rig, limb);
    }
  }
  return {&rig.Anchor("Strike", head, Vec3(0, -0.1f, 0.4f)), 1.05f};
}

// ---- Killer Box (a room guardian): an iron-bound treasure chest whose lid is a jaw full of teeth ----

M::Built KillerBox(RigBuilder& rig, GameObject& root) {
  const Vec4 wood{0.5f, 0.3f, 0.14f, 1}, band{0.72f, 0.62f, 0.3f, 1}, gum{0.6f, 0.1f, 0.2f, 1},
      tongue{0.9f, 0.36f, 0.48f, 1};
  GameObject& body = rig.Joint(M::kBody, root, Vec3(0, 0.45f, 0));
  Sculpt b;
  b.Add(prim::RoundedBox(Vec3(1.5f, 0.9f, 1.1f), 0.05f, 1, wood), Vec3(0, 0.5f, 0));
  // Each band is 0.04 m larger than the chest in height and depth, so it stands out 0.02 m on each
  // face. With equal sizes the surfaces would coincide and flicker.
  for (const float x : {-0.55f, 0.0f, 0.55f})  // the iron bands
    b.Add(prim::Box(Vec3(0.1f, 0.94f, 1.14f), band), Vec3(x, 0.5f, 0));
  b.Add(prim::Box(Vec3(1.3f, 0.12f, 0.9f), gum), Vec3(0, 0.96f, 0));
  for (int i = 0; i < 7; ++i)  // the lower teeth along the front
    b.Add(prim::Cone(0.06f, 0.18f, 4, kFang), Vec3(-0.6f + 0.2f * static_cast<float>(i), 1.04f, 0.46f));
  b.Add(prim::Capsule(0.16f, 0.8f, 8, 3, tongue), Vec3(0, 1.0f, 0.45f), Vec3(70, 0, 0), Vec3(1.4f, 1, 0.5f));
  b.Attach(rig, body);
  Sculpt lock;  // the keyhole plate glows like an eye
  // The plate's front is at z 0.59, ahead of the middle band's 0.57, which would otherwise cover
  // it.
  lock.Add(prim::Box(Vec3(0.18f, 0.22f, 0.04f), Vec4(1, 0.85f, 0.3f, 1)), Vec3(0, 0.72f, 0.57f));
  lock.Attach(rig, body, Vec3(1, 0.8f, 0.2f));

  // The joint is the hinge: it sits on the chest's top edge, y 0.95, at the back, z -0.55. The
  // lid's shapes are therefore placed about 0.55 m forward of it, and turning the joint about X
  // opens the mouth at the front.
  GameObject& lid = rig.Joint(M::kJaw, body, Vec3(0, 0.95f, -0.55f));
  Sculpt l;
  l.Add(prim::Cylinder(0.55f, 1.5f, 12, wood), Vec3(0, 0.05f, 0.55f), Vec3(0, 0, 90), Vec3(1, 1, 0.5f));
  for (const float x : {-0.55f, 0.0f, 0.55f})
    l.Add(prim::Cylinder(0.57f, 0.1f, 12, band), Vec3(x, 0.05f, 0.55f), Vec3(0, 0, 90), Vec3(1, 1, 0.52f));
  for (int i = 0; i < 7; ++i)  // the upper teeth hang from the lid
    l.Add(prim::Cone(0.06f, 0.2f, 4, kFang), Vec3(-0.6f + 0.2f * static_cast<float>(i), -0.02f, 1.0f),
          Vec3(180, 0, 0));
  l.Attach(rig, lid);
  // Here the head hangs from the jaw, the reverse of the other monsters, so the eyes rise with the
  // lid when it opens.
  GameObject& eyes = rig.Joint(M::kHead, lid, Vec3(0, 0.3f, 0.5f));
  GlowingEyes(rig, eyes, Vec3(0.35f, 0, 0.24f), 0.07f, Vec3(1, 0.2f, 0.1f));

  for (const float side : {-1.0f, 1.0f}) {  // stubby clawed feet it scuttles on
    GameObject& foot = rig.Joint(Side(side, M::kLegL, M::kLegR), body, Vec3(side * 0.55f, 0.05f, 0));
    Sculpt f;
    f.Add(prim::Capsule(0.1f, 0.5f, 8, 3, wood), Vec3(0, -0.2f, 0));
    for (const float toe : {-0.08f, 0.0f, 0.08f})
      f.Add(prim::Cone(0.03f, 0.14f, 4, band), Vec3(toe, -0.44f, 0.14f), kForward);
    f.Attach(rig, foot);
  }
  // Anchored to the body and not the lid, so the strike point stays in front of the mouth however
  // far the lid is open.
  return {&rig.Anchor("Strike", body, Vec3(0, 0.9f, 0.8f)), 2.2f};
}

// ---- Clay Guardian: a squat terracotta warden with a round face mask, glazed blue markings ----

M::Built ClayGuardian(RigBuilder& rig, GameObject& root) {
  const Vec4 clay{0.74f, 0.42f, 0.28f, 1}, glaze{0.2f, 0.42f, 0.72f, 1}, dark{0.42f, 0.22f, 0.14f, 1};
  GameObject& body = rig.Joint(M::kBody, root, Vec3(0, 0.8f, 0));
  Sculpt b;
  b.Add(prim::Sphere(0.55f, 14, 9, clay), Vec3(0, 0.2f, 0), Vec3(0), Vec3(1.05f, 1, 0.85f));  // the pot belly
  // The ring has to be wider than the belly to show: (0.5 + 0.05) * 1.08 is 0.594 m against the
  // belly's 0.55 * 1.05, or about 0.578.
  b.Add(prim::Torus(0.5f, 0.05f, 16, 4, glaze), Vec3(0, 0.2f, 0), Vec3(0), Vec3(1.08f, 1, 0.88f));
  b.Add(prim::Torus(0.4f, 0.04f, 16, 4, glaze), Vec3(0, 0.5f, 0), Vec3(0), Vec3(1.08f, 1, 0.88f));
  b.Add(prim::Cylinder(0.3f, 0.14f, 12, dark), Vec3(0, 0.72f, 0));
  b.Attach(rig, body);

  GameObject& head = rig.Joint(M::kHead, body, Vec3(0, 0.78f, 0));
  Sculpt h;
  // The disc's front face is at z 0.23. The brow and mouth are 0.03 deep and centred on 0.24, so
  // they stand out 0.025 m from it; moving the mask forward would bury them.
  h.Add(prim::Cylinder(0.3f, 0.1f, 16, clay), Vec3(0, 0.26f, 0.18f), kForward);  // the flat face mask
  h.Add(prim::Sphere(0.22f, 10, 7, clay), Vec3(0, 0.24f, 0));
  h.Add(prim::Box(Vec3(0.3f, 0.05f, 0.03f), glaze), Vec3(0, 0.36f, 0.24f));     // painted brow
  h.Add(prim::Box(Vec3(0.18f, 0.04f, 0.03f), kHollow), Vec3(0, 0.12f, 0.24f));  // mouth slot
  h.Add(prim::Cone(0.08f, 0.24f, 6, glaze), Vec3(0, 0.56f, 0));
  h.Attach(rig, head);
  GlowingEyes(rig, head, Vec3(0.1f, 0.26f, 0.24f), 0.045f, Vec3(0.4f, 0.8f, 1));

  GameObject* strike = nullptr;
  for (const float side : {-1.0f, 1.0f}) {
    GameObject& arm = rig.Joint(Side(side, M::kArmL, M::kArmR), body, Vec3(side * 0.58f, 0.45f, 0));
    Sculpt a;
    a.Add(prim::Capsule(0.14f, 0.6f, 8, 3, clay), Vec3(side * 0.05f, -0.26f, 0));
    a.Add(prim::Sphere(0.2f, 10, 6, dark), Vec3(side * 0.05f, -0.62f, 0.04f));  // the fist
    a.Add(prim::Torus(0.14f, 0.03f, 10, 3, glaze), Vec3(side * 0.05f, -0.4f, 0));
    a.Attach(rig, arm);
    if (side > 0) strike = &rig.Anchor("Strike", arm, Vec3(0.05f, -0.66f, 0.3f));
    GameObject& leg = rig.Joint(Side(side, M::kLegL, M::kLegR), body, Vec3(side * 0.26f, -0.3f, 0));
    Sculpt l;
    l.Add(prim::Cylinder(0.15f, 0.46f, 10, clay), Vec3(0, -0.24f, 0));
    l.Add(prim::Cylinder(0.2f, 0.08f, 10, dark), Vec3(0, -0.46f, 0.04f));
    l.Attach(rig, leg);
  }
  return {strike, 1.9f};
}

// ---- Venom: a violet cobra coiled on itself, its hood spread, a poison-green belly ----

M::Built Venom(RigBuilder& rig, GameObject& root) {
  const Vec4 scale{0.42f, 0.2f, 0.52f, 1}, belly{0.56f, 0.86f, 0.3f, 1}, mark{0.95f, 0.85f, 0.3f, 1};
  GameObject& body = rig.Joint(M::kBody, root, Vec3(0, 0.12f, 0));
  Sculpt b;
  // Ring radii are 0.42, 0.32 and 0.22, each 0.2 m above the last, with the tube thinning too. The
  // lowest coil's underside is 0.12 + 0.05 - 0.13, or 0.04 m above the root.
  for (int i = 0; i < 3; ++i)  // the coils, narrowing upwards
    b.Add(prim::Torus(0.42f - 0.1f * static_cast<float>(i), 0.13f - 0.015f * static_cast<float>(i), 16, 6,
                      scale),
          Vec3(0, 0.05f + 0.2f * static_cast<float>(i), -0.1f));
  b.Add(prim::Capsule(0.12f, 0.9f, 10, 3, scale), Vec3(0, 0.85f, 0.05f), Vec3(10, 0, 0));  // the raised neck
  b.Add(prim::Capsule(0.08f, 0.8f, 8, 3, belly), Vec3(0, 0.85f, 0.14f), Vec3(10, 0, 0));
  b.Attach(rig, body);

  // Placed at the upper end of the neck, which leans 10 degrees forward from its centre at y 0.85.
  // A change to the neck's length or lean has to be carried over here.
  GameObject& head = rig.Joint(M::kHead, body, Vec3(0, 1.3f, 0.12f));
  Sculpt h;
  h.Add(prim::Sphere(0.36f, 12, 6, scale), Vec3(0, -0.12f, -0.04f), Vec3(0),
        Vec3(1, 1.2f, 0.25f));  // the hood
  h.Pair(prim::Sphere(0.07f, 6, 4, mark), Vec3(0.16f, -0.1f, 0.04f));
  h.Add(prim::RoundedBox(Vec3(0.22f, 0.12f, 0.3f), 0.05f, 1, scale), Vec3(0, 0.04f, 0.14f));
  h.Attach(rig, head);
  GlowingEyes(rig, head, Vec3(0.08f, 0.09f, 0.2f), 0.03f, Vec3(1, 0.9f, 0.2f));
  GameObject& jaw = rig.Joint(M::kJaw, head, Vec3(0, -0.02f, 0.04f));
  Sculpt j;
  j.Add(prim::RoundedBox(Vec3(0.2f, 0.05f, 0.26f), 0.02f, 1, belly), Vec3(0, -0.02f, 0.14f));
  j.Pair(prim::Cone(0.018f, 0.09f, 4, kFang), Vec3(0.06f, 0.08f, 0.24f), Vec3(180, 0, 0));
  j.Add(prim::Box(Vec3(0.02f, 0.01f, 0.22f), Vec4(0.9f, 0.1f, 0.2f, 1)), Vec3(0, 0, 0.34f));  // forked tongue
  j.Attach(rig, jaw);
  GameObject& tail = rig.Joint(M::kTail, body, Vec3(0.3f, 0.05f, -0.4f));
  Sculpt t;
  t.Add(prim::Cone(0.1f, 0.7f, 8, scale), Vec3(0.1f, 0, -0.3f), Vec3(-90, 0, -30));
  t.Add(prim::Sphere(0.06f, 6, 4, mark), Vec3(0.24f, 0, -0.6f));  // a rattle at its tip
  t.Attach(rig, tail);
  return {&rig.Anchor("Strike", head, Vec3(0, 0, 0.45f)), 1.55f};
}

// ---- Ghost Sword: a great blade floating point-down, wreathed in pale flame, a single eye in its guard ----

M::Built GhostSword(RigBuilder& rig, GameObject& root) {
  const Vec4 steel{0.7f, 0.78f, 0.86f, 1}, guard{0.3f, 0.18f, 0.4f, 1}, grip{0.18f, 0.12f, 0.1f, 1},
      wisp{0.55f, 0.9f, 0.85f, 1};
  GameObject& body = rig.Joint(M::kBody, root, Vec3(0, 1.2f, 0));
  Sculpt b;
  b.Add(prim::Box(Vec3(0.2f, 1.3f, 0.05f), steel), Vec3(0, -0.5f, 0));
  // The point starts where the blade stops: the 1.3 m blade centred on -0.5 ends at -1.15, and so
  // does the base of the 0.3 m cone centred on -1.3. The half turn about X makes it point down.
  b.Add(prim::Cone(0.14f, 0.3f, 4, steel), Vec3(0, -1.3f, 0), Vec3(180, 45, 0),
        Vec3(1, 1, 0.35f));                                               // the point
  b.Add(prim::Box(Vec3(0.05f, 1.2f, 0.07f), guard), Vec3(0, -0.45f, 0));  // the fuller
  b.Attach(rig, body);
  Sculpt flame;  // pale flames licking up the blade
  // The flames climb in a spiral, 0.2 m and 1.25 radians at a time, so the seven make a little
  // over one full turn. The circle is flattened to 0.16 by 0.1 to stay close to the flat blade.
  for (int i = 0; i < 7; ++i) {
    const float a = static_cast<float>(i) * 1.25f;
    flame.Add(prim::Cone(0.08f, 0.36f, 10, wisp),
              Vec3(std::sin(a) * 0.16f, -1.1f + 0.2f * static_cast<float>(i), std::cos(a) * 0.1f));
  }
  flame.Attach(rig, body, Vec3(0.3f, 0.6f, 0.55f));

  // The hilt takes the head's joint name and the hands below take the wings'. The hands are
  // children of the hilt and follow it, while the blade and flames stay with the body.
  GameObject& hilt = rig.Joint(M::kHead, body, Vec3(0, 0.15f, 0));
  Sculpt h;
  h.Add(prim::RoundedBox(Vec3(0.8f, 0.12f, 0.14f), 0.04f, 1, guard), Vec3(0));
  h.Pair(prim::Cone(0.06f, 0.22f, 6, guard), Vec3(0.46f, 0.06f, 0), Vec3(0, 0, -70));  // the guard's horns
  h.Add(prim::Cylinder(0.05f, 0.42f, 8, grip), Vec3(0, 0.27f, 0));
  h.Add(prim::Sphere(0.09f, 10, 7, guard), Vec3(0, 0.52f, 0));        // pommel
  h.Add(prim::Torus(0.07f, 0.02f, 12, 4, steel), Vec3(0, 0.12f, 0));  // the grip's ferrule
  h.Attach(rig, hilt);
  Sculpt eye;
  eye.Add(prim::Sphere(0.06f, 8, 5, Vec4(0.6f, 1, 0.9f, 1)), Vec3(0, 0, 0.08f), Vec3(0),
          Vec3(1.3f, 0.8f, 0.5f));
  eye.Attach(rig, hilt, Vec3(0.5f, 1, 0.9f));

  // Two spectral hands hover at the hilt's sides, as if someone unseen held it.
  for (const float side : {-1.0f, 1.0f}) {
    GameObject& wing = rig.Joint(Side(side, M::kWingL, M::kWingR), hilt, Vec3(side * 0.3f, 0.2f, 0));
    Sculpt w;
    w.Add(prim::Sphere(0.12f, 10, 7, wisp), Vec3(side * 0.05f, 0, 0), Vec3(0), Vec3(1, 0.7f, 1.2f));
    w.Add(prim::Cone(0.1f, 0.5f, 6, wisp), Vec3(side * 0.25f, -0.1f, -0.1f), Vec3(0, 0, side * 110),
          Vec3(1, 1, 0.4f));
    w.Attach(rig, wing, Vec3(0.3f, 0.6f, 0.55f));
  }
  return {&rig.Anchor("Strike", body, Vec3(0, -0.7f, 0)), 1.95f};
}

}  // namespace

// Builds a robed mage with a staff; the look supplies the colours, the glow of eyes and jewel, and
// the headwear. There are no leg joints, because the robe reaches the floor: its cone is 1.3 m
// tall and centred 0.3 below the body joint at 0.95, so its base is at 0.
MonsterModels::Built CastleMonsterModels::Mage(RigBuilder& rig, GameObject& root, const MageLook& look) {
  GameObject& body = rig.Joint(M::kBody, root, Vec3(0, 0.95f, 0));
  Sculpt b;
  b.Add(prim::Cone(0.55f, 1.3f, 14, look.robe), Vec3(0, -0.3f, 0), Vec3(0), Vec3(1, 1, 0.85f));
  b.Add(prim::Cylinder(0.5f, 0.08f, 14, look.trim), Vec3(0, -0.9f, 0), Vec3(0), Vec3(1.05f, 1, 0.9f));  // hem
  b.Add(prim::Sphere(0.28f, 10, 7, look.robe), Vec3(0, 0.5f, 0), Vec3(0),
        Vec3(1.2f, 0.9f, 0.9f));  // shoulders
  b.Add(prim::Box(Vec3(0.1f, 1.0f, 0.04f), look.trim), Vec3(0, -0.05f, 0.3f),
        Vec3(-14, 0, 0));  // the robe's seam
  b.Add(prim::Torus(0.2f, 0.04f, 12, 4, look.trim), Vec3(0, 0.1f, 0), Vec3(0), Vec3(1.2f, 1, 1));  // belt
  b.Attach(rig, body);

  GameObject& head = rig.Joint(M::kHead, body, Vec3(0, 0.7f, 0));
  Sculpt h;
  h.Add(prim::Sphere(0.17f, 10, 7, look.skin), Vec3(0, 0.1f, 0.02f));
  switch (look.headwear) {
    case Headwear::kPointyHat:
      h.Add(prim::Cylinder(0.38f, 0.04f, 16, look.trim), Vec3(0, 0.22f, 0));
      h.Add(prim::Cone(0.22f, 0.7f, 12, look.robe), Vec3(0, 0.55f, -0.06f), Vec3(-12, 0, 0));
      break;
    // A horned hood is the plain hood with horns added, so this case falls through on purpose. A
    // break here would leave the horns on a bare head.
    case Headwear::kHornedHood:
      h.Pair(prim::Cone(0.06f, 0.4f, 8, look.trim), Vec3(0.16f, 0.36f, -0.02f), Vec3(-20, 0, -35));
      [[fallthrough]];
    case Headwear::kHood:
      h.Add(prim::Sphere(0.24f, 12, 7, look.robe), Vec3(0, 0.14f, -0.04f), Vec3(0), Vec3(1, 1.15f, 1.1f));
      h.Add(prim::Cone(0.12f, 0.3f, 8, look.robe), Vec3(0, 0.24f, -0.26f),
            Vec3(-120, 0, 0));  // the hood's point
      h.Add(prim::Sphere(0.15f, 10, 6, kHollow), Vec3(0, 0.1f, 0.12f), Vec3(0),
            Vec3(1, 1.1f, 0.6f));  // shadowed face
      break;
  }
  h.Attach(rig, head);
  GlowingEyes(rig, head, Vec3(0.06f, 0.12f, 0.17f), 0.03f, look.jewel);

  GameObject* strike = nullptr;
  for (const float side : {-1.0f, 1.0f}) {
    GameObject& arm = rig.Joint(Side(side, M::kArmL, M::kArmR), body, Vec3(side * 0.32f, 0.5f, 0));
    Sculpt a;
    a.Add(prim::Cone(0.15f, 0.6f, 8, look.robe), Vec3(side * 0.04f, -0.3f, 0), Vec3(180, 0, 0));  // sleeve
    a.Add(prim::Sphere(0.07f, 6, 4, look.skin), Vec3(side * 0.04f, -0.62f, 0.04f));
    if (side > 0) {
      // The 1.6 m staff centred on -0.55 tops out at y 0.25, inside the lower edge of the ring
      // centred on 0.3. The jewel added below shares the ring's centre, so staff, ring and jewel
      // must be moved together.
      a.Add(prim::Cylinder(0.03f, 1.6f, 6, look.staff), Vec3(0.04f, -0.55f, 0.1f));
      a.Add(prim::Torus(0.09f, 0.02f, 10, 3, look.staff), Vec3(0.04f, 0.3f, 0.1f), kForward);
    }
    a.Attach(rig, arm);
    // The jewel waits until the arm's shapes are attached and gets its own Sculpt, so that it
    // glows without lighting up the sleeve and staff.
    if (side > 0) {
      Sculpt jewel;
      jewel.Add(prim::Sphere(0.08f, 10, 6, Vec4(look.jewel, 1)), Vec3(0.04f, 0.3f, 0.1f));
      jewel.Attach(rig, arm, look.jewel);
      // The spell lands in front of the mage, where the hero stands, not at the staff.
      strike = &rig.Anchor("Strike", body, Vec3(0, -0.2f, 1.2f));
    }
  }
  // Only the pointy hat raises the height; the horned hood returns the same 1.95 as the plain one,
  // so its horns are not counted.
  return {strike, look.headwear == Headwear::kPointyHat ? 2.25f : 1.95f};
}

// Builds the model for one monster kind under parent and passes on what its builder returns. The
// kind must be 16 or 18 to 25; 17 is the castle boss, and BossModels has a model under that
// number.
MonsterModels::Built CastleMonsterModels::Build(RigBuilder& rig, GameObject& parent, int kind) {
  // The end of the range is exclusive. Where asserts are compiled out nothing stops another
  // number, and it would get the default case's mage.
  assert(kind >= M::kCastleFirst && kind < M::kCastleEnd && kind != M::kCastleBoss &&
         "CastleMonsterModels builds kinds 16 and 18..25");
  switch (kind) {
    case 16:
      return FullDrago(rig, parent);
    case 18:
      return MachineGolem(rig, parent);
    case 19:
      return MadSpider(rig, parent);
    case 20:
      // The look is filled in by position. Four of its values are colours of the same type, so
      // reordering those fields in MageLook would still compile but paint the wrong parts.
      return Mage(rig, parent,
                  {{0.38f, 0.06f, 0.1f, 1},
                   {0.12f, 0.1f, 0.1f, 1},
                   {0.62f, 0.66f, 0.6f, 1},
                   {0.2f, 0.14f, 0.1f, 1},
                   Vec3(0.4f, 1, 0.3f),
                   Headwear::kHood});
    case 21:
      return KillerBox(rig, parent);
    case 22:
      return ClayGuardian(rig, parent);
    case 23:
      return Venom(rig, parent);
    case 24:
      return GhostSword(rig, parent);
    // This is kind 25, the one the assert allows that has no case of its own. A new kind needs its
    // own case above, or it will appear as this blue mage in a pointy hat.
    default:
      return Mage(rig, parent,
                  {{0.16f, 0.3f, 0.7f, 1},
                   {0.9f, 0.76f, 0.3f, 1},
                   {0.94f, 0.8f, 0.66f, 1},
                   {0.7f, 0.7f, 0.74f, 1},
                   Vec3(1, 0.55f, 0.1f),
                   Headwear::kPointyHat});
  }
}

}  // namespace content
