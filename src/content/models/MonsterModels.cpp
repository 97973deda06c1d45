/*
 * Builds the jointed monster models, choosing a builder by kind number and handing the higher
 * ranges to the dark, castle and desert sets. A builder makes joints from the root outwards,
 * collects coloured primitives for a joint in a Sculpt, in that joint's own space, and attaches
 * them once the shape is complete. Parts that glow go into a separate Sculpt, because the glow is
 * given to Attach for the whole of it. What comes back is the anchor named "Strike" together with
 * a number set per model.
 */
#include "content/models/MonsterModels.hpp"

#include <cassert>

#include "content/models/CastleMonsterModels.hpp"
#include "content/models/DarkMonsterModels.hpp"
#include "content/models/DesertMonsterModels.hpp"
#include "content/models/RigBuilder.hpp"
#include "content/models/Sculpt.hpp"
#include "platform/render/Primitives.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Scene;
using platform::Vec3;
using platform::Vec4;
using M = MonsterModels;
namespace prim = platform::primitives;

constexpr Vec4 kWhite{0.97f, 0.97f, 0.95f, 1};
constexpr Vec4 kPupil{0.05f, 0.04f, 0.06f, 1};
constexpr Vec3 kForward{90, 0, 0};  // turns a shape built along +Y to point along +Z

// A round eye looking forward: white, a pupil in front.
void CartoonEye(Sculpt& s, Vec3 at, float radius) {
  // Callers pass the eye on the +X side only, and Pair supplies the other one.
  s.Pair(prim::Sphere(radius, 10, 6, kWhite), at, Vec3(0), Vec3(1, 1.15f, 0.6f));
  // The pupil has to clear the white: its front is at 0.5 + 0.55 * 0.6 = 0.83 of the radius, while
  // the flattened white ends at 0.6.
  s.Pair(prim::Sphere(radius * 0.55f, 8, 5, kPupil), at + Vec3(0, 0, radius * 0.5f), Vec3(0),
         Vec3(1, 1.15f, 0.6f));
}

// ---- Green Slime: a glossy blob with big eyes ----

M::Built Slime(RigBuilder& rig, GameObject& root) {
  const Vec4 jelly{0.3f, 0.82f, 0.28f, 1}, deep{0.16f, 0.6f, 0.2f, 1};
  // The pivot is on the ground, so squashing or stretching this joint keeps the base planted.
  GameObject& body = rig.Joint(M::kBody, root, Vec3(0));
  Sculpt shape;
  // The flattened ball reaches down to 0.38 - 0.5 * 0.78 = -0.01, so it meets the ground, where
  // the darker disc below forms a rim.
  shape.Add(prim::Sphere(0.5f, 14, 9, jelly), Vec3(0, 0.38f, 0), Vec3(0), Vec3(1.1f, 0.78f, 1.1f));
  shape.Add(prim::Sphere(0.24f, 10, 6, jelly), Vec3(0, 0.74f, -0.04f), Vec3(-10, 0, 0), Vec3(1, 1.3f, 1));
  shape.Add(prim::Cylinder(0.52f, 0.06f, 14, deep), Vec3(0, 0.03f, 0));
  shape.Add(prim::Box(Vec3(0.18f, 0.05f, 0.04f), kPupil), Vec3(0, 0.34f, 0.53f));
  CartoonEye(shape, Vec3(0.17f, 0.5f, 0.44f), 0.11f);
  shape.Attach(rig, body);
  Sculpt gloss;  // the shine on top that makes it read as wet
  // Added singly rather than as a pair, so the highlight sits on one side like a reflection.
  gloss.Add(prim::Sphere(0.09f, 8, 5, kWhite), Vec3(-0.24f, 0.66f, 0.26f), Vec3(0, 0, 30),
            Vec3(1.4f, 0.7f, 1));
  gloss.Add(prim::Sphere(0.05f, 6, 4, kWhite), Vec3(-0.1f, 0.76f, 0.3f));
  gloss.Attach(rig, body, Vec3(0.6f));
  return {&rig.Anchor("Strike", body, Vec3(0, 0.4f, 0.45f)), 0.95f};
}

