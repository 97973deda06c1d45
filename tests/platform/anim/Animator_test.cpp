/*
 * Drives the animator on a small rig, a "hero" with one child joint "arm", and checks states,
 * transitions, fades, blend trees, clip events and resets. A test fills the shared controller with
 * states and parameters, calls Wake to build the scene, then sets parameters or calls Play and
 * steps frames. Clips hold the arm at known offsets, so its x position shows which state is posed
 * and at what weight. Events arrive in a log component on the same object, which can also act on
 * the animator from inside a handler.
 */
#include "platform/anim/Animator.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationEventReceiver.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "support/TestWorld.hpp"

namespace {
using platform::AnimationClip;
using platform::AnimatorController;
using platform::GameObject;
using platform::JointChannel;
using platform::ParameterType;
using platform::TransitionDesc;
using platform::Vec3;

// The frame counts in the tests rest on this step being 0.02 s; changing it would shift exit
// times, fades and event counts.
constexpr float kFrame = platform::Clock::kFixedStep;

// Records every event it receives; "Jump" also plays the state `jumpTo`, "Vanish" deactivates
// the object.
class EventLog : public platform::Component, public platform::AnimationEventReceiver {
 public:
  // The table is built on the first call and shared by all instances, which works because it holds
  // member pointers and no object of its own.
  const platform::AnimationEventTable& AnimationEvents() const override {
    static const platform::AnimationEventTable table =
        platform::AnimationEventTable::Of<EventLog>({{"Mark", &EventLog::Mark},
                                                     {"Other", &EventLog::Other},
                                                     {"Jump", &EventLog::Jump},
                                                     {"Vanish", &EventLog::Vanish}});
    return table;
  }
  void Mark() { names.push_back("Mark"); }
  void Other() { names.push_back("Other"); }
  void Jump() {
    names.push_back("Jump");
    // Calls back into the animator while it is still handing out events, which is the re-entrant
    // case the handler tests need.
    GetComponent<platform::Animator>()->Play(jumpTo);
  }
  void Vanish() {
    names.push_back("Vanish");
    gameObject().SetActive(false);
  }

  std::vector<std::string> names;
  int jumpTo = 0;
};

// A clip that holds the joint "arm" at an offset of `x` along X.
std::shared_ptr<AnimationClip> Hold(const std::string& name, float x, float length = 0.2f,
                                    bool loop = false) {
  // One key at time 0 makes the pose constant, so the length affects timing and event passes but
  // not the arm's position.
  auto clip = std::make_shared<AnimationClip>(name, length, loop);
  clip->AddTrack({"arm", JointChannel::kPosition, {{0, Vec3(x, 0, 0)}}});
  return clip;
}

class AnimatorTest : public ::testing::Test {
 protected:
  // Wakes the rig: "hero" with the Animator and an EventLog, child "arm" resting at x = 10.
  void Wake() {
    // Fill the controller before calling this, since the animator wakes inside Build. The hero,
    // arm, animator and events pointers are null until then.
    world.Build([&](platform::Scene& scene) {
      hero = &scene.CreateObject("hero");
      arm = &scene.CreateObject("arm", hero);
      // A rest position away from zero separates an offset from an absolute position: a clip value
      // of 2 must put the arm at 12, not at 2.
      arm->transform().SetLocalPosition(Vec3(10, 0, 0));
      animator = &hero->AddComponent<platform::Animator>();
      animator->controller = controller;
      events = &hero->AddComponent<EventLog>();
    });
  }
  float ArmX() const { return arm->transform().localPosition().x - 10; }
  void Frames(int n, float seconds = kFrame) { world.StepFrames(n, seconds); }

