/*
 * Assembles three goddess figures from primitive shapes. Figure builds the common body from a set
 * of colours and a scale, and each Build function then adds its own props to the root it gets
 * back. Positions are in the figure's own space, with the feet at y = 0 and the face toward +Z.
 */
#include "content/hub/GoddessModels.hpp"

#include "content/models/RigBuilder.hpp"
#include "platform/render/Primitives.hpp"

namespace content {
namespace {
using platform::GameObject;
using platform::Vec3;
using platform::Vec4;
namespace prim = platform::primitives;

// The Build functions fill this with designated initializers, which must follow the order of
// declaration, so fields can't be reordered freely. Skin and height may be left out.
struct GoddessLook {
  Vec4 skin{1, 0.84f, 0.72f, 1};
  Vec4 hair;
  Vec4 robe;
  Vec4 trim;
  Vec4 accent;
  float height = 1;  // scale of the figure
};

// A tall robed figure: bell skirt, bodice, arms, big head with long hair and a halo.
GameObject& Figure(platform::Scene& s, GameObject& parent, const char* name, const GoddessLook& look) {
  RigBuilder rig(s);
  GameObject& root = rig.Joint(name, parent, Vec3(0));
  // Scaling the root also scales props added later, so they are placed as if the height were 1:
  // Dore's crown at 2.45 ends up at about 2.57.
  root.transform().SetLocalScale(Vec3(look.height));
  const auto paint = [](Vec4 c) { return RigBuilder::Paint(c); };
  // Raised by half its height of 1.5, so that the hem rests on the ground.
  rig.Part(root, prim::Cone(0.75f, 1.5f, 14), paint(look.robe), Vec3(0, 0.75f, 0));
  rig.Part(root, prim::Torus(0.7f, 0.06f, 18, 6), paint(look.trim), Vec3(0, 0.08f, 0));
  rig.Part(root, prim::Cylinder(0.3f, 0.55f, 12), paint(look.robe), Vec3(0, 1.55f, 0));
  rig.Part(root, prim::Torus(0.31f, 0.05f, 14, 6), paint(look.trim), Vec3(0, 1.32f, 0));
  // The side's sign flips both the offset and the roll, making the arms mirror images.
  for (float side : {-1.0f, 1.0f}) {
    rig.Part(root, prim::Capsule(0.09f, 0.7f, 8, 3), paint(look.robe), Vec3(side * 0.4f, 1.45f, 0.05f),
             Vec3(-20, 0, side * 18));
    rig.Part(root, prim::Sphere(0.09f, 8, 5), paint(look.skin), Vec3(side * 0.5f, 1.15f, 0.15f));
  }
  rig.Part(root, prim::Sphere(0.36f, 16, 10), paint(look.skin), Vec3(0, 2.12f, 0));
  // Larger than the head but set up and back, so it wraps the skull and leaves the face showing in
  // front.
  rig.Part(root, prim::Sphere(0.39f, 16, 10), paint(look.hair), Vec3(0, 2.2f, -0.07f));
  rig.Part(root, prim::Capsule(0.3f, 1.5f, 12, 4), paint(look.hair), Vec3(0, 1.6f, -0.25f));
  // The eyes sit just inside the head's 0.36 radius and bulge out through the skin.
  for (float side : {-1.0f, 1.0f})
    rig.Part(root, prim::Sphere(0.05f, 8, 5), paint(Vec4(0.1f, 0.1f, 0.2f, 1)),
             Vec3(side * 0.13f, 2.12f, 0.33f));
  // The second colour is the accent at 80 percent, so the halo follows each goddess's accent.
  rig.Part(root, prim::Torus(0.3f, 0.035f, 20, 6), RigBuilder::Paint(look.accent, Vec3(look.accent) * 0.8f),
           Vec3(0, 2.75f, -0.1f));
  return root;
}

}  // namespace

// Dore, the merchant: golden hair, an amber robe, a purse at her side and a crown of leaves.
GameObject& BuildDore(platform::Scene& s, GameObject& parent) {
  GameObject& root = Figure(s, parent, "DoreFigure",
                            {.hair = {1, 0.82f, 0.3f, 1},
                             .robe = {0.95f, 0.55f, 0.2f, 1},
                             .trim = {1, 0.9f, 0.5f, 1},
                             .accent = {1, 0.9f, 0.4f, 1},
                             .height = 1.05f});
  RigBuilder rig(s);
  rig.Part(root, platform::primitives::Sphere(0.2f, 10, 6), RigBuilder::Paint({0.55f, 0.35f, 0.15f, 1}),
           Vec3(0.55f, 1.0f, 0.2f), Vec3(0), Vec3(1, 1.2f, 1));
  // At 0.42 the ring is wider than the 0.39 hair sphere, so it encircles the hair; the y scale
  // flattens it.
  rig.Part(root, platform::primitives::Torus(0.42f, 0.07f, 16, 6), RigBuilder::Paint({0.4f, 0.7f, 0.3f, 1}),
           Vec3(0, 2.45f, 0), Vec3(0), Vec3(1, 0.6f, 1));
  return root;
}

// Winde, the healer: long sea-blue hair, a white robe with blue trim, and a tall water staff.
GameObject& BuildWinde(platform::Scene& s, GameObject& parent) {
  GameObject& root = Figure(s, parent, "WindeFigure",
                            {.hair = {0.3f, 0.65f, 0.95f, 1},
                             .robe = {0.94f, 0.97f, 1, 1},
                             .trim = {0.35f, 0.6f, 1, 1},
                             .accent = {0.6f, 0.95f, 1, 1}});
  RigBuilder rig(s);
  // 2.6 long and centred at 1.3, the staff reaches from the ground to 2.6.
  rig.Part(root, platform::primitives::Cylinder(0.04f, 2.6f, 6), RigBuilder::Paint({0.85f, 0.85f, 0.95f, 1}),
           Vec3(-0.62f, 1.3f, 0.25f));
  // The orb's underside is at 2.7 - 0.16 = 2.54, so it overlaps the staff's tip and leaves no gap.
  rig.Part(root, platform::primitives::Sphere(0.16f, 12, 8),
           RigBuilder::Paint({0.5f, 0.9f, 1, 1}, Vec3(0.3f, 0.7f, 0.9f)), Vec3(-0.62f, 2.7f, 0.25f));
  return root;
}

// Freya, the seamstress of looks: rose hair with a big ribbon, a violet gown and small wings.
GameObject& BuildFreya(platform::Scene& s, GameObject& parent) {
  GameObject& root = Figure(s, parent, "FreyaFigure",
                            {.hair = {0.95f, 0.45f, 0.6f, 1},
                             .robe = {0.55f, 0.3f, 0.8f, 1},
                             .trim = {0.95f, 0.75f, 1, 1},
                             .accent = {1, 0.7f, 0.9f, 1},
                             .height = 0.97f});
  RigBuilder rig(s);
  for (float side : {-1.0f, 1.0f}) {
    // Two cones rolled a quarter turn in opposite directions form the bow.
    rig.Part(root, platform::primitives::Cone(0.16f, 0.3f, 8), RigBuilder::Paint({1, 0.3f, 0.45f, 1}),
             Vec3(side * 0.2f, 2.55f, -0.1f), Vec3(0, 0, side * 90));
    // Each wing is a sphere squeezed to a thin upright oval, set behind the back and yawed 30
    // degrees in mirrored directions.
    rig.Part(root, platform::primitives::Sphere(0.45f, 10, 6), RigBuilder::Paint({1, 1, 1, 0.9f}),
             Vec3(side * 0.45f, 1.75f, -0.45f), Vec3(0, side * 30, 0), Vec3(0.25f, 0.9f, 0.6f));
  }
  return root;
}

}  // namespace content
