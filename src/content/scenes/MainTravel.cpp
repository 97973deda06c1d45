/*
 * Wires the journeys between the hub and the other areas. BuildExitGate makes the way home from an
 * area, and BuildWorldMap fills the hub's map window with areas, arrival points, music and arrow
 * targets. Nothing travels here: the functions set fields on controllers that act later, and both
 * directions spawn the same fade on one shared layer. WireSubStage and the two StartIn functions
 * complete what BuildWorldMap or the HUD has built, so they come after it.
 */
#include "content/scenes/MainTravel.hpp"

#include "content/areas/CleaverDesertArea.hpp"
#include "content/areas/EverlastingDarknessArea.hpp"
#include "content/areas/MastiffCastleArea.hpp"
#include "content/areas/ReradodOvezadArea.hpp"
#include "content/audio/MusicBank.hpp"
#include "content/hub/WorldMapWindow.hpp"
#include "content/hud/HubObjective.hpp"
#include "content/models/MeshPart.hpp"
#include "content/ui/Theme.hpp"
#include "dungeon/BaseGateController.hpp"
#include "dungeon/EventWindowController.hpp"
#include "dungeon/HintBarMessage.hpp"
#include "dungeon/STAGE_IDX.hpp"
#include "dungeon/STAGE_TYPE.hpp"
#include "effects/CMN_DestoryObject.hpp"
#include "effects/CMN_FadeYoyo.hpp"
#include "hub/MainGateWindow.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/Primitives.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/MapTargetArrow.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace content {
namespace {
using platform::GameObject;
using platform::Scene;
using platform::Vec3;
using platform::Vec4;

// Rings of pale light turning over the gate's dais, the colours of the hub's gate: the way home.
void BuildPortal(Scene& s, GameObject& spot) {
  // The rings narrow as they rise, from 1.5 at height 0.6 to 0.7 at height 2.0. The sign of
  // seconds gives the direction and its size the time of one turn: -4 is a full turn backwards in
  // 4 seconds.
  const struct {
    float radius, height, seconds;
    Vec4 color;
  } rings[] = {{1.5f, 0.6f, 6, {0.45f, 0.75f, 1, 1}},
               {1.1f, 1.3f, -4, {0.75f, 0.9f, 1, 1}},
               {0.7f, 2.0f, 3, {1, 1, 1, 1}}};
  for (const auto& ring : rings) {
    platform::MeshRenderer& r =
        MeshPart(s, "PortalRing", platform::primitives::Torus(ring.radius, 0.07f, 24, 4), ring.color,
                 Vec3(0, ring.height, 0), &spot);
    r.material.emissive = Vec3(ring.color) * 0.8f;
    r.castShadows = false;
    platform::Tweens::Of(s.world())
        .LocalRotate(r, r.transform(), Vec3(0, ring.seconds > 0 ? 360 : -360, 0), std::abs(ring.seconds))
        .SetEase(platform::Ease::kLinear)
        .SetLoops(platform::TweenDesc::kEndless, platform::LoopType::kRestart);
  }
}

void ExamineVolume(GameObject& gate) {
  gate.SetTag("BaseGate");
  auto& box = gate.AddComponent<platform::BoxCollider>();
  box.isTrigger = true;
  // 3.4 wide reaches 1.7 out from the middle, just past the outer ring's 1.5 plus its 0.07 of
  // thickness. The centre is at half the height, so the box stands on the ground.
  box.size = Vec3(3.4f, 3, 3.4f);
  box.center = Vec3(0, 1.5f, 0);
}

}  // namespace

platform::Transform& FadeLayer(Scene& s) {
  constexpr const char* kName = "FadeCanvas";
  constexpr int kOverTheHud = 100;  // and under the trailer's canvas
  // Looked up by name, so gates, map and other callers share one canvas whichever asks first.
  // Renaming the object elsewhere would lead to a second canvas.
  if (GameObject* layer = s.Find(kName)) return layer->transform();
  return ui::Theme::MakeCanvas(s, kName, kOverTheHud).transform();
}

// Returns a recipe, not an object: the function runs on a fresh root for each fade spawned, so one
// journey's fade shares no state with the next.
platform::Template FadeInOut() {
  return [](GameObject& root) {
    auto& rect = root.AddComponent<platform::RectTransform>();
    rect.Stretch();
    // The image below is opaque black throughout; the group's alpha does the fading. Starting at 0
    // keeps the screen from flashing black when the fade is spawned.
    root.AddComponent<platform::CanvasGroup>().alpha = 0;
    auto& black = root.AddComponent<platform::Image>();
    black.color = platform::Color(0, 0, 0, 1);
    // While it covers the screen it takes every tap; once all but clear, the HUD has them again.
    black.alphaHitTestMinimumThreshold = kCoverAlpha;
    auto& fade = root.AddComponent<::effects::CMN_FadeYoyo>();
    fade.m_EndAlpha = 1;
    fade.m_FadeTime = 0.7f;
    // Twice m_FadeTime: 0.7 in and 0.7 out. Change both together, or the black is cut off before
    // it clears or the object lingers after it.
    root.AddComponent<::effects::CMN_DestoryObject>().m_DestoryTime = 1.4f;
  };
}

