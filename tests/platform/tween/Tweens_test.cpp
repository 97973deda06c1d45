/*
 * Runs tweens inside a small test world and checks their values frame by frame. A tween is started
 * for an owner component with a getter, a setter, a target and a duration; stepping the world
 * advances it, and the returned handle can pause or kill it. A default step lasts 0.02 s, so a
 * one-second tween takes 50 frames and a linear one from 0 to 10 gains 0.2 a frame, which is where
 * the expected numbers come from. Owners and moved objects are destroyed along the way to see that
 * their tweens end too.
 */
#include "platform/tween/Tweens.hpp"

#include <gtest/gtest.h>

#include "platform/core/World.hpp"
#include "support/TestWorld.hpp"

namespace platform {
namespace {

// Has no behaviour; it only gives the tweens an owner whose lifetime a test can end.
class Holder : public Component {};

// Starts a tween on its first update, as game components do mid-frame.
class StartsInUpdate : public Component {
 public:
  float value = 0;
  int completions = 0;
  void Update() override {
    // Update runs again on later frames; without this guard each one would start another tween.
    if (started_) return;
    started_ = true;
    Tweens::Of(world())
        .To<float>(
            *this, [this] { return value; }, [this](float v) { value = v; }, 10.0f, 1.0f)
        .SetEase(Ease::kLinear)
        .OnComplete([this] { ++completions; });
  }

 private:
  bool started_ = false;
};

class TweensTest : public testing::Test {
 protected:
  TweensTest() : tweens(Tweens::Of(tw.world())) {
    tw.Build([&](Scene& scene) {
      object = &scene.CreateObject("Mover");
      owner = &object->AddComponent<Holder>();
    });
  }

  // A linear tween of `value` from its current value to `target`.
  Tween Value(float target, float duration = 1.0f) {
    // The start value is read through the getter and the setter writes the same member. Linear
    // easing replaces the default curve, so progress follows directly from the frame count.
    return tweens
        .To<float>(
            *owner, [this] { return value; }, [this](float v) { value = v; }, target, duration)
        .SetEase(Ease::kLinear);
  }

  testworld::TestWorld tw;
  // Bound in the constructor from tw, so it has to stay declared after tw.
  Tweens& tweens;
  GameObject* object = nullptr;
  Holder* owner = nullptr;
  float value = 0;
  int completions = 0;
};

TEST_F(TweensTest, ReachesTheTargetAfterItsDurationAndCompletesOnce) {
  Value(10).OnComplete([this] { ++completions; });
  tw.StepFrames(25);
  EXPECT_NEAR(value, 5, 1e-4f);
  // Frame 49 is at 0.98 s, one frame short of the end, so the callback must not have run yet.
  tw.StepFrames(24);
  EXPECT_EQ(completions, 0);
  tw.StepFrames(1);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(completions, 1);
  tw.StepFrames(10);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweensTest, DefaultEaseIsOutQuadratic) {
  tweens.To<float>(
      *owner, [this] { return value; }, [this](float v) { value = v; }, 10.0f, 1.0f);
  tw.StepFrames(25);
  // Halfway, out-quad gives 1 - 0.5² = 0.75, and three quarters of 10 is 7.5.
  EXPECT_NEAR(value, 7.5f, 1e-3f);
}

TEST_F(TweensTest, StartedDuringAFrameAdvancesFromTheNextFrame) {
  StartsInUpdate* starter = nullptr;
  tw.Build([&](Scene& scene) { starter = &scene.CreateObject("Starter").AddComponent<StartsInUpdate>(); });
  // The starting frame adds no progress, so the tween needs 50 more frames and completes on frame
  // 51.
  tw.StepFrames(1);
  EXPECT_EQ(starter->value, 0);
  tw.StepFrames(49);
  EXPECT_EQ(starter->completions, 0);
  tw.StepFrames(1);
  EXPECT_EQ(starter->completions, 1);
  EXPECT_FLOAT_EQ(starter->value, 10);
}

TEST_F(TweensTest, ReadsTheStartValueWhenTheDelayEnds) {
  Value(10, 0.5f).SetDelay(0.5f);
  tw.StepFrames(10);
  // Changed during the delay. After 25 frames the 0.5 s delay is over and 4 is taken as the start;
  // 13 more frames are 0.26 s of the 0.5 s, giving 4 + 6 × 0.52 = 7.12.
  value = 4;
  tw.StepFrames(15);
  EXPECT_FLOAT_EQ(value, 4);
  tw.StepFrames(13);
  EXPECT_NEAR(value, 4 + 6 * 0.26f / 0.5f, 1e-3f);
}

struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  int frames;  // of 0.02 s; one play lasts 50
  float expected;
  bool active;
};

class TweenLoops : public TweensTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, FollowTheirPlays) {
  const LoopCase c = GetParam();
  Value(10).SetLoops(c.loops, c.type);
  tw.StepFrames(c.frames);
  EXPECT_NEAR(value, c.expected, 1e-3f);
  EXPECT_EQ(tweens.ActiveCount(), c.active ? 1 : 0);
}

