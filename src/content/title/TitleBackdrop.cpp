/*
 * Assembles the title scene from primitive meshes in fixed positions. BuildTitleBackdrop sets the
 * light and fog, then hangs rock, castle, trees, water and islets under one island object centred
 * on the origin. The camera hangs under a pivot of its own and the clouds under a separate layer.
 * Finally the pivot, the island and the cloud transforms are handed to a TitleSkyMotion component.
 * Many heights build on the grass surface at y 0.7, so changing the grass disc means moving what
 * stands on it.
 */
#include "content/title/TitleBackdrop.hpp"

#include <cmath>
#include <vector>

#include "content/models/MeshPart.hpp"
#include "content/title/TitleSkyMotion.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/Primitives.hpp"
#include "platform/render/RenderSettings.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Scene;
using platform::Vec3;
using platform::Vec4;
namespace primitives = platform::primitives;

constexpr Vec4 kGrass{0.4f, 0.68f, 0.3f, 1};
constexpr Vec4 kDirt{0.56f, 0.41f, 0.27f, 1};
constexpr Vec4 kRock{0.52f, 0.44f, 0.38f, 1};
constexpr Vec4 kDarkRock{0.4f, 0.34f, 0.31f, 1};
constexpr Vec4 kWall{0.9f, 0.88f, 0.83f, 1};
constexpr Vec4 kRoof{0.24f, 0.36f, 0.76f, 1};
constexpr Vec4 kGoldTrim{0.95f, 0.78f, 0.3f, 1};
constexpr Vec4 kPine{0.18f, 0.45f, 0.26f, 1};
constexpr Vec4 kLeaf{0.33f, 0.6f, 0.26f, 1};
constexpr Vec4 kBark{0.43f, 0.29f, 0.18f, 1};
constexpr Vec4 kWater{0.55f, 0.82f, 1.0f, 1};
constexpr Vec4 kCloud{0.97f, 0.98f, 1.0f, 1};
// Lies on the vertical axis through the origin, so the view stays aimed at it while the pivot
// turns about Y.
constexpr Vec3 kLookAt{0, 7.5f, 0};
// Relative to the pivot: the camera starts on the -Z side, which the castle gate faces.
constexpr Vec3 kCameraOffset{0, 9, -44};

void AddSky(Scene& scene) {
  auto& v = scene.CreateObject("RenderSettings").AddComponent<platform::RenderSettings>().values;
  v.sunDirection = glm::normalize(Vec3(-0.55f, -0.7f, 0.45f));
  v.sunColor = Vec3(1.0f, 0.95f, 0.84f);
  v.sunIntensity = 1.1f;
  v.skyAmbient = Vec3(0.5f, 0.6f, 0.78f);
  v.groundAmbient = Vec3(0.55f, 0.55f, 0.6f);  // light thrown up by the clouds
  v.skyTop = Vec3(0.13f, 0.34f, 0.8f);
  v.skyHorizon = Vec3(0.7f, 0.84f, 0.97f);
  v.skyBottom = Vec3(0.9f, 0.93f, 0.98f);
  v.fogColor = Vec3(0.78f, 0.87f, 0.97f);
  // The camera is about 44.9 from the island's centre (44 back, 9 up), so fog begins there and
  // thickens over the distant clouds.
  v.fogStart = 45;
  v.fogEnd = 180;
  // Reaches past the island's far rim, which is about 54 away from the camera horizontally.
  v.shadowDistance = 60;
}