  testworld::TestWorld world;
  std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
  GameObject* hero = nullptr;
  GameObject* arm = nullptr;
  platform::Animator* animator = nullptr;
  EventLog* events = nullptr;
};

TEST_F(AnimatorTest, StartsInTheEntryStateAndPosesItsClipAsAnOffsetFromRest) {
  controller->AddState("A", Hold("A", 1));
  const int b = controller->AddState("B", Hold("B", 2));
  // Without this call the first state added is where the animator starts, as the tests with states
  // A and B rely on.
  controller->SetEntryState(b);
  Wake();
  Frames(1);
  EXPECT_TRUE(animator->IsInState(b));
  EXPECT_EQ(animator->currentStateName(), "B");
  EXPECT_FLOAT_EQ(ArmX(), 2);
}

TEST_F(AnimatorTest, RotationKeysTurnAfterTheRestRotation) {
  auto clip = std::make_shared<AnimationClip>("Turn", 1, true);
  clip->AddTrack({"arm", JointChannel::kRotation, {{0, Vec3(0, 90, 0)}}});
  controller->AddState("Turn", clip);
  Wake();
  // Turning the joint after waking must not change the result, since the expected value starts
  // from the identity rotation the joint had when it woke.
  arm->transform().SetLocalRotation(platform::EulerDegrees(90, 0, 0));
  Frames(1);
  const platform::Quat expected = platform::Quat(1, 0, 0, 0) * platform::EulerDegrees(0, 90, 0);
  // A quaternion and its negative describe the same rotation, so the absolute dot product is
  // compared with 1 and the sign is ignored.
  EXPECT_NEAR(std::abs(glm::dot(arm->transform().localRotation(), expected)), 1.0f, 1e-5f)
      << "the rest pose was taken when the animator woke";
}

// One row of the condition table. The value is a float for all parameter types: nonzero means true
// for a bool and "set it" for a trigger, and an int is cast from it.
struct ConditionCase {
  const char* what;
  ParameterType type;
  platform::ConditionMode mode;
  float threshold;
  float value;
  bool moves;
};

class ConditionTest : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionTest, MovesExactlyWhenTheConditionHolds) {
  const ConditionCase& c = GetParam();
  const int p = controller->AddParameter("p", c.type);
  const int a = controller->AddState("A", Hold("A", 0));
  const int b = controller->AddState("B", Hold("B", 1));
  // A duration of 0 removes the fade, so one frame is enough to see both the new state and its
  // full pose.
  controller->AddTransition({.from = a, .to = b, .conditions = {{p, c.mode, c.threshold}}, .duration = 0});
  Wake();
  switch (c.type) {
    case ParameterType::kBool:
      animator->SetBool(p, c.value != 0);
      break;
    case ParameterType::kInt:
      animator->SetInteger(p, static_cast<int>(c.value));
      break;
    case ParameterType::kFloat:
      animator->SetFloat(p, c.value);
      break;
    case ParameterType::kTrigger:
      if (c.value != 0) animator->SetTrigger(p);
      break;
  }
  Frames(1);
  EXPECT_EQ(animator->IsInState(b), c.moves) << c.what;
  EXPECT_FLOAT_EQ(ArmX(), c.moves ? 1.0f : 0.0f) << c.what << ": a cut poses the new state at once";
}

using platform::ConditionMode;
// The rows at equality fix the comparisons as strict: 1 is not greater than 1, and 0.5 is not less
// than 0.5.
INSTANTIATE_TEST_SUITE_P(
    Table, ConditionTest,
    ::testing::Values(
        ConditionCase{"bool true", ParameterType::kBool, ConditionMode::kTrue, 0, 1, true},
        ConditionCase{"bool not true", ParameterType::kBool, ConditionMode::kTrue, 0, 0, false},
        ConditionCase{"bool false", ParameterType::kBool, ConditionMode::kFalse, 0, 0, true},
        ConditionCase{"bool not false", ParameterType::kBool, ConditionMode::kFalse, 0, 1, false},
        ConditionCase{"trigger set", ParameterType::kTrigger, ConditionMode::kTrue, 0, 1, true},
        ConditionCase{"trigger unset", ParameterType::kTrigger, ConditionMode::kTrue, 0, 0, false},
        ConditionCase{"int equal", ParameterType::kInt, ConditionMode::kEquals, 3, 3, true},
        ConditionCase{"int unequal", ParameterType::kInt, ConditionMode::kEquals, 3, 2, false},
        ConditionCase{"int not equal", ParameterType::kInt, ConditionMode::kNotEqual, 3, -1, true},
        ConditionCase{"int greater", ParameterType::kInt, ConditionMode::kGreater, 1, 2, true},
        ConditionCase{"int equal is not greater", ParameterType::kInt, ConditionMode::kGreater, 1, 1, false},
        ConditionCase{"float less", ParameterType::kFloat, ConditionMode::kLess, 0.5f, 0.4f, true},
        ConditionCase{"float equal is not less", ParameterType::kFloat, ConditionMode::kLess, 0.5f, 0.5f,
                      false}));

