/*
 * Assembles the hero's scene in one build scope and keeps pointers to the parts that tests read or
 * move. Build makes the status window and the hero first, because WireBody and WireCombat hang
 * their objects on him and fill his fields. The test's own configure step runs after all the
 * wiring and can replace any of it. The scene holds pointers to the rig's sounds, and the arrow
 * maker captures the rig itself, so a rig must not be copied or moved once built.
 */
#pragma once
// A small hero scene for the player tests: the hero tagged "Player" with every scene reference
// he requires (gauges, texts, direction lights, state-button images, examine button, banner,
// weapons and their anchors, sounds, hit volumes, mover, animator, stick and status window), as
// the scene builder wires them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/HintBarMessage.hpp"
#include "hub/MainMagicBallWindow.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/MusicPlayer.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/core/Scene.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/FloatingTextDisplay.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/MapTargetArrow.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/ArrowFlight.hpp"
#include "player/FixedFloatingJoystick.hpp"
#include "player/MainPlayerController.hpp"
#include "player/MainStatusWindow.hpp"
#include "player/PlayerEnemySenser.hpp"
#include "support/TestWorld.hpp"

namespace herotest {

// The RectTransform goes on before the component asked for. That component is what comes back, so
// callers reach the object itself through gameObject().
template <class T>
T& AddUi(platform::Scene& scene, const std::string& name, platform::GameObject* parent = nullptr) {
  platform::GameObject& o = scene.CreateObject(name, parent);
  o.AddComponent<platform::RectTransform>();
  return o.AddComponent<T>();
}

// The animator parameters and the states the controls and combat set; no clip has events and no
// state leads to another, so tests call the animation events themselves.
inline std::shared_ptr<const platform::AnimatorController> ControlsController() {
  auto controller = std::make_shared<platform::AnimatorController>();
  controller->AddParameter("speed", platform::ParameterType::kFloat);
  // These four begin at 1, so every weapon starts sheathed, in step with the sword and shield that
  // WireBody puts on the back anchors.
  for (const char* name : {"SwordSheathe", "HammerSheathe", "AxeSheathe", "BowSheathe"})
    controller->AddParameter(name, platform::ParameterType::kBool, 1);
  controller->AddParameter("atack1", platform::ParameterType::kBool);
  controller->AddParameter("sword_cnt", platform::ParameterType::kInt, -1);
  for (const char* name : {"Hammer", "Axe", "Bow"})
    controller->AddParameter(name, platform::ParameterType::kBool);
  // Each state gets a clip of its own, 0.6 seconds long and named like the state; the flag says
  // whether it repeats.
  auto state = [&](const char* name, bool loop) {
    return controller->AddState(name, std::make_shared<platform::AnimationClip>(name, 0.6f, loop));
  };
  // Idle and weapon states loop, while the actions below play once. Since no state leads to
  // another, a finished action stays current until something sets the next state.
  controller->SetEntryState(state("NonTree", true));
  for (const char* name : {"SwordTree", "HammerTree", "AxeTree", "BowTree"}) state(name, true);
  for (const char* name : {"Roll", "Step", "Attack1", "Hit", "GameOver"}) state(name, false);
  return controller;
}

// Monster names for the target panel, by MONSTER_TYPE.
inline constexpr std::array<boot::TextPair, 2> kTestMonsterNames{
    {{"グリーンスライム", "Gleen Slime"}, {"グリム・ラッツ", "Grimm Ratz"}}};

// The pointers are null until Build has run, and the scene owns what they point to.
struct HeroRig {
  platform::GameObject* hero = nullptr;
  player::MainPlayerController* pc = nullptr;
  player::MainStatusWindow* status = nullptr;
  platform::GameObject* body = nullptr;
  platform::GameObject* texts = nullptr;
  player::FixedFloatingJoystick* stick = nullptr;
  // The hero's examine and roll sounds: a few silent frames each.
  platform::AudioClip examineSound{1, "Examine", std::vector<float>(64, 0.0f)};
  platform::AudioClip rollSound{2, "Roll", std::vector<float>(64, 0.0f)};
  // Shared by every combat sound and by the hub's music, so the clip alone does not tell a test
  // which of them was played.
  platform::AudioClip combatSound{3, "Combat", std::vector<float>(64, 0.0f)};
  // Combat: the lock-on sensor, the target panel, the death camera and the windows the hero finds.
  platform::GameObject* enemySensor = nullptr;
  platform::RectTransform* panel = nullptr;
  platform::GameObject* lockOn = nullptr;
  platform::WindowToggle* gameOver = nullptr;
  hub::MainMagicBallWindow* ball = nullptr;
  dungeon::HintBarMessage* hint = nullptr;  // the rig's own, when the test brings none
  platform::GameObject* hubArea = nullptr;
  platform::GameObject* arrival = nullptr;
  // Counts the calls of the hero's arrow maker over the whole life of the rig; nothing here sets
  // it back.
  int arrowsMade = 0;