// ---- Rats: hunched, long snout, round ears, a thin tail; the assassin is dark, scarfed, armed ----

struct RatLook {
  Vec4 fur, belly, ear, tail;
  // Serves as both the colour of the eyes and the glow passed to Attach.
  Vec3 eyeGlow;
  bool assassin;
};

GameObject& RatHead(RigBuilder& rig, GameObject& body, const RatLook& look) {
  GameObject& head = rig.Joint(M::kHead, body, Vec3(0, 0.42f, 0.3f));
  Sculpt s;
  s.Add(prim::Sphere(0.25f, 12, 8, look.fur), Vec3(0), Vec3(0), Vec3(1, 0.9f, 1.05f));
  // The snout's 0.34 length is centred on z 0.3, which puts its tip at 0.3 + 0.17 = 0.47, exactly
  // where the nose goes.
  s.Add(prim::Cone(0.15f, 0.34f, 10, look.fur), Vec3(0, -0.04f, 0.3f), kForward);
  s.Add(prim::Sphere(0.055f, 8, 5, Vec4(0.95f, 0.5f, 0.6f, 1)), Vec3(0, -0.03f, 0.47f));
  s.Add(prim::Box(Vec3(0.1f, 0.05f, 0.02f), kWhite), Vec3(0, -0.12f, 0.38f));  // buck teeth
  for (const float side : {-1.0f, 1.0f}) {
    s.Add(prim::Sphere(0.13f, 10, 6, look.fur), Vec3(side * 0.18f, 0.2f, -0.05f), Vec3(0, 0, side * -25),
          Vec3(1, 1, 0.35f));
    // The inner ear sits 0.04 further forward than the outer one; at the same depth the thicker
    // fur shape would swallow it.
    s.Add(prim::Sphere(0.09f, 8, 5, look.ear), Vec3(side * 0.185f, 0.2f, -0.01f), Vec3(0, 0, side * -25),
          Vec3(1, 1, 0.3f));
  }
  if (look.assassin) {  // a hood pulled over the brow
    s.Add(prim::Sphere(0.27f, 12, 8, Vec4(0.14f, 0.1f, 0.18f, 1)), Vec3(0, 0.07f, -0.04f), Vec3(0),
          Vec3(1.05f, 0.8f, 1.05f));
  }
  s.Attach(rig, head);
  Sculpt eyes;
  // The eyes reach z 0.25, while the assassin's hood lies at about 0.22 in front of them, so they
  // still shine through it. Moving the hood forward would hide them.
  eyes.Pair(prim::Sphere(0.05f, 8, 5, Vec4(Vec3(look.eyeGlow), 1)), Vec3(0.1f, 0.05f, 0.2f));
  eyes.Attach(rig, head, look.eyeGlow);
  return head;
}

