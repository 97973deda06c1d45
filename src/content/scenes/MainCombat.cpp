#include "content/scenes/MainCombat.hpp"

#include <string>

#include "boot/TextPair.hpp"
#include "content/audio/MusicBank.hpp"
#include "content/audio/SoundBank.hpp"
#include "content/effects/KeptEffect.hpp"
#include "content/effects/ParticleLooks.hpp"
#include "content/hud/HudWidgets.hpp"
#include "content/title/TitleTemplates.hpp"
#include "content/ui/ButtonSounds.hpp"
#include "content/ui/Theme.hpp"
#include "effects/ClickOnSoundEffect.hpp"
#include "hub/MainGameOverWindow.hpp"
#include "hub/MainMagicBallWindow.hpp"
#include "hub/MedalCatalog.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/Primitives.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/Button.hpp"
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
namespace prim = platform::primitives;

constexpr float kLockOnReach = 12;  // metres across the hero's lock-on box

template <class C>
C& HitVolume(GameObject& weapon, const char* tag) {
  weapon.SetTag(tag);
  auto& volume = weapon.AddComponent<C>();
  volume.isTrigger = true;
  return volume;
}

void WireWeapons(Scene& s, MainPlayerController& pc, GameObject& hero) {
  auto& sword = HitVolume<platform::BoxCollider>(*pc.m_Sword, "Sword");
  sword.size = Vec3(0.7f, 1.5f, 0.7f);  // generous: a swing near a monster should land
  sword.center = Vec3(0, 0.75f, 0);
  pc.m_swordCol = &sword;
  auto& hammer = HitVolume<platform::SphereCollider>(*pc.m_Hammer, "Hammer");
  hammer.radius = 1.4f;
  pc.m_HammerCol = &hammer;
  auto& axe = HitVolume<platform::SphereCollider>(*pc.m_Axe, "Axe");
  axe.radius = 1.8f;
  pc.m_AxeCol = &axe;

  const SoundBank& sounds = SoundBank::Of(s.world());
  constexpr effects::SlashArc kArcs[] = {effects::SlashArc::kLeftToRight, effects::SlashArc::kRightToLeft,
                                         effects::SlashArc::kOverhead, effects::SlashArc::kRising};
  constexpr Sound kSwings[] = {Sound::kSwing1, Sound::kSwing2, Sound::kSwing3, Sound::kSwing4};
  for (int i = 0; i < 4; ++i) {
    pc.m_SwordSE.push_back(&sounds.Clip(kSwings[i]));
    pc.m_SlashEf.push_back(&effects::KeptEffect(s, hero, effects::SwordSlash(kArcs[i]),
                                                "SlashEffect" + std::to_string(i + 1), Vec3(0, 0.1f, 0.6f)));
  }
  pc.m_HammerEF =
      &effects::KeptEffect(s, hero, effects::HammerShockWave(), "HammerEffect", Vec3(0, -0.8f, 1.2f));
  pc.m_AxeEF = &effects::KeptEffect(s, hero, effects::AxeWhirlwind(), "AxeEffect", Vec3(0, -0.3f, 0));
  pc.m_HammerSE = &sounds.Clip(Sound::kHammer);
  pc.m_AxeSE = &sounds.Clip(Sound::kAxe);
  pc.m_DamegeSE = &sounds.Clip(Sound::kHeroDamage);
  pc.m_DashSE = &sounds.Clip(Sound::kDash);
  effects::KeptEffect(s, hero, effects::StepInDust(), "DushStepEffect", Vec3(0, -0.8f, 0));
}

void WireBow(Scene& s, MainPlayerController& pc, GameObject& hero) {
  GameObject& shot = s.CreateObject("ShotPos", &hero);
  shot.transform().SetLocalPosition(Vec3(0, 0.3f, 0.7f));
  pc.m_ShotPos = &shot.transform();
  const platform::MeshPtr shaft = prim::Cylinder(0.03f, 0.9f, 5, platform::Vec4(0.55f, 0.38f, 0.2f, 1));
  const platform::MeshPtr tip = prim::Cone(0.07f, 0.18f, 5, platform::Vec4(0.8f, 0.82f, 0.88f, 1));
  const platform::AudioClip* bow = &SoundBank::Of(s.world()).Clip(Sound::kBow);
  const float loudness = ui::StoredSEVolume(s.world());
  pc.m_arrow = [shaft, tip, bow, loudness](GameObject& arrow) {
    arrow.SetTag("Arrow");
    Scene& scene = arrow.scene();
    GameObject& body = scene.CreateObject("Shaft", &arrow);
    body.transform().SetLocalEulerAngles(Vec3(90, 0, 0));
    body.AddComponent<platform::MeshRenderer>().mesh = shaft;
    GameObject& head = scene.CreateObject("Tip", &arrow);
    head.transform().SetLocalPosition(Vec3(0, 0, 0.5f));
    head.transform().SetLocalEulerAngles(Vec3(90, 0, 0));
    head.AddComponent<platform::MeshRenderer>().mesh = tip;
    auto& volume = arrow.AddComponent<platform::SphereCollider>();
    volume.isTrigger = true;
    volume.radius = 0.35f;
    arrow.AddComponent<player::ArrowFlight>();
    auto& twang = arrow.AddComponent<platform::SoundPlayer>();  // each time it is loosed
    twang.clip = bow;
    twang.volume = loudness;
    twang.playOnAwake = true;
  };
}