class TwoStates : public AnimatorTest {
 protected:
  // Both clips loop over 1 s, so normalizedTime reads directly as seconds within the first pass. A
  // holds 0 and B holds 1, so ArmX equals the weight of B during a fade.
  void SetUp() override {
    a = controller->AddState("A", Hold("A", 0, 1, true));
    b = controller->AddState("B", Hold("B", 1, 1, true));
  }
  int a = 0;
  int b = 0;
};

TEST_F(TwoStates, ATriggerIsConsumedByTheTransitionThatUsesIt) {
  const int go = controller->AddParameter("go", ParameterType::kTrigger);
  controller->AddTransition({.from = a, .to = b, .conditions = {platform::IsTrue(go)}});
  // The way back uses the same trigger, so a trigger left set after the first move would send the
  // animator back to A within the five frames.
  controller->AddTransition({.from = b, .to = a, .conditions = {platform::IsTrue(go)}});
  Wake();
  animator->SetTrigger(go);
  Frames(5);
  EXPECT_TRUE(animator->IsInState(b)) << "one trigger moves once, not back and forth";
  EXPECT_FALSE(animator->GetBool(go));
}

TEST_F(TwoStates, AnUnusedTriggerWaitsAndResetTriggerCancelsIt) {
  const int go = controller->AddParameter("go", ParameterType::kTrigger);
  const int ready = controller->AddParameter("ready", ParameterType::kBool);
  // With "ready" false the transition cannot be taken, so the trigger must not be used up merely
  // by being tested.
  controller->AddTransition(
      {.from = a, .to = b, .conditions = {platform::IsTrue(go), platform::IsTrue(ready)}});
  Wake();
  animator->SetTrigger(go);
  Frames(3);
  EXPECT_TRUE(animator->GetBool(go)) << "a trigger stays set until a transition takes it";
  animator->ResetTrigger(go);
  // Now "ready" holds and the trigger alone is missing; staying in A shows that the reset really
  // cleared it.
  animator->SetBool(ready, true);
  Frames(3);
  EXPECT_TRUE(animator->IsInState(a));
}

TEST_F(TwoStates, AnExitTimeTransitionWaitsForThatPartOfTheClip) {
  controller->AddTransition({.from = a, .to = b, .hasExitTime = true, .exitTime = 0.5f, .duration = 0});
  Wake();
  Frames(24);
  EXPECT_TRUE(animator->IsInState(a)) << "0.48 of 1 s played";
  // Reaches 0.52 s. Stepping two frames crosses 0.5 s clearly, where a single frame would land
  // right on it and leave the result to rounding.
  Frames(2);
  EXPECT_TRUE(animator->IsInState(b));
}

TEST_F(TwoStates, AnAnyStateTransitionDoesNotRestartItsOwnStateUnlessAllowed) {
  const int go = controller->AddParameter("go", ParameterType::kBool);
  controller->AddTransition(
      {.from = TransitionDesc::kAnyState, .to = b, .conditions = {platform::IsTrue(go)}});
  Wake();
  // A bool stays true, so the condition holds on each later frame as well. The first frame enters
  // B at time 0 and the other nine play it, which gives 0.18.
  animator->SetBool(go, true);
  Frames(10);
  EXPECT_TRUE(animator->IsInState(b));
  EXPECT_NEAR(animator->normalizedTime(), 9 * kFrame, 1e-4f) << "entered once, then kept playing";
}

TEST_F(TwoStates, AnAnyStateTransitionToItselfRestartsWhenAllowed) {
  const int go = controller->AddParameter("go", ParameterType::kTrigger);
  controller->AddTransition({.from = TransitionDesc::kAnyState,
                             .to = a,
                             .conditions = {platform::IsTrue(go)},
                             .duration = 0,
                             .canTransitionToSelf = true});
  Wake();
  Frames(10);
  // A has played 0.2 s by now. The frame that takes the transition leaves the restarted state at
  // time 0 and does not advance it.
  animator->SetTrigger(go);
  Frames(1);
  EXPECT_TRUE(animator->IsInState(a));
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 0);
}