// Builds both arms and both legs. `strike` is an output: the pass for the right side sets it, and
// as the loop runs over both sides it is set by the time this returns.
void RatLimbs(RigBuilder& rig, GameObject& body, const RatLook& look, GameObject*& strike) {
  const Vec4 claw{0.9f, 0.86f, 0.75f, 1};
  for (const float side : {-1.0f, 1.0f}) {
    GameObject& arm = rig.Joint(side > 0 ? M::kArmR : M::kArmL, body, Vec3(side * 0.24f, 0.22f, 0.2f));
    Sculpt a;
    a.Add(prim::Capsule(0.07f, 0.34f, 8, 3, look.fur), Vec3(side * 0.02f, -0.12f, 0.08f), Vec3(-35, 0, 0));
    a.Add(prim::Sphere(0.07f, 8, 5, look.belly), Vec3(side * 0.02f, -0.26f, 0.18f));
    for (const float f : {-0.04f, 0.0f, 0.04f})
      a.Add(prim::Cone(0.02f, 0.09f, 5, claw), Vec3(side * 0.02f + f, -0.29f, 0.25f), kForward);
    // Handle, guard and blade follow one another along +Z at 0.24, 0.31 and 0.5. They join the
    // right arm's Sculpt, so the dagger moves with that arm and has no joint of its own.
    if (look.assassin && side > 0)  // the dagger, held point forward
      a.Add(prim::Cylinder(0.025f, 0.12f, 6, Vec4(0.3f, 0.18f, 0.1f, 1)), Vec3(0.02f, -0.27f, 0.24f),
            kForward)
          .Add(prim::Box(Vec3(0.12f, 0.03f, 0.03f), Vec4(0.8f, 0.65f, 0.2f, 1)), Vec3(0.02f, -0.27f, 0.31f))
          .Add(prim::Cone(0.045f, 0.36f, 4, Vec4(0.82f, 0.85f, 0.9f, 1)), Vec3(0.02f, -0.27f, 0.5f), kForward,
               Vec3(1, 1, 0.3f));
    a.Attach(rig, arm);
    // The anchor is the same for both looks; it lies just ahead of the claws and does not move out
    // to the dagger's tip.
    if (side > 0) strike = &rig.Anchor("Strike", arm, Vec3(0, -0.28f, 0.35f));

    // The hip is at 0.45 - 0.12 = 0.33 and the foot's centre 0.29 below it, at 0.04. That is half
    // the foot's 0.08 height, so the soles rest on the ground; the body height and these offsets
    // have to change together.
    GameObject& leg = rig.Joint(side > 0 ? M::kLegR : M::kLegL, body, Vec3(side * 0.2f, -0.12f, -0.12f));
    Sculpt l;
    l.Add(prim::Sphere(0.16f, 10, 6, look.fur), Vec3(side * 0.02f, 0, 0), Vec3(0), Vec3(0.9f, 1, 1.2f));
    l.Add(prim::RoundedBox(Vec3(0.14f, 0.08f, 0.28f), 0.03f, 1, look.belly),
          Vec3(side * 0.02f, -0.29f, 0.08f));
    l.Attach(rig, leg);
  }
}

M::Built Rat(RigBuilder& rig, GameObject& root, const RatLook& look) {
  GameObject& body = rig.Joint(M::kBody, root, Vec3(0, 0.45f, 0));
  Sculpt s;
  // Turning 62 degrees about X tips the upright capsule forward, with its higher end towards the
  // head.
  s.Add(prim::Capsule(0.32f, 0.9f, 12, 4, look.fur), Vec3(0, 0.12f, -0.02f), Vec3(62, 0, 0));  // hunched back
  s.Add(prim::Sphere(0.26f, 10, 6, look.belly), Vec3(0, 0.08f, 0.14f), Vec3(0), Vec3(1, 1.1f, 0.8f));
  if (look.assassin) {
    s.Add(prim::Torus(0.22f, 0.07f, 12, 5, Vec4(0.85f, 0.1f, 0.12f, 1)), Vec3(0, 0.34f, 0.22f),
          Vec3(-30, 0, 0));
    s.Add(prim::Box(Vec3(0.12f, 0.4f, 0.04f), Vec4(0.85f, 0.1f, 0.12f, 1)), Vec3(0.12f, 0.2f, -0.12f),
          Vec3(-20, 0, 15));  // the scarf's tail
  }
  s.Attach(rig, body);
  RatHead(rig, body, look);
  GameObject* strike = nullptr;
  RatLimbs(rig, body, look, strike);
  GameObject& tail = rig.Joint(M::kTail, body, Vec3(0, -0.1f, -0.38f));
  Sculpt t;
  // Three pieces with changing tilt, -70, -20 and then 25 degrees, make the tail run backwards,
  // climb and curl forward again. They share one joint, so the tail swings as a whole.
  t.Add(prim::Capsule(0.04f, 0.4f, 6, 2, look.tail), Vec3(0, 0.02f, -0.16f), Vec3(-70, 0, 0));
  t.Add(prim::Capsule(0.03f, 0.36f, 6, 2, look.tail), Vec3(0, 0.18f, -0.36f), Vec3(-20, 0, 0));
  t.Add(prim::Capsule(0.025f, 0.28f, 6, 2, look.tail), Vec3(0, 0.38f, -0.4f), Vec3(25, 0, 0));
  t.Attach(rig, tail);
  return {strike, 1.2f};
}