// At 75 frames a restarting loop is halfway through its second play, at 5. At 60 a yoyo is ten
// frames into its way back, at 10 - 2 = 8. For the endless yoyo, 1010 frames are 20 plays and ten
// frames, so it is going there again at 2; 1060 frames are 21 plays and ten frames, so it is
// coming back at 8. A finished yoyo ends at the start after an even number of plays and at the
// target after an odd one.
INSTANTIATE_TEST_SUITE_P(
    Plays, TweenLoops,
    testing::Values(LoopCase{"RestartSecondPlay", 2, LoopType::kRestart, 75, 5, true},
                    LoopCase{"RestartEndsAtTarget", 2, LoopType::kRestart, 100, 10, false},
                    LoopCase{"YoyoComesBack", 2, LoopType::kYoyo, 60, 8, true},
                    LoopCase{"YoyoEvenPlaysEndAtStart", 2, LoopType::kYoyo, 100, 0, false},
                    LoopCase{"YoyoOddPlaysEndAtTarget", 3, LoopType::kYoyo, 150, 10, false},
                    LoopCase{"EndlessRestart", TweenDesc::kEndless, LoopType::kRestart, 1010, 2, true},
                    LoopCase{"EndlessYoyoGoingBack", TweenDesc::kEndless, LoopType::kYoyo, 1060, 8, true},
                    LoopCase{"EndlessYoyoGoingThere", TweenDesc::kEndless, LoopType::kYoyo, 1010, 2, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TweensTest, LongFrameSkipsWholePlays) {
  Value(10, 0.1f).SetLoops(TweenDesc::kEndless, LoopType::kYoyo);
  tw.StepFrames(1, 0.25f);  // plays 0 and 1, then half of play 2, which goes there again
  EXPECT_NEAR(value, 5, 1e-3f);
}

TEST_F(TweensTest, KillStopsWhereItIsWithoutCallback) {
  Tween t = Value(10).OnComplete([this] { ++completions; });
  tw.StepFrames(25);
  t.Kill();
  tw.StepFrames(50);
  EXPECT_NEAR(value, 5, 1e-4f);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweensTest, KillCompletingJumpsToTheEndAndCallsBack) {
  Tween t = Value(10).SetDelay(5).OnComplete([this] { ++completions; });
  // The 5 s delay has not passed, yet the tween still jumps to its target and calls back. The
  // handle is dead afterwards, so the second call does nothing.
  t.Kill(true);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(completions, 1);
  t.Kill(true);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, InertHandlesIgnoreEveryCall) {
  Tween none;
  // The setters return a handle even when there is no tween behind it, so a chain like this must
  // be harmless.
  none.SetDelay(1).SetLoops(3).OnComplete([this] { ++completions; });
  none.Kill(true);
  EXPECT_FALSE(none.IsActive());
  Tween done = Value(10, 0);
  tw.StepFrames(1);
  Tween reused = Value(20);
  done.Kill();  // names a freed record, now reused by another tween
  EXPECT_TRUE(reused.IsActive());
}

TEST_F(TweensTest, PauseHoldsAndPlayResumes) {
  Tween t = Value(10);
  tw.StepFrames(10);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  tw.StepFrames(100);
  // Ten frames gave 2, and the 100 paused frames add nothing; 15 more after Play make 25 in total,
  // which is 5.
  EXPECT_NEAR(value, 2, 1e-4f);
  t.Play();
  tw.StepFrames(15);
  EXPECT_NEAR(value, 5, 1e-4f);
}

TEST_F(TweensTest, IgnoringTheTimeScaleRunsWhileTheGameIsPaused) {
  float unscaled = 0;
  Value(10);
  tweens
      .To<float>(
          *owner, [&] { return unscaled; }, [&](float v) { unscaled = v; }, 10.0f, 1.0f)
      .SetEase(Ease::kLinear)
      .SetIgnoreTimeScale();
  tw.world().clock().SetTimeScale(0);
  tw.StepFrames(25);
  EXPECT_EQ(value, 0);
  EXPECT_NEAR(unscaled, 5, 1e-4f);
}

TEST_F(TweensTest, ZeroDurationJumpsOnTheNextFrame) {
  Value(10, 0).OnComplete([this] { ++completions; });
  tw.StepFrames(1);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, DiesWithItsOwner) {
  int writes = 0;
  tweens.To<float>(
      *owner, [] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 1.0f);
  tw.StepFrames(1);
  tw.scene().Destroy(*object);
  tw.StepFrames(1);  // removal happens at the end of this frame, after the tweens ran
  // Counted only after the removal frame, because the tween still writes during that one.
  const int before = writes;
  tw.StepFrames(5);
  EXPECT_EQ(writes, before);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweensTest, DiesWithItsSubject) {
  GameObject* other = nullptr;
  tw.Build([&](Scene& scene) { other = &scene.CreateObject("Other"); });
  Tween t = tweens.MoveAxis(*owner, other->transform(), Axis::kY, 5, 1);
  // The owner stays alive here; losing the transform it moves is enough to end the tween.
  tw.scene().Destroy(*other);
  tw.StepFrames(2);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweensTest, KillTweensKillsOnlyThatOwnersTweens) {
  Holder* second = nullptr;
  tw.Build([&](Scene& scene) { second = &scene.CreateObject("Second").AddComponent<Holder>(); });
  Value(10);
  // Still waiting in its delay, and it has to go as well; the one left over belongs to second.
  Value(10).SetDelay(1);
  tweens.LocalMove(*second, second->transform(), Vec3(1), 1);
  tweens.KillTweens(*owner);
  EXPECT_EQ(tweens.ActiveCount(), 1);
}

TEST_F(TweensTest, CompletionMayStartTheNextTween) {
  // The inner tween starts inside the callback on frame 10 and reads 10 as its start. It advances
  // from the next frame, so it ends on frame 20.
  Value(10, 0.2f).OnComplete([this] { Value(0, 0.2f).OnComplete([this] { ++completions; }); });
  tw.StepFrames(10);
  EXPECT_FLOAT_EQ(value, 10);
  tw.StepFrames(10);
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, TransformConveniencesReachTheirTargets) {
  GameObject* child = nullptr;
  tw.Build([&](Scene& scene) {
    child = &scene.CreateObject("Child", object);
    object->transform().SetLocalPosition(Vec3(0, 2, 0));
  });
  Transform& t = child->transform();
  // Four tweens share one transform, two of them on its position, so an axis tween must write its
  // own axis and leave the others as they are. The parent sits at y = 2, so a world y of -5 is a
  // local y of -7.
  tweens.MoveAxis(*owner, t, Axis::kY, -5, 1);
  tweens.LocalMoveAxis(*owner, t, Axis::kX, 3, 1);
  tweens.Scale(*owner, t, 15, 1);
  tweens.LocalRotate(*owner, t, Vec3(0, 90, 0), 1);
  tw.StepFrames(50);
  EXPECT_NEAR(t.position().y, -5, 1e-4f);
  EXPECT_NEAR(t.localPosition().y, -7, 1e-4f);
  EXPECT_NEAR(t.localPosition().x, 3, 1e-4f);
  EXPECT_NEAR(t.localScale().z, 15, 1e-4f);
  // A quaternion and its negative describe the same rotation, hence the absolute value of the dot
  // product.
  EXPECT_NEAR(std::abs(glm::dot(t.localRotation(), EulerDegrees(0, 90, 0))), 1, 1e-5f);
}

TEST_F(TweensTest, MoveAndLocalMoveDifferByTheParent) {
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  tw.Build([&](Scene& scene) {
    object->transform().SetLocalPosition(Vec3(10, 0, 0));
    a = &scene.CreateObject("A", object);
    b = &scene.CreateObject("B", object);
  });
  // The parent sits at x = 10. Move aims at the world position (1, 2, 3) itself, while LocalMove
  // is relative to the parent and ends at (11, 2, 3) in the world.
  tweens.Move(*owner, a->transform(), Vec3(1, 2, 3), 0.5f);
  tweens.LocalMove(*owner, b->transform(), Vec3(1, 2, 3), 0.5f);
  tw.StepFrames(25);
  EXPECT_NEAR(glm::distance(a->transform().position(), Vec3(1, 2, 3)), 0, 1e-4f);
  EXPECT_NEAR(glm::distance(b->transform().position(), Vec3(11, 2, 3)), 0, 1e-4f);
}

TEST_F(TweensTest, TweensVectorsThroughAnyProperty) {
  Vec2 anchored(0);
  tweens
      .To<Vec2>(
          *owner, [&] { return anchored; }, [&](Vec2 v) { anchored = v; }, Vec2(-250, 40), 1)
      .SetEase(Ease::kLinear);
  tw.StepFrames(50);
  EXPECT_NEAR(anchored.x, -250, 1e-3f);
  EXPECT_NEAR(anchored.y, 40, 1e-3f);
}

}  // namespace
}  // namespace platform
