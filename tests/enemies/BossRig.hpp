/*
 * Builds one connected room in three passes and keeps pointers to the parts that tests drive or
 * inspect. Build hands the wiring to the medal window rig, which supplies the hero and hub objects
 * that the passes use. The room comes first because the boss needs its exit and banner; the boss
 * is tuned before the gate copies its flags. Fades and death effects are reduced to counters, so a
 * test can check that they were requested.
 */
#pragma once
// A boss room for the boss and gate tests, wired as the scene builder wires one: the hero with his
// hurt volume and the medal windows, the sound-effect player, the forest area holding the exit
// gate home, the boss gate with its introduction's objects and the boss itself (tag "Boss", a
// solid capsule body, a damage volume, the normal and special attack volumes, effects), the hint
// bar, the map's arrow and the stage-clear banner.
#include <memory>
#include <vector>

#include "dungeon/BaseGateController.hpp"
#include "dungeon/BossGateController.hpp"
#include "dungeon/HintBarMessage.hpp"
#include "enemies/BossAttackSenser.hpp"
#include "enemies/BossDamegeSenser.hpp"
#include "enemies/MainBossController.hpp"
#include "hub/MedalWindowRig.hpp"
#include "hub/TroffiTabView.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/MapTargetArrow.hpp"
#include "platform/ui/Text.hpp"

namespace bosstest {

// "move", "attack" and the states the boss and its gate play; no events, so tests call them.
inline std::shared_ptr<const platform::AnimatorController> BossController() {
  // No transitions are added, so setting "move" or "attack" does not change the state by itself.
  // Idle is the looping entry state; the other three run for 2 s without looping.
  auto controller = std::make_shared<platform::AnimatorController>();
  for (const char* name : {"move", "attack"}) controller->AddParameter(name, platform::ParameterType::kBool);
  controller->SetEntryState(
      controller->AddState("Idle", std::make_shared<platform::AnimationClip>("Idle", 1.0f, true)));
  for (const char* name : {"SPAttack", "Die", "Voice"})
    controller->AddState(name, std::make_shared<platform::AnimationClip>(name, 2.0f, false));
  return controller;
}

inline const platform::Vec3 kBossHome{0, 0, 20};
// The hero arrives 8 units from the boss's home, beyond both the blast radius of 6 and the stop
// distance of 2.5, so the boss has to walk before either matters.
inline const platform::Vec3 kRoomArrival{0, 0, 12};

// The scene's callbacks capture this rig and its fields point at the rig's sound, so the rig must
// stay at one address and outlive their use. Copying it would also leave hero referring to the
// medal rig of the source.
struct BossRig {
  testworld::TestWorld& tw;
  medaltest::MedalWindowRig medals;
  herotest::HeroRig& hero = medals.hero;
  // One silent clip serves as music, sting, voice and hit sound, so the clip alone does not tell a
  // test which of them was played.
  platform::AudioClip sound{20, "BossSound", std::vector<float>(64, 0.0f)};
  // Both the exit gate and the boss gate add to this count, so a test that uses the two sees their
  // sum.
  int fades = 0;
  int deathEffects = 0;

  // The pointers from here on are null until Build has run; the objects they name belong to the
  // scene.
  platform::GameObject* hurt = nullptr;  // the hero's hurt volume
  platform::SoundPlayer* se = nullptr;
  platform::GameObject* forest = nullptr;
  dungeon::HintBarMessage* hint = nullptr;
  platform::MapTargetArrow* arrow = nullptr;
  dungeon::BaseGateController* exit = nullptr;
  hub::TroffiTabView* banner = nullptr;

  platform::GameObject* boss = nullptr;
  enemies::MainBossController* con = nullptr;
  platform::Animator* animator = nullptr;
  platform::CapsuleCollider* capsule = nullptr;
  platform::GameObject* body = nullptr;  // the damage volume
  platform::BoxCollider* claw = nullptr;
  platform::SphereCollider* blast = nullptr;
  platform::GameObject* home = nullptr;