// ---- Eyes: a floating eyeball with an iris, two lids and little wings ----

struct EyeLook {
  Vec4 white, lid, wing;
  // Used as the iris colour and, at half strength, as its glow.
  Vec3 iris;
  bool crimson;  // horns and tentacles
};

M::Built Eye(RigBuilder& rig, GameObject& root, const EyeLook& look) {
  GameObject& body = rig.Joint(M::kBody, root, Vec3(0, 1.15f, 0));
  Sculpt ball;
  ball.Add(prim::Sphere(0.4f, 14, 10, look.white), Vec3(0));
  // The layers are stacked by depth: the ball ends at z 0.4, the iris disc at about 0.405 and the
  // pupil at 0.43. Thinner gaps or another order would let one cover the next.
  ball.Add(prim::Cylinder(0.09f, 0.04f, 10, kPupil), Vec3(0, 0, 0.41f), kForward);
  if (look.crimson) {
    for (int i = 0; i < 5; ++i) {
      // Spreads five tentacles evenly from x -0.26 to 0.26. The same x sets their tilt, so the
      // middle one hangs straight down and the outermost turn by about 10 degrees in pitch and 8
      // in roll.
      const float x = (static_cast<float>(i) - 2) * 0.13f;
      ball.Add(prim::Cone(0.06f, 0.42f, 6, look.lid), Vec3(x, -0.44f, -0.05f), Vec3(180 + x * 40, 0, x * 30));
    }
  } else {
    ball.Add(prim::Cone(0.05f, 0.3f, 6, look.lid), Vec3(0, -0.45f, -0.05f), Vec3(180, 0, 0));
  }
  ball.Attach(rig, body);
  Sculpt iris;
  iris.Add(prim::Cylinder(0.19f, 0.03f, 14, Vec4(look.iris, 1)), Vec3(0, 0, 0.39f), kForward);
  iris.Attach(rig, body, look.iris * 0.5f);

  // Lids hinge at the ball's centre: turning them about X closes them over the front.
  GameObject& top = rig.Joint(M::kLidTop, body, Vec3(0));
  Sculpt t;
  // The lids are wider than the 0.4 ball, so they lie outside it as shells. Their shapes are
  // offset from the joint, not the joint from the ball, which keeps the hinge at the centre.
  t.Add(prim::Sphere(0.44f, 14, 6, look.lid), Vec3(0, 0.2f, -0.05f), Vec3(-20, 0, 0), Vec3(1, 0.55f, 1));
  if (look.crimson)
    t.Pair(prim::Cone(0.08f, 0.36f, 6, Vec4(0.95f, 0.85f, 0.7f, 1)), Vec3(0.22f, 0.5f, -0.05f),
           Vec3(0, 0, -25));
  t.Attach(rig, top);
  GameObject& bottom = rig.Joint(M::kLidBottom, body, Vec3(0));
  Sculpt b;
  b.Add(prim::Sphere(0.43f, 14, 6, look.lid), Vec3(0, -0.24f, -0.05f), Vec3(20, 0, 0), Vec3(1, 0.45f, 1));
  b.Attach(rig, bottom);

  for (const float side : {-1.0f, 1.0f}) {
    // The joint is at the wing's root and the shapes extend outwards from it, so a turn about Z
    // flaps the wing. The signs of the x offsets and rolls follow `side`, which raises both tips
    // alike.
    GameObject& wing = rig.Joint(side > 0 ? M::kWingR : M::kWingL, body, Vec3(side * 0.36f, 0.1f, -0.1f));
    Sculpt w;
    w.Add(prim::Box(Vec3(0.5f, 0.04f, 0.28f), look.wing), Vec3(side * 0.27f, 0.05f, 0),
          Vec3(0, 0, side * 20));
    w.Add(prim::Cone(0.08f, 0.3f, 4, look.wing), Vec3(side * 0.55f, 0.18f, 0), Vec3(0, 0, side * -30));
    w.Attach(rig, wing);
  }
  return {&rig.Anchor("Strike", body, Vec3(0, 0, 0.5f)), 1.7f};
}

