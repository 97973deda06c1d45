#include "content/areas/ForestChests.hpp"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/areas/ReradodOvezadArea.hpp"
#include "content/audio/SoundBank.hpp"
#include "content/effects/KeptEffect.hpp"
#include "content/effects/ParticleLooks.hpp"
#include "dungeon/ChestEventController.hpp"
#include "dungeon/EventNormalChestController.hpp"
#include "dungeon/HammerBrakeObject.hpp"
#include "hub/MainGetItemWindow.hpp"
#include "hub/MainGetNormalItemWindow.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/render/MeshBuilder.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/Primitives.hpp"

namespace content {
namespace {
using platform::GameObject;
using platform::Mat4;
using platform::Scene;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;
namespace prim = platform::primitives;
using L = ReradodOvezadLayout;

constexpr float kReach = 1.0f;  // metres around a chest where the hero may open it

// A chest's shape: a body and a lid hinged on its back edge. The front faces local +Z; a magic-tool
// chest is turned a quarter so its front faces +X and its lid swings about Z.
struct ChestLook {
  Vec3 size;  // of the whole chest, lid closed
  Vec4 wood, band, lock;
};
constexpr ChestLook kToolChest{
    {1.3f, 0.95f, 0.9f}, {0.2f, 0.24f, 0.55f, 1}, {0.95f, 0.75f, 0.2f, 1}, {1, 0.9f, 0.45f, 1}};
constexpr ChestLook kItemChest{
    {1.0f, 0.75f, 0.7f}, {0.55f, 0.34f, 0.16f, 1}, {0.35f, 0.33f, 0.32f, 1}, {0.75f, 0.72f, 0.68f, 1}};
constexpr float kLidShare = 0.35f;  // of the chest's height

Mat4 At(Vec3 p, Vec3 scale = Vec3(1)) {
  return glm::scale(glm::translate(Mat4(1), p), scale);
}

platform::MeshPtr ChestBody(const ChestLook& k) {
  const Vec3 s = k.size;
  const float h = s.y * (1 - kLidShare);
  platform::MeshBuilder b;
  b.Append(*prim::Box(Vec3(s.x, h, s.z), k.wood), At(Vec3(0, h / 2, 0)));
  for (const float x : {-0.36f, 0.36f})
    b.Append(*prim::Box(Vec3(0.1f * s.x, h + 0.01f, s.z + 0.03f), k.band), At(Vec3(x * s.x, h / 2, 0)));
  b.Append(*prim::Box(Vec3(0.18f, 0.22f, 0.06f), k.lock), At(Vec3(0, h - 0.1f, s.z / 2 + 0.03f)));
  b.Append(*prim::Box(Vec3(0.04f, 0.09f, 0.02f), Vec4(0.08f, 0.06f, 0.05f, 1)),
           At(Vec3(0, h - 0.12f, s.z / 2 + 0.065f)));  // the keyhole
  return b.Build();
}

// The lid in the hinge's space: it reaches forward (+Z) from the back edge.
platform::MeshPtr ChestLidMesh(const ChestLook& k) {
  const Vec3 s = k.size;
  const float h = s.y * kLidShare;
  platform::MeshBuilder b;
  b.Append(*prim::Box(Vec3(s.x, h, s.z), k.wood), At(Vec3(0, h / 2, s.z / 2)));
  b.Append(*prim::Cylinder(s.z / 2, s.x, 12, k.wood),
           glm::rotate(At(Vec3(0, h, s.z / 2), Vec3(1, 0.45f, 1)), glm::radians(90.0f), Vec3(0, 0, 1)));
  for (const float x : {-0.36f, 0.36f})
    b.Append(*prim::Box(Vec3(0.1f * s.x, h + 0.02f, s.z + 0.03f), k.band), At(Vec3(x * s.x, h / 2, s.z / 2)));
  return b.Build();
}

struct BuiltChest {
  GameObject* root;
  platform::Transform* lid;
  platform::ParticleSystem* glow;
};

// `front` is the local direction the chest's front faces: +Z for an item chest, +X for a tool chest.
BuiltChest BuildChest(Scene& s, GameObject& area, const std::string& name, Vec3 at, Vec2 facing,
                      const ChestLook& look, bool frontOnX) {
  GameObject& root = s.CreateObject(name, &area);
  root.transform().SetLocalPosition(at);
  const float toward = std::atan2(facing.x - at.x, facing.y - at.z) * platform::kRad2Deg;
  root.transform().SetLocalEulerAngles(Vec3(0, toward - (frontOnX ? 90.0f : 0.0f), 0));
  auto& reach = root.AddComponent<platform::SphereCollider>();
  reach.isTrigger = true;
  reach.radius = kReach;
  reach.center = Vec3(0, 0.5f, 0);
  // The shape is built front +Z; a tool chest's model is turned so that its front is +X.
  GameObject& model = s.CreateObject("Model", &root);
  if (frontOnX) model.transform().SetLocalEulerAngles(Vec3(0, 90, 0));
  GameObject& body = s.CreateObject("Body", &model);
  body.AddComponent<platform::MeshRenderer>().mesh = ChestBody(look);
  auto& solid = body.AddComponent<platform::BoxCollider>();
  solid.size = look.size;
  solid.center = Vec3(0, look.size.y / 2, 0);
  // The hinge on the root's axes, so the lid turns as the chest's component says.
  GameObject& hinge = s.CreateObject("Lid", &root);
  const float hingeY = look.size.y * (1 - kLidShare);
  hinge.transform().SetLocalPosition(frontOnX ? Vec3(-look.size.z / 2, hingeY, 0)
                                              : Vec3(0, hingeY, -look.size.z / 2));
  GameObject& lid = s.CreateObject("LidModel", &hinge);
  if (frontOnX) lid.transform().SetLocalEulerAngles(Vec3(0, 90, 0));
  lid.AddComponent<platform::MeshRenderer>().mesh = ChestLidMesh(look);
  platform::ParticleSystem& glow =
      effects::KeptEffect(s, root, effects::ChestGlow(), "Glow", Vec3(0, look.size.y, 0));
  effects::CueSound(glow, SoundBank::Of(s.world()).Clip(Sound::kChestOpen));
  return {&root, &hinge.transform(), &glow};
}

struct ToolChestSpot {
  int tool;
  Vec3 at;
  Vec2 facing;  // a point on the walk the front looks toward
  bool toBossRing;
};
constexpr std::array<ToolChestSpot, 2> kToolChests{{
    {0, L::kMagicBallChest, {0, 3}, false},
    {1, L::kHammerChest, {30, 40}, true},
}};

// The west clearing and the clearing past the mines hold a potion each, the third clearing 100 G.
constexpr std::array<ItemChestSpot, 3> kItemChests{{
    {0, 0, {-33, 0, 26}, {-30, 22}},
    {1, 50, {-18, 0, 51}, {-12, 46}},
    {2, 0, {18, 0, 73}, {12, 68}},
}};

// The boulders stand across the last path, past the clearing at (−6, 92), where it is only as wide
// as the path: a wall of three from hedge to hedge.
constexpr Vec3 kRocks{-0.8f, 0, 104.1f};
constexpr Vec2 kRocksAlong{0.394f, 0.919f};  // the path's direction there
constexpr float kRocksWidth = 7.6f;          // metres across the path, into the hedge on both sides

void BuildRocks(Scene& s, GameObject& area) {
  GameObject& root = s.CreateObject("HammerRocks", &area);
  root.transform().SetLocalPosition(kRocks);
  root.transform().SetLocalEulerAngles(
      Vec3(0, std::atan2(kRocksAlong.x, kRocksAlong.y) * platform::kRad2Deg, 0));
  auto& reach = root.AddComponent<platform::BoxCollider>();
  reach.isTrigger = true;
  reach.size = Vec3(kRocksWidth, 2.4f, 3.2f);
  reach.center = Vec3(0, 1.2f, 0);
  auto& rocks = root.AddComponent<dungeon::HammerBrakeObject>();
  rocks.m_Key = "CarbineRock0";
  rocks.m_DamegeSE = &SoundBank::Of(s.world()).Clip(Sound::kRockBreak);
  GameObject& whole = s.CreateObject("Boulders", &root);
  rocks.m_BreakObj = &whole;
  platform::MeshBuilder b;
  const Vec4 grey{0.5f, 0.49f, 0.47f, 1}, crack{0.32f, 0.31f, 0.3f, 1}, moss{0.36f, 0.5f, 0.22f, 1};
  const float across[] = {-2.6f, 0, 2.6f};
  const float size[] = {1.2f, 1.45f, 1.15f};
  for (int i = 0; i < 3; ++i) {
    const Vec3 p(across[i], size[i] * 0.8f, 0.15f * static_cast<float>(i % 2));
    b.Append(*prim::Sphere(1, 9, 6, grey), At(p, Vec3(1.25f, 0.9f, 1.05f) * size[i]));
    b.Append(*prim::Sphere(1, 7, 5, moss),
             At(p + Vec3(0, 0.7f * size[i], 0), Vec3(0.8f, 0.28f, 0.7f) * size[i]));
    b.Append(*prim::Box(Vec3(0.08f, 0.9f, 0.05f), crack), At(p + Vec3(0.2f, 0, 1.02f * size[i])));
  }
  whole.AddComponent<platform::MeshRenderer>().mesh = b.Build();
  auto& wall = whole.AddComponent<platform::BoxCollider>();
  wall.size = Vec3(kRocksWidth, 2.6f, 2.2f);
  wall.center = Vec3(0, 1.3f, 0);
  rocks.m_Ef = &effects::KeptEffect(s, root, effects::RockShatter(), "Shatter", Vec3(0, 1, 0));
}

}  // namespace

dungeon::ChestEventController& BuildToolChest(Scene& s, GameObject& area, int tool, Vec3 at, Vec2 facing) {
  const BuiltChest built = BuildChest(s, area, "Chest" + std::to_string(tool), at, facing, kToolChest, true);
  built.root->SetTag("Chest");
  auto& chest = built.root->AddComponent<dungeon::ChestEventController>();
  chest.m_ChestItem = tool;
  chest.m_ChestTra = built.lid;
  chest.m_EF = built.glow;
  return chest;
}

dungeon::EventNormalChestController& BuildItemChest(Scene& s, GameObject& area, int id, int item, Vec3 at,
                                                    Vec2 facing) {
  const BuiltChest built =
      BuildChest(s, area, "NormalChest" + std::to_string(id), at, facing, kItemChest, false);
  built.root->SetTag("NormalChest");
  auto& chest = built.root->AddComponent<dungeon::EventNormalChestController>();
  chest.m_ChestItem = item;
  chest.m_ID = id;
  chest.m_ChestTra = built.lid;
  chest.m_EF = built.glow;
  return chest;
}

void BuildForestChests(Scene& s, GameObject& area, GameObject& bossRing) {
  for (const ToolChestSpot& spot : kToolChests) {
    auto& chest = BuildToolChest(s, area, spot.tool, spot.at, spot.facing);
    if (spot.toBossRing) chest.m_AreaTgt = &bossRing.transform();
  }
  BuildItemChests(s, area, kItemChests);
  BuildRocks(s, area);
}

void BuildItemChests(Scene& s, GameObject& area, std::span<const ItemChestSpot> spots) {
  for (const ItemChestSpot& spot : spots) BuildItemChest(s, area, spot.id, spot.item, spot.at, spot.facing);
}

void WireChests(Scene& s, GameObject& area, platform::MapTargetArrow& arrow) {
  auto* tools = s.Find("GetNewMagicToolWindow")->GetComponent<hub::MainGetItemWindow>();
  auto* items = s.Find("GetNewItemWindow")->GetComponent<hub::MainGetNormalItemWindow>();
  std::vector<dungeon::ChestEventController*> toolChests;
  area.GetComponentsInChildren(toolChests, true);
  for (dungeon::ChestEventController* chest : toolChests) {
    chest->m_MapArrow = &arrow;
    chest->m_ShowFind = [tools](int find) { tools->PUB_SetItemIndex(find); };
  }
  std::vector<dungeon::EventNormalChestController*> itemChests;
  area.GetComponentsInChildren(itemChests, true);
  for (dungeon::EventNormalChestController* chest : itemChests)
    chest->m_ShowFind = [items](int item) { items->PUB_SetItemIndex(item); };
}

}  // namespace content