// The rock body: a grassy disc over an upturned cone, with two lesser cones for a ragged keel.
void AddRock(Scene& scene, GameObject& island) {
  // 1.4 thick and centred on y 0, so its top is at 0.7, the ground height used for the castle and
  // the trees.
  MeshPart(scene, "Grass", primitives::Cylinder(10, 1.4f, 14), kGrass, Vec3(0, 0, 0), &island);
  // Spans y -1.85 to -0.55, overlapping the grass above and the keel below so that no gap shows
  // between the layers.
  MeshPart(scene, "Soil", primitives::Cylinder(10.3f, 1.3f, 14), kDirt, Vec3(0, -1.2f, 0), &island);
  MeshPart(scene, "Keel", primitives::Cone(10.3f, 14, 10), kRock, Vec3(0, -8.8f, 0), &island,
           Vec3(180, 0, 0));
  MeshPart(scene, "KeelEast", primitives::Cone(6, 9, 8), kDarkRock, Vec3(4.5f, -6.5f, 2), &island,
           Vec3(180, 20, 8));
  MeshPart(scene, "KeelWest", primitives::Cone(5, 8, 7), kDarkRock, Vec3(-5, -6, -3), &island,
           Vec3(180, 0, -10));
  for (int i = 0; i < 7; ++i) {
    // Seven steps of 0.9 radians from 0.4 end at 5.8; the gap back to the first is about 0.88, so
    // the boulders ring the rim almost evenly. The angle also turns each one differently, and i %
    // 3 cycles the radius through 0.9, 1.05 and 1.2.
    const float a = static_cast<float>(i) * 0.9f + 0.4f;
    const float r = 9.2f;
    MeshPart(scene, "Boulder", primitives::Sphere(0.9f + 0.15f * static_cast<float>(i % 3), 6, 4), kRock,
             Vec3(std::cos(a) * r, 0.6f, std::sin(a) * r), &island, Vec3(0, a * 50, 0), Vec3(1, 0.7f, 1));
  }
}

// The point passed in is the tower's foot. Cylinders and cones are placed by their centre, hence
// height / 2 for the wall and radius * 1.3, half the roof's height, to rest the roof on the wall's
// top.
void AddTower(Scene& scene, GameObject& island, Vec3 at, float height, float radius) {
  MeshPart(scene, "Tower", primitives::Cylinder(radius, height, 10), kWall, at + Vec3(0, height / 2, 0),
           &island);
  MeshPart(scene, "TowerTrim", primitives::Cylinder(radius * 1.12f, 0.35f, 10), kGoldTrim,
           at + Vec3(0, height, 0), &island);
  MeshPart(scene, "TowerRoof", primitives::Cone(radius * 1.35f, radius * 2.6f, 10), kRoof,
           at + Vec3(0, height + radius * 1.3f, 0), &island);
}

// A small white castle with blue roofs on the far half of the island.
void AddCastle(Scene& scene, GameObject& island) {
  // The foot of the keep at grass level; the parts placed from it move along when it changes,
  // while the towers and the wall have positions of their own.
  const Vec3 keep(1, 0.7f, 3.5f);
  MeshPart(scene, "Keep", primitives::Box(Vec3(3.4f, 5.4f, 3.4f)), kWall, keep + Vec3(0, 2.7f, 0), &island);
  // The stack is worked out by hand: walls up to 5.4, this roof from 5.4 to 9.0, and the spire
  // from 8.9 to 10.5. A new keep height means shifting all the parts above it.
  MeshPart(scene, "KeepRoof", primitives::Cone(3.1f, 3.6f, 4), kRoof, keep + Vec3(0, 7.2f, 0), &island,
           Vec3(0, 45, 0));
  MeshPart(scene, "Spire", primitives::Cone(0.25f, 1.6f, 6), kGoldTrim, keep + Vec3(0, 9.7f, 0), &island);
  MeshPart(scene, "Gate", primitives::Box(Vec3(1.3f, 2, 0.2f)), kBark, keep + Vec3(0, 1, -1.75f), &island);
  AddTower(scene, island, Vec3(-2.8f, 0.7f, 4.2f), 6.5f, 1.05f);
  AddTower(scene, island, Vec3(4.6f, 0.7f, 2.4f), 5.2f, 0.95f);
  AddTower(scene, island, Vec3(1.6f, 0.7f, 7.2f), 7.5f, 1.1f);
  MeshPart(scene, "Wall", primitives::Box(Vec3(7.6f, 2.2f, 0.7f)), kWall, Vec3(1, 1.8f, 5.9f), &island,
           Vec3(0, -12, 0));
  MeshPart(scene, "Banner", primitives::Box(Vec3(0.06f, 1.1f, 0.8f)), Vec4(0.82f, 0.2f, 0.22f, 1),
           keep + Vec3(0, 10.6f, 0.4f), &island);
}