// Call once for each area, with the spot inside it so that the gate is switched on and off with
// the area. r.hubArrival must already be at the height of the hero's centre, as nothing is added
// to it here.
dungeon::BaseGateController& BuildExitGate(Scene& s, const TravelRefs& r, GameObject& area,
                                           GameObject& spot) {
  BuildPortal(s, spot);
  GameObject& gate = s.CreateObject("ExitGate", &spot);
  ExamineVolume(gate);
  auto& controller = gate.AddComponent<dungeon::BaseGateController>();
  controller.m_FadeInOutImg = FadeInOut();
  controller.m_LoadTra = &FadeLayer(s);
  controller.m_BaseArea = r.hubArea;
  controller.m_NowArea = &area;
  controller.m_move = r.hubArrival;
  controller.m_audio = r.music;
  controller.m_BaseBGM = &MusicBank::Of(s.world()).Clip(Music::kHub);
  controller.m_MapArrow = r.mapArrow;
  return controller;
}

// The point the map's teleport puts the hero's centre on: his feet on the area's arrival.
platform::Transform& CentreOver(Scene& s, const char* name, GameObject& arrival, Vec3 feetToCentre) {
  // A child of the arrival, so it moves with it. With an offset of 1.05 upwards, an arrival at
  // height 2 gives a point at 3.05.
  GameObject& centre = s.CreateObject(name, &arrival);
  centre.transform().SetLocalPosition(feetToCentre);
  return centre.transform();
}

hub::MainGateWindow& BuildWorldMap(Scene& s, const TravelRefs& r, const ReradodOvezadRefs& forest,
                                   const CleaverDesertRefs& desert, const MastiffCastleRefs& castle,
                                   GameObject& hubGate, ::effects::ClickOnSoundEffect& clicks) {
  const WorldMapRefs map = BuildWorldMapWindow(s, *r.hudRoot, clicks);
  hubGate.AddComponent<dungeon::EventWindowController>().m_Window = map.toggle;
  hub::MainGateWindow& w = *map.window;
  w.m_BaseArea = r.hubArea;
  w.m_MapArrow = r.mapArrow;
  w.m_FadeInOutImg = FadeInOut();
  w.m_LoadTra = &FadeLayer(s);
  w.m_audio = r.music;
  const MusicBank& music = MusicBank::Of(s.world());
  // Indexed by STAGE_TYPE, so each clip sits at its stage's own number whatever the order of these
  // lines. A new stage needs its entry here.
  w.m_WolrdBGM[static_cast<size_t>(dungeon::STAGE_TYPE::BASE)] = &music.Clip(Music::kHub);
  w.m_WolrdBGM[static_cast<size_t>(dungeon::STAGE_TYPE::CARBINE)] = &music.Clip(Music::kReradodOvezad);
  w.m_WolrdBGM[static_cast<size_t>(dungeon::STAGE_TYPE::CLEAVER)] = &music.Clip(Music::kCleaverDesert);
  w.m_WolrdBGM[static_cast<size_t>(dungeon::STAGE_TYPE::MASTIFF)] = &music.Clip(Music::kMastiffCastle);
  w.m_GreenWood = forest.area;
  w.m_GreenWoodPos = &CentreOver(s, "CarbineArrival", *forest.arrival, r.feetToCentre);
  w.m_Clistal = desert.area;
  w.m_ClistalPos = &CentreOver(s, "CleaverArrival", *desert.arrival, r.feetToCentre);
  // The order counts: the first target is the earlier objective, the second the later one. The
  // same holds for the castle's and the forest's lists below.
  w.m_ClaverAreaTgt = {desert.axeChest, desert.bossArena};
  w.m_Dangeon = castle.area;
  w.m_DangeonPos = &CentreOver(s, "MastiffArrivalCentre", *castle.arrival, r.feetToCentre);
  w.m_MastiffAreaTgt = {castle.throneTarget, castle.bagTarget};
  // The hammer's chest comes later, on this spot; the map already leads there.
  GameObject& hammerChest = s.CreateObject("HammerChestTarget", forest.area);
  // Local to the forest, so the target stays right if the area is moved.
  hammerChest.transform().SetLocalPosition(ReradodOvezadLayout::kHammerChest);
  w.m_CarvinAreaTgt = {&hammerChest, forest.bossRing};
  return w;
}

void StartInStage(hub::MainGateWindow& map, const TravelRefs& r, dungeon::HintBarMessage& hintBar,
                  int stage) {
  // Reads the target lists that BuildWorldMap fills, so that has to have run. For CLEAVER the
  // choice is between the axe's chest and the arena.
  r.mapArrow->SetTarget(map.ArrowTarget(stage));
  map.m_areaNum = stage;
  // The main stages have the same numbers in the hint bar's tables.
  hintBar.GetComponent<HubObjective>()->m_Area = static_cast<dungeon::STAGE_IDX>(stage);
}

void WireSubStage(hub::MainGateWindow& map, const TravelRefs& r, const EverlastingDarknessRefs& dark) {
  // The sub stage has fields of its own because it has no STAGE_TYPE to index the main music table
  // with. Its clip goes into slot 0 of the separate one.
  map.m_Event1Area = dark.area;
  map.m_Event1Pos = &CentreOver(dark.area->scene(), "DarkArrivalCentre", *dark.arrival, r.feetToCentre);
  map.m_SubWolrdBGM[0] = &MusicBank::Of(dark.area->scene().world()).Clip(Music::kEverlastingDarkness);
}

void StartInSubStage(dungeon::HintBarMessage& hintBar) {
  // The hint bar must already carry a HubObjective, as StartInStage also expects: the result is
  // used without a check.
  hintBar.GetComponent<HubObjective>()->m_Area = dungeon::THE_DARK;
}

}  // namespace content
