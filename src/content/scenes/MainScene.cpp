/*
 * Assembles the playable scene in one pass: the hub and four areas first, then cameras, hero, HUD,
 * windows, gates and boss rooms. BuildMain drives it, and ChooseStart settles early where the hero
 * stands and which music plays, because cameras and hero are placed from that. The helpers hand
 * each other small structs of pointers to objects in the scene and spend much of their work
 * setting those pointers on controllers. A window or button has to exist before anything is bound
 * to it, so the order of the calls in BuildMain matters, down to the settings window and mesh
 * sharing at its end.
 */
#include "content/scenes/MainScene.hpp"

#include <vector>

#include "content/anim/HeroAnimator.hpp"
#include "content/areas/CleaverDesertArea.hpp"
#include "content/areas/CleaverDesertBossRoom.hpp"
#include "content/areas/CleaverDesertPuzzles.hpp"
#include "content/areas/EverlastingDarknessArea.hpp"
#include "content/areas/ForestBossRoom.hpp"
#include "content/areas/ForestChests.hpp"
#include "content/areas/ForestPuzzles.hpp"
#include "content/areas/MastiffCastleArea.hpp"
#include "content/areas/MastiffCastleChests.hpp"
#include "content/areas/MastiffCastlePuzzles.hpp"
#include "content/areas/MastiffCastleRooms.hpp"
#include "content/areas/MastiffCastleThroneHall.hpp"
#include "content/areas/NightKingAltar.hpp"
#include "content/areas/ReradodOvezadArea.hpp"
#include "content/areas/StartArea.hpp"
#include "content/audio/MusicBank.hpp"
#include "content/audio/SoundBank.hpp"
#include "content/effects/ParticleLooks.hpp"
#include "content/effects/ShadowBlob.hpp"
#include "content/hub/FirstVisit.hpp"
#include "content/hub/HealWindow.hpp"
#include "content/hub/ZidodoArea.hpp"
#include "content/hud/ConversationLooks.hpp"
#include "content/hud/HudKeys.hpp"
#include "content/hud/MainHud.hpp"
#include "content/hud/MainWindows.hpp"
#include "content/hud/MiniMap.hpp"
#include "content/hud/ToolWindows.hpp"
#include "content/models/HumanoidRig.hpp"
#include "content/models/WeaponModels.hpp"
#include "content/scenes/MainCombat.hpp"
#include "content/scenes/MainTravel.hpp"
#include "content/shop/ItemWindows.hpp"
#include "content/shop/SkinShopWindows.hpp"
#include "content/skins/SkinLooks.hpp"
#include "content/ui/ButtonSounds.hpp"
#include "content/ui/SaveFailureNoticeLook.hpp"
#include "dungeon/EventWindowController.hpp"
#include "dungeon/STAGE_TYPE.hpp"
#include "effects/CameraRig.hpp"
#include "effects/ClickOnSoundEffect.hpp"
#include "effects/ParticleStartCue.hpp"
#include "effects/Quit.hpp"
#include "hub/MainItemWindow.hpp"
#include "hub/MainMagicToolWindow.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/MusicPlayer.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/World.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/physics/InterpolatedTurn.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/CameraBrain.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/MeshSharing.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/FloatingTextDisplay.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/FixedFloatingJoystick.hpp"
#include "player/MainPlayerController.hpp"
#include "player/PlayerEventSenser.hpp"