void AddTrees(Scene& scene, GameObject& island) {
  struct Tree {
    float x, z, size;
    bool pine;
  };
  const Tree trees[] = {{-6.5f, 2, 1.1f, true},    {-7.5f, -1.5f, 0.9f, true}, {-4.5f, 5.5f, 1.2f, true},
                        {6.8f, -2.5f, 1, false},   {7.2f, 1.5f, 0.85f, true},  {-2.5f, -6.8f, 0.9f, false},
                        {3.5f, -6.5f, 0.8f, true}, {-6, -5, 1, false},         {5.5f, 5.8f, 1, true}};
  for (const Tree& t : trees) {
    // The offsets and sizes below all scale with the tree, so trunk and foliage overlap at any
    // size. At size 1 the trunk ends at 1.3, while the pine starts at 1.1 and the round crown at
    // 0.9.
    const Vec3 base(t.x, 0.7f, t.z);
    MeshPart(scene, "Trunk", primitives::Cylinder(0.22f * t.size, 1.3f * t.size, 6), kBark,
             base + Vec3(0, 0.65f * t.size, 0), &island);
    if (t.pine) {
      MeshPart(scene, "Pine", primitives::Cone(1.2f * t.size, 2.8f * t.size, 7), kPine,
               base + Vec3(0, 2.5f * t.size, 0), &island);
    } else {
      MeshPart(scene, "Crown", primitives::Sphere(1.3f * t.size, 8, 6), kLeaf,
               base + Vec3(0, 2.2f * t.size, 0), &island);
    }
  }
}

// A pond at the island's edge spilling into a fall that vanishes into the clouds.
void AddWater(Scene& scene, GameObject& island) {
  // The surface lies at 0.82, a little above the grass at 0.7, so the two do not share a plane.
  MeshPart(scene, "Pond", primitives::Cylinder(2, 0.2f, 12), kWater, Vec3(-4.6f, 0.72f, -5.8f), &island)
      .material.emissive = Vec3(0.05f, 0.12f, 0.2f);
  // The sheet stands on the grass rim, about 10 from the centre, and 35 degrees turns its flat
  // side outwards there. It reaches from y 0.6 down to -15.4, near the top of the cloud sea.
  auto& fall = MeshPart(scene, "Waterfall", primitives::Box(Vec3(1.0f, 16, 0.2f)), kWater,
                        Vec3(-5.6f, -7.4f, -8.3f), &island, Vec3(0, 35, 0));
  fall.material.opacity = 0.55f;
  fall.material.emissive = Vec3(0.3f, 0.35f, 0.4f);
  // A see-through sheet would otherwise darken the rock like a solid wall.
  fall.castShadows = false;
}

// Little rocks that float beside the island.
void AddIslets(Scene& scene, GameObject& island) {
  const Vec3 islets[] = {{-17, 2, 6}, {15, -1.5f, -7}, {12, 5, 12}};
  for (const Vec3& at : islets) {
    // Turned upside down, the cone has its flat base 1.6 above its centre; the grass disc spans
    // 1.55 to 2.05 and so covers it. The turn taken from x keeps the islets from looking alike.
    MeshPart(scene, "Islet", primitives::Cone(2.2f, 3.2f, 6), kRock, at, &island, Vec3(180, at.x * 7, 0));
    MeshPart(scene, "IsletGrass", primitives::Cylinder(2.2f, 0.5f, 6), kGrass, at + Vec3(0, 1.8f, 0),
             &island);
  }
}