TEST_F(TwoStates, PlayStartsAStateFromItsBeginningAndRestartsTheCurrentOne) {
  Wake();
  Frames(10);
  // Play takes effect within the call, so the state and time are checked before another frame
  // runs.
  animator->Play(b);
  EXPECT_TRUE(animator->IsInState(b));
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 0);
  Frames(10);
  animator->Play(b);
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 0);
  Frames(1);
  EXPECT_FLOAT_EQ(ArmX(), 1) << "Play cuts without a fade";
}

TEST_F(TwoStates, ACrossFadeMovesTheWeightLinearlyOverItsDuration) {
  const int go = controller->AddParameter("go", ParameterType::kBool);
  // A fade of 0.1 s spans five frames, so the weight of B grows by 0.2 a frame: 0.2, 0.4, 0.6,
  // 0.8, and the fifth frame ends the transition.
  controller->AddTransition({.from = a, .to = b, .conditions = {platform::IsTrue(go)}, .duration = 0.1f});
  Wake();
  Frames(1);
  animator->SetBool(go, true);
  Frames(1);
  EXPECT_TRUE(animator->IsInState(b));
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_NEAR(ArmX(), 0, 1e-5f) << "the frame of the transition still shows the old pose";
  for (int frame = 1; frame <= 4; ++frame) {
    Frames(1);
    EXPECT_NEAR(animator->currentWeight(), 0.2f * static_cast<float>(frame), 1e-4f);
    EXPECT_NEAR(ArmX(), 0.2f * static_cast<float>(frame), 1e-4f);
  }
  Frames(1);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_FLOAT_EQ(ArmX(), 1);
}

TEST_F(TwoStates, PlayWithAFadeBlendsFromThePosePlayingBefore) {
  Wake();
  Frames(1);
  animator->Play(b, 0.2f);
  // Five frames are 0.1 s of a 0.2 s fade, which gives half the weight. Unlike a transition's own
  // frame, the first frame after Play already moves the fade.
  Frames(5);
  EXPECT_NEAR(ArmX(), 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, ABlendTreeWeighsItsClipsByItsFloat) {
  const int speed = controller->AddParameter("speed", ParameterType::kFloat);
  // The motions are listed out of threshold order (4, 0, 2) on purpose, so the tree must order
  // them and keep each clip with its threshold. Speed 3 lies halfway between Walk and Run: 0.5 * 1
  // + 0.5 * 2 = 1.5.
  controller->AddBlendState(
      "Tree", speed,
      {{Hold("Run", 2, 0.5f, true), 4}, {Hold("Idle", 0, 1, true), 0}, {Hold("Walk", 1, 1, true), 2}});
  Wake();
  struct Case {
    float speed;
    float x;
  };
  for (const Case c :
       {Case{-1, 0}, Case{0, 0}, Case{1, 0.5f}, Case{2, 1}, Case{3, 1.5f}, Case{4, 2}, Case{9, 2}}) {
    animator->SetFloat(speed, c.speed);
    Frames(1);
    EXPECT_NEAR(ArmX(), c.x, 1e-4f) << "speed " << c.speed;
  }
}

// A script's "stick x nan" made the hero's speed NaN, and the blend overran its motions.
TEST_F(AnimatorTest, ABlendTreeClampsANonFiniteFloatRegressionNanStickOverran) {
  const int speed = controller->AddParameter("speed", ParameterType::kFloat);
  controller->AddBlendState("Tree", speed, {{Hold("Idle", 0, 1, true), 0}, {Hold("Run", 2, 0.5f, true), 4}});
  Wake();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float speed;
    float x;
  };
  // NaN is expected to act like the lowest threshold. One animator runs through the whole list, so
  // a playback time that had become NaN would stay NaN and fail the later cases too.
  for (const Case c : {Case{std::numeric_limits<float>::quiet_NaN(), 0}, Case{inf, 2}, Case{-inf, 0}}) {
    animator->SetFloat(speed, c.speed);
    Frames(2);
    EXPECT_NEAR(ArmX(), c.x, 1e-4f) << "speed " << c.speed;
    EXPECT_TRUE(std::isfinite(animator->normalizedTime())) << "speed " << c.speed;
  }
}

