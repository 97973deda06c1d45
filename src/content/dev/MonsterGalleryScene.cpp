#include "content/dev/MonsterGalleryScene.hpp"

#include <iterator>
#include <string>
#include <vector>

#include "content/dev/MonsterGalleryDirector.hpp"
#include "content/models/BossModels.hpp"
#include "content/models/MonsterModels.hpp"
#include "content/models/RigBuilder.hpp"
#include "content/monsters/BossBody.hpp"
#include "content/monsters/MonsterTemplates.hpp"
#include "content/ui/Theme.hpp"
#include "hub/MainMedalWindow.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Primitives.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Scene;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;
namespace prim = platform::primitives;

constexpr float kSpacing = 2.2f;  // metres between monsters
// Were Wolf stands right of Oak Head, with room for its reach; the row's middle is between them.
constexpr float kBossX = -3 * kSpacing - 3.2f;
constexpr float kBossSpacing = 3.6f;  // the later bosses stand on in a row to its right
constexpr int kBossCount = static_cast<int>(std::size(BossModels::kTypes));
constexpr float kRowLeft = 3 * kSpacing + 1.6f;
constexpr float kRowRight = kBossX - kBossSpacing * (kBossCount - 1) - 2.6f;

float BossX(int index) {
  return kBossX - kBossSpacing * static_cast<float>(index);
}
// The desert's kinds stand on a terrace behind the forest's, their names above their heads, and
// the darkness's four to their left, on violet stands. The terrace's eleven are centred on the
// picture rather than on the forest's row, so that the bosses' row stays the widest.
constexpr int kDarkColumns = 4;
constexpr float kTerraceSpacing = 2.6f;  // wider than the forest's: its long names take the room
constexpr float kTerraceMiddleColumn =
    (MonsterModels::kDesertEnd - MonsterModels::kDesertFirst - 1 - kDarkColumns) * 0.5f;
constexpr float kTerraceZ = -4.2f;
constexpr float kTerraceHeight = 1.3f;
constexpr float kTerraceDepth = 3.4f;
constexpr float kTerraceLabelHeight = 2.35f;  // metres over the terrace, above its tallest kind
// Canvas units from a monster's feet (or the point above the terrace) to the middle of its label;
// every second column's label sits one label lower (higher, above the terrace) so that long
// names never run into their neighbours'.
constexpr float kLabelOffset = 60;
constexpr float kLabelStagger = 112;
// Over the terrace the turns are closer, which leaves a clear gap below the upper terrace's names.
constexpr float kTerraceLabelStagger = 90;

// The castle's kinds stand on a higher terrace behind the desert's.
constexpr float kUpperTerraceZ = kTerraceZ - kTerraceDepth;
constexpr float kUpperTerraceHeight = 2 * kTerraceHeight;
// Their names in two closer bands above the desert's: a row further back needs less room.
constexpr float kUpperLabelOffset = kLabelOffset + kLabelStagger;
constexpr float kUpperLabelStagger = 70;

// 0 in front (the forest's), 1 on the terrace (the desert's and the darkness's), 2 on the upper
// terrace (the castle's).
int TierOf(int kind) {
  if (kind >= MonsterModels::kDarkFirst) return 1;
  if (kind >= MonsterModels::kCastleFirst) return 2;
  return kind >= MonsterModels::kDesertFirst ? 1 : 0;
}

bool OnTerrace(int kind) {
  return TierOf(kind) > 0;
}

// Green Slime on the left of the picture (and Pit Wolf and Full Drago behind it): the camera looks
// along -Z, its right is -X.
int ColumnOf(int kind) {
  switch (TierOf(kind)) {
    case 2:
      return kind - MonsterModels::kCastleFirst - (kind > MonsterModels::kCastleBoss ? 1 : 0);
    case 1:
      return kind >= MonsterModels::kDarkFirst ? kind - MonsterModels::kDarkFirst - kDarkColumns
                                               : kind - MonsterModels::kDesertFirst;
    default:
      return kind;
  }
}

// The castle's nine spread over the whole width: further back, their names need the room.
constexpr float kUpperSpacing = 2.9f;

