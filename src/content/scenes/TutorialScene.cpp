/*
 * Builds the tutorial from the same pieces as "Main" (hero, cameras, HUD, windows and combat) and
 * lays the tutorial's own parts over them. BuildTutorial goes in order of need: ground, hero, HUD,
 * windows and screen, then combat, and after those the TutorialManager, which takes references
 * from most of them. The hero, the monster, the crystal and the potion entry are each given the
 * manager in turn, so what happens to them can reach one place.
 */
#include "content/scenes/TutorialScene.hpp"

#include "content/audio/MusicBank.hpp"
#include "content/audio/SoundBank.hpp"
#include "content/hud/ConfigWindowLook.hpp"
#include "content/hud/HudKeys.hpp"
#include "content/hud/MainHud.hpp"
#include "content/hud/MainWindows.hpp"
#include "content/hud/MiniMap.hpp"
#include "content/monsters/MonsterTemplates.hpp"
#include "content/scenes/MainCombat.hpp"
#include "content/scenes/MainScene.hpp"
#include "content/scenes/MainTravel.hpp"
#include "content/title/TitleTemplates.hpp"
#include "content/tutorial/TrainingGround.hpp"
#include "content/tutorial/TutorialScreen.hpp"
#include "content/ui/ButtonSounds.hpp"
#include "dungeon/HintBarMessage.hpp"
#include "effects/ClickOnSoundEffect.hpp"
#include "effects/Quit.hpp"
#include "enemies/MainEnemyController.hpp"
#include "platform/audio/MusicPlayer.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/Button.hpp"
#include "player/MainPlayerController.hpp"
#include "tutorial/TutorialEnemyController.hpp"
#include "tutorial/TutorialFixedFloatingJoystick.hpp"
#include "tutorial/TutorialManager.hpp"
#include "tutorial/TutorialPlayerController.hpp"
#include "tutorial/TutorialSwitchController.hpp"