TEST_F(AnimatorTest, ABlendTreePlaysAtTheWeightedLengthOfItsClips) {
  const int speed = controller->AddParameter("speed", ParameterType::kFloat);
  controller->AddBlendState("Tree", speed,
                            {{Hold("Idle", 0, 1.0f, true), 0}, {Hold("Run", 1, 0.5f, true), 4}});
  Wake();
  // Speed 2 weighs both clips 0.5, so a cycle lasts 0.5 * 1.0 + 0.5 * 0.5 = 0.75 s. Fifteen frames
  // are 0.3 s, and 0.3 / 0.75 = 0.4.
  animator->SetFloat(speed, 2);
  Frames(15);
  EXPECT_NEAR(animator->normalizedTime(), 0.4f, 1e-4f) << "0.3 s of a 0.75 s cycle";
}

class EventsTest : public AnimatorTest {
 protected:
  // Builds on a clip that leaves the arm at rest, since these tests look at the events and not at
  // the pose.
  std::shared_ptr<AnimationClip> Clip(float length, bool loop, std::vector<platform::AnimationEvent> marks) {
    auto clip = Hold("clip", 0, length, loop);
    for (auto& mark : marks) clip->AddEvent(mark.time, mark.name);
    return clip;
  }
  int Count(const std::string& name) const {
    return static_cast<int>(std::count(events->names.begin(), events->names.end(), name));
  }
};

TEST_F(EventsTest, ALoopFiresEachEventOncePerPassInOrder) {
  // Event times lie between frame boundaries: 0.05 falls between 0.04 and 0.06. Fifty frames make
  // 1 s, five passes of 0.2 s, and rounding cannot add or lose an event.
  controller->AddState("Loop", Clip(0.2f, true, {{0.05f, "Mark"}, {0.15f, "Other"}}));
  Wake();
  Frames(50);
  EXPECT_EQ(Count("Mark"), 5);
  EXPECT_EQ(Count("Other"), 5);
  for (size_t i = 0; i < events->names.size(); ++i) EXPECT_EQ(events->names[i], i % 2 ? "Other" : "Mark");
}

TEST_F(EventsTest, AFrameThatJumpsOverSeveralPassesFiresThemAll) {
  controller->AddState("Loop", Clip(0.2f, true, {{0.05f, "Mark"}, {0.15f, "Other"}}));
  Wake();
  // Each frame of 0.25 s is longer than the whole clip, so one step can cover the end of a pass
  // and the start of the next. The total is again 1 s, hence the same five passes.
  Frames(4, 0.25f);
  EXPECT_EQ(Count("Mark"), 5);
  EXPECT_EQ(Count("Other"), 5);
  for (size_t i = 0; i < events->names.size(); ++i) EXPECT_EQ(events->names[i], i % 2 ? "Other" : "Mark");
}

TEST_F(EventsTest, EventsAtTheStartAndTheEndOfAOneShotFireOnce) {
  controller->AddState("Once", Clip(0.3f, false, {{0, "Mark"}, {0.3f, "Other"}}));
  Wake();
  Frames(1);
  EXPECT_EQ(events->names, (std::vector<std::string>{"Mark"})) << "time 0 fires on the state's first frame";
  // Two more seconds on a clip that ended at 0.3 s; an end test repeated on each frame would fire
  // "Other" again and again.
  Frames(100);
  EXPECT_EQ(events->names, (std::vector<std::string>{"Mark", "Other"}))
      << "the end fires once, then it holds";
}

TEST_F(EventsTest, PlayFiresTheClipsEventsAgainFromTheStart) {
  const int once = controller->AddState("Once", Clip(0.3f, false, {{0.1f, "Mark"}}));
  Wake();
  // Plays 0.4 s, past the clip's end, so the second "Mark" can come from nothing but the restart.
  Frames(20);
  animator->Play(once);
  Frames(20);
  EXPECT_EQ(Count("Mark"), 2);
}

TEST_F(EventsTest, APlayFromAHandlerDropsTheRestOfThatPass) {
  controller->AddState("First", Clip(0.5f, false, {{0.05f, "Jump"}, {0.06f, "Mark"}}));
  const int second = controller->AddState("Second", Clip(0.5f, false, {{0.02f, "Other"}}));
  Wake();
  events->jumpTo = second;
  // One long frame passes both 0.05 and 0.06. The jump must drop "Mark", and the rest of the frame
  // must not run on into Second, whose event at 0.02 would otherwise fire too.
  Frames(1, 0.1f);
  EXPECT_EQ(events->names, (std::vector<std::string>{"Jump"}));
  EXPECT_EQ(animator->currentStateName(), "Second");
  Frames(2);
  EXPECT_EQ(events->names, (std::vector<std::string>{"Jump", "Other"})) << "the new state starts from time 0";
}