Vec3 ExhibitAt(int kind) {
  const float column = static_cast<float>(ColumnOf(kind));
  const float middle = (kRowLeft + kRowRight) * 0.5f;
  switch (TierOf(kind)) {
    case 2:
      return Vec3(middle + (4 - column) * kUpperSpacing, kUpperTerraceHeight + 0.06f, kUpperTerraceZ);
    case 1:
      return Vec3(middle + (kTerraceMiddleColumn - column) * kTerraceSpacing, kTerraceHeight + 0.06f,
                  kTerraceZ);
    default:
      return Vec3((3 - column) * kSpacing, 0.06f, 0);
  }
}

// The kinds on show, forest's first.
std::vector<int> Kinds() {
  std::vector<int> kinds;
  for (int kind = 0; kind < MonsterModels::kEnd; ++kind)
    if (MonsterModels::Builds(kind)) kinds.push_back(kind);
  return kinds;
}

void AddGlade(Scene& scene) {
  auto& settings = scene.CreateObject("RenderSettings").AddComponent<platform::RenderSettings>();
  settings.values.sunDirection = glm::normalize(Vec3(0.4f, -0.9f, -0.5f));
  settings.values.fogColor = Vec3(0.7f, 0.85f, 0.65f);
  settings.values.fogStart = 20;
  settings.values.fogEnd = 70;
  RigBuilder rig(scene);
  GameObject& stage = scene.CreateObject("Stage");
  rig.Part(stage, prim::Plane(80, 80), RigBuilder::Paint(Vec4(0.3f, 0.55f, 0.25f, 1)), Vec3(0));
  rig.Part(stage, prim::Box(Vec3(kRowLeft - kRowRight, kTerraceHeight, kTerraceDepth)),
           RigBuilder::Paint(Vec4(0.86f, 0.72f, 0.48f, 1)),
           Vec3((kRowLeft + kRowRight) * 0.5f, kTerraceHeight * 0.5f, kTerraceZ));
  rig.Part(stage, prim::Box(Vec3(kRowLeft - kRowRight, kUpperTerraceHeight, kTerraceDepth)),
           RigBuilder::Paint(Vec4(0.5f, 0.52f, 0.58f, 1)),
           Vec3((kRowLeft + kRowRight) * 0.5f, kUpperTerraceHeight * 0.5f, kUpperTerraceZ));
  for (const int kind : Kinds())
    rig.Part(stage, prim::Cylinder(0.8f, 0.06f, 20),
             RigBuilder::Paint(kind >= MonsterModels::kDarkFirst ? Vec4(0.42f, 0.26f, 0.6f, 1)
                                                                 : Vec4(0.62f, 0.58f, 0.5f, 1)),
             ExhibitAt(kind) - Vec3(0, 0.03f, 0));
  for (int i = 0; i < kBossCount; ++i)
    rig.Part(stage, prim::Cylinder(1.5f, 0.06f, 24), RigBuilder::Paint(Vec4(0.45f, 0.4f, 0.38f, 1)),
             Vec3(BossX(i), 0.03f, 0));
}

platform::Camera& AddCamera(Scene& scene) {
  GameObject& camera = scene.CreateObject("Main Camera");
  const float middle = (kRowLeft + kRowRight) * 0.5f;
  camera.transform().SetPosition(Vec3(middle, 3.9f, 13));
  // Looking above the rows leaves the picture's top to the castle's names.
  camera.transform().LookAt(Vec3(middle, 3.8f, -1.5f));
  auto& c = camera.AddComponent<platform::Camera>();
  c.fieldOfView = 50;
  return c;
}

platform::Text& StyledLabel(Scene& scene, const std::string& name, GameObject& parent,
                            const std::string& text, int size, platform::Color color, float y) {
  GameObject& holder = scene.CreateObject(name + "Row", &parent);
  holder.AddComponent<platform::RectTransform>().Place(Vec2(0.5f, 1), Vec2(0, y), Vec2(280, size + 8.0f));
  platform::Text& label =
      ui::Theme::Label(scene, name, holder, text, size, color, platform::TextAnchor::kMiddleCenter, 0);
  label.outline.enabled = true;
  label.outline.color = platform::Color(0, 0, 0, 0.85f);
  return label;
}

