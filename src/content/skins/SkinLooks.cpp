/*
 * Turns two constant tables of sword and shield descriptions into hidden scene objects assembled
 * from primitive meshes. BuildSkins walks each table once with a running pointer while the
 * header's counts by rarity cut it into rows. For each entry it calls BuildSword or BuildShield,
 * hides the result and stores its address in the matching rarity row. Table order therefore
 * decides both a skin's rarity and its index within it. The body looks are added to the same rows
 * last, from the hero's existing renderers.
 */
#include "content/skins/SkinLooks.hpp"

#include <cmath>

#include "content/models/RigBuilder.hpp"
#include "content/skins/BodyLooks.hpp"
#include "platform/render/Primitives.hpp"

namespace content {
namespace {
using platform::GameObject;
using platform::Vec3;
using platform::Vec4;
namespace prim = platform::primitives;

enum class Guard { kBar, kHeart, kWide, kCrystal, kFlame };

// A sword built along +Y from its grip.
struct SwordLook {
  // Becomes the name of the skin's root object in the scene, exactly as spelt in the table.
  const char* name;
  // The length covers only the straight part, which starts at y 0.09 above the guard; the pointed
  // tip is added beyond it.
  float length, width;
  Vec4 blade;
  // Painted on the blade and its tip only; guards that glow bring their own values in BuildSword.
  Vec3 glow;
  Guard guard;
  // Paints the pommel as well as the guard. With kFlame the pommel is all it reaches, because the
  // flame cones have a fixed orange.
  Vec4 guardColor;
  // Splits the blade into five pieces that lean alternately left and right.
  bool wavy = false;
};

constexpr Vec4 kSteel{0.82f, 0.86f, 0.92f, 1};
constexpr Vec4 kGold{0.95f, 0.74f, 0.22f, 1};
constexpr Vec4 kLeather{0.4f, 0.24f, 0.12f, 1};

// Rows by rarity, in catalogue order.
const SwordLook kSwords[] = {
    {"IronSword", 0.56f, 0.075f, kSteel, Vec3(0), Guard::kBar, {0.6f, 0.6f, 0.62f, 1}},
    {"BlackSword", 0.6f, 0.085f, {0.12f, 0.12f, 0.16f, 1}, Vec3(0), Guard::kBar, {0.3f, 0.3f, 0.35f, 1}},
    {"GreenSword", 0.58f, 0.08f, {0.4f, 1, 0.5f, 1}, {0.1f, 0.5f, 0.15f}, Guard::kBar, kGold},
    {"PupleSword", 0.58f, 0.08f, {0.75f, 0.45f, 1, 1}, {0.35f, 0.1f, 0.5f}, Guard::kBar, kGold},
    {"CyanSword", 0.58f, 0.08f, {0.4f, 0.95f, 1, 1}, {0.1f, 0.45f, 0.5f}, Guard::kBar, kGold},
    {"BlueHarts",
     0.62f,
     0.085f,
     {0.4f, 0.6f, 1, 1},
     {0.05f, 0.1f, 0.35f},
     Guard::kHeart,
     {0.3f, 0.45f, 1, 1}},
    {"GreenHarts",
     0.62f,
     0.085f,
     {0.45f, 0.95f, 0.45f, 1},
     {0.05f, 0.3f, 0.05f},
     Guard::kHeart,
     {0.3f, 0.85f, 0.35f, 1}},
    {"RedHarts",
     0.62f,
     0.085f,
     {1, 0.4f, 0.4f, 1},
     {0.35f, 0.05f, 0.05f},
     Guard::kHeart,
     {0.95f, 0.25f, 0.3f, 1}},
    {"Blade", 0.82f, 0.05f, kSteel, Vec3(0.05f), Guard::kBar, {0.2f, 0.2f, 0.25f, 1}},
    {"GoldenBlade", 0.66f, 0.09f, {1, 0.84f, 0.3f, 1}, {0.35f, 0.25f, 0.05f}, Guard::kWide, kGold},
    {"MinagirSwords",
     0.7f,
     0.1f,
     {1, 0.55f, 0.2f, 1},
     {0.6f, 0.3f, 0.05f},
     Guard::kWide,
     {0.9f, 0.3f, 0.1f, 1},
     true},
    {"BusterSword", 0.85f, 0.2f, {0.7f, 0.74f, 0.78f, 1}, Vec3(0), Guard::kWide, {0.35f, 0.3f, 0.3f, 1}},
    {"LostFrozen",
     0.74f,
     0.11f,
     {0.75f, 0.95f, 1, 0.9f},
     {0.3f, 0.6f, 0.8f},
     Guard::kCrystal,
     {0.6f, 0.85f, 1, 1}},
    {"LostFlame",
     0.74f,
     0.11f,
     {1, 0.45f, 0.1f, 1},
     {0.9f, 0.3f, 0.05f},
     Guard::kFlame,
     {0.95f, 0.2f, 0.05f, 1}},
};

// Builds one sword under a root of its own, so that hiding the root hides every piece. The origin
// lies inside the grip, which runs from y -0.095 to 0.055, so the holder's position is where the
// sword is held.
GameObject& BuildSword(platform::Scene& s, GameObject& holder, const SwordLook& w) {
  RigBuilder rig(s);
  GameObject& root = s.CreateObject(w.name, &holder);
  const auto blade = RigBuilder::Paint(w.blade, w.glow);
  const int pieces = w.wavy ? 5 : 1;
  for (int i = 0; i < pieces; ++i) {
    // With length 0.7 and five pieces each segment is 0.14 long, and their centres sit at y 0.16,
    // 0.30, 0.44, 0.58 and 0.72. A straight blade is the same sum with one segment.
    const float seg = w.length / static_cast<float>(pieces);
    const float sway = w.wavy ? 0.025f * (i % 2 == 0 ? 1.0f : -1.0f) : 0;
    // Boxes are 5% longer than their segment so that neighbours overlap and the bends show no
    // gaps. The tilt follows the sideways shift: 0.025 * 200 gives 5 degrees, with its sign
    // alternating from piece to piece.
    rig.Part(root, prim::Box(Vec3(w.width, seg * 1.05f, 0.028f)), blade,
             Vec3(sway, 0.09f + seg * (static_cast<float>(i) + 0.5f), 0), Vec3(0, 0, sway * 200));
  }
  // The tip's centre is 0.05 past the blade's end, less than half its 0.12 height, so its base
  // sinks into the blade instead of leaving a seam.
  rig.Part(root, prim::Cone(w.width * 0.7f, 0.12f, 4), blade, Vec3(0, 0.09f + w.length + 0.05f, 0),
           Vec3(0, 45, 0), Vec3(1, 1, 0.38f));
  const auto guard = RigBuilder::Paint(w.guardColor);
  switch (w.guard) {
    case Guard::kBar:
      rig.Part(root, prim::RoundedBox(Vec3(0.26f, 0.05f, 0.07f), 0.02f), guard, Vec3(0, 0.07f, 0));
      break;
    case Guard::kHeart:
      // Two flattened spheres make the lobes of the heart, and the cone below, turned 180 degrees
      // about X, makes its point.
      for (float side : {-1.0f, 1.0f})
        rig.Part(root, prim::Sphere(0.07f, 10, 6), guard, Vec3(side * 0.06f, 0.09f, 0), Vec3(0),
                 Vec3(1, 1, 0.6f));
      rig.Part(root, prim::Cone(0.11f, 0.12f, 8), guard, Vec3(0, 0.03f, 0), Vec3(180, 0, 0),
               Vec3(1, 1, 0.6f));
      break;
    case Guard::kWide:
      rig.Part(root, prim::RoundedBox(Vec3(0.36f, 0.08f, 0.1f), 0.03f), guard, Vec3(0, 0.07f, 0));
      rig.Part(root, prim::Sphere(0.05f, 8, 5), RigBuilder::Paint({0.9f, 0.15f, 0.2f, 1}, {0.4f, 0, 0}),
               Vec3(0, 0.07f, 0.05f));
      break;
    case Guard::kCrystal:
      // The tilt has the opposite sign to the side, because a positive turn about Z tips +Y
      // towards -X; this way both crystals lean outwards.
      for (float side : {-1.0f, 1.0f})
        rig.Part(root, prim::Cone(0.05f, 0.22f, 5), RigBuilder::Paint(w.guardColor, {0.2f, 0.4f, 0.6f}),
                 Vec3(side * 0.1f, 0.12f, 0), Vec3(0, 0, -side * 50));
      break;
    case Guard::kFlame:
      // With i - 1 running through -1, 0 and 1, the cones stand at x -0.08, 0 and 0.08 and tilt by
      // 40, 0 and -40 degrees, a fan opening upwards.
      for (int i = 0; i < 3; ++i)
        rig.Part(root, prim::Cone(0.05f, 0.2f, 5), RigBuilder::Paint({1, 0.6f, 0.1f, 1}, {0.9f, 0.4f, 0}),
                 Vec3(0.08f * static_cast<float>(i - 1), 0.12f, 0),
                 Vec3(0, 0, -40.0f * static_cast<float>(i - 1)));
      break;
  }
  rig.Part(root, prim::Cylinder(0.026f, 0.15f, 8), RigBuilder::Paint(kLeather), Vec3(0, -0.02f, 0));
  rig.Part(root, prim::Sphere(0.04f, 8, 5), guard, Vec3(0, -0.11f, 0));
  return root;
}

// Picks the branch in BuildShield; kSpiked extends kRound, and kTower is a taller kHeater.
enum class Shape { kRound, kWheel, kHeater, kGrid, kTower, kSpiked, kGate, kClaw };

struct ShieldLook {
  const char* name;
  Shape shape;
  // Which part takes which colour depends on the shape: on kWheel the face colour goes to the
  // outer ring and the rim colour to the spokes, and on kGate the face colour goes to the bars and
  // the rim colour to the plate behind.
  Vec4 face, rim, emblem;
  Vec3 glow{0};
};

const ShieldLook kShields[] = {
    {"WoodShiled", Shape::kRound, {0.6f, 0.4f, 0.22f, 1}, {0.4f, 0.26f, 0.14f, 1}, {0.5f, 0.5f, 0.5f, 1}},
    {"BlackShiled", Shape::kWheel, {0.2f, 0.18f, 0.16f, 1}, {0.35f, 0.3f, 0.25f, 1}, {0.55f, 0.45f, 0.3f, 1}},
    {"IronShiled", Shape::kRound, {0.72f, 0.75f, 0.8f, 1}, {0.5f, 0.52f, 0.56f, 1}, {0.85f, 0.85f, 0.9f, 1}},
    {"Manhole", Shape::kGrid, {0.35f, 0.36f, 0.38f, 1}, {0.25f, 0.25f, 0.27f, 1}, {0.45f, 0.45f, 0.47f, 1}},
    {"TheGhost",
     Shape::kRound,
     {0.8f, 0.9f, 1, 0.45f},
     {0.9f, 0.95f, 1, 0.6f},
     {0.2f, 0.2f, 0.3f, 0.8f},
     {0.3f, 0.35f, 0.45f}},
    {"KnightShiled", Shape::kHeater, {0.2f, 0.3f, 0.75f, 1}, kGold, {0.95f, 0.95f, 0.95f, 1}},
    {"OgreShield", Shape::kSpiked, {0.45f, 0.3f, 0.2f, 1}, {0.3f, 0.3f, 0.32f, 1}, {0.85f, 0.85f, 0.8f, 1}},
    {"TheGate", Shape::kGate, {0.3f, 0.28f, 0.25f, 1}, {0.45f, 0.42f, 0.38f, 1}, {0.2f, 0.2f, 0.2f, 1}},
    {"GreatShield", Shape::kTower, {0.75f, 0.75f, 0.8f, 1}, kGold, {0.8f, 0.15f, 0.15f, 1}},
    {"DragonKnight", Shape::kHeater, {0.15f, 0.45f, 0.3f, 1}, kGold, {0.9f, 0.3f, 0.1f, 1}, {0.2f, 0.05f, 0}},
    {"WyvernHand", Shape::kClaw, {0.35f, 0.2f, 0.4f, 1}, {0.55f, 0.4f, 0.6f, 1}, {0.9f, 0.85f, 0.7f, 1}},
};

// Builds one shield in the XY plane with its front towards +Z. Parts are layered by their z, so a
// detail must reach further forward than the face behind it to be seen.
GameObject& BuildShield(platform::Scene& s, GameObject& holder, const ShieldLook& d) {
  RigBuilder rig(s);
  GameObject& root = s.CreateObject(d.name, &holder);
  const Vec3 face(90, 0, 0);  // discs about Y, turned to face +Z
  // Face and emblem share the glow; the rim stays without it.
  const auto faceMat = RigBuilder::Paint(d.face, d.glow);
  const auto rim = RigBuilder::Paint(d.rim);
  const auto emblem = RigBuilder::Paint(d.emblem, d.glow);
  switch (d.shape) {
    case Shape::kRound:
    case Shape::kSpiked:
      rig.Part(root, prim::Cylinder(0.24f, 0.05f, 14), faceMat, Vec3(0, 0, 0.03f), face);
      rig.Part(root, prim::Torus(0.24f, 0.03f, 16, 6), rim, Vec3(0, 0, 0.03f), face);
      rig.Part(root, prim::Sphere(0.06f, 10, 6), emblem, Vec3(0, 0, 0.065f));
      if (d.shape == Shape::kSpiked)
        for (int i = 0; i < 6; ++i) {
          // Steps of 60 degrees on a circle of radius 0.15, inside the rim at 0.24: i = 1 lands at
          // about (0.075, 0.13). The 90 degree turn about X points each spike forward.
          const float a = static_cast<float>(i) * platform::kPi / 3;
          rig.Part(root, prim::Cone(0.035f, 0.12f, 6), emblem,
                   Vec3(std::cos(a) * 0.15f, std::sin(a) * 0.15f, 0.09f), Vec3(90, 0, 0));
        }
      break;
    case Shape::kWheel:
      rig.Part(root, prim::Torus(0.24f, 0.045f, 18, 6), faceMat, Vec3(0, 0, 0.03f), face);
      // Each bar crosses the whole wheel, so four of them at 0, 45, 90 and 135 degrees make eight
      // spokes.
      for (int i = 0; i < 4; ++i)
        rig.Part(root, prim::Box(Vec3(0.04f, 0.46f, 0.03f)), rim, Vec3(0, 0, 0.03f),
                 Vec3(0, 0, 45.0f * static_cast<float>(i)));
      rig.Part(root, prim::Cylinder(0.07f, 0.08f, 10), emblem, Vec3(0, 0, 0.04f), face);
      break;
    case Shape::kGrid:
      rig.Part(root, prim::Cylinder(0.25f, 0.04f, 18), faceMat, Vec3(0, 0, 0.03f), face);
      for (int i = -2; i <= 2; ++i) {
        rig.Part(root, prim::Box(Vec3(0.42f, 0.025f, 0.02f)), emblem,
                 Vec3(0, 0.08f * static_cast<float>(i), 0.055f));
        rig.Part(root, prim::Box(Vec3(0.025f, 0.42f, 0.02f)), emblem,
                 Vec3(0.08f * static_cast<float>(i), 0, 0.055f));
      }
      break;
    case Shape::kHeater:
    case Shape::kTower: {
      // Everything below is derived from this height. For 0.4 the body spans y -0.16 to 0.24 and
      // the cone is centred at -0.24; half its 0.18 height brings it up to -0.15, just inside the
      // body.
      const float h = d.shape == Shape::kTower ? 0.7f : 0.4f;
      rig.Part(root, prim::RoundedBox(Vec3(0.4f, h, 0.05f), 0.03f), faceMat, Vec3(0, 0.04f, 0.03f));
      rig.Part(root, prim::Cone(0.2f, 0.18f, 4), faceMat, Vec3(0, 0.04f - h * 0.5f - 0.08f, 0.03f),
               Vec3(180, 45, 0), Vec3(1.4f, 1, 0.18f));
      rig.Part(root, prim::Box(Vec3(0.44f, 0.04f, 0.07f)), rim, Vec3(0, 0.04f + h * 0.5f, 0.03f));
      rig.Part(root, prim::Box(Vec3(0.06f, h * 0.8f, 0.02f)), emblem, Vec3(0, 0.04f, 0.065f));
      rig.Part(root, prim::Box(Vec3(0.26f, 0.06f, 0.02f)), emblem, Vec3(0, 0.1f, 0.065f));
      break;
    }
    case Shape::kGate:
      rig.Part(root, prim::Box(Vec3(0.46f, 0.5f, 0.03f)), rim, Vec3(0, 0, 0.01f));
      for (int i = -2; i <= 2; ++i)
        rig.Part(root, prim::Box(Vec3(0.035f, 0.52f, 0.05f)), faceMat,
                 Vec3(0.09f * static_cast<float>(i), 0, 0.045f));
      // The crossbars sit 0.005 further forward than the uprights, so the two fronts do not share
      // a plane where they cross.
      for (int i = -1; i <= 1; ++i)
        rig.Part(root, prim::Box(Vec3(0.48f, 0.035f, 0.05f)), faceMat,
                 Vec3(0, 0.16f * static_cast<float>(i), 0.05f));
      break;
    case Shape::kClaw:
      rig.Part(root, prim::Sphere(0.22f, 12, 8), faceMat, Vec3(0, 0, 0.03f), Vec3(0), Vec3(1, 1.1f, 0.3f));
      // The claws stand at x -0.15, -0.05, 0.05 and 0.15 with tilts of 15, 5, -5 and -15 degrees,
      // so they spread outwards from the middle.
      for (int i = 0; i < 4; ++i)
        rig.Part(root, prim::Cone(0.045f, 0.26f, 6), emblem,
                 Vec3(-0.15f + 0.1f * static_cast<float>(i), 0.27f, 0.06f),
                 Vec3(-20, 0, 15.0f - 10.0f * static_cast<float>(i)));
      break;
  }
  return root;
}

}  // namespace

// Appends to the rows without clearing them, so a second call with the same rows would list every
// skin twice. The rows hold plain pointers, usable only while the scene keeps the objects.
void BuildSkins(platform::Scene& s, GameObject& swordHolder, GameObject& shieldHolder,
                const std::vector<platform::MeshRenderer*>& bodyParts,
                std::array<player::SKIN_INFO, 4>& rows) {
  // These pointers run on across rarities and are not checked against the table's end, so the
  // header's counts must add up to the rows: 5 + 4 + 3 + 2 = 14 swords and 5 + 3 + 2 + 1 = 11
  // shields. A new row needs its rarity's count raised too.
  const SwordLook* sword = kSwords;
  const ShieldLook* shield = kShields;
  for (size_t r = 0; r < rows.size(); ++r) {
    for (int i = 0; i < kSwordSkins[r]; ++i) {
      GameObject& o = BuildSword(s, swordHolder, *sword++);
      o.SetActive(false);
      rows[r].sword.push_back(&o);
    }
    for (int i = 0; i < kShieldSkins[r]; ++i) {
      GameObject& o = BuildShield(s, shieldHolder, *shield++);
      o.SetActive(false);
      rows[r].shiled.push_back(&o);
    }
  }
  AddBodyLooks(bodyParts, rows);
}

}  // namespace content