namespace content {
namespace {
using platform::GameObject;
using platform::Scene;
using platform::Vec3;
using player::MainPlayerController;
using Clicks = ::effects::ClickOnSoundEffect;

// Half the mover's height: BuildHero makes it 1.6 tall and centred on the hero's origin, so its
// bottom lies at -0.8. The body, shadow blob and level-up effect are all placed at this height, so
// a change to the mover's height has to be made here too or they float or sink.
constexpr float kFeetY = -0.8f;  // below the hero's centre

// The hub's air travels with the hub: each area carries its own.
void BuildSky(Scene& s, GameObject& hub) {
  // As a child of the hub this object is switched off with it, which ChooseStart does when the
  // game starts in another area.
  auto& sky = s.CreateObject("RenderSettings", &hub).AddComponent<platform::RenderSettings>();
  auto& v = sky.values;
  // The vector points the way the light travels, downwards. Its length before normalising is about
  // 1.09, so y becomes about -0.92 and the sun stands some 67 degrees above the horizon.
  v.sunDirection = glm::normalize(Vec3(-0.25f, -1.0f, 0.35f));  // noon: the sun stands high
  v.sunColor = Vec3(1, 0.97f, 0.9f);
  // Sun and sky together light an upturned face to about 1.3 times its colour: the plaza's pale
  // stone stays below white, so the white buttons and the hero stand out from it on a phone.
  v.sunIntensity = 0.9f;
  // On an upturned face the sun gives 0.9 x 0.92, about 0.83, in red and 0.74 in blue. This
  // ambient adds 0.4 and 0.55, for 1.23 and 1.29: the bluer sky evens out the warm sun. Raising
  // either light pushes pale stone towards white.
  v.skyAmbient = Vec3(0.4f, 0.45f, 0.55f);
  v.groundAmbient = Vec3(0.35f, 0.34f, 0.33f);
  v.skyTop = Vec3(0.2f, 0.48f, 0.95f);
  v.skyHorizon = Vec3(0.78f, 0.9f, 1);
  v.skyBottom = Vec3(0.92f, 0.95f, 1);
  // Close to halfway between skyHorizon and skyBottom, so distant ground fades into the sky
  // without a visible edge. Change the three together.
  v.fogColor = Vec3(0.85f, 0.92f, 1);
  v.fogStart = 45;
  v.fogEnd = 160;
  // No shadow map here: on the plaza it cost a quarter of the frame for shadows hardly seen; the
  // characters stand on soft blobs instead.
  v.shadows = false;
}

// The close-up a hint sign cuts to while its hint shows: the hero seen from the front.
void BuildCloseUp(Scene& s, GameObject& hero) {
  // Placed 2.4 in front of the hero and turned 180 degrees to look back at him. Tilted 8 degrees
  // down, its line of sight drops about 0.34 over that distance and meets him 0.56 above his
  // centre, near the head.
  GameObject& look = s.CreateObject("PlayerLookVC", &hero);
  look.transform().SetLocalPosition(Vec3(0, 0.9f, 2.4f));
  look.transform().SetLocalEulerAngles(Vec3(8, 180, 0));
  // Below the follow camera's 10, so the ordinary view wins until something raises this one.
  look.AddComponent<platform::VirtualCamera>().priority = 0;
}

}  // namespace

// Takes the point on the ground, not the hero's centre. The centre goes 1.05 above it while the
// mover reaches only 0.8 down, so he starts with 0.25 of clearance instead of inside the floor.
// Callers must not add kFeetToCentre themselves.
Hero BuildHero(Scene& s, Vec3 feet) {
  Hero h;
  GameObject& hero = s.CreateObject("Player");
  hero.SetTag("Player");
  hero.transform().SetPosition(feet + kFeetToCentre);
  auto& mover = hero.AddComponent<platform::CharacterController>();
  mover.radius = 0.4f;
  mover.height = 1.6f;
  mover.center = Vec3(0);

  // The visible body is a separate child, so turning it leaves the mover and the volumes and
  // cameras parented to the hero unturned.
  GameObject& body = s.CreateObject("PlayerBody", &hero);
  body.transform().SetLocalPosition(Vec3(0, kFeetY, 0));
  body.AddComponent<platform::InterpolatedTurn>();  // turned to the stick in the steps
  HumanoidRig rig(s, body);
  std::vector<platform::MeshRenderer*> parts;
  // Gathered before any weapon is made, so the list holds the rig's own renderers and not those of
  // sword, shield, hammer, axe or bow. Moving this below the weapons would mix them into m_skin.
  body.GetComponentsInChildren(parts, true);

  auto& pc = hero.AddComponent<MainPlayerController>();
  h.object = &hero;
  h.pc = &pc;
  pc.m_Runspeed = 6;
  pc.m_Havespeed = 4.5f;
  pc.m_skin = parts;
  // Sword and shield start as empty holders on the back, and BuildSkins is given them below, so
  // both have to be created before that call. The back and hand transforms that follow are the
  // places the controller moves them between.
  pc.m_Sword = &s.CreateObject("Sword", &rig.swordBack());
  pc.m_Shiled = &s.CreateObject("Shiled", &rig.shieldBack());
  pc.m_SwordSheathePos = &rig.swordBack().transform();
  pc.m_ShiledSheathePos = &rig.shieldBack().transform();
  pc.m_SwordUnSheathePos = &rig.swordHand().transform();
  pc.m_ShiledUnSheathePos = &rig.shieldHand().transform();
  BuildSkins(s, *pc.m_Sword, *pc.m_Shiled, parts, pc.m_skins);
  // Unlike sword and shield, these three are made directly in the hand and get no sheathed
  // position.
  pc.m_Hammer = &weapon_models::Hammer(s, rig.hammerHand());
  pc.m_Axe = &weapon_models::Axe(s, rig.axeHand());
  pc.m_Bow = &weapon_models::Bow(s, rig.bowHand());

  auto& animator = hero.AddComponent<platform::Animator>();
  animator.controller = HeroAnimator::Controller();
  auto& se = hero.AddComponent<platform::SoundPlayer>();
  se.volume = ui::StoredSEVolume(s.world());  // the hero's swings and steps follow the SE setting too
  pc.m_SE = &se;
  const SoundBank& sounds = SoundBank::Of(s.world());
  pc.m_SerchSE = &sounds.Clip(Sound::kExamine);
  pc.m_RollSE = &sounds.Clip(Sound::kRoll);

  GameObject& events = s.CreateObject("EventSenser", &hero);
  // The examine sphere reaches 1.2 from the hero's centre, 0.8 beyond the mover's radius of 0.4,
  // so he can examine a thing without touching it. As a trigger it detects and does not block.
  auto& eventVolume = events.AddComponent<platform::SphereCollider>();
  eventVolume.isTrigger = true;
  eventVolume.radius = 1.2f;
  events.AddComponent<player::PlayerEventSenser>();
  GameObject& hurt = s.CreateObject("PlayerDamege", &hero);
  hurt.SetTag("PlayerDamege");
  // Radius and height stay at the collider's defaults: resizing the mover above does not resize
  // the volume in which the hero is hurt.
  auto& hurtVolume = hurt.AddComponent<platform::CapsuleCollider>();
  hurtVolume.isTrigger = true;
  effects::AddShadowBlob(s, hero, kFeetY, 0.55f);
  BuildCloseUp(s, hero);
  return h;
}

// Kept on the hero for every level-up to replay: it neither starts nor removes itself.
void AddLevelUpEffect(Scene& s, GameObject& hero, MainPlayerController& pc) {
  GameObject& look = s.Instantiate(effects::LevelUpColumn(), &hero);
  look.SetName("LevelUpEffect");
  look.transform().SetLocalPosition(Vec3(0, kFeetY, 0));
  std::vector<platform::ParticleSystem*> systems;
  look.GetComponentsInChildren(systems, true);
  for (platform::ParticleSystem* system : systems) {
    system->playOnAwake = false;
    // The controller keeps a pointer to this effect for the whole scene. A stop action that
    // destroyed the object after its first run would leave that pointer dangling at the next
    // level-up.
    system->stopAction = platform::ParticleSystem::StopAction::kNone;
  }
  auto& fanfare = look.AddComponent<platform::SoundPlayer>();
  fanfare.clip = &SoundBank::Of(s.world()).Clip(Sound::kLevelUp);
  fanfare.volume = ui::StoredSEVolume(s.world());
  look.AddComponent<::effects::ParticleStartCue>();
  // Taken from the effect's root object, not from the list above, so the template must carry a
  // particle system on its root.
  pc.m_LevelUpEF = look.GetComponent<platform::ParticleSystem>();
}

void BuildCameras(Scene& s, Vec3 feet) {
  GameObject& main = s.CreateObject("DangeonCamera");
  main.SetTag("MainCamera");
  main.AddComponent<platform::Camera>().fieldOfView = 50;
  main.AddComponent<platform::CameraBrain>();

  GameObject& rig = s.CreateObject("CameraRig");
  rig.transform().SetPosition(feet);
  rig.AddComponent<::effects::CameraRig>();
  GameObject& follow = s.CreateObject("PlayerFollowVC", &rig);
  // 5.9 behind the rig and 3.9 above it. Tilted 27 degrees down, the line of sight drops about 3.0
  // on the way and passes 0.9 above the rig's origin. Changing distance, height or tilt alone
  // moves the hero up or down in the picture.
  follow.transform().SetLocalPosition(Vec3(0, 3.9f, -5.9f));
  follow.transform().SetLocalEulerAngles(Vec3(27, 0, 0));
  follow.AddComponent<platform::VirtualCamera>().priority = 10;
}

// Copies pointers, so the HUD's objects must live as long as the hero uses them. Call it once for
// a HUD: the last line adds a FloatingTextDisplay component, and a second call would add another.
void WireDisplays(const MainHudRefs& hud, MainPlayerController& pc) {
  pc.m_HPGage = hud.hpGauge;
  pc.m_MPGage = hud.mpGauge;
  pc.m_EXPGage = hud.expGauge;
  pc.m_LVText = hud.lvText;
  pc.m_HPText = hud.hpText;
  pc.m_MPText = hud.mpText;
  pc.m_GoldText = hud.goldText;
  pc.m_JoyDirectLight = hud.directionLights;
  pc.m_SerchBtn = hud.examineButton;
  pc.m_AttackBtnImg = hud.attackImage;
  pc.m_RunBtnImg = hud.runImage;
  pc.m_ToolBtnImg = hud.toolImage;
  pc.m_StageNameCan = hud.stageBanner;
  pc.m_StageNameText = hud.stageBannerText;
  pc.m_FloatingText = &hud.floatingTexts->AddComponent<platform::FloatingTextDisplay>();
}

namespace {

void BindButtons(const MainHudRefs& hud, const MainWindowRefs& windows, MainPlayerController& pc,
                 Clicks& clicks) {
  // The actions run long after this function has returned, so they capture plain pointers by
  // value. A reference to hud or windows would dangle, since both structs are locals of the
  // functions that build the scene.
  MainPlayerController* hero = &pc;
  ui::Bind(*hud.attackButton, pc, clicks, [hero] { hero->BTN_Attack(); });
  ui::Bind(*hud.runButton, pc, clicks, [hero] { hero->BTN_Run(); });
  ui::Bind(*hud.toolButton, *hud.tools.window, clicks, [list = hud.tools.window] { list->BTN_OpenClick(); });
  // Slots 1 to 3 are bound here. Slot 0 goes to WireHeroCombat as ballButton, and the item button
  // waits for WireItems, which first has to build the window it opens.
  ui::Bind(*hud.tools.buttons[1], pc, clicks, [hero] { hero->BTN_Hammer(); });
  ui::Bind(*hud.tools.buttons[2], pc, clicks, [hero] { hero->BTN_Axe(); });
  ui::Bind(*hud.tools.buttons[3], pc, clicks, [hero] { hero->BTN_Bow(); });
  ui::Bind(*hud.examine, pc, clicks, [hero] { hero->PUB_Action(); });
  ui::Bind(*hud.zoomIn, *hud.miniMap, clicks, [map = hud.miniMap] { map->ZoomIn(); });
  ui::Bind(*hud.zoomOut, *hud.miniMap, clicks, [map = hud.miniMap] { map->ZoomOut(); });
  ui::Bind(*hud.menuButton, *windows.menu, clicks, [menu = windows.menu] { menu->Show(); });
}

void BindKeys(const MainHudRefs& hud, MainPlayerController& pc) {
  using A = platform::InputAction;
  auto& keys = hud.root->AddComponent<HudKeys>();
  // Keys lead to the HUD's buttons and not to the hero's methods, so what a button does is set in
  // one place. The list holds pointers only, so the item button may still be unbound at this
  // point.
  keys.m_Bindings = {{{A::kFight, hud.attackButton},
                      {A::kRun, hud.runButton},
                      {A::kMagic, hud.toolButton},
                      {A::kItem, hud.itemButton},
                      {A::kMenu, hud.menuButton},
                      {A::kExamine, hud.examine},
                      {A::kMapZoomIn, hud.zoomIn},
                      {A::kMapZoomOut, hud.zoomOut}}};
  keys.m_Hero = &pc;
  keys.m_Pad = &hud.joystick->gameObject();
}

MainWindowRefs WireHud(Scene& s, const MainHudRefs& hud, MainPlayerController& pc, Clicks& clicks) {
  WireDisplays(hud, pc);
  // Has to come before BindButtons, whose menu button needs windows.menu. The windows are also
  // returned, because BuildMain needs the settings window again at its very end.
  const MainWindowRefs windows = BuildMainWindows(s, *hud.root, clicks);
  BindButtons(hud, windows, pc, clicks);
  BindKeys(hud, pc);
  return windows;
}

// Examining Freya opens her shop; examining her wardrobe, the skin change window.
void WireFreya(const ZidodoRefs& hub, const SkinShopRefs& shop) {
  hub.freya->AddComponent<dungeon::EventWindowController>().m_Window = shop.shop;
  hub.wardrobe->AddComponent<dungeon::EventWindowController>().m_Window = shop.changeSkin;
}

// The HUD's item button opens the item list; examining Dore opens her shop.
void WireItems(Scene& s, const MainHudRefs& hud, const ZidodoRefs& hub, Clicks& clicks) {
  const ItemWindowRefs items = BuildItemWindows(s, hud, clicks);
  // The window is built one step earlier so that its pointer can be captured here by value; items
  // itself is gone when this function returns.
  ui::Bind(*hud.itemButton, *items.itemWindow, clicks, [w = items.itemWindow] { w->BTN_OpenClick(); });
  hub.dore->AddComponent<dungeon::EventWindowController>().m_Window = items.shop;
}

// Examining Winde opens her healing spring.
void WireWinde(Scene& s, const MainHudRefs& hud, const ZidodoRefs& hub, Clicks& clicks) {
  hub.winde->AddComponent<dungeon::EventWindowController>().m_Window =
      BuildHealWindow(s, *hud.root, clicks).toggle;
}

}  // namespace

void BuildSoundEffects(Scene& s) {
  GameObject& se = s.CreateObject("SEAudio");
  se.SetTag("SEAudio");
  // The stored setting is read once, at build time. The hero's own player and the level-up fanfare
  // read it for themselves, so a new source of sound has to do the same to start at the right
  // volume.
  se.AddComponent<platform::SoundPlayer>().volume = ui::StoredSEVolume(s.world());
}

// Returns the scene's music player because the gates, the world map, the combat wiring and the
// settings window are all given this same one. A second player would sound over it.
platform::MusicPlayer& BuildMusic(Scene& s, Music piece) {
  auto& music = s.CreateObject("BGM").AddComponent<platform::MusicPlayer>();
  music.clip = &MusicBank::Of(s.world()).Clip(piece);
  music.playOnAwake = true;
  music.volume = 0.3f;
  return music;
}

namespace {

// Where every way home (exit gates, the return orb, a retry) puts the hero.
platform::Transform& HubArrival(Scene& s, GameObject& hub) {
  GameObject& arrival = s.CreateObject("BaseArrival", &hub);
  // Already raised to the hero's centre, so a journey home can use the position as it is.
  // Start::feet is the opposite: a ground point that BuildHero raises itself.
  arrival.transform().SetPosition(ZidodoLayout::kArrival + kFeetToCentre);
  return arrival.transform();
}

// What ChooseStart hands back to BuildMain. With the defaults for stage and subStage it means a
// start in the hub, so that case fills in only feet and music.
struct Start {
  Vec3 feet;
  Music music;
  dungeon::STAGE_TYPE stage = dungeon::STAGE_TYPE::BASE;
  bool subStage = false;  // Everlasting Darkness, which has no STAGE_TYPE
};

Start StartInTheDark(const EverlastingDarknessRefs& dark, StartArea::Id id) {
  dark.area->SetActive(true);
  const Vec3 feet = id == StartArea::Id::kDarknessBoss
                        ? dark.area->transform().position() + NightKingGateApproach()
                        : dark.arrival->transform().position();
  // stage stays BASE here, as in a hub start; subStage is what tells the two apart.
  return {feet, Music::kEverlastingDarkness, dungeon::STAGE_TYPE::BASE, true};
}

// The hub, as the game starts; or the area a developer asked for, as travelling there would leave it.
Start ChooseStart(Scene& s, const ZidodoRefs& hub, const ReradodOvezadRefs& forest,
                  const CleaverDesertRefs& desert, const MastiffCastleRefs& castle,
                  const EverlastingDarknessRefs& dark) {
  // Null when no start area was registered, which counts as a start in the hub.
  const auto* start = s.world().Service<StartArea>();
  if (!start || start->id == StartArea::Id::kHub) return {ZidodoLayout::kArrival, Music::kHub};
  // From here on the start lies elsewhere, so the hub goes off and one of the branches below
  // switches its own area on.
  hub.area->SetActive(false);
  if (start->id == StartArea::Id::kDarkness || start->id == StartArea::Id::kDarknessBoss)
    return StartInTheDark(dark, start->id);
  if (start->id == StartArea::Id::kDesert || start->id == StartArea::Id::kDesertBoss) {
    desert.area->SetActive(true);
    // The boss approach is an offset within the area, so the area's position is added to get a
    // world point; the arrival is an object and already has one. The castle and the forest do the
    // same.
    const Vec3 feet = start->id == StartArea::Id::kDesertBoss
                          ? desert.area->transform().position() + CleaverDesertBossGateApproach()
                          : desert.arrival->transform().position();
    return {feet, Music::kCleaverDesert, dungeon::STAGE_TYPE::CLEAVER};
  }
  if (start->id == StartArea::Id::kCastle) {
    castle.area->SetActive(true);
    return {castle.arrival->transform().position(), Music::kMastiffCastle, dungeon::STAGE_TYPE::MASTIFF};
  }
  if (start->id == StartArea::Id::kCastleBoss) {
    castle.area->SetActive(true);
    return {castle.area->transform().position() + MastiffThroneHallApproach(), Music::kMastiffCastle,
            dungeon::STAGE_TYPE::MASTIFF};
  }
  // The forest takes whatever is left, so a new StartArea::Id without a branch above starts here
  // at the forest's arrival.
  forest.area->SetActive(true);
  if (start->id == StartArea::Id::kForestBoss)
    return {forest.area->transform().position() + ForestBossGateApproach(), Music::kReradodOvezad,
            dungeon::STAGE_TYPE::CARBINE};
  return {forest.arrival->transform().position(), Music::kReradodOvezad, dungeon::STAGE_TYPE::CARBINE};
}

}  // namespace

void BuildMain(Scene& s) {
  const ZidodoRefs hub = BuildZidodo(s);
  BuildSky(s, *hub.area);
  const ReradodOvezadRefs forest = BuildReradodOvezad(s);
  const CleaverDesertRefs desert = BuildCleaverDesert(s);
  const MastiffCastleRefs castle = BuildMastiffCastle(s);
  const EverlastingDarknessRefs dark = BuildEverlastingDarkness(s);
  // Needs the areas built, since it reads their arrivals and switches them on or off, and must
  // come before the cameras and the hero, which are placed at its result.
  const Start start = ChooseStart(s, hub, forest, desert, castle, dark);
  BuildCameras(s, start.feet);
  BuildSoundEffects(s);
  Hero hero = BuildHero(s, start.feet);
  AddLevelUpEffect(s, *hero.object, *hero.pc);
  const MainHudRefs hud = BuildMainHud(s);
  hud.miniMap->m_MapCamera->redrawEvery = 3;  // the map may lag two frames: two thirds of its drawing saved
  Clicks& clicks = ui::AddClickSounds(s);
  const MainWindowRefs windows = WireHud(s, hud, *hero.pc, clicks);
  WireForestPuzzles(s, *hud.root);
  WireCleaverDesertPuzzles(s, *hud.root);
  WireMastiffCastlePuzzles(s, *hud.root);
  BuildMastiffCastleDoors(s, *castle.area, *hud.root);
  WireFreya(hub, BuildSkinShopWindows(s, *hud.root, clicks));
  BuildGetToolWindow(s, *hud.root, clicks, hud.tools);
  WireItems(s, hud, hub, clicks);
  WireWinde(s, hud, hub, clicks);
  ui::AddSaveFailureNotice(s, *hud.root);
  platform::MusicPlayer& music = BuildMusic(s, start.music);
  platform::Transform& arrival = HubArrival(s, *hub.area);
  // The four places other than the hub. A new area has to be added here as well for the combat
  // wiring to know it.
  const std::vector<GameObject*> dungeons{forest.area, desert.area, castle.area, dark.area};
  MainCombatRefs combat{hero.object, hero.pc, hud.root, hub.area, &arrival, dungeons, &music};
  combat.mapArrow = hud.mapArrow;
  combat.ballButton = hud.tools.buttons[0];
  WireHeroCombat(s, combat, clicks);
  // hubArrival is already at centre height. feetToCentre goes along for the arrivals in the other
  // areas, which are ground points.
  const TravelRefs travel{hud.root, hub.area, &arrival, &music, hud.mapArrow, kFeetToCentre};
  BuildExitGate(s, travel, *forest.area, *forest.returnGate);
  BuildExitGate(s, travel, *desert.area, *desert.returnGate);
  BuildExitGate(s, travel, *castle.area, *castle.returnGate);
  BuildExitGate(s, travel, *dark.area, *dark.returnGate);
  // Returned so that the sub stage and a start inside an area can add to the same window; both
  // have to follow this call.
  hub::MainGateWindow& worldMap = BuildWorldMap(s, travel, forest, desert, castle, *hub.gate, clicks);
  WireSubStage(worldMap, travel, dark);
  // subStage is tested first because a start in the dark also has stage BASE and would otherwise
  // fall through to the first visit, which belongs to a start in the hub. A forest start has stage
  // CARBINE and takes the second branch.
  if (start.subStage)
    StartInSubStage(*hud.hintBar);
  else if (start.stage != dungeon::STAGE_TYPE::BASE)
    StartInStage(worldMap, travel, *hud.hintBar, static_cast<int>(start.stage));
  else
    BuildFirstVisit(
        s, {hub.area, hud.root, hud.group, &hud.miniMap->m_MapCamera->gameObject(), hub.dore, hud.hintBar},
        clicks);
  BuildReviewWindow(s, *hud.root, clicks);
  GameObject* map = &hud.miniMap->gameObject();
  // The four boss rooms take the same five things by position: area, HUD group, stage-clear
  // display, return gate and map. The return gates already carry the portals and exit gates built
  // above.
  BuildForestBossRoom(s, {forest.area, hud.group, hud.stageClear, forest.returnGate, map});
  BuildCleaverDesertBossRoom(s, {desert.area, hud.group, hud.stageClear, desert.returnGate, map});
  BuildMastiffCastleRooms(s, {castle.area, hud.root});
  BuildMastiffThroneHall(s, {castle.area, hud.group, hud.stageClear, castle.returnGate, map});
  BuildNightKingAltar(s, {dark.area, hud.group, hud.stageClear, dark.returnGate, map});
  // After the rooms: their chests are the areas' too.
  WireChests(s, *forest.area, *hud.mapArrow);
  // Everlasting Darkness is not among the areas wired for chests.
  WireChests(s, *desert.area, *hud.mapArrow);
  WireChests(s, *castle.area, *hud.mapArrow);
  s.CreateObject("Quit").AddComponent<::effects::Quit>();
  // Last: it gathers the scene's sound players.
  WireConfigWindow(s, windows.config, music, *hud.root);
  platform::ShareIdenticalMeshes(s);  // after every renderer is placed
}

}  // namespace content
