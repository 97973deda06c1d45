/*
 * Checks delayed member calls on a component. A Sequencer appends a line to a shared list as each
 * call fires, and the tests step the world a known number of frames and compare that list. A frame
 * adds 0.02 seconds of game time at normal scale, so a delay of 0.1 comes due on the fifth frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.hpp"
#include "support/TestWorld.hpp"

namespace {

class Sequencer : public platform::Component {
 public:
  explicit Sequencer(std::vector<std::string>& out) : out_(out) {}
  void Step1() {
    out_.push_back("Step1@" + std::to_string(time().FrameCount()));
    Invoke(&Sequencer::Step2, 0.1f);
  }
  void Step2() { out_.push_back("Step2@" + std::to_string(time().FrameCount())); }
  void A() { out_.push_back("A"); }
  void B() { out_.push_back("B"); }

 private:
  std::vector<std::string>& out_;
};

class InvokeTest : public ::testing::Test {
 protected:
  Sequencer& Make() {
    Sequencer* s = nullptr;
    world.Build(
        [&](platform::Scene& scene) { s = &scene.CreateObject("seq").AddComponent<Sequencer>(calls); });
    return *s;
  }
  // Declared before the world so that it outlives the components, which hold a reference to it.
  std::vector<std::string> calls;
  testworld::TestWorld world;
};

TEST_F(InvokeTest, FiresInGameTimeAndChainsSteps) {
  Sequencer& s = Make();
  s.Invoke(&Sequencer::Step1, 0.2f);
  // 0.2 seconds is ten frames, so nine must leave the list empty. Step1 runs on frame 10 and
  // schedules Step2 from there, five frames later.
  world.StepFrames(9);
  EXPECT_TRUE(calls.empty());
  world.StepFrames(1);
  world.StepFrames(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"Step1@10", "Step2@15"}));
}

TEST_F(InvokeTest, EqualTimesFireInSchedulingOrder) {
  Sequencer& s = Make();
  s.Invoke(&Sequencer::B, 0.1f);
  s.Invoke(&Sequencer::A, 0.1f);
  s.Invoke(&Sequencer::B, 0.1f);
  world.StepFrames(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"B", "A", "B"}));
}

TEST_F(InvokeTest, FiresWhileTheObjectIsInactive) {
  Sequencer& s = Make();
  s.Invoke(&Sequencer::A, 0.05f);
  s.gameObject().SetActive(false);
  // 0.05 falls between the second frame (0.04) and the third (0.06), so the call fires on the
  // third.
  world.StepFrames(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

TEST_F(InvokeTest, DroppedWhenTheComponentIsDestroyed) {
  Sequencer& s = Make();
  s.Invoke(&Sequencer::A, 0.1f);
  world.scene().Destroy(s.gameObject());
  world.StepFrames(10);
  EXPECT_TRUE(calls.empty());
}

TEST_F(InvokeTest, CancelOneMethodOrAllAndAskWhatIsPending) {
  Sequencer& s = Make();
  s.Invoke(&Sequencer::A, 0.1f);
  s.Invoke(&Sequencer::B, 0.1f);
  EXPECT_TRUE(s.IsInvoking(&Sequencer::A));
  s.CancelInvoke(&Sequencer::A);
  EXPECT_FALSE(s.IsInvoking(&Sequencer::A));
  EXPECT_TRUE(s.IsInvoking(&Sequencer::B));
  world.StepFrames(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"B"}));
  s.Invoke(&Sequencer::A, 0.1f);
  s.CancelInvoke();
  world.StepFrames(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"B"}));
}

TEST_F(InvokeTest, TimeScaleSlowsDelayedCalls) {
  Sequencer& s = Make();
  // Each frame now adds only 0.01, so 0.1 takes ten frames instead of five.
  world.world().clock().SetTimeScale(0.5f);
  s.Invoke(&Sequencer::A, 0.1f);
  world.StepFrames(9);
  EXPECT_TRUE(calls.empty());
  world.StepFrames(1);
  EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