  dungeon::BossGateController* gate = nullptr;
  platform::CanvasGroup* hud = nullptr;
  platform::GameObject* miniMap = nullptr;
  platform::Image* black = nullptr;

  explicit BossRig(testworld::TestWorld& world) : tw(world) {}

  // `stored` runs before anything wakes; `tune` sets the boss's scene fields after the defaults
  // (500 HP, ATK 30, 800 EXP, 300 gold, Were Wolf's medal 7, special attack on).
  template <class Stored, class Tune>
  void Build(Stored&& stored, Tune&& tune) {
    // The hero's objects must exist before the callback runs, since WireRoom parents the hurt
    // volume to the hero and sends the exit to the hub area.
    medals.Build(tw, stored, [&](platform::Scene& s) {
      WireRoom(s);
      WireBoss(s);
      // Must stay between the two calls around it: the controller does not exist before WireBoss,
      // and WireGate reads the tuned index and event flag.
      tune(*con);
      WireGate(s);
    });
    // One frame is stepped so that tests begin with a room that has already been updated once.
    tw.StepFrames(1);
  }
  void Build() {
    Build([](platform::SaveStore&) {}, [](enemies::MainBossController&) {});
  }

  void WireRoom(platform::Scene& s) {
    platform::GameObject& ground = s.CreateObject("Ground");
    // The slab is 1 unit thick and centred at -1.5, so its top lies at y = -1, one unit below the
    // boss's origin.
    ground.transform().SetPosition(platform::Vec3(0, -1.5f, 0));
    ground.AddComponent<platform::BoxCollider>().size = platform::Vec3(400, 1, 400);
    hurt = &s.CreateObject("PlayerDamege", hero.hero);
    hurt->SetTag("PlayerDamege");
    // A trigger reports overlaps without pushing, so the hurt volume does not act as a second
    // solid body on the hero.
    hurt->AddComponent<platform::CapsuleCollider>().isTrigger = true;
    platform::GameObject& seObj = s.CreateObject("SEAudio");
    seObj.SetTag("SEAudio");
    se = &seObj.AddComponent<platform::SoundPlayer>();
    forest = &s.CreateObject("Forest");
    platform::GameObject& bar = s.CreateObject("HintBar");
    hint = &bar.AddComponent<dungeon::HintBarMessage>();
    hint->m_Mes = &herotest::AddUi<platform::Text>(s, "HintMes", &bar);
    arrow = &s.CreateObject("MapArrow").AddComponent<platform::MapTargetArrow>();
    exit = &s.CreateObject("ExitGate", forest).AddComponent<dungeon::BaseGateController>();
    // Counts the request and leaves the given object untouched, so no fade picture is needed.
    exit->m_FadeInOutImg = [this](platform::GameObject&) { ++fades; };
    exit->m_LoadTra = &s.CreateObject("LoadTra").transform();
    // The exit leads from the forest to the hub area and sets the hero down at the hero rig's
    // arrival point.
    exit->m_BaseArea = hero.hubArea;
    exit->m_NowArea = forest;
    exit->m_move = &hero.arrival->transform();
    exit->m_audio = hero.ball->m_audio;
    exit->m_BaseBGM = &sound;
    exit->m_MapArrow = arrow;
    platform::GameObject& tab = s.CreateObject("TroffiTab");
    // The rectangle is put at the hidden position before the view is attached, so the banner
    // starts out of sight.
    tab.AddComponent<platform::RectTransform>().anchoredPosition =
        platform::Vec2(hub::TroffiTabView::kHiddenX, 0);
    banner = &tab.AddComponent<hub::TroffiTabView>();
    banner->m_MesText = &herotest::AddUi<platform::Text>(s, "TroffiText", &tab);
    banner->m_Sting = &sound;
    banner->m_SE = se;
  }