// Both the puffs' offsets and their radius scale with size, so clouds differ in scale but not in
// shape. The returned parent object moves all five puffs together.
GameObject& AddCloud(Scene& scene, GameObject& parent, Vec3 at, float size) {
  GameObject& cloud = scene.CreateObject("Cloud", &parent);
  cloud.transform().SetLocalPosition(at);
  const Vec3 puffs[] = {
      {0, 0, 0}, {2.4f, -0.3f, 0.6f}, {-2.2f, -0.4f, -0.3f}, {0.9f, 0.9f, -0.5f}, {-0.8f, 0.6f, 1}};
  for (const Vec3& p : puffs) {
    auto& puff = MeshPart(scene, "Puff", primitives::Sphere(2.0f * size, 9, 6), kCloud, p * size, &cloud,
                          Vec3(0), Vec3(1, 0.62f, 0.85f));
    puff.material.emissive = Vec3(0.28f, 0.28f, 0.3f);
    puff.castShadows = false;
  }
  return cloud;
}

// A sea of clouds below, a few drifting at the island's height and high above, in a fixed pattern.
std::vector<platform::Transform*> AddClouds(Scene& scene) {
  GameObject& layer = scene.CreateObject("Clouds");
  std::vector<platform::Transform*> clouds;
  for (int i = 0; i < 28; ++i) {
    const float fi = static_cast<float>(i);
    // The remainders scatter the clouds without random numbers, so the sky is the same on every
    // run: x stays within -90 to 90 and z within -85 to 85.
    const float x = std::fmod(fi * 37.3f, 180.0f) - 90.0f;
    const float z = std::fmod(fi * 53.9f + 17.0f, 170.0f) - 85.0f;
    // Three of every four clouds belong to the sea, between y -23 and -17. For i = 5 the place is
    // about (-83.5, -17.5, 31.5); i = 4 drifts at y 2, and multiples of 8 go up to 16 or higher.
    const bool sea = i % 4 != 0;
    const float y =
        sea ? -17.0f - std::fmod(fi * 3.7f, 6.0f) : (i % 8 == 0 ? 16.0f : 1.0f) + std::fmod(fi, 3.0f);
    // Keep the drifting ones out of the island and out of the camera's face.
    if (!sea && std::abs(z) < 24 && std::abs(x) < 24) continue;
    clouds.push_back(&AddCloud(scene, layer, Vec3(x, y, z), sea ? 2.2f : 1.3f).transform());
  }
  return clouds;
}

}  // namespace

void BuildTitleBackdrop(Scene& scene) {
  AddSky(scene);
  // Left at the origin, since the parts use coordinates around it. Moving it carries all its
  // parts, but neither the clouds nor the camera.
  GameObject& island = scene.CreateObject("Island");
  AddRock(scene, island);
  AddCastle(scene, island);
  AddTrees(scene, island);
  AddWater(scene, island);
  AddIslets(scene, island);

  GameObject& orbit = scene.CreateObject("CameraOrbit");
  GameObject& camera = scene.CreateObject("TitleCamera", &orbit);
  camera.SetTag("MainCamera");
  camera.transform().SetLocalPosition(kCameraOffset);
  // Must follow the position, since the direction is taken from where the camera stands.
  camera.transform().LookAt(kLookAt);
  auto& lens = camera.AddComponent<platform::Camera>();
  lens.fieldOfView = 50;
  lens.farClipPlane = 400;

  auto& motion = scene.CreateObject("SkyMotion").AddComponent<TitleSkyMotion>();
  // Plain pointers into the scene, so these objects must live as long as the component uses them.
  motion.orbitPivot = &orbit.transform();
  motion.island = &island.transform();
  motion.clouds = AddClouds(scene);
}

}  // namespace content
