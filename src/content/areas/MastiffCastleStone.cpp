/*
 * Makes the masonry and ironwork that the castle's rooms and throne hall share. Each call adds new
 * objects under the given parent, placed in that parent's space, and keeps no state between calls.
 * Merlons, torches and grates gather their parts in a MeshBuilder and draw them as one mesh; only
 * blocks and grates also get a collider, through AddSolid.
 */
#include "content/areas/MastiffCastleStone.hpp"

#include <cmath>

#include "content/areas/LandShaping.hpp"
#include "content/effects/ParticleLooks.hpp"
#include "content/models/MeshPart.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/MeshBuilder.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/Primitives.hpp"

namespace content {
namespace {
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;
namespace prim = platform::primitives;

constexpr Vec4 kIron{0.2f, 0.2f, 0.23f, 1};
constexpr Vec4 kWood{0.38f, 0.24f, 0.12f, 1};
constexpr float kMerlonStep = 2;  // metres from one merlon to the next

// `centre` is measured from the object itself: zero for a block, whose object sits at its middle,
// but half the height for a grate, whose object sits at its foot.
void AddSolid(GameObject& o, Vec3 size, Vec3 centre) {
  auto& box = o.AddComponent<platform::BoxCollider>();
  box.size = size;
  box.center = centre;
}

}  // namespace

platform::MeshRenderer& StoneBlock(platform::Scene& s, GameObject& parent, std::string name, Vec3 size,
                                   Vec3 centre, Vec4 color) {
  // The stone's colour goes into the box's mesh, so the part's own colour stays white and doesn't
  // tint it again.
  platform::MeshRenderer& r = MeshPart(s, std::move(name), prim::Box(size, color), Vec4(1), centre, &parent);
  AddSolid(r.gameObject(), size, Vec3(0));
  return r;
}

void Merlons(platform::Scene& s, GameObject& parent, Vec2 half, Vec3 centre, float top) {
  platform::MeshBuilder b;
  const platform::MeshPtr merlon = prim::Box(Vec3(0.9f, 0.7f, 0.7f), kWallStone);
  const platform::MeshPtr across = prim::Box(Vec3(0.7f, 0.7f, 0.9f), kWallStone);
  const float y = top + 0.35f;
  // Starting 0.45 m in sets the first merlon's end flush with the corner. With a half-width of 8
  // they stand at -7.55, -5.55 and so on to 6.45, eight to a side.
  for (float x = -half.x + 0.45f; x <= half.x; x += kMerlonStep)
    for (const float z : {-half.y, half.y}) b.Append(*merlon, Place(centre + Vec3(x, y, z)));
  // Starts one step further along and stops a metre short, because the first loop has already set
  // merlons on the end walls.
  for (float z = -half.y + 0.45f + kMerlonStep; z <= half.y - kMerlonStep / 2; z += kMerlonStep)
    for (const float x : {-half.x, half.x}) b.Append(*across, Place(centre + Vec3(x, y, z)));
  GameObject& o = s.CreateObject("Merlons", &parent);
  o.AddComponent<platform::MeshRenderer>().mesh = b.Build();
}

void WallTorch(platform::Scene& s, GameObject& parent, Vec3 at, float inward) {
  GameObject& torch = s.CreateObject("WallTorch", &parent);
  torch.transform().SetLocalPosition(at);
  platform::MeshBuilder b;
  // Each X offset is multiplied by `inward`, so -1 mirrors the whole torch for the opposite wall.
  b.Append(*prim::Box(Vec3(0.5f, 0.1f, 0.12f), kIron), Place(Vec3(inward * 0.25f, -0.15f, 0)));
  b.Append(*prim::Cylinder(0.07f, 0.6f, 8, kWood), Place(Vec3(inward * 0.45f, 0, 0)));
  b.Append(*prim::Cylinder(0.13f, 0.18f, 8, kIron), Place(Vec3(inward * 0.45f, 0.3f, 0)));
  platform::MeshRenderer& r = torch.AddComponent<platform::MeshRenderer>();
  r.mesh = b.Build();
  r.castShadows = false;
  GameObject& flame = s.Instantiate(effects::Fire(), &torch);
  flame.transform().SetLocalPosition(Vec3(inward * 0.45f, 0.4f, 0));
}

GameObject& IronGrate(platform::Scene& s, GameObject& parent, std::string name, Vec2 size, Vec3 foot) {
  GameObject& grate = s.CreateObject(std::move(name), &parent);
  grate.transform().SetLocalPosition(foot);
  platform::MeshBuilder b;
  // Fits a whole number of gaps near 0.4 m, then stretches them to the exact width: 3.5 m gives 9
  // gaps of about 0.39 m and 10 bars, one at each edge. The width must round to at least one gap,
  // since the count is a divisor.
  const int bars = static_cast<int>(std::round(size.x / 0.4f));
  const float gap = size.x / static_cast<float>(bars);
  for (int i = 0; i <= bars; ++i) {
    const float x = -size.x / 2 + gap * static_cast<float>(i);
    b.Append(*prim::Box(Vec3(0.09f, size.y, 0.09f), kIron), Place(Vec3(x, size.y / 2, 0)));
    // Turned over to point down; the tips reach 0.075 m below the foot.
    b.Append(*prim::Cone(0.08f, 0.25f, 6, kIron),
             glm::rotate(Place(Vec3(x, 0.05f, 0)), glm::pi<float>(), Vec3(1, 0, 0)));
  }
  for (const float y : {0.8f, size.y * 0.5f, size.y - 0.3f})
    b.Append(*prim::Box(Vec3(size.x, 0.12f, 0.14f), kIron), Place(Vec3(0, y, 0)));
  grate.AddComponent<platform::MeshRenderer>().mesh = b.Build();
  // One panel 0.4 m thick, far deeper than the bars, so nothing slips between them.
  AddSolid(grate, Vec3(size.x, size.y, 0.4f), Vec3(0, size.y / 2, 0));
  return grate;
}

}  // namespace content