  void WireBoss(platform::Scene& s) {
    // Home is an object of its own, not a child of the boss, so the point stays put when the boss
    // walks away. It also carries the half turn, which the boss itself is not given here.
    home = &s.CreateObject("BossHome", forest);
    home->transform().SetPosition(kBossHome);
    home->transform().SetRotation(platform::EulerDegrees(0, 180, 0));
    boss = &s.CreateObject("WereWolf", forest);
    boss->SetTag("Boss");
    boss->transform().SetPosition(kBossHome);
    animator = &boss->AddComponent<platform::Animator>();
    animator->controller = BossController();
    capsule = &boss->AddComponent<platform::CapsuleCollider>();
    capsule->radius = 0.8f;
    capsule->height = 3;
    // Half the height of 3 puts the capsule's foot at the boss's origin and its top at 3.
    capsule->center = platform::Vec3(0, 1.5f, 0);
    body = &s.CreateObject("Body", boss);
    auto& bodyVolume = body->AddComponent<platform::BoxCollider>();
    bodyVolume.isTrigger = true;
    // The width of 1.6 is twice the capsule's radius of 0.8, so the damage volume is as wide as
    // the solid body.
    bodyVolume.size = platform::Vec3(1.6f, 3, 1.6f);
    // Unlike the two attack volumes, this sensor is given no controller here, and the controller
    // joins the boss only on the following line.
    body->AddComponent<enemies::BossDamegeSenser>();
    con = &boss->AddComponent<enemies::MainBossController>();
    platform::GameObject& clawObj = s.CreateObject("Claw", boss);
    // The claw sits 1.2 units along the boss's local z and 1 unit up, so it turns with the boss,
    // while the blast stays centred on the boss's origin.
    clawObj.transform().SetLocalPosition(platform::Vec3(0, 1, 1.2f));
    claw = &clawObj.AddComponent<platform::BoxCollider>();
    claw->isTrigger = true;
    clawObj.AddComponent<enemies::BossAttackSenser>().m_BossCon = con;
    platform::GameObject& blastObj = s.CreateObject("Blast", boss);
    blast = &blastObj.AddComponent<platform::SphereCollider>();
    blast->isTrigger = true;
    blast->radius = 6;
    blastObj.AddComponent<enemies::BossAttackSenser>().m_BossCon = con;
    enemies::MainBossController& c = *con;
    c.m_BaseHP = 500;
    c.m_BaseATK = 30;
    c.m_BaseEXP = 800;
    c.m_BaseGOLD = 300;
    c.moveSpeed = 3;
    c.stopDistance = 2.5f;
    c.m_SPAttack = true;
    c.m_SPeffect = &s.CreateObject("Charge", boss);
    // Charge and Burst stay still on waking, so if one plays, something has started it.
    c.m_SPeffect->AddComponent<platform::ParticleSystem>().playOnAwake = false;
    c.m_SPeffect2 = &s.CreateObject("Burst", boss);
    c.m_SPeffect2->AddComponent<platform::ParticleSystem>().playOnAwake = false;
    c.m_HitSenser = claw;
    c.m_SPHitSenser = blast;
    c.m_HitEffect = &s.CreateObject("HitEF", boss).AddComponent<platform::ParticleSystem>();
    c.m_ClitHitEffect = &s.CreateObject("ClitEF", boss).AddComponent<platform::ParticleSystem>();
    // Gives the passed object a particle system that does not start by itself, and counts the
    // call, so a test can tell one death from a repeated one.
    c.m_DeathEffect = [this](platform::GameObject& effect) {
      ++deathEffects;
      effect.AddComponent<platform::ParticleSystem>().playOnAwake = false;
    };
    c.m_DamegeSE = c.m_DieSE = &sound;
    c.m_InitTra = &home->transform();
    c.m_BossIdx = 0;
    c.m_MedalFlag = true;
    c.m_MonsterType = 7;
    c.m_BossName = {"ウェアウルフ", "Were Wolf"};
    c.m_TroffiTab = banner;
    c.m_TroffiIdx = 0;
    // Taken from WireRoom; if the boss were wired first, this and the banner would still be null.
    c.m_BaseMng = exit;
  }

