/*
 * Drives the hero controller through its stick, button and animation-event methods, then checks
 * the public fields and scene objects they change. Each Controls test starts from a new world with
 * a hero built in it. Where timing matters the test steps the world; elsewhere it calls the ANM_
 * methods by hand, in the order the clips would send them. Two flags carry much of the control
 * flow: m_ActionFrame holds back input while an action plays, and m_RollOk stays false from the
 * start of a roll until its recovery has run out.
 */
#include <gtest/gtest.h>

#include "boot/SaveKeys.hpp"
#include "dungeon/EventWindowController.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/HeroRig.hpp"
#include "player/MainPlayerController.hpp"

namespace {
using player::MainPlayerController;

// Directions are numbered counterclockwise from up-left: 0 up-left, 1 left, 2 down-left, 3 down, 4
// down-right, 5 right, 6 up-right, 7 up. A centred stick is -1.
struct DirectionCase {
  float h, v;
  int direction;
};

class StickDirection : public ::testing::TestWithParam<DirectionCase> {};

// Only the signs of the two axes decide, with no dead zone: 1e-4 on both axes is already up-right
// (6), and -0.01 on h alone is left (1).
TEST_P(StickDirection, EveryNonZeroValueCounts) {
  const DirectionCase c = GetParam();
  EXPECT_EQ(MainPlayerController::StickDirection(c.h, c.v), c.direction);
}

INSTANTIATE_TEST_SUITE_P(Signs, StickDirection,
                         ::testing::Values(DirectionCase{-1, 1, 0}, DirectionCase{-0.01f, 0, 1},
                                           DirectionCase{-1, -1, 2}, DirectionCase{0, -0.3f, 3},
                                           DirectionCase{1, -1, 4}, DirectionCase{0.5f, 0, 5},
                                           DirectionCase{1e-4f, 1e-4f, 6}, DirectionCase{0, 1, 7},
                                           DirectionCase{0, 0, -1}));

class Controls : public ::testing::Test {
 protected:
  void SetUp() override { rig.Build(tw); }
  MainPlayerController& pc() { return *rig.pc; }
  // Reads the four lights in index order. Up lights 0 and 3 and right lights 2 and 3, so a
  // straight push lights two neighbours.
  std::array<bool, 4> Lights() {
    std::array<bool, 4> on{};
    for (size_t k = 0; k < 4; ++k) on[k] = pc().m_JoyDirectLight[k]->activeSelf();
    return on;
  }
  // Switches the light objects without going through the controller, so the direction it remembers
  // in m_joy_direct stays as it was.
  void LightAll(bool on) {
    for (auto* light : pc().m_JoyDirectLight) light->SetActive(on);
  }
  // A trigger volume with a tag, as the event sensor would report it.
  platform::BoxCollider& Volume(const std::string& tag) {
    platform::GameObject& o = tw.scene().CreateObject(tag + "Volume");
    o.SetTag(tag);
    auto& box = o.AddComponent<platform::BoxCollider>();
    box.isTrigger = true;
    return box;
  }
  testworld::TestWorld tw;
  herotest::HeroRig rig;
};

TEST_F(Controls, LightsFollowTheStickDirection) {
  // A length of 5 works as well as 1, because the axes count by sign.
  pc().JoystickDirect(0, 5);
  EXPECT_EQ(Lights(), (std::array<bool, 4>{true, false, false, true}));
  pc().JoystickDirect(4, 0);
  EXPECT_EQ(Lights(), (std::array<bool, 4>{false, false, true, true}));
  pc().JoystickDirect(0, 0);
  EXPECT_EQ(Lights(), (std::array<bool, 4>{false, false, false, false}));
  EXPECT_EQ(pc().m_joy_direct, -1);
}

// The keyboard's stick walked the hero while a window's backdrop covered the touch stick.
TEST_F(Controls, KeysSteerOnlyWhereAFingerCouldReachTheStick) {
  platform::Scene& s = tw.scene();
  platform::GameObject& window = s.CreateObject("Window", s.Find("Canvas"));
  window.AddComponent<platform::RectTransform>().Stretch();
  window.AddComponent<platform::Image>();
  // Height is dropped so that settling onto the ground does not count as walking.
  const auto flat = [&] {
    const platform::Vec3 p = pc().transform().position();
    return platform::Vec2(p.x, p.z);
  };
  const platform::Vec2 start = flat();
  tw.HoldStick(platform::Vec2(1, 0));
  tw.AdvanceSeconds(0.5f);
  EXPECT_LT(glm::distance(flat(), start), 0.01f);
  EXPECT_EQ(pc().m_joy_direct, -1);
  // The stick has been held since before the first check, so the same push must take effect once
  // the window is gone, without a new press.
  window.SetActive(false);
  tw.AdvanceSeconds(0.5f);
  EXPECT_GT(flat().x - start.x, 1.0f);
  EXPECT_EQ(pc().m_joy_direct, 5);
  tw.ReleaseStick();
}

// He fell only while he walked: standing still, in the middle of an action or reeling from a
// blow, he hung in the air where the stone under him had gone.
TEST_F(Controls, TheHeroFallsWhenTheGroundGoesAwayWhateverHeIsDoing) {
  // Each case supplies the call that puts him into the activity; the lambdas capture nothing, so
  // they convert to plain function pointers.
  const struct {
    const char* doing;
    void (*start)(MainPlayerController&);
  } cases[] = {
      {"standing", [](MainPlayerController&) {}},
      {"drawing his sword", [](MainPlayerController& pc) { pc.BTN_Attack(); }},
      {"reeling", [](MainPlayerController& pc) { pc.m_Hit = true; }},
  };
  platform::GameObject& ground = *tw.scene().Find("Ground");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.doing);
    // The previous case left him below the floor, so he is lifted back to the origin before the
    // ground returns under him.
    rig.hero->GetComponent<platform::CharacterController>()->Teleport(platform::Vec3(0));
    ground.SetActive(true);
    tw.AdvanceSeconds(0.2f);
    c.start(pc());
    // The activity runs for a while on solid ground first, which shows that the drop measured
    // below comes from the missing ground and not from the activity.
    tw.AdvanceSeconds(0.3f);
    EXPECT_NEAR(pc().transform().position().y, 0, 0.05f) << "on the ground";
    ground.SetActive(false);
    tw.AdvanceSeconds(0.5f);
    EXPECT_LT(pc().transform().position().y, -1.0f) << "fallen";
    // A hit flag left set would carry over into whatever case runs next.
    pc().m_Hit = false;
  }
}