namespace content {
namespace {
using platform::GameObject;
using platform::Scene;
using platform::Vec3;
using Clicks = ::effects::ClickOnSoundEffect;
using L = TrainingGroundLayout;
// StatsOf(0) falls through the darkness, castle and desert tests to the first forest row: base HP
// 22, levels 1 to 3.
constexpr int kGreenSlime = 0;  // MONSTER_TYPE of the monster behind the wall

// Passed as a function to BuildMainHud, so its signature must stay as that expects. It returns the
// base type, and the rest of the HUD need not know which stick it has.
player::FixedFloatingJoystick& TutorialStick(GameObject& area) {
  return area.AddComponent<tutorial::TutorialFixedFloatingJoystick>();
}

// The tutorial has no tools, no map, no menu and nothing to examine: their controls are hidden.
void HideMainOnlyControls(const MainHudRefs& hud) {
  // The controls are switched off, not destroyed, so the references in `hud` stay valid for the
  // wiring that follows, such as WireDisplays and the combat references.
  hud.toolButton->gameObject().SetActive(false);
  hud.menuButton->gameObject().SetActive(false);
  hud.zoomIn->gameObject().SetActive(false);
  hud.zoomOut->gameObject().SetActive(false);
  hud.miniMap->gameObject().SetActive(false);
  // The map's camera is switched off too, so that it does not go on drawing for a map nobody sees.
  hud.miniMap->m_MapCamera->gameObject().SetActive(false);
  hud.hintBar->gameObject().SetActive(false);
}

// Attack and run go to the hero's ordinary controller, as in "Main"; the item button only works
// the tutorial's list.
void BindControls(const MainHudRefs& hud, player::MainPlayerController& pc, const TutorialScreenRefs& screen,
                  Clicks& clicks) {
  player::MainPlayerController* hero = &pc;
  ui::Bind(*hud.attackButton, pc, clicks, [hero] { hero->BTN_Attack(); });
  ui::Bind(*hud.runButton, pc, clicks, [hero] { hero->BTN_Run(); });
  // Each press flips the list's own active flag, so the same button opens and closes it.
  ui::Bind(*hud.itemButton, pc, clicks, [list = screen.itemList] { list->SetActive(!list->activeSelf()); });
  using A = platform::InputAction;
  // The keys are tied to the buttons themselves, not to separate handlers. The hidden tool, menu
  // and zoom controls get no binding.
  auto& keys = hud.root->AddComponent<HudKeys>();
  keys.m_Bindings = {{{A::kFight, hud.attackButton}, {A::kRun, hud.runButton}, {A::kItem, hud.itemButton}}};
  // Desktop keys: the action key acts as in the hub, so a keyboard player can swing the sword too.
  keys.m_Hero = &pc;
  keys.m_Pad = &hud.joystick->gameObject();
}

// The position is set before LookAt, since the direction is worked out from where the object
// stands.
platform::VirtualCamera& ViewCamera(Scene& s, const char* name, Vec3 at, Vec3 lookAt) {
  GameObject& o = s.CreateObject(name);
  o.transform().SetPosition(at);
  o.transform().LookAt(lookAt);
  auto& camera = o.AddComponent<platform::VirtualCamera>();
  // Both opening views start at the same priority, so neither outranks the other merely by being
  // built.
  camera.priority = 0;
  return camera;
}

// Needs the ground, HUD, tutorial screen and hero to exist already, as it stores references into
// all four.
tutorial::TutorialManager& BuildManager(Scene& s, const TrainingGroundRefs& ground, const MainHudRefs& hud,
                                        const TutorialScreenRefs& screen,
                                        tutorial::TutorialPlayerController& hero) {
  auto& m = s.CreateObject("TutorialManager").AddComponent<tutorial::TutorialManager>();
  using Fade = ::effects::LoadPanelAnimation::FADE_TYPE;
  m.m_FadeOutImg = LoadPanelTemplate(Fade::FADE_OUT);
  m.m_FadeInImg = LoadPanelTemplate(Fade::FADE_IN);
  // Fades go on the layer above the HUD, not on hud.root, so they cover the HUD and its windows as
  // well.
  m.m_LoadTra = &FadeLayer(s);
  m.m_MesWindow = screen.mesWindow;
  m.m_TapMesObj = screen.tapPrompt;
  m.m_Clistal = ground.crystal;
  m.m_MagicWall = ground.magicWall;
  m.m_ItemButton = &hud.itemButton->gameObject();
  m.m_PotionNumText = screen.potionCount;
  // The names are matched by position, so potionNames must keep the order of these three fields.
  m.m_PotionText = screen.potionNames[0];
  m.m_MPotionText = screen.potionNames[1];
  m.m_GPotionText = screen.potionNames[2];
  m.m_MonoImage = screen.monoImage;
  m.m_MonoMes = screen.monoTexts;
  m.m_MainCanvas = hud.root;
  // The opening view: the captain and the hero face to face; the second looks over the wall.
  m.m_VCAM = &ViewCamera(s, "OpeningVC", L::kHeroStart + Vec3(4.5f, 2.6f, 1.2f),
                         (L::kHeroStart + L::kCaptain) * 0.5f + Vec3(0, 1.1f, 0));
  // The camera's z is 5 less than the wall's, its height is 4.5, and it aims 0.6 above the
  // monster's spot. The depth and the aim follow the layout's constants, but x stays at 3 if the
  // pen is moved sideways.
  m.m_VCAM2 = &ViewCamera(s, "MonsterVC", Vec3(3, 4.5f, L::kWallZ - 5), L::kMonster + Vec3(0, 0.6f, 0));
  m.m_PlayCon = &hero;
  m.m_MissonObj = screen.missionPanel;
  m.m_MissonMes = screen.missionText;
  m.m_PerMes = screen.progressText;
  // The link back is made here because the hero is built before the manager exists.
  hero.m_Mng = &m;
  return m;
}

}  // namespace

void BuildTutorial(Scene& s) {
  const TrainingGroundRefs ground = BuildTrainingGround(s);
  BuildCameras(s, L::kHeroStart);
  BuildSoundEffects(s);
  const Hero hero = BuildHero(s, L::kHeroStart);
  // Added beside the main controller, not in its place: hero.pc still takes the buttons, displays
  // and combat, while this one is handed to the manager.
  auto& tutorialHero = hero.object->AddComponent<tutorial::TutorialPlayerController>();
  AddLevelUpEffect(s, *hero.object, *hero.pc);
  const MainHudRefs hud = BuildMainHud(s, TutorialStick);
  HideMainOnlyControls(hud);
  Clicks& clicks = ui::AddClickSounds(s);
  WireDisplays(hud, *hero.pc);
  // The status window the hero keeps his figures in, and the settings the player chose.
  const MainWindowRefs windows = BuildMainWindows(s, *hud.root, clicks);
  const TutorialScreenRefs screen = BuildTutorialScreen(s, *hud.root, clicks);
  BindControls(hud, *hero.pc, screen, clicks);
  platform::MusicPlayer& music = BuildMusic(s, Music::kTutorial);
  // kHeroStart is where the feet stand, but an arrival point is for the mover's centre, hence the
  // added 1.05: feet at height 0 give a point at 1.05.
  GameObject& home = s.CreateObject("HeroStart", ground.ground);
  home.transform().SetPosition(L::kHeroStart + kFeetToCentre);
  // Filled by position, so a field inserted early in MainCombatRefs would shift these values. The
  // training ground stands in for the hub, and the list of dungeon areas is empty as there are
  // none to switch off.
  MainCombatRefs combat{hero.object, hero.pc, hud.root, ground.ground, &home.transform(), {}, &music};
  combat.mapArrow = hud.mapArrow;
  combat.ballButton = hud.tools.buttons[0];
  WireHeroCombat(s, combat, clicks);

  tutorial::TutorialManager& manager = BuildManager(s, ground, hud, screen, tutorialHero);
  ui::Bind(*screen.potionEntry, manager, clicks, [m = &manager] { m->BTN_Potion(); });
  // The pen serves as the monster's group, so it must be set by BuildTrainingGround before this.
  enemies::MainEnemyController& monster = BuildFightingMonster(s, *ground.pen, kGreenSlime);
  // Models face +Z, so half a turn about Y points this one along -Z in the pen's space.
  monster.transform().SetLocalEulerAngles(Vec3(0, 180, 0));  // facing the wall and the hero beyond it
  tutorial::TutorialEnemyController::Attach(monster, manager);
  // Goes on the same object the manager already holds as m_Clistal.
  auto& crystal = ground.crystal->AddComponent<tutorial::TutorialSwitchController>();
  crystal.m_On = ground.crystalOn;
  crystal.m_Off = ground.crystalOff;
  crystal.m_Mng = &manager;
  s.CreateObject("Quit").AddComponent<::effects::Quit>();
  WireConfigWindow(s, windows.config, music, *hud.root);  // last: it gathers the scene's sound players
}

}  // namespace content
