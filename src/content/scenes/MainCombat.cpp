/*
 * Builds the hero's combat objects and the combat HUD, and hands them over as pointers in
 * MainPlayerController and the two windows. WireHeroCombat is the entry and calls one builder
 * after another. Order matters at the end: the MP notice is stored in the controller, the ball
 * window copies that pointer, and the game-over window is given the ball window. Swing effects and
 * notices are built once and kept idle for replay, while the arrow is kept as a template.
 */
#include "content/scenes/MainCombat.hpp"

#include <vector>

#include "content/audio/MusicBank.hpp"
#include "content/audio/SoundBank.hpp"
#include "content/effects/ParticleLooks.hpp"
#include "content/hud/HudWidgets.hpp"
#include "content/hud/LocalizedLabel.hpp"
#include "content/hud/ToolWindows.hpp"
#include "content/models/MeshPart.hpp"
#include "content/scenes/MainTravel.hpp"
#include "content/ui/ButtonSounds.hpp"
#include "content/ui/Theme.hpp"
#include "effects/CMN_FadeUpOneTime.hpp"
#include "hub/MainGameOverWindow.hpp"
#include "hub/MainMagicBallWindow.hpp"
#include "hub/MainMedalWindow.hpp"
#include "platform/audio/MusicPlayer.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/Primitives.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/ArrowFlight.hpp"
#include "player/MainPlayerController.hpp"
#include "player/PlayerEnemySenser.hpp"