TEST_F(Controls, FirstPushUpLeftChangesNoLight) {
  // The lights start from a known state here, so one that the push switched on would show.
  LightAll(false);
  pc().JoystickDirect(-3, 3);  // direction 0, which the lights are taken to show already
  EXPECT_EQ(Lights(), (std::array<bool, 4>{false, false, false, false}));
}

TEST_F(Controls, StateButtonsSwitchSpeedAndColour) {
  EXPECT_EQ(pc().m_State, MainPlayerController::RUN);
  EXPECT_EQ(pc().m_RunBtnImg->color, platform::Color(1, 0.9f, 0.1f, 1));
  // From RUN nothing is in his hands, so a single clip is enough and the first ANM_ActionEnd
  // releases the input.
  pc().BTN_Attack();
  EXPECT_EQ(pc().m_State, MainPlayerController::ATTACK);
  EXPECT_TRUE(pc().m_ActionFrame);
  EXPECT_FALSE(pc().m_WeponChangeAnima);  // from RUN: one draw clip frees the input
  EXPECT_FLOAT_EQ(pc().m_Movespeed, 4);
  EXPECT_EQ(pc().m_AttackBtnImg->color, platform::Color(1, 0.9f, 0.1f, 1));
  EXPECT_EQ(pc().m_RunBtnImg->color, platform::Color(1, 1, 1, 1));
  pc().ANM_UnSheathe();
  pc().ANM_ActionEnd();
  EXPECT_FALSE(pc().m_ActionFrame);

  // Coming from the sword takes two clips. m_WeponChangeAnima marks the first one, so that its
  // ANM_ActionEnd does not release the input before the hammer is drawn.
  pc().BTN_Hammer();
  EXPECT_EQ(pc().m_State, MainPlayerController::HAMMER);
  EXPECT_TRUE(pc().m_WeponChangeAnima);  // put away, then draw
  EXPECT_EQ(pc().m_ToolBtnImg->color, platform::Color(1, 0.9f, 0.1f, 1));
  pc().ANM_ActionEnd();  // end of the put-away clip: ignored
  EXPECT_TRUE(pc().m_ActionFrame);
  pc().ANM_HanmmerUnSheathe();
  pc().ANM_ActionEnd();
  EXPECT_FALSE(pc().m_ActionFrame);

  // Set by hand so that a change made by BTN_Run would be visible.
  pc().m_WeponChangeAnima = true;
  pc().BTN_Run();
  EXPECT_EQ(pc().m_State, MainPlayerController::RUN);
  EXPECT_FLOAT_EQ(pc().m_Movespeed, 6);
  EXPECT_TRUE(pc().m_WeponChangeAnima);  // the run button leaves it as it was
}