// ---- Plants in Food: a snapping bulb on a stem, in a clay pot ----

M::Built Plant(RigBuilder& rig, GameObject& root) {
  const Vec4 clay{0.78f, 0.42f, 0.24f, 1}, leaf{0.28f, 0.66f, 0.22f, 1}, bulb{0.82f, 0.18f, 0.5f, 1},
      inner{1, 0.55f, 0.6f, 1}, spot{1, 0.92f, 0.5f, 1};
  GameObject& pot = rig.Joint(M::kBody, root, Vec3(0));
  Sculpt p;
  p.Add(prim::Cylinder(0.34f, 0.42f, 12, clay), Vec3(0, 0.21f, 0), Vec3(0), Vec3(1, 1, 1));
  p.Add(prim::Torus(0.36f, 0.07f, 12, 5, clay * 0.85f), Vec3(0, 0.42f, 0));
  p.Add(prim::Cylinder(0.32f, 0.04f, 12, Vec4(0.3f, 0.2f, 0.12f, 1)), Vec3(0, 0.43f, 0));
  p.Pair(prim::Sphere(0.2f, 8, 4, leaf), Vec3(0.28f, 0.5f, 0.05f), Vec3(0, 20, -25), Vec3(1.4f, 0.25f, 0.7f));
  p.Attach(rig, pot);

  // Pot, stem, head and jaw form one chain, so bending the stem carries the head and jaw along
  // while the pot stays put.
  GameObject& stem = rig.Joint(M::kStem, pot, Vec3(0, 0.44f, 0));
  Sculpt s;
  s.Add(prim::Capsule(0.07f, 0.62f, 8, 3, leaf), Vec3(0, 0.28f, 0));
  s.Pair(prim::Sphere(0.16f, 8, 4, leaf), Vec3(0.16f, 0.3f, 0), Vec3(0, 0, -35), Vec3(1.3f, 0.22f, 0.6f));
  s.Attach(rig, stem);

  GameObject& head = rig.Joint(M::kHead, stem, Vec3(0, 0.6f, 0));
  Sculpt h;
  h.Add(prim::Sphere(0.33f, 12, 8, bulb), Vec3(0, 0.1f, 0.08f), Vec3(0), Vec3(1, 0.62f, 1.1f));
  h.Add(prim::Sphere(0.3f, 12, 6, inner), Vec3(0, 0.04f, 0.1f), Vec3(0), Vec3(0.92f, 0.3f, 1.0f));
  for (int i = 0; i < 4; ++i)
    h.Add(prim::Sphere(0.05f, 6, 4, spot),
          Vec3(-0.15f + 0.1f * static_cast<float>(i), 0.28f, 0.02f * static_cast<float>(i)));
  // The upper teeth follow the rounded lip: the middle one is at z 0.3 and the outer ones step
  // back by 0.04 each, to 0.22. Turning them 180 about X points them down.
  for (int i = 0; i < 5; ++i)
    h.Add(prim::Cone(0.035f, 0.12f, 5, kWhite),
          Vec3(-0.2f + 0.1f * static_cast<float>(i), -0.01f,
               0.3f - 0.04f * std::abs(static_cast<float>(i) - 2)),
          Vec3(180, 0, 0));
  CartoonEye(h, Vec3(0.14f, 0.25f, 0.2f), 0.07f);
  h.Attach(rig, head);
  // The hinge is 0.15 behind the head's centre while the jaw's shape reaches forward from it, so
  // turning the joint about X opens the mouth at the front.
  GameObject& jaw = rig.Joint(M::kJaw, head, Vec3(0, -0.02f, -0.15f));
  Sculpt j;
  j.Add(prim::Sphere(0.3f, 12, 6, bulb * 0.9f), Vec3(0, -0.06f, 0.22f), Vec3(0), Vec3(1, 0.42f, 1.05f));
  // Four lower teeth at x -0.15, -0.05, 0.05 and 0.15 fall into the gaps between the five upper
  // ones at -0.2 to 0.2. In the head's space they stand at z 0.4 - 0.15 = 0.25, near the upper
  // row.
  for (int i = 0; i < 4; ++i)
    j.Add(prim::Cone(0.035f, 0.11f, 5, kWhite), Vec3(-0.15f + 0.1f * static_cast<float>(i), 0.04f, 0.4f),
          Vec3(0));
  j.Attach(rig, jaw);
  return {&rig.Anchor("Strike", head, Vec3(0, 0, 0.35f)), 1.4f};
}