namespace content {
namespace {
using platform::GameObject;
using platform::Scene;
using platform::Vec2;
using platform::Vec3;
using player::MainPlayerController;

// A look kept for replaying: it neither starts nor removes itself; game code starts its root system.
platform::ParticleSystem& KeptLook(Scene& s, const platform::Template& look, GameObject& parent,
                                   const char* name, Vec3 at) {
  GameObject& o = s.Instantiate(look, &parent);
  o.SetName(name);
  o.transform().SetLocalPosition(at);
  std::vector<platform::ParticleSystem*> systems;
  o.GetComponentsInChildren(systems, true);
  // Every system in the look is changed, not just the root's: a child left on playOnAwake would
  // start by itself, and one left on kDestroy could remove an object that is meant to be replayed.
  for (platform::ParticleSystem* system : systems) {
    system->playOnAwake = false;
    system->stopAction = platform::ParticleSystem::StopAction::kNone;
  }
  return *o.GetComponent<platform::ParticleSystem>();
}

// A hit volume in front of the body, tagged for the monsters' damage sensors.
template <class Volume>
Volume& HitVolume(Scene& s, GameObject& body, const char* tag, Vec3 at) {
  // The name comes from the tag, such as "SwordVolume". The volume is a trigger, so it reports
  // overlaps without blocking movement; the caller sets its size.
  GameObject& o = s.CreateObject(std::string(tag) + "Volume", &body);
  o.SetTag(tag);
  o.transform().SetLocalPosition(at);
  auto& volume = o.AddComponent<Volume>();
  volume.isTrigger = true;
  return volume;
}

void BuildStrikes(Scene& s, GameObject& body, MainPlayerController& pc) {
  // With this centre and the size below, the box covers 0.2 to 2 m ahead, 1.1 m to each side and
  // 0.2 to 1.6 m in height.
  auto& sword = HitVolume<platform::BoxCollider>(s, body, "Sword", Vec3(0, 0.9f, 1.1f));
  sword.size = Vec3(2.2f, 1.4f, 1.8f);
  pc.m_swordCol = &sword;
  // The sphere's centre is ahead of the body, so it reaches 3.7 m forward but only 1.1 m back; the
  // axe's is centred on the body and reaches 3.2 m all round.
  auto& hammer = HitVolume<platform::SphereCollider>(s, body, "Hammer", Vec3(0, 0.6f, 1.3f));
  hammer.radius = 2.4f;
  pc.m_HammerCol = &hammer;
  auto& axe = HitVolume<platform::SphereCollider>(s, body, "Axe", Vec3(0, 0.8f, 0));
  axe.radius = 3.2f;
  pc.m_AxeCol = &axe;

  using effects::SlashArc;
  // Arcs and sounds are paired by index, so entry i of m_SlashEf belongs with entry i of
  // m_SwordSE. Both lists and the loop's 4 must change together. push_back adds to what is there,
  // so a second run on the same controller would double the lists.
  const SlashArc arcs[] = {SlashArc::kRightToLeft, SlashArc::kLeftToRight, SlashArc::kOverhead,
                           SlashArc::kRising};
  const Sound swings[] = {Sound::kSwing1, Sound::kSwing2, Sound::kSwing3, Sound::kSwing4};
  const SoundBank& sounds = SoundBank::Of(s.world());
  for (int i = 0; i < 4; ++i) {
    pc.m_SlashEf.push_back(
        &KeptLook(s, effects::SwordSlash(arcs[i]), body, "SlashEffect", Vec3(0, 1.0f, 0.3f)));
    pc.m_SwordSE.push_back(&sounds.Clip(swings[i]));
  }
  // Each effect shares the ground position of its volume above: 1.3 m ahead for the hammer, the
  // body's own spot for the axe.
  pc.m_HammerEF = &KeptLook(s, effects::HammerShockWave(), body, "HammerEffect", Vec3(0, 0.05f, 1.3f));
  pc.m_AxeEF = &KeptLook(s, effects::AxeWhirlwind(), body, "AxeEffect", Vec3(0, 0.1f, 0));
  pc.m_HammerSE = &sounds.Clip(Sound::kHammer);
  pc.m_AxeSE = &sounds.Clip(Sound::kAxe);
  pc.m_DamegeSE = &sounds.Clip(Sound::kHeroDamage);
  pc.m_DashSE = &sounds.Clip(Sound::kDash);
  pc.m_CoinSE = &sounds.Clip(Sound::kCoin);
}

// A bolt of light-blue magic along +Z that flies on its own and touches obstacles with its tip.
platform::Template MagicArrow() {
  return [](GameObject& root) {
    Scene& s = root.scene();
    root.SetTag("Arrow");
    root.AddComponent<player::ArrowFlight>();
    auto& tip = root.AddComponent<platform::SphereCollider>();
    tip.isTrigger = true;
    tip.radius = 0.25f;
    const platform::Vec4 shaft(0.75f, 0.9f, 1, 1), head(0.35f, 0.75f, 1, 1);
    MeshPart(s, "Shaft", platform::primitives::Cylinder(0.04f, 1.1f, 8, shaft), shaft, Vec3(0, 0, -0.35f),
             &root, Vec3(90, 0, 0));
    MeshPart(s, "Head", platform::primitives::Cone(0.1f, 0.3f, 8, head), head, Vec3(0, 0, 0.3f), &root,
             Vec3(90, 0, 0));
    auto& twang = root.AddComponent<platform::SoundPlayer>();  // heard each time the arrow is loosed
    twang.clip = &SoundBank::Of(s.world()).Clip(Sound::kBow);
    // Read when an arrow is spawned, not when the template is made, so a changed setting holds
    // from the next shot.
    twang.volume = ui::StoredSEVolume(s.world());
    twang.playOnAwake = true;
  };
}

void BuildBow(Scene& s, GameObject& body, MainPlayerController& pc) {
  GameObject& shot = s.CreateObject("ShotPos", &body);
  shot.transform().SetLocalPosition(Vec3(0, 1.3f, 0.7f));
  pc.m_ShotPos = &shot.transform();
  pc.m_arrow = MagicArrow();
}

void BuildLockOn(Scene& s, GameObject& hero, MainPlayerController& pc) {
  GameObject& sensor = s.CreateObject("EnemySenser", &hero);
  auto& volume = sensor.AddComponent<platform::BoxCollider>();
  volume.isTrigger = true;
  // The box hangs on the hero rather than on PlayerBody, so turning the body alone does not turn
  // it. It reaches 5.5 m to each side, ahead and back, and 2 m up and down from his origin.
  volume.size = Vec3(11, 4, 11);
  sensor.AddComponent<player::PlayerEnemySenser>();
  pc.m_EnemyCol = &volume;
  // Marker and dust are scene objects the hero finds by name.
  GameObject& marker = s.Instantiate(effects::LockOnMarker(), nullptr);
  marker.SetName("LockOn");
  marker.GetComponent<platform::ParticleSystem>()->playOnAwake = false;
  // The dust gets a parent of its own outside the hero's tree, so his movement does not drag the
  // effect's object along.
  GameObject& dustHome = s.CreateObject("DushStepEffectHome");
  KeptLook(s, effects::StepInDust(), dustHome, "DushStepEffect", Vec3(0));
}

// A notice in the middle of the screen that rises, fades and hides itself again.
GameObject& Notice(Scene& s, GameObject& canvas, const char* name, const boot::TextPair& text,
                   platform::Color color) {
  GameObject& notice = s.CreateObject(name, &canvas);
  auto& rect = notice.AddComponent<platform::RectTransform>();
  rect.Place(Vec2(0.5f), Vec2(0, 60), Vec2(900, 90));
  rect.pivot = Vec2(0.5f);
  notice.AddComponent<platform::CanvasGroup>().alpha = 0;
  platform::Text& label = hud::Label(s, "Text", notice, "", 56, color);
  label.rectTransform().Stretch();
  label.outline.enabled = true;  // reads over the pale plaza as over the dark forest
  label.outline.color = platform::Color(0.02f, 0.03f, 0.1f, 0.85f);
  auto& localized = notice.AddComponent<LocalizedLabel>();
  localized.m_Text = text;
  localized.m_Label = &label;
  notice.AddComponent<::effects::CMN_FadeUpOneTime>();
  // Switched off last, when its components are all in place; whoever shows the notice has to
  // switch it on.
  notice.SetActive(false);
  return notice;
}

void BuildNotice(Scene& s, GameObject& canvas, MainPlayerController& pc) {
  pc.m_MPCharge = &Notice(s, canvas, "MPCharge", {"MPが足りません！", "I need more MP！"},
                          platform::Color(0.55f, 0.75f, 1, 1));
}

void BuildDeathCamera(Scene& s, GameObject& hero, MainPlayerController& pc) {
  GameObject& cam = s.CreateObject("DeathCamera", &hero);
  // The camera hangs on the hero and so follows him. From 7.5 m up and 3.5 m behind, a 62 degree
  // tilt drops 6.6 m by the time it reaches him, so it aims about 0.9 m above his feet.
  cam.transform().SetLocalPosition(Vec3(0, 7.5f, -3.5f));
  cam.transform().SetLocalEulerAngles(Vec3(62, 0, 0));
  pc.m_Vcam = &cam.AddComponent<platform::VirtualCamera>();
  pc.m_Vcam->priority = 0;
}

hub::MainMagicBallWindow& BuildBallWindow(Scene& s, const MainCombatRefs& r,
                                          ::effects::ClickOnSoundEffect& clicks) {
  // hudRoot, pc and ballButton are dereferenced in this function and must be set; hubArea,
  // hubArrival, music and mapArrow are only passed on.
  hub::MainMagicBallWindow& ball = BuildMagicBallWindow(s, *r.hudRoot, clicks);
  ball.m_FadeInOutImg = FadeInOut();
  ball.m_LoadTra = &FadeLayer(s);  // over the HUD, like every journey's fade
  ball.m_BaseArea = r.hubArea;
  ball.m_Area = r.areas;
  ball.m_move = r.hubArrival;
  ball.m_audio = r.music;
  ball.m_BaseBGM = &MusicBank::Of(s.world()).Clip(Music::kHub);
  ball.m_MapArrow = r.mapArrow;
  ball.m_MPCharge = r.pc->m_MPCharge;
  ball.m_NoUse = &Notice(s, *r.hudRoot, "NoUse", {"ここでは使えません！", "It won't work here!"},
                         platform::Color(1, 0.7f, 0.45f, 1));
  ui::Bind(*r.ballButton, ball, clicks, [b = &ball] { b->PUB_BtnOpen(); });
  return ball;
}

// Name and HP of the monster locked on, at the right edge under the mini map: anchored x −147
// shown, 200 (beyond the edge) hidden. Each on one line: a boss's five-digit HP shrinks to fit.
void BuildTargetPanel(Scene& s, GameObject& canvas, MainPlayerController& pc) {
  // Built in the hidden position. With the pivot at its middle, the 260 wide panel spans 70 to 330
  // beyond the edge at x 200, and leaves a margin of 17 at x -147.
  GameObject& panel = hud::Panel(s, "EnemyState", canvas, Vec2(1, 1), Vec2(200, -480), Vec2(260, 120));
  pc.m_mnState = panel.GetComponent<platform::RectTransform>();
  pc.m_mnState->pivot = Vec2(0.5f, 1);
  pc.m_mnNameText =
      &hud::FittedLine(s, "EnemyName", panel, 30, hud::kGold, Vec2(0, 1), Vec2(16, -8), Vec2(228, 44));
  pc.m_mnHPGage = &hud::Gauge(s, "EnemyHPGage", panel, Vec2(0, 1), Vec2(16, -58), Vec2(228, 22),
                              platform::Color(0.95f, 0.3f, 0.25f, 1));
  pc.m_mnHPText =
      &hud::FittedLine(s, "EnemyHPText", panel, 26, hud::kWhite, Vec2(0, 1), Vec2(16, -82), Vec2(228, 34));
  pc.m_MonsterName = hub::MainMedalWindow::m_MonsterName;
}

// The choices after a death: retry in the hub, or back to the title; every caption in the stored
// language.
void BuildGameOver(Scene& s, const MainCombatRefs& r, hub::MainMagicBallWindow& ball,
                   ::effects::ClickOnSoundEffect& clicks) {
  platform::WindowToggle& toggle =
      ui::Theme::MakeWindow(s, "GameOverWindow", "GameOverWindow", *r.hudRoot, Vec2(760, 460), "");
  auto& window = toggle.gameObject().AddComponent<hub::MainGameOverWindow>();
  window.m_WarpMng = &ball;
  window.m_PlayCon = r.pc;
  GameObject& panel = *toggle.gameObject().FindChild("Panel");
  // Taken before the buttons exist, because they bring texts of their own under Panel and this
  // search returns just one.
  window.m_GameOverText = panel.GetComponentInChildren<platform::Text>(true);
  GameObject& body = *panel.FindChild("Body");
  platform::Button& retry =
      ui::Theme::MakeButton(s, "RetryButton", body, Vec2(0.5f), Vec2(-170, -20), Vec2(300, 110), "");
  window.m_RetryText = retry.gameObject().GetComponentInChildren<platform::Text>(true);
  platform::Button& title =
      ui::Theme::MakeButton(s, "TitleButton", body, Vec2(0.5f), Vec2(170, -20), Vec2(300, 110), "");
  window.m_TitleText = title.gameObject().GetComponentInChildren<platform::Text>(true);
  ui::Bind(retry, window, clicks, [w = &window] { w->BTN_Retry(); });
  ui::Bind(title, window, clicks, [w = &window] { w->BTN_Title(); });
  // Tied to the showing, not to the building, so PUB_Open runs whenever the toggle reports the
  // window shown.
  toggle.onShown.AddListener(window, [w = &window] { w->PUB_Open(); });
}

}  // namespace

void WireHeroCombat(Scene& s, const MainCombatRefs& r, ::effects::ClickOnSoundEffect& clicks) {
  MainPlayerController& pc = *r.pc;
  // Strikes and bow hang on this child, the lock-on sensor and death camera on the hero himself.
  // The child must exist, as it is dereferenced at once.
  GameObject& body = *r.hero->FindChild("PlayerBody");
  BuildStrikes(s, body, pc);
  BuildBow(s, body, pc);
  BuildLockOn(s, *r.hero, pc);
  BuildDeathCamera(s, *r.hero, pc);
  BuildTargetPanel(s, *r.hudRoot, pc);
  BuildNotice(s, *r.hudRoot, pc);
  // The inner call is an argument, so the ball window is complete before the game-over window is
  // begun.
  BuildGameOver(s, r, BuildBallWindow(s, r, clicks), clicks);
}

}  // namespace content