  // The texts the floating display shows now.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    // Hidden labels are skipped, and the texts come in the order of the children, which need not
    // be the order in which they appeared. Every active child must carry a Text, as it is used
    // without a check.
    for (platform::GameObject* label : texts->children())
      if (label->activeSelf()) out.push_back(label->GetComponent<platform::Text>()->text());
    return out;
  }
  // Matches a whole label, not a part of one: "12" is not found in a label that reads "120".
  bool Showing(const std::string& text) const {
    const auto shown = Shown();
    return std::find(shown.begin(), shown.end(), text) != shown.end();
  }

  // `configure` runs inside the build scope, before the hero wakes.
  template <class F>
  void Build(testworld::TestWorld& tw, F&& configure) {
    tw.Build([&](platform::Scene& s) {
      platform::GameObject& statusObj = s.CreateObject("StatusWindow");
      status = &statusObj.AddComponent<player::MainStatusWindow>();
      status->m_ATKtitleText = &AddUi<platform::Text>(s, "AtkTitle", &statusObj);
      status->m_VITtitleText = &AddUi<platform::Text>(s, "VitTitle", &statusObj);
      status->m_HPText = &AddUi<platform::Text>(s, "StHP", &statusObj);
      status->m_MPText = &AddUi<platform::Text>(s, "StMP", &statusObj);
      status->m_ATKText = &AddUi<platform::Text>(s, "StATK", &statusObj);
      status->m_VITText = &AddUi<platform::Text>(s, "StVIT", &statusObj);

      hero = &s.CreateObject("Hero");
      hero->SetTag("Player");
      body = &s.CreateObject("PlayerBody", hero);
      pc = &hero->AddComponent<player::MainPlayerController>();
      // Kept in the rig, as Shown reads the labels from this object's children.
      texts = &s.CreateObject("FloatingTexts");
      texts->AddComponent<platform::RectTransform>();
      pc->m_FloatingText = &texts->AddComponent<platform::FloatingTextDisplay>();
      pc->m_HPGage = &AddUi<platform::Slider>(s, "HPGage");
      pc->m_MPGage = &AddUi<platform::Slider>(s, "MPGage");
      pc->m_EXPGage = &AddUi<platform::Image>(s, "EXPGage");
      pc->m_LVText = &AddUi<platform::Text>(s, "LVText");
      pc->m_HPText = &AddUi<platform::Text>(s, "HPText");
      pc->m_MPText = &AddUi<platform::Text>(s, "MPText");
      pc->m_GoldText = &AddUi<platform::Text>(s, "GoldText");
      pc->m_Runspeed = 6;
      pc->m_Havespeed = 4;
      for (size_t k = 0; k < pc->m_JoyDirectLight.size(); ++k)
        pc->m_JoyDirectLight[k] = &s.CreateObject("Light" + std::to_string(k));
      pc->m_AttackBtnImg = &AddUi<platform::Image>(s, "AttackBtn");
      pc->m_RunBtnImg = &AddUi<platform::Image>(s, "RunBtn");
      pc->m_ToolBtnImg = &AddUi<platform::Image>(s, "ToolBtn");
      pc->m_SerchBtn = &s.CreateObject("SerchBtn");
      // Starts hidden, so a test that finds it active knows that it was switched on later. The
      // banner below starts at alpha 0 for the same use.
      pc->m_SerchBtn->SetActive(false);
      platform::GameObject& banner = s.CreateObject("StageName");
      banner.AddComponent<platform::RectTransform>();
      pc->m_StageNameCan = &banner.AddComponent<platform::CanvasGroup>();
      pc->m_StageNameCan->alpha = 0;
      pc->m_StageNameText = &AddUi<platform::Text>(s, "StageNameText", &banner);
      // These two need the hero and his controller from above. BuildStick depends on neither and
      // brings its own canvas.
      WireBody(s);
      WireCombat(s);
      BuildStick(s);
      // Comes after the wiring, so whatever a test sets here stands. Only the hint bar is still
      // open at this point.
      configure(s, *pc);
      // The search goes by object name: a test that brings its own bar must call it "HintBar", and
      // the rig's hint then stays null.
      if (!s.Find("HintBar")) BuildHintBar(s);
    });
  }
  // Weapons on their anchors, the hero's sounds, hit volumes, mover and animator.
  void WireBody(platform::Scene& s) {
    // The anchors are children of the hero and so travel with him.
    auto anchor = [&](const char* name) { return &s.CreateObject(name, hero).transform(); };
    pc->m_SwordSheathePos = anchor("SwordBack");
    pc->m_ShiledSheathePos = anchor("ShieldBack");
    pc->m_SwordUnSheathePos = anchor("SwordHand");
    pc->m_ShiledUnSheathePos = anchor("ShieldHand");
    // Sword and shield start on the back anchors, with the hand anchors empty. The hammer, axe and
    // bow have no anchors here and hang straight on the hero.
    pc->m_Sword = &s.CreateObject("Sword", &pc->m_SwordSheathePos->gameObject());
    pc->m_Shiled = &s.CreateObject("Shiled", &pc->m_ShiledSheathePos->gameObject());
    pc->m_Sword->SetTag("Sword");
    pc->m_swordCol = &pc->m_Sword->AddComponent<platform::BoxCollider>();
    pc->m_Hammer = &s.CreateObject("Hammer", hero);
    pc->m_Hammer->SetTag("Hammer");
    pc->m_HammerCol = &pc->m_Hammer->AddComponent<platform::SphereCollider>();
    pc->m_Axe = &s.CreateObject("Axe", hero);
    pc->m_Axe->SetTag("Axe");
    pc->m_AxeCol = &pc->m_Axe->AddComponent<platform::SphereCollider>();
    // Hit volumes, as the scene's: no solids his own mover would stand on.
    for (platform::Collider* volume :
         {static_cast<platform::Collider*>(pc->m_swordCol), pc->m_HammerCol, pc->m_AxeCol})
      volume->isTrigger = true;
    pc->m_Bow = &s.CreateObject("Bow", hero);
    pc->m_SE = &hero->AddComponent<platform::SoundPlayer>();
    pc->m_SerchSE = &examineSound;
    pc->m_RollSE = &rollSound;
    pc->m_LevelUpEF = &s.CreateObject("LevelUpEffect", hero).AddComponent<platform::ParticleSystem>();
    hero->AddComponent<platform::CharacterController>();
    // Every build makes a fresh controller, so no two heroes share one.
    hero->AddComponent<platform::Animator>().controller = ControlsController();
    // The floor under him: his capsule's foot rests on it wherever a test puts him at height 0.
    platform::GameObject& ground = s.CreateObject("Ground");
    // The box is 1 high and centred at -1.5, so its top lies at -1, where the capsule's foot is
    // when the hero stands at height 0. It reaches 200 units each way, which also covers the hub
    // arrival at z = -40.
    ground.transform().SetPosition(platform::Vec3(0, -1.5f, 0));
    ground.AddComponent<platform::BoxCollider>().size = platform::Vec3(400, 1, 400);
  }
  // Every combat reference, as the scene builder wires them. The lock-on sensor is a 6-unit box.
  void WireCombat(platform::Scene& s) {
    // A child of the hero, so the box follows him. It reaches 3 units to each side: an enemy 2.5
    // units ahead is inside, one at 60 is not.
    enemySensor = &s.CreateObject("EnemySenser", hero);
    auto& volume = enemySensor->AddComponent<platform::BoxCollider>();
    // A trigger reports what enters it but blocks nothing.
    volume.isTrigger = true;
    volume.size = platform::Vec3(6);
    enemySensor->AddComponent<player::PlayerEnemySenser>();
    pc->m_EnemyCol = &volume;
    panel = &AddUi<platform::RectTransform>(s, "TargetPanel");
    // The resting place of the panel while there is no target; tests tell a shown panel from a
    // parked one by this x.
    panel->anchoredPosition = platform::Vec2(200, 0);
    pc->m_mnState = panel;
    pc->m_mnHPGage = &AddUi<platform::Slider>(s, "TargetHP", &panel->gameObject());
    pc->m_mnHPText = &AddUi<platform::Text>(s, "TargetHPText", &panel->gameObject());
    pc->m_mnNameText = &AddUi<platform::Text>(s, "TargetName", &panel->gameObject());
    pc->m_MonsterName = kTestMonsterNames;
    // Four sounds and four slash effects, so one index from 0 to 3 fits both lists.
    for (int i = 0; i < 4; ++i) {
      pc->m_SwordSE.push_back(&combatSound);
      pc->m_SlashEf.push_back(
          &s.CreateObject("Slash" + std::to_string(i), hero).AddComponent<platform::ParticleSystem>());
    }
    pc->m_HammerEF = &s.CreateObject("HammerEF", hero).AddComponent<platform::ParticleSystem>();
    pc->m_AxeEF = &s.CreateObject("AxeEF", hero).AddComponent<platform::ParticleSystem>();
    pc->m_HammerSE = pc->m_AxeSE = pc->m_DamegeSE = pc->m_DashSE = &combatSound;
    pc->m_ShotPos = &s.CreateObject("ShotPos", hero).transform();
    // Turns an object it is handed into an arrow by giving it the tag and the flight component,
    // and counts it. It does not create the object, and it reaches the counter through the
    // captured rig.
    pc->m_arrow = [this](platform::GameObject& arrow) {
      ++arrowsMade;
      arrow.SetTag("Arrow");
      arrow.AddComponent<player::ArrowFlight>();
    };
    // Starts hidden. BuildBall hands the same object to the orb's window, so both sides switch one
    // effect.
    pc->m_MPCharge = &s.CreateObject("MPCharge");
    pc->m_MPCharge->SetActive(false);
    pc->m_Vcam = &s.CreateObject("DeathCamera", hero).AddComponent<platform::VirtualCamera>();
    // Not handed to the controller, and neither are the step effect and the game-over window
    // below. They are reached by name, so these names must stay as they are.
    lockOn = &s.CreateObject("LockOn");
    lockOn->AddComponent<platform::ParticleSystem>();
    s.CreateObject("DushStepEffect").AddComponent<platform::ParticleSystem>();
    platform::GameObject& over = s.CreateObject("GameOverWindow");
    over.AddComponent<platform::RectTransform>();
    gameOver = &over.AddComponent<platform::WindowToggle>();
    // Toggling goes by windowName, not by the object's name, so it has to be set even where both
    // are the same.
    gameOver->windowName = "GameOverWindow";
    // Must follow the m_MPCharge line above, because BuildBall copies that pointer and would
    // otherwise pass on an unset one.
    BuildBall(s);
  }
  // The return orb's window with the hub it teleports to, its notices and the map's arrow.
  void BuildBall(platform::Scene& s) {
    platform::GameObject& window = s.CreateObject("MagicBallWindow");
    window.AddComponent<platform::RectTransform>();
    ball = &window.AddComponent<hub::MainMagicBallWindow>();
    window.AddComponent<platform::WindowToggle>().windowName = "MagicBallWindow";
    ball->m_MainText = &AddUi<platform::Text>(s, "Question", &window);
    ball->m_OkText = &AddUi<platform::Text>(s, "ReturnCaption", &window);
    ball->m_NgText = &AddUi<platform::Text>(s, "CancelCaption", &window);
    ball->m_MapArrow = &s.CreateObject("MapArrow").AddComponent<platform::MapTargetArrow>();
    ball->m_MPCharge = pc->m_MPCharge;
    ball->m_NoUse = &s.CreateObject("NoUse");
    ball->m_NoUse->SetActive(false);
    // Leaves the object it is given as it is, so no fade image appears in these tests.
    ball->m_FadeInOutImg = [](platform::GameObject&) {};
    ball->m_LoadTra = &s.CreateObject("LoadTra").transform();
    hubArea = &s.CreateObject("HubArea");
    ball->m_BaseArea = hubArea;
    arrival = &s.CreateObject("HubArrival");
    // Well away from the hero's start, so a teleport shows plainly in his position, yet still
    // above the ground box.
    arrival->transform().SetPosition(platform::Vec3(0, 0, -40));
    ball->m_move = &arrival->transform();
    ball->m_audio = &s.CreateObject("BGM").AddComponent<platform::MusicPlayer>();
    ball->m_BaseBGM = &combatSound;
  }
  // The objective line the orb's return refreshes, unless the test brought its own.
  void BuildHintBar(platform::Scene& s) {
    platform::GameObject& bar = s.CreateObject("HintBar");
    hint = &bar.AddComponent<dungeon::HintBarMessage>();
    // The text is a child of the bar, and hint is set only here, so a null hint means that the
    // test supplied the bar.
    hint->m_Mes = &AddUi<platform::Text>(s, "HintMes", &bar);
  }
  // The stick on a headless canvas (1920 × 1080 at scale 1): an 800 × 600 area in the lower left
  // with its base in the middle.
  void BuildStick(platform::Scene& s) {
    platform::GameObject& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<platform::Canvas>();
    platform::GameObject& area = s.CreateObject("FixedFloatingJoystick", &canvas);
    area.AddComponent<platform::RectTransform>().Place(platform::Vec2(0), platform::Vec2(0),
                                                       platform::Vec2(800, 600));
    area.AddComponent<platform::Image>();
    auto& back = AddUi<platform::RectTransform>(s, "JoyBackground", &area);
    // The base is 300 wide, so its radius is 150: dragging the finger 75 px to the right steers at
    // 0.5, and anything past 150 holds at 1.
    back.Place(platform::Vec2(0.5f), platform::Vec2(0), platform::Vec2(300, 300));
    // Child of the base, so its anchored position is the offset from the base and is zero at rest.
    auto& knob = AddUi<platform::RectTransform>(s, "JoyHandle", &back.gameObject());
    knob.Place(platform::Vec2(0.5f), platform::Vec2(0), platform::Vec2(130, 130));
    stick = &area.AddComponent<player::FixedFloatingJoystick>();
    stick->background = &back;
    stick->handle = &knob;
  }

  // The unused pack makes this a template too, so its body is compiled only for tests that build
  // without a configure step.
  template <class... None>
  void Build(testworld::TestWorld& tw) {
    Build(tw, [](platform::Scene&, player::MainPlayerController&) {});
  }
};

// A hero built on demand in a fresh world, with his gauge maxima at hand.
class HeroTest : public ::testing::Test {
 protected:
  // Not run on its own before a test: the test calls it, and can prepare the world first. Until
  // then the rig's pointers are null, and the helpers below must not be used.
  void Create() { rig.Build(tw); }
  player::MainPlayerController& pc() { return *rig.pc; }
  int MaxHP() { return pc().PUB_GetMAXHP(); }
  // Read from the gauge, not from the hero, so it is right only once he has set the gauge up; the
  // cast drops any fraction.
  int MaxMP() { return static_cast<int>(pc().m_MPGage->maxValue); }
  testworld::TestWorld tw;
  HeroRig rig;
};

}  // namespace herotest