TEST_F(EventsTest, AHandlerThatDeactivatesTheObjectStopsItsEvents) {
  controller->AddState("First", Clip(0.5f, false, {{0.05f, "Vanish"}, {0.06f, "Mark"}}));
  Wake();
  Frames(1, 0.1f);
  // These frames check that "Mark" was dropped for good and not kept for later.
  Frames(10);
  EXPECT_EQ(events->names, (std::vector<std::string>{"Vanish"}));
}

TEST_F(EventsTest, AFadingOutStateFiresNothing) {
  const int go = controller->AddParameter("go", ParameterType::kBool);
  const int a = controller->AddState("A", Clip(0.2f, true, {{0.1f, "Mark"}}));
  const int b = controller->AddState("B", Clip(1, true, {}));
  controller->AddTransition({.from = a, .to = b, .conditions = {platform::IsTrue(go)}, .duration = 0.5f});
  Wake();
  Frames(1);
  animator->SetBool(go, true);
  // These 25 frames last as long as the 0.5 s fade, more than two passes of A, so a fading state
  // that still fired would log "Mark" more than once.
  Frames(25);
  EXPECT_EQ(Count("Mark"), 0);
}

TEST_F(EventsTest, AListenerHearsEveryEventBeforeTheReceivers) {
  controller->AddState("Loop", Clip(0.2f, true, {{0.05f, "Mark"}, {0.1f, "Unknown"}}));
  Wake();
  std::vector<std::string> heard;
  int marksHeard = 0;
  animator->SetEventListener([&](std::string_view name) {
    heard.emplace_back(name);
    // At the first "Mark" both counts are 0; at "Unknown" both are 1. If receivers were called
    // first, the log would be one ahead here.
    EXPECT_EQ(Count("Mark"), marksHeard) << "the listener hears an event before its receivers";
    if (name == "Mark") ++marksHeard;
  });
  // Ten frames make one pass of 0.2 s, so each event is heard once.
  Frames(10);
  EXPECT_EQ(heard, (std::vector<std::string>{"Mark", "Unknown"}));
  EXPECT_TRUE(world.log().Contains("no receiver of events \"Unknown\""))
      << "a receiver lacking an event is a wiring fault";
}

TEST_F(AnimatorTest, ReenablingStartsOverFromTheEntryStateWithDefaults) {
  const int go = controller->AddParameter("go", ParameterType::kBool);
  const int n = controller->AddParameter("n", ParameterType::kInt, 7);
  const int a = controller->AddState("A", Hold("A", 0, 1, true));
  const int b = controller->AddState("B", Hold("B", 1, 1, true));
  controller->AddTransition({.from = a, .to = b, .conditions = {platform::IsTrue(go)}});
  Wake();
  animator->SetBool(go, true);
  animator->SetInteger(n, 3);
  Frames(5);
  ASSERT_TRUE(animator->IsInState(b));
  hero->SetActive(false);
  Frames(2);
  // The checks follow with no frame between, so state and parameters must be reset by the
  // activation itself. The integer returns to its declared default of 7, not to 0.
  hero->SetActive(true);
  EXPECT_TRUE(animator->IsInState(a));
  EXPECT_FALSE(animator->GetBool(go));
  EXPECT_EQ(animator->GetInteger(n), 7);
}

TEST_F(AnimatorTest, AnInactiveAnimatorDoesNotAdvance) {
  controller->AddState("A", Hold("A", 0, 1, true));
  Wake();
  Frames(5);
  // Disabling the component freezes its time at 0.1; nothing is reset as long as it stays
  // disabled.
  animator->SetEnabled(false);
  Frames(5);
  EXPECT_NEAR(animator->normalizedTime(), 5 * kFrame, 1e-5f);
}

TEST_F(AnimatorTest, AJointMissingFromTheRigIsReported) {
  auto clip = std::make_shared<AnimationClip>("Tail", 1, true);
  // The rig has no joint of this name, so the track has nothing to bind to; the animator must log
  // that and keep running.
  clip->AddTrack({"tail", JointChannel::kRotation, {{0, Vec3(0, 10, 0)}}});
  controller->AddState("Tail", clip);
  Wake();
  Frames(2);
  EXPECT_TRUE(world.log().Contains("no joint \"tail\""));
}

}  // namespace
