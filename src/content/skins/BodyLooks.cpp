/*
 * Turns a table of eight character looks into ready-made meshes and materials for each part of one
 * humanoid rig. AddBodyLooks surveys the renderers once, working out each part's joint, side,
 * position on that joint and colour role, then dresses the parts for one look after another.
 * Dressing either recolours a part or merges the look's extra shapes into a new mesh in that
 * part's space. Results go into the skin rows in the order of the renderers passed in, so an index
 * there means the same part in every look. The rig itself is only read, and its parts must still
 * wear their default colours when surveyed.
 */
#include "content/skins/BodyLooks.hpp"

#include <span>
#include <string>

#include "content/models/HumanoidRig.hpp"
#include "content/models/RigBuilder.hpp"
#include "content/skins/SkinLooks.hpp"
#include "platform/render/MeshBuilder.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/Primitives.hpp"

namespace content {
namespace {
using platform::Mat4;
using platform::MeshPtr;
using platform::Vec3;
using platform::Vec4;
namespace prim = platform::primitives;

// kNone marks a part whose parent is not one of the named joints; no piece in the tables uses it,
// so such a part can be recoloured but gains no shapes.
enum class Joint { kHips, kSpine, kHead, kUpperArm, kLowerArm, kHand, kUpperLeg, kLowerLeg, kNone };
// PieceMesh has a case for each shape except kBox, which falls to its default, so a new shape
// without a case would come out as a box.
enum class Shape { kBox, kRounded, kSphere, kCapsule, kCylinder, kCone, kTorus };
// The order must match the array in ToneColour, which is indexed by this value. kRune also changes
// which part hosts a piece and makes that part glow.
enum class Tone { kSkin, kHair, kShirt, kBoots, kArmour, kTrim, kCape, kLeather, kAccent, kRune };

// One added shape in its joint's space, built for the right side: limb pieces are mirrored onto
// the left limb, and `pair` mirrors a piece of the head or trunk across the middle.
struct Piece {
  // The tables below fill these fields by position, so reordering them would change the meaning of
  // every row.
  Joint joint;
  Shape shape;
  // Which components count depends on the shape: a sphere reads x alone, and a capsule, cylinder,
  // cone or torus reads x and y and ignores z.
  Vec3 size;  // box extents; else radius and height (torus: ring and tube radius)
  Tone tone;
  Vec3 at;
  // In degrees, and given for the right side; Placement flips the y and z angles for the left.
  Vec3 euler{0};
  // Applied before the rotation, so it stretches the shape along its own axes, not the joint's.
  Vec3 scale{1};
  // Limb pieces leave this false: the left and right limbs are separate joints and each already
  // gets its own copy.
  bool pair = false;
};

// Filled by position in kLooks. A colour given as Vec4(0) there belongs to a tone that none of
// that look's pieces use, so a new piece in that tone needs a real colour first. glow comes last
// so that looks without runes can omit it and keep zero.
struct Palette {
  Vec4 skin, hair, shirt, sleeves, trousers, boots, belt;
  Vec4 armour, trim, cape, leather, accent, rune;
  Vec3 glow{0};
};

// The span only points at one of the piece arrays below, which live as long as the program, so
// copying a look never copies its pieces.
struct BodyLook {
  Palette paint;
  // Dress then leaves out those two parts' own meshes, but a hidden part can still host glowing
  // pieces.
  bool hatted;  // a helmet, hat or hood hides the fringe and the tuft
  std::span<const Piece> pieces;
};

using J = Joint;
using S = Shape;
using T = Tone;

// These colours are shared between looks, so changing one repaints each look that names it: kGold
// is the knight's belt and trim as well as the white-and-gold hero's boots, belt and armour.
constexpr Vec4 kFace{1, 0.8f, 0.66f, 1};
constexpr Vec4 kSteel{0.8f, 0.83f, 0.88f, 1};
constexpr Vec4 kGold{1, 0.8f, 0.3f, 1};
constexpr Vec4 kBrown{0.38f, 0.24f, 0.13f, 1};

// A rounded helmet shell over the crown, open at the face.
constexpr Piece Dome(Tone tone, float height = 0.8f) {
  // The height scales only y: at 0.8 the top sits at 0.37 + 0.3 * 0.8 = 0.61, where the soldier's
  // knob is placed, and at 0.85 it reaches 0.625, just under the plume socket at 0.63. Changing
  // the radius or the centre means moving those pieces too.
  return {J::kHead, S::kSphere, Vec3(0.3f), tone, {0, 0.37f, -0.05f}, Vec3(0), {1, height, 1.02f}};
}

// Works on a copy, so a table row can ask for a mirrored twin without spelling out the rotation
// and scale that come before `pair`.
constexpr Piece Both(Piece p) {
  p.pair = true;
  return p;
}

// Swords(w): the swordswoman. Ponytail and side locks, a light breastplate, skirt plates.
constexpr Piece kSwordswoman[] = {
    {J::kHead, S::kCapsule, {0.075f, 0.42f, 0}, T::kHair, {0, 0.22f, -0.33f}, {28, 0, 0}},
    {J::kHead, S::kSphere, Vec3(0.055f), T::kAccent, {0, 0.42f, -0.27f}},
    Both({J::kHead, S::kCapsule, {0.05f, 0.28f, 0}, T::kHair, {0.2f, 0.2f, 0.1f}, {0, 0, 8}}),
    {J::kSpine, S::kRounded, {0.36f, 0.16f, 0.07f}, T::kArmour, {0, 0.28f, 0.13f}},
    {J::kUpperArm, S::kSphere, Vec3(0.11f), T::kArmour, {0.02f, 0.03f, 0}, Vec3(0), {1, 0.6f, 1}},
    Both({J::kHips, S::kBox, {0.17f, 0.22f, 0.03f}, T::kAccent, {0.1f, -0.11f, 0.145f}, {-12, 20, 0}}),
    Both({J::kHips, S::kBox, {0.17f, 0.22f, 0.03f}, T::kArmour, {0.2f, -0.11f, 0}, {-12, 90, 0}}),
    Both({J::kHips, S::kBox, {0.17f, 0.22f, 0.03f}, T::kArmour, {0.1f, -0.11f, -0.145f}, {-12, 160, 0}}),
};

// Private: the plain soldier. Kettle helmet, knee-length tunic, one strap.
constexpr Piece kPrivate[] = {
    Dome(T::kArmour),
    {J::kHead, S::kCylinder, {0.37f, 0.035f, 0}, T::kArmour, {0, 0.36f, -0.03f}, {-6, 0, 0}},
    {J::kHead, S::kSphere, Vec3(0.04f), T::kTrim, {0, 0.61f, -0.05f}},
    {J::kHips, S::kCone, {0.27f, 0.56f, 0}, T::kShirt, {0, 0, 0}, Vec3(0), {1, 1, 0.82f}},
    {J::kSpine, S::kBox, {0.07f, 0.5f, 0.03f}, T::kLeather, {0, 0.2f, 0.15f}, {0, 0, 35}},
    {J::kLowerLeg, S::kCylinder, {0.085f, 0.12f, 0}, T::kTrim, {0, -0.06f, 0}},
};

// Kingdom: the royal knight. Plumed helmet, blue tabard under silver plate, a small cape.
constexpr Piece kKnight[] = {
    Dome(T::kArmour, 0.85f),
    Both({J::kHead, S::kBox, {0.06f, 0.2f, 0.16f}, T::kArmour, {0.25f, 0.22f, 0.03f}}),
    {J::kHead, S::kCylinder, {0.05f, 0.1f, 0}, T::kTrim, {0, 0.63f, -0.05f}},
    {J::kHead, S::kCapsule, {0.07f, 0.4f, 0}, T::kAccent, {0, 0.7f, -0.17f}, {-55, 0, 0}, {1, 1, 0.6f}},
    {J::kSpine, S::kRounded, {0.4f, 0.16f, 0.1f}, T::kArmour, {0, 0.29f, 0.12f}},
    {J::kSpine, S::kBox, {0.06f, 0.16f, 0.02f}, T::kTrim, {0, 0.29f, 0.175f}},
    {J::kSpine, S::kBox, {0.42f, 0.5f, 0.03f}, T::kCape, {0, 0.12f, -0.175f}, {8, 0, 0}},
    {J::kUpperArm, S::kSphere, Vec3(0.13f), T::kArmour, {0.03f, 0.02f, 0}, Vec3(0), {1.1f, 0.75f, 1.1f}},
    {J::kLowerArm, S::kCylinder, {0.075f, 0.14f, 0}, T::kArmour, {0, -0.08f, 0}},
    {J::kLowerLeg, S::kCylinder, {0.088f, 0.16f, 0}, T::kArmour, {0, -0.08f, 0}},
    {J::kLowerLeg, S::kSphere, Vec3(0.07f), T::kArmour, {0, 0, 0.05f}},
};

// Warrior: fur mantle, bare arms, horned helmet, a beard and a fur kilt.
constexpr Piece kWarrior[] = {
    Dome(T::kArmour),
    Both({J::kHead, S::kCone, {0.085f, 0.24f, 0}, T::kTrim, {0.28f, 0.45f, -0.03f}, {0, 0, -70}}),
    Both({J::kHead, S::kCone, {0.06f, 0.18f, 0}, T::kTrim, {0.41f, 0.57f, -0.03f}, {0, 0, -15}}),
    {J::kHead, S::kBox, {0.04f, 0.14f, 0.04f}, T::kArmour, {0, 0.33f, 0.26f}},
    {J::kHead, S::kSphere, Vec3(0.11f), T::kHair, {0, 0.06f, 0.17f}, Vec3(0), {1.4f, 0.9f, 0.8f}},
    {J::kSpine, S::kTorus, {0.25f, 0.11f, 0}, T::kCape, {0, 0.39f, -0.01f}, Vec3(0), {1, 0.8f, 0.85f}},
    Both({J::kSpine, S::kSphere, Vec3(0.13f), T::kCape, {0.19f, 0.39f, -0.02f}}),
    {J::kSpine, S::kSphere, Vec3(0.16f), T::kCape, {0, 0.36f, -0.13f}},
    {J::kSpine, S::kBox, {0.06f, 0.5f, 0.03f}, T::kLeather, {0, 0.2f, 0.155f}, {0, 0, 30}},
    {J::kSpine, S::kCylinder, {0.07f, 0.04f, 0}, T::kArmour, {0, 0.03f, 0.16f}, {90, 0, 0}},
    {J::kUpperArm, S::kTorus, {0.07f, 0.02f, 0}, T::kLeather, {0, -0.1f, 0}},
    {J::kLowerArm, S::kCylinder, {0.074f, 0.12f, 0}, T::kLeather, {0, -0.09f, 0}},
    {J::kHips, S::kCone, {0.25f, 0.4f, 0}, T::kCape, {0, -0.02f, 0}, Vec3(0), {1, 1, 0.85f}},
    {J::kLowerLeg, S::kCylinder, {0.098f, 0.09f, 0}, T::kCape, {0, -0.02f, 0}},
};

// Magic Swords(w): the spellblade. Pointed hood, a robe to the ankles, glowing hem and cuffs.
constexpr Piece kSpellblade[] = {
    {J::kHead, S::kSphere, Vec3(0.305f), T::kCape, {0, 0.3f, -0.09f}, Vec3(0), {1.02f, 1, 1.05f}},
    {J::kHead, S::kCone, {0.11f, 0.26f, 0}, T::kCape, {0, 0.5f, -0.36f}, {-115, 0, 0}},
    {J::kHead, S::kTorus, {0.2f, 0.02f, 0}, T::kRune, {0, 0.27f, 0.2f}, {75, 0, 0}},
    Both({J::kHead, S::kCapsule, {0.05f, 0.3f, 0}, T::kHair, {0.17f, 0.13f, 0.13f}, {0, 0, 6}}),
    {J::kSpine, S::kCone, {0.31f, 0.8f, 0}, T::kShirt, {0, -0.1f, 0}, Vec3(0), {1, 1, 0.85f}},
    {J::kSpine, S::kTorus, {0.3f, 0.025f, 0}, T::kRune, {0, -0.49f, 0}, Vec3(0), {1, 1, 0.85f}},
    {J::kSpine, S::kBox, {0.05f, 0.36f, 0.02f}, T::kRune, {0, 0.2f, 0.152f}},
    {J::kSpine, S::kTorus, {0.17f, 0.045f, 0}, T::kTrim, {0, 0.38f, 0}},
    {J::kUpperArm, S::kCone, {0.11f, 0.24f, 0}, T::kShirt, {0, -0.1f, 0}},
    {J::kLowerArm, S::kCone, {0.1f, 0.16f, 0}, T::kShirt, {0, -0.03f, 0}},
    {J::kLowerArm, S::kTorus, {0.1f, 0.02f, 0}, T::kRune, {0, -0.1f, 0}},
};

// Army: the sergeant. Peaked cap with a badge, moustache, cross strap, belt pouches, epaulettes.
constexpr Piece kSergeant[] = {
    {J::kHead, S::kCylinder, {0.3f, 0.12f, 0}, T::kArmour, {0, 0.5f, -0.02f}, {-8, 0, 0}},
    {J::kHead, S::kCylinder, {0.262f, 0.08f, 0}, T::kLeather, {0, 0.42f, -0.01f}},
    {J::kHead, S::kBox, {0.3f, 0.03f, 0.15f}, T::kLeather, {0, 0.4f, 0.27f}, {15, 0, 0}},
    {J::kHead, S::kSphere, Vec3(0.045f), T::kTrim, {0, 0.48f, 0.28f}, Vec3(0), {1, 1, 0.5f}},
    {J::kHead, S::kBox, {0.17f, 0.035f, 0.04f}, T::kHair, {0, 0.14f, 0.235f}},
    {J::kSpine, S::kBox, {0.06f, 0.48f, 0.03f}, T::kLeather, {0.02f, 0.21f, 0.155f}, {0, 0, -35}},
    {J::kSpine, S::kBox, {0.06f, 0.48f, 0.03f}, T::kLeather, {0.02f, 0.21f, -0.155f}, {0, 0, 35}},
    {J::kSpine, S::kBox, {0.09f, 0.07f, 0.03f}, T::kTrim, {0, 0.03f, 0.165f}},
    Both({J::kSpine, S::kRounded, {0.1f, 0.09f, 0.07f}, T::kLeather, {0.14f, 0.01f, 0.16f}}),
    {J::kSpine, S::kRounded, {0.12f, 0.09f, 0.07f}, T::kLeather, {0, 0.01f, -0.17f}},
    {J::kUpperArm, S::kBox, {0.16f, 0.035f, 0.13f}, T::kTrim, {0.02f, 0.09f, 0}},
    {J::kUpperArm, S::kBox, {0.02f, 0.03f, 0.1f}, T::kAccent, {0.075f, -0.06f, 0}},
    {J::kHips, S::kRounded, {0.07f, 0.14f, 0.11f}, T::kLeather, {-0.21f, -0.06f, 0.02f}},
    {J::kLowerLeg, S::kCylinder, {0.09f, 0.17f, 0}, T::kBoots, {0, -0.08f, 0}},
};

// Brave: the legendary hero in white and gold. Winged circlet, spiked hair, a long crimson cape.
constexpr Piece kBrave[] = {
    {J::kHead, S::kTorus, {0.262f, 0.03f, 0}, T::kArmour, {0, 0.37f, 0}, {-10, 0, 0}},
    {J::kHead, S::kSphere, Vec3(0.045f), T::kAccent, {0, 0.4f, 0.265f}},
    Both({J::kHead,
          S::kCone,
          {0.1f, 0.38f, 0},
          T::kArmour,
          {0.32f, 0.5f, -0.07f},
          {-25, 0, -50},
          {1, 1, 0.3f}}),
    Both({J::kHead,
          S::kCone,
          {0.08f, 0.28f, 0},
          T::kTrim,
          {0.31f, 0.4f, -0.12f},
          {-45, 0, -75},
          {1, 1, 0.3f}}),
    Both({J::kHead, S::kCone, {0.08f, 0.22f, 0}, T::kHair, {0.12f, 0.5f, -0.13f}, {-40, 0, -25}}),
    {J::kSpine, S::kRounded, {0.42f, 0.24f, 0.1f}, T::kTrim, {0, 0.25f, 0.12f}},
    {J::kSpine, S::kSphere, Vec3(0.065f), T::kRune, {0, 0.26f, 0.175f}, Vec3(0), {1, 1, 0.4f}},
    {J::kSpine, S::kTorus, {0.2f, 0.05f, 0}, T::kArmour, {0, 0.37f, -0.02f}},
    {J::kSpine, S::kBox, {0.46f, 0.95f, 0.035f}, T::kCape, {0, -0.1f, -0.19f}, {6, 0, 0}},
    {J::kSpine, S::kBox, {0.47f, 0.05f, 0.045f}, T::kArmour, {0, -0.56f, -0.24f}, {6, 0, 0}},
    {J::kUpperArm, S::kSphere, Vec3(0.125f), T::kArmour, {0.03f, 0.03f, 0}, Vec3(0), {1.1f, 0.7f, 1.1f}},
    {J::kLowerArm, S::kCylinder, {0.074f, 0.13f, 0}, T::kArmour, {0, -0.08f, 0}},
    {J::kLowerLeg, S::kCylinder, {0.087f, 0.15f, 0}, T::kArmour, {0, -0.08f, 0}},
};

// Magic Warrior: dark plate with glowing runes, a closed helmet with a lit visor, spiked pauldrons.
constexpr Piece kRuneKnight[] = {
    {J::kHead, S::kSphere, Vec3(0.3f), T::kArmour, {0, 0.3f, -0.02f}, Vec3(0), {1.02f, 1, 1.02f}},
    {J::kHead, S::kBox, {0.3f, 0.045f, 0.05f}, T::kRune, {0, 0.27f, 0.27f}},
    {J::kHead, S::kCone, {0.06f, 0.24f, 0}, T::kTrim, {0, 0.63f, -0.06f}, {-20, 0, 0}},
    Both({J::kHead, S::kCone, {0.05f, 0.2f, 0}, T::kTrim, {0.23f, 0.5f, -0.05f}, {0, 0, -40}}),
    {J::kSpine, S::kRounded, {0.46f, 0.28f, 0.12f}, T::kArmour, {0, 0.24f, 0.11f}},
    {J::kSpine, S::kBox, {0.04f, 0.15f, 0.02f}, T::kRune, {0, 0.26f, 0.18f}},
    {J::kSpine, S::kBox, {0.14f, 0.04f, 0.02f}, T::kRune, {0, 0.29f, 0.18f}},
    Both({J::kSpine, S::kBox, {0.05f, 0.05f, 0.02f}, T::kRune, {0.13f, 0.18f, 0.175f}, {0, 0, 45}}),
    {J::kSpine, S::kBox, {0.44f, 0.7f, 0.03f}, T::kCape, {0, 0, -0.18f}, {5, 0, 0}},
    {J::kUpperArm, S::kSphere, Vec3(0.15f), T::kArmour, {0.04f, 0.03f, 0}, Vec3(0), {1.1f, 0.8f, 1.1f}},
    {J::kUpperArm, S::kCone, {0.045f, 0.2f, 0}, T::kTrim, {0.11f, 0.14f, 0}, {0, 0, -30}},
    {J::kUpperArm, S::kCone, {0.04f, 0.17f, 0}, T::kTrim, {0.05f, 0.15f, 0.07f}, {30, 0, -15}},
    {J::kUpperArm, S::kCone, {0.04f, 0.17f, 0}, T::kTrim, {0.05f, 0.15f, -0.07f}, {-30, 0, -15}},
    {J::kUpperArm, S::kBox, {0.06f, 0.06f, 0.02f}, T::kRune, {0.04f, 0.03f, 0.165f}, {0, 0, 45}},
    {J::kLowerArm, S::kCylinder, {0.08f, 0.15f, 0}, T::kArmour, {0, -0.08f, 0}},
    {J::kLowerArm, S::kTorus, {0.082f, 0.016f, 0}, T::kRune, {0, -0.05f, 0}},
    Both({J::kHips, S::kBox, {0.16f, 0.18f, 0.03f}, T::kArmour, {0.12f, -0.1f, 0.14f}, {-10, 15, 0}}),
    Both({J::kHips, S::kBox, {0.16f, 0.18f, 0.03f}, T::kArmour, {0.2f, -0.1f, 0}, {-10, 90, 0}}),
    {J::kLowerLeg, S::kCylinder, {0.09f, 0.17f, 0}, T::kArmour, {0, -0.08f, 0}},
    {J::kLowerLeg, S::kCone, {0.04f, 0.12f, 0}, T::kTrim, {0, 0.02f, 0.08f}, {80, 0, 0}},
};

// In catalogue order: by rarity, then index.
const BodyLook kLooks[] = {
    {{kFace,
      {0.85f, 0.25f, 0.2f, 1},
      {0.9f, 0.9f, 0.95f, 1},
      {0.9f, 0.9f, 0.95f, 1},
      {0.3f, 0.3f, 0.5f, 1},
      {0.4f, 0.25f, 0.15f, 1},
      {0.7f, 0.2f, 0.2f, 1},
      kSteel,
      kGold,
      Vec4(0),
      kBrown,
      {0.8f, 0.2f, 0.25f, 1},
      Vec4(0)},
     false,
     kSwordswoman},
    {{{1, 0.78f, 0.62f, 1},
      {0.3f, 0.2f, 0.1f, 1},
      {0.45f, 0.52f, 0.32f, 1},
      {0.45f, 0.52f, 0.32f, 1},
      {0.35f, 0.3f, 0.22f, 1},
      {0.3f, 0.22f, 0.15f, 1},
      {0.45f, 0.32f, 0.2f, 1},
      {0.55f, 0.57f, 0.6f, 1},
      {0.42f, 0.34f, 0.24f, 1},
      Vec4(0),
      kBrown,
      Vec4(0),
      Vec4(0)},
     true,
     kPrivate},
    {{{1, 0.78f, 0.62f, 1},
      {0.55f, 0.28f, 0.1f, 1},
      {0.16f, 0.42f, 0.85f, 1},
      kSteel,
      {0.14f, 0.3f, 0.7f, 1},
      {0.55f, 0.58f, 0.65f, 1},
      kGold,
      {0.85f, 0.88f, 0.93f, 1},
      kGold,
      {0.12f, 0.25f, 0.7f, 1},
      kBrown,
      {0.85f, 0.15f, 0.15f, 1},
      Vec4(0)},
     true,
     kKnight},
    {{{0.95f, 0.72f, 0.55f, 1},
      {0.3f, 0.16f, 0.08f, 1},
      {0.5f, 0.33f, 0.2f, 1},
      {0.95f, 0.72f, 0.55f, 1},
      {0.35f, 0.25f, 0.17f, 1},
      {0.3f, 0.22f, 0.15f, 1},
      {0.6f, 0.5f, 0.4f, 1},
      {0.6f, 0.6f, 0.63f, 1},
      {0.85f, 0.76f, 0.56f, 1},
      {0.6f, 0.5f, 0.38f, 1},
      {0.35f, 0.22f, 0.12f, 1},
      Vec4(0),
      Vec4(0)},
     true,
     kWarrior},
    {{{1, 0.82f, 0.7f, 1},
      {0.6f, 0.35f, 0.85f, 1},
      {0.38f, 0.18f, 0.6f, 1},
      {0.38f, 0.18f, 0.6f, 1},
      {0.2f, 0.1f, 0.35f, 1},
      {0.2f, 0.15f, 0.25f, 1},
      {0.9f, 0.8f, 0.3f, 1},
      Vec4(0),
      {0.95f, 0.82f, 0.35f, 1},
      {0.24f, 0.1f, 0.4f, 1},
      Vec4(0),
      Vec4(0),
      {0.8f, 0.55f, 1, 1},
      {0.45f, 0.2f, 0.7f}},
     true,
     kSpellblade},
    {{{1, 0.78f, 0.62f, 1},
      {0.15f, 0.12f, 0.1f, 1},
      {0.3f, 0.38f, 0.26f, 1},
      {0.3f, 0.38f, 0.26f, 1},
      {0.24f, 0.28f, 0.2f, 1},
      {0.12f, 0.1f, 0.09f, 1},
      {0.38f, 0.24f, 0.12f, 1},
      {0.22f, 0.3f, 0.2f, 1},
      {0.95f, 0.78f, 0.25f, 1},
      Vec4(0),
      {0.38f, 0.24f, 0.12f, 1},
      {0.8f, 0.15f, 0.15f, 1},
      Vec4(0)},
     true,
     kSergeant},
    {{kFace,
      {1, 0.85f, 0.4f, 1},
      {0.96f, 0.96f, 1, 1},
      {0.96f, 0.96f, 1, 1},
      {0.92f, 0.92f, 0.97f, 1},
      kGold,
      kGold,
      kGold,
      {1, 1, 1, 1},
      {0.75f, 0.1f, 0.14f, 1},
      kBrown,
      {0.3f, 0.6f, 1, 1},
      {1, 0.85f, 0.35f, 1},
      {0.3f, 0.22f, 0.04f}},
     false,
     kBrave},
    {{{0.85f, 0.7f, 0.6f, 1},
      {0.15f, 0.15f, 0.2f, 1},
      {0.15f, 0.15f, 0.22f, 1},
      {0.2f, 0.2f, 0.27f, 1},
      {0.12f, 0.12f, 0.18f, 1},
      {0.1f, 0.1f, 0.14f, 1},
      {0.3f, 0.9f, 1, 1},
      {0.22f, 0.22f, 0.3f, 1},
      {0.36f, 0.36f, 0.46f, 1},
      {0.2f, 0.1f, 0.26f, 1},
      Vec4(0),
      Vec4(0),
      {0.3f, 0.9f, 1, 1},
      {0.15f, 0.6f, 0.75f}},
     true,
     kRuneKnight},
};

// The rig's joints, with the side of the limbs (+1 right, -1 left).
struct JointName {
  const char* name;
  Joint joint;
  // Stays 1 for hips, spine and head, so their pieces are placed exactly as written and only
  // `pair` mirrors them.
  float side;
};
// Left and right limbs share one Joint value and differ only in side, which is how a single table
// row dresses both arms or both legs.
constexpr JointName kJoints[] = {
    {HumanoidRig::kHips, J::kHips, 1},           {HumanoidRig::kSpine, J::kSpine, 1},
    {HumanoidRig::kHead, J::kHead, 1},           {HumanoidRig::kUpperArmR, J::kUpperArm, 1},
    {HumanoidRig::kUpperArmL, J::kUpperArm, -1}, {HumanoidRig::kLowerArmR, J::kLowerArm, 1},
    {HumanoidRig::kLowerArmL, J::kLowerArm, -1}, {HumanoidRig::kHandR, J::kHand, 1},
    {HumanoidRig::kHandL, J::kHand, -1},         {HumanoidRig::kUpperLegR, J::kUpperLeg, 1},
    {HumanoidRig::kUpperLegL, J::kUpperLeg, -1}, {HumanoidRig::kLowerLegR, J::kLowerLeg, 1},
    {HumanoidRig::kLowerLegL, J::kLowerLeg, -1},
};

// Which of a joint's parts (in build order) carries the glowing pieces: its glow lights the
// whole part, so it is a small one (the tuft, the belt, the shoulder ball, the cuff).
constexpr int GlowCarrier(Joint j) {
  // The numbers are positions in the rig's build order, so adding or reordering parts there means
  // revisiting them. If a joint has no part at the given position, its glowing pieces match
  // nothing and do not appear. For the joints in the default case, glowing and plain pieces would
  // share the first part, and all of it would glow.
  switch (j) {
    case J::kHead:
      return 3;
    case J::kSpine:
    case J::kUpperArm:
    case J::kLowerArm:
      return 1;
    default:
      return 0;
  }
}

// The fringe and the tuft, hidden under hats.
constexpr bool IsHairTuft(Joint j, int ordinal) {
  // Tied to the head's build order as well. Position 3 is also the head's glow carrier, so under a
  // hood the tuft's own mesh goes while its renderer still shows the runes.
  return j == J::kHead && (ordinal == 2 || ordinal == 3);
}

// One part of the rig: where it hangs and which colour role it plays.
struct Part {
  // Both pointers are borrowed from the rig, and the surveyed list is used only while AddBodyLooks
  // runs.
  const platform::MeshRenderer* renderer;
  // The renderer's direct parent, or null if it has none.
  const platform::GameObject* joint;
  Joint kind;
  float side;
  // Counted from 0 in the order the renderers were passed in, separately for the left and right
  // limb.
  int ordinal;  // among its joint's parts
  int role;     // skin, hair, shirt, trousers, boots, belt; -1 keeps its own look (the eyes)
};

// A part's role is known by its colour in the rig's default look.
int RoleOf(const platform::Material& m) {
  const HumanoidLook d;
  const Vec4 defaults[] = {d.skin, d.hair, d.shirt, d.trousers, d.boots, d.belt};
  // The first match wins, and alpha counts in the distance. A colour off by 0.01 in three channels
  // is about 0.017 away and still matches; 0.012 in each gives about 0.021 and does not. Two roles
  // with nearly equal defaults could not be told apart.
  for (int i = 0; i < 6; ++i)
    if (glm::length(m.baseColor - defaults[i]) < 0.02f) return i;
  // No match means the part is left alone by Dress, so a part recoloured before the survey would
  // no longer change with the looks.
  return -1;
}

// Returns one entry per renderer in the same order, unnamed joints and unknown colours included,
// because the skin lists are matched to the renderers by index. The pointers are used unchecked,
// so none may be null.
std::vector<Part> Survey(const std::vector<platform::MeshRenderer*>& renderers) {
  std::vector<Part> parts;
  for (const platform::MeshRenderer* r : renderers) {
    // Only the direct parent is considered; a renderer nested one level deeper would not be tied
    // to the joint.
    const platform::GameObject* joint = r->gameObject().parent();
    Part p{r, joint, J::kNone, 1, 0, RoleOf(r->material)};
    for (const JointName& j : kJoints)
      if (joint && joint->name() == j.name) {
        p.kind = j.joint;
        p.side = j.side;
      }
    // Compares the joint objects, not their kinds, so the left arm's count starts again at 0. The
    // fourth renderer under the head finds three before it and gets 3.
    for (const Part& before : parts) p.ordinal += before.joint == joint ? 1 : 0;
    parts.push_back(p);
  }
  return parts;
}

Vec4 ToneColour(const Palette& c, Tone t) {
  // Same order as the Tone enum; a tone added to one must be added at the same place in the other.
  const Vec4 tones[] = {c.skin, c.hair, c.shirt,   c.boots,  c.armour,
                        c.trim, c.cape, c.leather, c.accent, c.rune};
  return tones[static_cast<int>(t)];
}

// The role must be 0 to 5, since it indexes the array directly; Dress returns early for parts
// marked -1.
Vec4 RoleColour(const Palette& c, const Part& p) {
  // Same order as the defaults in RoleOf. Shirt-coloured parts of the upper arm take the sleeve
  // colour instead, which lets the fur-clad warrior have bare arms by setting sleeves equal to
  // skin.
  const Vec4 roles[] = {c.skin,     c.hair,  p.kind == J::kUpperArm ? c.sleeves : c.shirt,
                        c.trousers, c.boots, c.belt};
  return roles[p.role];
}

// Builds the shape around its own origin, with the colour stored in the vertices; Placement moves
// it to the joint afterwards.
MeshPtr PieceMesh(const Piece& p, Vec4 c) {
  switch (p.shape) {
    case S::kRounded:
      // The corner radius follows the thinnest side, so it stays below half of it: a plate 0.07
      // thick gets a radius of 0.021.
      return prim::RoundedBox(p.size, glm::min(p.size.x, glm::min(p.size.y, p.size.z)) * 0.3f, 2, c);
    case S::kSphere:
      return prim::Sphere(p.size.x, 10, 7, c);
    case S::kCapsule:
      return prim::Capsule(p.size.x, p.size.y, 10, 3, c);
    case S::kCylinder:
      return prim::Cylinder(p.size.x, p.size.y, 12, c);
    case S::kCone:
      return prim::Cone(p.size.x, p.size.y, 8, c);
    case S::kTorus:
      return prim::Torus(p.size.x, p.size.y, 18, 6, c);
    default:
      return prim::Box(p.size, c);
  }
}

// The piece's placement in its joint's space, mirrored across x = 0 for side -1.
Mat4 Placement(const Piece& p, float side) {
  const Vec3 at(p.at.x * side, p.at.y, p.at.z);
  // A mirror across x = 0 keeps turns about x and reverses those about y and z. A horn at x 0.28
  // turned -70 about z lands at -0.28 turned +70. This avoids a negative scale, which would turn
  // the triangles inside out, and relies on the shapes being symmetric themselves.
  const Vec3 euler(p.euler.x, p.euler.y * side, p.euler.z * side);
  return glm::translate(Mat4(1), at) * glm::mat4_cast(platform::EulerDegrees(euler)) *
         glm::scale(Mat4(1), p.scale);
}

// The same mesh with every vertex colour multiplied by `tint`.
MeshPtr Tinted(const platform::Mesh& mesh, Vec4 tint) {
  // Works on a copy because the rig's mesh is shared by other looks. Multiplying keeps any shading
  // already in the vertex colours.
  std::vector<platform::MeshVertex> vertices = mesh.vertices();
  for (platform::MeshVertex& v : vertices) v.color *= tint;
  return std::make_shared<const platform::Mesh>(std::move(vertices), mesh.indices());
}

// The mesh is null for a hair part that is hidden and hosts no pieces.
struct Dressed {
  MeshPtr mesh;
  platform::Material material;
};

// `any` tells Dress whether a merged mesh is needed at all; `glowing` tells it to give the whole
// part the rune colour and glow.
struct Added {
  bool any = false;
  bool glowing = false;
};

// Adds the look's pieces hosted by `part`: plain pieces by a joint's first part, glowing ones by
// its glow carrier.
Added AddPieces(const BodyLook& look, const Part& part, platform::MeshBuilder& out) {
  // Pieces are written in joint space but drawn by the part's renderer, so they go from joint to
  // world and then into the part's space. Since the part hangs from the joint, the joint's pose
  // cancels out. This runs even when no piece fits, so a part with a colour role must have a
  // parent.
  const Mat4 toPart = part.renderer->transform().WorldToLocal() * part.joint->transform().LocalToWorld();
  Added added;
  for (const Piece& piece : look.pieces) {
    const bool rune = piece.tone == T::kRune;
    // Each piece lands on one part per joint. On the rune knight's head, the helmet sphere goes to
    // part 0 and the lit visor to part 3, so the skull does not glow.
    if (piece.joint != part.kind || (rune ? GlowCarrier(part.kind) : 0) != part.ordinal) continue;
    const MeshPtr mesh = PieceMesh(piece, ToneColour(look.paint, piece.tone));
    out.Append(*mesh, toPart * Placement(piece, part.side));
    // The mesh is reused for the twin, and only its placement changes side.
    if (piece.pair) out.Append(*mesh, toPart * Placement(piece, -part.side));
    added.any = true;
    added.glowing = added.glowing || rune;
  }
  return added;
}

// Yields the part's mesh and material for one look without touching the renderer, in one of three
// ways: unchanged, recoloured, or merged with added pieces.
Dressed Dress(const BodyLook& look, const Part& part) {
  const platform::MeshRenderer& r = *part.renderer;
  // This also skips pieces, so a joint's first part and its glow carrier must both have a colour
  // role for their pieces to show.
  if (part.role < 0) return {r.mesh, r.material};
  const bool hidden = look.hatted && IsHairTuft(part.kind, part.ordinal);
  platform::MeshBuilder pieces;
  const Added added = AddPieces(look, part, pieces);
  // With nothing to merge, the rig's mesh is reused and only the base colour changes; the rest of
  // the material is kept.
  if (!added.any) {
    platform::Material m = r.material;
    m.baseColor = RoleColour(look.paint, part);
    return {hidden ? nullptr : r.mesh, m};
  }
  // Pieces carry their colours in their vertices; a glowing part takes the rune colour whole.
  platform::MeshBuilder all;
  // The merged mesh has a single material, so the part's own colour has to move into its vertices
  // to differ from the pieces. If the part is hidden, the mesh holds the pieces alone, as with the
  // spellblade's glowing ring in place of the tuft.
  if (!hidden)
    all.Append(*Tinted(*r.mesh, added.glowing ? look.paint.rune : RoleColour(look.paint, part)), Mat4(1));
  // The pieces are already in the part's space, so they need no further transform.
  all.Append(*pieces.Build(), Mat4(1));
  // The base colour is white so that it does not tint the vertex colours. The glow covers the
  // whole mesh, which is why runes are kept apart from plain pieces.
  return {all.Build(), RigBuilder::Paint(Vec4(1), added.glowing ? look.paint.glow : Vec3(0))};
}

}  // namespace

// Appends to whatever the rows already hold, so a second call would add the same looks again.
void AddBodyLooks(const std::vector<platform::MeshRenderer*>& bodyParts,
                  std::array<player::SKIN_INFO, 4>& rows) {
  // One survey serves all looks, because dressing never alters the renderers' materials from which
  // the roles were read.
  const std::vector<Part> parts = Survey(bodyParts);
  const BodyLook* look = kLooks;
  // `look` runs on from row to row and is never reset, so the counts in kBodySkins must follow the
  // order of kLooks and add up to no more than its eight entries, or the pointer would run past
  // the table.
  for (size_t r = 0; r < rows.size(); ++r)
    for (int i = 0; i < kBodySkins[r]; ++i, ++look) {
      player::SKIN_MAT mats;
      std::vector<MeshPtr> meshes;
      // Every part adds one mesh and one material, even if hidden or unchanged; skipping one would
      // shift all later parts onto the wrong renderer.
      for (const Part& part : parts) {
        Dressed d = Dress(*look, part);
        meshes.push_back(std::move(d.mesh));
        mats.m_mat.push_back(d.material);
      }
      // Both lists grow together, so one skin index picks the matching materials and meshes.
      rows[r].m_mat.push_back(std::move(mats));
      rows[r].m_mesh.push_back(std::move(meshes));
    }
}

}  // namespace content