// ---- Oak Head: a stomping stump with a leafy crown, branch arms and glowing eyes ----

M::Built Oak(RigBuilder& rig, GameObject& root) {
  const Vec4 bark{0.42f, 0.27f, 0.15f, 1}, heart{0.78f, 0.6f, 0.38f, 1}, leaves{0.2f, 0.5f, 0.16f, 1},
      leavesLight{0.36f, 0.62f, 0.2f, 1};
  GameObject& body = rig.Joint(M::kBody, root, Vec3(0, 0.5f, 0));
  Sculpt b;
  b.Add(prim::Cylinder(0.44f, 0.95f, 10, bark), Vec3(0, 0.4f, 0));
  b.Add(prim::Cylinder(0.5f, 0.16f, 10, bark * 0.85f), Vec3(0, -0.02f, 0));
  b.Add(prim::Box(Vec3(0.26f, 0.08f, 0.06f), kPupil), Vec3(0, 0.25f, 0.42f));
  b.Add(prim::Sphere(0.07f, 6, 4, bark * 1.2f), Vec3(0, 0.38f, 0.45f));  // knot of a nose
  b.Pair(prim::Box(Vec3(0.16f, 0.05f, 0.05f), kPupil), Vec3(0.15f, 0.6f, 0.42f), Vec3(0, 0, 15));  // scowl
  b.Attach(rig, body);
  Sculpt eyes;
  eyes.Pair(prim::Sphere(0.065f, 8, 5, Vec4(1, 0.85f, 0.2f, 1)), Vec3(0.15f, 0.5f, 0.42f));
  eyes.Attach(rig, body, Vec3(0.9f, 0.7f, 0.1f));

  // The crown pivots where the trunk ends: the trunk is centred at 0.4 and 0.95 tall, so its top
  // is at 0.875. A taller trunk needs this joint raised as well.
  GameObject& crown = rig.Joint(M::kCrown, body, Vec3(0, 0.88f, 0));
  Sculpt c;
  c.Add(prim::Cylinder(0.4f, 0.05f, 10, heart), Vec3(0, 0, 0));
  c.Add(prim::Sphere(0.42f, 10, 6, leaves), Vec3(0, 0.3f, -0.05f));
  c.Pair(prim::Sphere(0.3f, 8, 5, leavesLight), Vec3(0.3f, 0.2f, 0.05f));
  c.Add(prim::Sphere(0.28f, 8, 5, leavesLight), Vec3(0, 0.55f, 0.1f));
  c.Add(prim::Sphere(0.1f, 6, 4, Vec4(0.55f, 0.35f, 0.12f, 1)), Vec3(0.2f, 0.3f, 0.38f));  // an acorn
  c.Attach(rig, crown);

  GameObject* strike = nullptr;
  for (const float side : {-1.0f, 1.0f}) {
    GameObject& arm = rig.Joint(side > 0 ? M::kArmR : M::kArmL, body, Vec3(side * 0.42f, 0.5f, 0));
    Sculpt a;
    a.Add(prim::Cylinder(0.09f, 0.6f, 6, bark), Vec3(side * 0.18f, -0.22f, 0.05f), Vec3(-10, 0, side * 35));
    a.Add(prim::Cone(0.05f, 0.25f, 5, bark), Vec3(side * 0.38f, -0.42f, 0.12f), Vec3(30, 0, side * 20));
    a.Add(prim::Cone(0.05f, 0.22f, 5, bark), Vec3(side * 0.3f, -0.5f, 0.0f), Vec3(-10, 0, side * -10));
    a.Add(prim::Sphere(0.14f, 6, 4, leavesLight), Vec3(side * 0.3f, -0.15f, 0.05f));
    a.Attach(rig, arm);
    // The x offset needs no `side` factor because only the right arm gets the anchor, out among
    // its twigs.
    if (side > 0) strike = &rig.Anchor("Strike", arm, Vec3(0.35f, -0.5f, 0.15f));
    GameObject& leg = rig.Joint(side > 0 ? M::kLegR : M::kLegL, body, Vec3(side * 0.22f, -0.05f, 0));
    Sculpt l;
    l.Add(prim::Cylinder(0.13f, 0.4f, 6, bark * 0.8f), Vec3(0, -0.2f, 0));
    l.Add(prim::Sphere(0.18f, 8, 4, bark * 0.7f), Vec3(side * 0.03f, -0.42f, 0.06f), Vec3(0),
          Vec3(1, 0.45f, 1.3f));
    l.Attach(rig, leg);
  }
  return {strike, 2.0f};
}

}  // namespace