  void WireGate(platform::Scene& s) {
    platform::GameObject& g = s.CreateObject("BossGate", forest);
    g.SetTag("BossGate");
    g.transform().SetPosition(platform::Vec3(0, 0, -2));
    auto& volume = g.AddComponent<platform::BoxCollider>();
    volume.isTrigger = true;
    // A single number fills all three sides, so the trigger is a cube reaching from z = -3 to z =
    // -1.
    volume.size = platform::Vec3(2);
    gate = &g.AddComponent<dungeon::BossGateController>();
    gate->m_FadeInOutImg = [this](platform::GameObject&) { ++fades; };
    gate->m_LoadTra = &s.CreateObject("BossLoadTra").transform();
    platform::GameObject& room = s.CreateObject("RoomArrival", forest);
    room.transform().SetPosition(kRoomArrival);
    gate->m_move = &room.transform();
    hud = &herotest::AddUi<platform::CanvasGroup>(s, "MainCanvas");
    gate->m_MainCanvas = hud;
    // As a child of the HUD, the mini map is also hidden whenever the HUD object is inactive,
    // whatever its own flag says.
    miniMap = &s.CreateObject("MiniMapFrame", &hud->gameObject());
    gate->m_MiniMap = miniMap;
    black = &herotest::AddUi<platform::Image>(s, "BlackFade");
    // Black starts both transparent and inactive, so a test can see whether it was switched on and
    // whether its alpha was raised.
    black->color = platform::Color{0, 0, 0, 0};
    gate->m_BlackFade = &black->gameObject();
    gate->m_BlackFade->SetActive(false);
    gate->m_BossCamAngle = &s.CreateObject("BossCamAngle", forest);
    gate->m_BossCamAngle->SetActive(false);
    gate->m_BossNameLabel = &herotest::AddUi<platform::Image>(s, "BossNameLabel").gameObject();
    gate->m_BossNameLabel->SetActive(false);
    gate->m_BossName = NameObject(s, "BossName");
    gate->m_BossNameSub = NameObject(s, "BossNameSub");
    gate->m_BossNameStr = {"ウェアウルフ", "Were Wolf"};
    gate->m_BossNameSubStr = {"森の番人", "Keeper of the Forest"};
    // The gate gets the boss's own animator and object, so what it plays during the introduction
    // shows up in State().
    gate->m_BossAnimator = animator;
    gate->m_BossControl = boss;
    // Copied once, while the gate is wired: an index of 1 set in `tune` reaches the gate, but a
    // change to the boss after Build does not.
    gate->m_BossIdx = con->m_BossIdx;  // the gate and the boss of one room share the flag
    gate->m_EventFlag = con->m_EventFlag;
    gate->m_Coll = &volume;
    gate->m_EF = &s.CreateObject("GateEF", &g);
    gate->m_EF2 = &s.CreateObject("GateEF2", &g);
    gate->m_EF3 = &s.CreateObject("GateEF3", &g);
    gate->m_Voice = &sound;
  }
  // The canvas group gives each name an alpha of its own, apart from the other labels.
  static platform::GameObject* NameObject(platform::Scene& s, const char* name) {
    platform::GameObject& o = herotest::AddUi<platform::Text>(s, name).gameObject();
    o.AddComponent<platform::CanvasGroup>();
    return &o;
  }

  player::MainPlayerController& pc() { return *hero.pc; }
  std::string State() const { return animator->currentStateName(); }
  void PlaceHero(platform::Vec3 at) {
    // The mover is off while the position is written and on again afterwards, so the hero is set
    // down at the point instead of being moved there through collisions. The point is used as
    // given, with no search for ground.
    auto* mover = hero.hero->GetComponent<platform::CharacterController>();
    mover->SetEnabled(false);
    hero.hero->transform().SetPosition(at);
    mover->SetEnabled(true);
  }
  // Hits with the sword until the boss dies (no critical needed: luck at the roll's top never
  // misses it, so the count is exact either way).
  void KillBySword() {
    while (!con->m_DeathFlag) con->PUB_DamegeHit(1000, 0);
  }
  bool MedalShown() const { return medals.newMedalToggle->isOn(); }
};

}  // namespace bosstest