// A button needs m_ActionFrame clear and m_RollOk set. m_AttackOn then refuses the tools but lets
// the sword through.
TEST_F(Controls, StateButtonRefusals) {
  struct Case {
    const char* why;
    bool actionFrame, rollOk, attackOn;
    void (MainPlayerController::*button)();
    int expected;
  } cases[] = {
      {"busy", true, true, false, &MainPlayerController::BTN_Attack, MainPlayerController::RUN},
      {"roll recovery", false, false, false, &MainPlayerController::BTN_Attack, MainPlayerController::RUN},
      {"already running", false, true, false, &MainPlayerController::BTN_Run, MainPlayerController::RUN},
      {"attack ignores auto-attack", false, true, true, &MainPlayerController::BTN_Attack,
       MainPlayerController::ATTACK},
      {"tool refused while auto-attacking", false, true, true, &MainPlayerController::BTN_Axe,
       MainPlayerController::RUN},
      {"tool accepted", false, true, false, &MainPlayerController::BTN_Bow, MainPlayerController::BOW},
  };
  for (const Case& c : cases) {
    // All the fields the buttons test are rewritten per case, since an accepted press changes the
    // state for the next one.
    pc().m_State = MainPlayerController::RUN;
    pc().m_ActionFrame = c.actionFrame;
    pc().m_RollOk = c.rollOk;
    pc().m_AttackOn = c.attackOn;
    (pc().*c.button)();
    EXPECT_EQ(pc().m_State, c.expected) << c.why;
  }
}

TEST_F(Controls, ToolButtonsCloseTheToolWindow) {
  platform::WindowToggle* toggle = nullptr;
  tw.Build([&](platform::Scene& s) {
    toggle = &s.CreateObject("Tools").AddComponent<platform::WindowToggle>();
    // The test hands the controller no pointer to this toggle; the name is what ties the two
    // together.
    toggle->windowName = "ToolWindow";
    toggle->startOn = true;
  });
  // The toggle needs a frame to wake and apply startOn; the assertion below makes sure there is an
  // open window to close.
  tw.StepFrames(1);
  ASSERT_TRUE(toggle->isOn());
  pc().BTN_Axe();
  EXPECT_FALSE(toggle->isOn());
}

TEST_F(Controls, RollFromTheActionInputAndItsRecovery) {
  pc().PUB_Action();
  EXPECT_FALSE(pc().m_RollOk);
  pc().ANM_RollStart();
  EXPECT_TRUE(pc().m_RollExec);
  EXPECT_TRUE(pc().m_ActionFrame);
  // The end of the roll frees movement and input at once, but m_RollOk stays false, and that is
  // what still refuses BTN_Attack.
  pc().ANM_RollEnd();
  EXPECT_FALSE(pc().m_RollExec);
  EXPECT_FALSE(pc().m_ActionFrame);
  pc().BTN_Attack();  // within the 0.5 s after the roll
  EXPECT_EQ(pc().m_State, MainPlayerController::RUN);
  pc().PUB_Action();  // the run state still rolls
  EXPECT_FALSE(pc().m_RollOk);
  // Just past the 0.5 s recovery, so the same button press is now accepted.
  tw.AdvanceSeconds(0.55f);
  EXPECT_TRUE(pc().m_RollOk);
  pc().BTN_Attack();
  EXPECT_EQ(pc().m_State, MainPlayerController::ATTACK);
}

// A roll event can arrive after a blow has landed. It must set neither flag, or the hero would
// count as rolling and busy during the reaction.
TEST_F(Controls, RollStartDuringAHitReactionIsHarmless) {
  pc().m_Hit = true;
  pc().ANM_RollStart();
  EXPECT_FALSE(pc().m_RollExec);
  EXPECT_FALSE(pc().m_ActionFrame);
}