// The name label of an exhibit (named after it), `offset` canvas units above (below, when negative)
// the point `aboveHeight` metres over its feet, with an empty line for its last event.
MonsterGalleryDirector::Exhibit Label(Scene& scene, GameObject& canvas, GameObject& exhibit, int kind,
                                      platform::Animator* animator, float offset, float aboveHeight = 0) {
  GameObject& tag = scene.CreateObject(exhibit.name() + "Label", &canvas);
  auto& rect = tag.AddComponent<platform::RectTransform>();
  rect.Place(Vec2(0.5f), Vec2(0, offset), Vec2(280, 110));
  const boot::TextPair& name = hub::MainMedalWindow::m_MonsterName[static_cast<size_t>(kind)];
  StyledLabel(scene, "NameEN", tag, std::string(name[boot::EN]), 28, ui::Theme::kGold, 0).bold = true;
  StyledLabel(scene, "NameJP", tag, std::string(name[boot::JP]), 24, ui::Theme::kText, -34);
  platform::Text& event = StyledLabel(scene, "Event", tag, "", 18, ui::Theme::kTextDim, -64);
  return {animator, &rect, &event, aboveHeight};
}

MonsterGalleryDirector::Exhibit AddExhibit(Scene& scene, GameObject& canvas, int kind) {
  const MonsterParts monster = BuildMonster(scene, nullptr, kind);
  monster.root->transform().SetPosition(ExhibitAt(kind));
  const bool shifted = ColumnOf(kind) % 2 != 0;
  if (TierOf(kind) == 2)
    return Label(scene, canvas, *monster.root, kind, monster.animator,
                 kUpperLabelOffset + (shifted ? kUpperLabelStagger : 0), kTerraceLabelHeight);
  if (OnTerrace(kind))
    return Label(scene, canvas, *monster.root, kind, monster.animator,
                 kLabelOffset + (shifted ? kTerraceLabelStagger : 0), kTerraceLabelHeight);
  const float stagger = shifted ? kLabelStagger : 0;
  return Label(scene, canvas, *monster.root, kind, monster.animator, -kLabelOffset - stagger);
}

MonsterGalleryDirector::Exhibit AddBoss(Scene& scene, GameObject& canvas, int index) {
  const int kind = BossModels::kTypes[index];
  const BossBodyParts boss = BuildBossBody(scene, nullptr, kind);
  boss.root->transform().SetPosition(Vec3(BossX(index), 0.06f, 0));
  const float stagger = index % 2 == 0 ? kLabelStagger : 0;  // Were Wolf's low, clear of Oak Head's
  MonsterGalleryDirector::Exhibit exhibit =
      Label(scene, canvas, *boss.root, kind, boss.animator, -kLabelOffset - stagger);
  exhibit.state = &StyledLabel(scene, "State", exhibit.label->gameObject(), "", 22, ui::Theme::kGold, -92);
  exhibit.charge = boss.charge;
  exhibit.burst = boss.burst;
  return exhibit;
}

}  // namespace

void BuildMonsterGallery(Scene& scene) {
  AddGlade(scene);
  platform::Camera& camera = AddCamera(scene);
  platform::Canvas& canvas = ui::Theme::MakeCanvas(scene, "Canvas");
  GameObject& panel = ui::Theme::Panel(scene, "CaptionPanel", canvas.gameObject(), Vec2(0.5f, 1),
                                       Vec2(0, -28), Vec2(620, 100));
  auto& director = scene.CreateObject("MonsterGalleryDirector").AddComponent<MonsterGalleryDirector>();
  director.stateName =
      &ui::Theme::Label(scene, "StateName", panel, "", ui::Theme::kTitleSize, ui::Theme::kGold);
  director.stateName->bold = true;
  director.camera = &camera;
  director.rowHalfWidth = (kRowLeft - kRowRight) * 0.5f;
  director.canvas = &canvas;
  for (const int kind : Kinds()) director.exhibits.push_back(AddExhibit(scene, canvas.gameObject(), kind));
  for (int i = 0; i < kBossCount; ++i) director.bosses.push_back(AddBoss(scene, canvas.gameObject(), i));
}

}  // namespace content