void WireLockOn(Scene& s, MainPlayerController& pc, GameObject& hero) {
  GameObject& sensor = s.CreateObject("EnemySenser", &hero);
  auto& box = sensor.AddComponent<platform::BoxCollider>();
  box.isTrigger = true;
  box.size = Vec3(kLockOnReach, 4, kLockOnReach);
  sensor.AddComponent<player::PlayerEnemySenser>();
  pc.m_EnemyCol = &box;
  effects::KeptEffect(s, hero, effects::LockOnMarker(), "LockOn");
  GameObject& charge = s.Instantiate(effects::MagicAura(), &hero);
  charge.SetName("MPCharge");
  charge.transform().SetLocalPosition(Vec3(0, -0.8f, 0));
  charge.SetActive(false);
  pc.m_MPCharge = &charge;
  GameObject& death = s.CreateObject("DeathCamera", &hero);
  death.transform().SetLocalPosition(Vec3(0, 6, -2.5f));
  death.transform().SetLocalEulerAngles(Vec3(68, 0, 0));
  pc.m_Vcam = &death.AddComponent<platform::VirtualCamera>();
  pc.m_Vcam->priority = 0;
}

// Name and HP of the monster locked on, sliding in from the right edge: anchored x -147 shown,
// 200 hidden, so with its pivot in its middle it is at most 294 wide to show whole and hide whole.
void BuildTargetPanel(Scene& s, MainPlayerController& pc, GameObject& hudRoot) {
  GameObject& panel = hud::Panel(s, "TargetPanel", hudRoot, Vec2(1, 0.56f), Vec2(200, 0), Vec2(290, 120));
  pc.m_mnState = panel.GetComponent<platform::RectTransform>();
  pc.m_mnState->pivot = Vec2(0.5f);
  pc.m_mnNameText = &hud::Text(s, "TargetName", panel, "", 30, ui::Theme::kGold, Vec2(0.5f, 1), Vec2(0, -10),
                               Vec2(270, 44));
  pc.m_mnHPGage = &hud::Gauge(s, "TargetHPGage", panel, Vec2(0.5f, 0), Vec2(0, 42), Vec2(250, 20),
                              platform::Color(0.9f, 0.2f, 0.2f, 1));
  pc.m_mnHPText = &hud::Text(s, "TargetHPText", panel, "", 24, ui::Theme::kText, Vec2(0.5f, 0), Vec2(0, 8),
                             Vec2(250, 30));
  pc.m_MonsterName = hub::MedalCatalog::m_MonsterName;
}

hub::MainMagicBallWindow& BuildReturnOrb(Scene& s, const MainCombatRefs& r) {
  GameObject& window = s.CreateObject("MagicBallWindow", r.hudRoot);
  auto& orb = window.AddComponent<hub::MainMagicBallWindow>();
  orb.m_FadeInOutImg = LoadPanelTemplate(::effects::LoadPanelAnimation::FADE_IN_OUT);
  orb.m_LoadTra = &r.hudRoot->transform();
  orb.m_BaseArea = r.hubArea;
  orb.m_Area = r.areas;
  GameObject& arrival = s.CreateObject("BaseArrival", r.hubArea);
  arrival.transform().SetPosition(r.hubArrival + Vec3(0, 1.05f, 0));
  orb.m_move = &arrival.transform();
  orb.m_audio = r.music;
  orb.m_BaseBGM = &MusicBank::Of(s.world()).Clip(Music::kHub);
  return orb;
}

void BuildGameOver(Scene& s, const MainCombatRefs& r, hub::MainMagicBallWindow& orb,
                   ::effects::ClickOnSoundEffect& clicks) {
  platform::WindowToggle& toggle =
      ui::Theme::MakeWindow(s, "GameOverWindow", "GameOverWindow", *r.hudRoot, Vec2(760, 460), "GAME OVER");
  auto& window = toggle.gameObject().AddComponent<hub::MainGameOverWindow>();
  window.m_WarpMng = &orb;
  window.m_PlayCon = r.pc;
  GameObject& body = *toggle.gameObject().FindChild("Panel")->FindChild("Body");
  platform::Button& retry =
      ui::Theme::MakeButton(s, "RetryButton", body, Vec2(0.5f), Vec2(-170, 0), Vec2(300, 110), "");
  window.m_RetryText = retry.gameObject().GetComponentInChildren<platform::Text>();
  platform::Button& title =
      ui::Theme::MakeButton(s, "TitleButton", body, Vec2(0.5f), Vec2(170, 0), Vec2(300, 110), "TITLE");
  ui::Bind(retry, window, clicks, [w = &window] { w->BTN_Retry(); });
  ui::Bind(title, window, clicks, [w = &window] { w->BTN_Title(); });
  toggle.onShown.AddListener(window, [w = &window] { w->PUB_Open(); });
}

}  // namespace

void WireHeroCombat(Scene& s, const MainCombatRefs& r, ::effects::ClickOnSoundEffect& clicks) {
  WireWeapons(s, *r.pc, *r.hero);
  WireBow(s, *r.pc, *r.hero);
  WireLockOn(s, *r.pc, *r.hero);
  BuildTargetPanel(s, *r.pc, *r.hudRoot);
  BuildGameOver(s, r, BuildReturnOrb(s, r), clicks);
}

}  // namespace content