MonsterModels::Built MonsterModels::Build(Scene& scene, GameObject& parent, int kind) {
  // Where asserts are compiled out this check is gone, and a low kind without a case of its own,
  // such as a negative one, reaches the default and becomes an Oak.
  assert(Builds(kind) && "MonsterModels builds the kinds 0..6, 8..14, 16, 18..29");
  RigBuilder rig(scene);
  // The ranges have only lower bounds, so they must be tested from the highest down; a dark kind
  // would also pass the castle and desert tests.
  if (kind >= kDarkFirst) return DarkMonsterModels::Build(rig, parent, kind);
  if (kind >= kCastleFirst) return CastleMonsterModels::Build(rig, parent, kind);
  if (kind >= kDesertFirst) return DesertMonsterModels::Build(rig, parent, kind);
  switch (kind) {
    case 0:
      return Slime(rig, parent);
    case 1:
      // Kinds 1 and 4 share this builder. The look is filled by position: fur, belly, ear, tail,
      // eye glow, and last the flag that adds hood, scarf and dagger.
      return Rat(rig, parent,
                 {{0.5f, 0.45f, 0.42f, 1},
                  {0.7f, 0.64f, 0.58f, 1},
                  {0.95f, 0.6f, 0.65f, 1},
                  {0.92f, 0.62f, 0.62f, 1},
                  Vec3(1, 0.15f, 0.1f),
                  false});
    case 2:
      return Eye(rig, parent,
                 {{0.93f, 0.92f, 0.86f, 1},
                  {0.42f, 0.38f, 0.55f, 1},
                  {0.35f, 0.32f, 0.42f, 1},
                  Vec3(0.3f, 0.85f, 0.35f),
                  false});
    case 3:
      // Same builder as kind 2; the final true swaps the single point under the ball for five
      // tentacles and adds horns.
      return Eye(rig, parent,
                 {{1, 0.8f, 0.74f, 1},
                  {0.72f, 0.08f, 0.12f, 1},
                  {0.5f, 0.05f, 0.1f, 1},
                  Vec3(1, 0.8f, 0.15f),
                  true});
    case 4:
      return Rat(rig, parent,
                 {{0.2f, 0.17f, 0.26f, 1},
                  {0.38f, 0.32f, 0.42f, 1},
                  {0.6f, 0.35f, 0.5f, 1},
                  {0.35f, 0.25f, 0.35f, 1},
                  Vec3(1, 0.9f, 0.1f),
                  true});
    case 5:
      return Plant(rig, parent);
    default:
      return Oak(rig, parent);
  }
}

}  // namespace content