TEST_F(Controls, ExamineTargetsAreReplacedAndForgotten) {
  platform::BoxCollider& chest = Volume("Chest");
  platform::BoxCollider& door = Volume("Door");
  pc().PUB_EventHit(chest);
  EXPECT_EQ(pc().m_Serch, MainPlayerController::CHEST);
  EXPECT_TRUE(pc().m_SerchBtn->activeSelf());
  // The newest volume wins: the door replaces the chest without an exit call in between.
  pc().PUB_EventHit(door);
  EXPECT_EQ(pc().m_Serch, MainPlayerController::DOOR);
  EXPECT_EQ(pc().m_SerchObj.Get(), &door.gameObject());
  // The exit call carries no collider, so the controller cannot tell which volume was left and
  // drops whatever target it holds.
  pc().PUB_EventHitExit();  // leaving either volume forgets the target
  EXPECT_EQ(pc().m_SerchObj.Get(), nullptr);
  EXPECT_FALSE(pc().m_SerchBtn->activeSelf());
}

TEST_F(Controls, UnknownTagsNeverBecomeTargets) {
  for (const char* tag : {"Enemy", "Untagged", "Boss"}) {
    pc().PUB_EventHit(Volume(tag));
    EXPECT_EQ(pc().m_SerchObj.Get(), nullptr) << tag;
    EXPECT_FALSE(pc().m_SerchBtn->activeSelf()) << tag;
  }
  pc().PUB_EventHit(Volume("BaseGate"));
  // An unknown tag is ignored outright; it does not clear the gate that was found before it.
  pc().PUB_EventHit(Volume("Enemy"));
  EXPECT_EQ(pc().m_Serch, MainPlayerController::BASE_GATE);
  pc().PUB_SerchOff();
  EXPECT_EQ(pc().m_SerchObj.Get(), nullptr);
}

// PUB_Action serves both purposes: with an examine target it opens that target's window, and
// without one it rolls.
TEST_F(Controls, ExaminingAHubObjectOpensItsWindowInsteadOfRolling) {
  platform::WindowToggle* window = nullptr;
  platform::BoxCollider* spot = nullptr;
  tw.Build([&](platform::Scene& s) {
    window = &s.CreateObject("Shop").AddComponent<platform::WindowToggle>();
    window->windowName = "ShopWindow";
    platform::GameObject& goddess = s.CreateObject("Dore");
    goddess.SetTag("BaseEvent");
    spot = &goddess.AddComponent<platform::BoxCollider>();
    goddess.AddComponent<dungeon::EventWindowController>().m_Window = window;
  });
  tw.StepFrames(1);
  pc().PUB_EventHit(*spot);
  pc().PUB_Action();
  EXPECT_TRUE(window->isOn());
  // m_RollOk turns false as soon as a roll is requested, so a value of true proves that none was.
  EXPECT_TRUE(pc().m_RollOk);  // no roll
}

TEST_F(Controls, BannerFadesInRestsAndFadesOut) {
  tw.store().SetInt(boot::keys::LANG, 1);
  pc().PUB_StageNameView(2);
  EXPECT_EQ(pc().m_StageNameText->text(), "Cleaver Desert");
  const struct {
    int frame;
    float low, high;
  } samples[] = {{12, 0.3f, 0.99f}, {27, 1, 1}, {49, 1, 1}, {62, 0.05f, 0.95f}, {80, 0, 0}};
  // Samples hold absolute frame numbers while StepFrames takes a difference: the steps are 12, 15,
  // 22, 13 and 18. Frame 12 falls in the fade-in, 27 and 49 in the rest, 62 in the fade-out, and
  // by 80 the banner is gone.
  int frame = 0;
  for (const auto& s : samples) {
    tw.StepFrames(s.frame - frame);
    frame = s.frame;
    EXPECT_GE(pc().m_StageNameCan->alpha, s.low) << "frame " << s.frame;
    EXPECT_LE(pc().m_StageNameCan->alpha, s.high) << "frame " << s.frame;
  }
  // The language is read when a banner is shown, so changing the store is enough; the hero is not
  // rebuilt.
  tw.store().SetInt(boot::keys::LANG, 0);
  pc().PUB_SubStageNameView();
  EXPECT_EQ(pc().m_StageNameText->text(), "常闇の祭壇");
}

}  // namespace
