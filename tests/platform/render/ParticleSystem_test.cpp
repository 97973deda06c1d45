/*
 * Drives particle systems through whole simulated frames and checks what they emit, how their
 * particles age and move, and when they end. Each test describes an effect, places it in a fresh
 * world, steps time and then reads the living particles. A step is 0.02 s, so the expected ages
 * and counts follow from the number of frames. Playing and being alive are separate states:
 * emission can be over while particles still live.
 */
#include "platform/render/ParticleSystem.hpp"

#include <gtest/gtest.h>

#include "platform/render/RenderRegistry.hpp"
#include "support/TestWorld.hpp"

namespace platform {
namespace {

// One burst at time 0 and no continuous rate, so the particle count is known exactly. Equal ends
// of the lifetime range take the chance out of when particles die.
ParticleDesc OneBurst(int count, float lifetime) {
  ParticleDesc d;
  d.maxParticles = 64;
  d.loop = false;
  d.duration = 0.1f;
  d.rate = 0;
  d.bursts = {{0, count}};
  d.lifetime = {lifetime, lifetime};
  return d;
}

class ParticleSystemTest : public ::testing::Test {
 protected:
  // The description and scale are set inside the Build callback, before any frame is stepped, so
  // the first emission already uses them. The world owns the system; the returned reference holds
  // only while its object exists.
  ParticleSystem& Spawn(ParticleDesc desc, float scale = 1) {
    ParticleSystem* system = nullptr;
    world.Build([&](Scene& scene) {
      system = &scene.CreateObject("Effect").AddComponent<ParticleSystem>();
      system->desc = std::move(desc);
      system->scale = scale;
    });
    return *system;
  }

  testworld::TestWorld world;
};

TEST_F(ParticleSystemTest, ABurstLivesItsLifetimeThenTheSystemIsDone) {
  ParticleSystem& s = Spawn(OneBurst(10, 0.5f));
  world.StepFrames(1);
  EXPECT_EQ(s.Particles().size(), 10u);
  EXPECT_FLOAT_EQ(s.Particles()[0].age, 0.02f);  // born and moved within the frame
  world.StepFrames(10);
  // 11 frames are 0.22 s, past the 0.1 s duration.
  EXPECT_FALSE(s.IsPlaying());  // the cycle ended
  EXPECT_TRUE(s.IsAlive());     // its particles still live
  // 24 frames in all, 0.48 s: one step short of the 0.5 s lifetime.
  world.StepFrames(13);
  EXPECT_EQ(s.Particles().size(), 10u);
  world.StepFrames(1);  // 0.5 s old
  EXPECT_TRUE(s.Particles().empty());
  EXPECT_FALSE(s.IsAlive());
}

TEST_F(ParticleSystemTest, ContinuousRateEmitsThatManyPerSecond) {
  ParticleDesc d;
  d.maxParticles = 200;
  d.rate = 50;
  // Lifetimes far longer than the simulated second, so nothing dies and the count equals what was
  // emitted.
  d.lifetime = {10, 10};
  ParticleSystem& s = Spawn(d);
  world.AdvanceSeconds(1);
  EXPECT_NEAR(static_cast<double>(s.Particles().size()), 50, 1);
}

TEST_F(ParticleSystemTest, LoopingRepeatsItsBurstsEachCycle) {
  ParticleDesc d = OneBurst(5, 10);
  d.loop = true;
  d.duration = 0.5f;
  ParticleSystem& s = Spawn(d);
  world.StepFrames(60);  // 1.2 s: cycles starting at 0, 0.5 and 1.0
  // Three bursts of 5, all still alive because each particle lives 10 s.
  EXPECT_EQ(s.Particles().size(), 15u);
  EXPECT_TRUE(s.IsPlaying());
}

TEST_F(ParticleSystemTest, ThePoolCapsTheCount) {
  ParticleDesc d = OneBurst(50, 1);
  d.maxParticles = 8;
  ParticleSystem& s = Spawn(d);
  world.StepFrames(1);
  EXPECT_EQ(s.Particles().size(), 8u);
}

TEST_F(ParticleSystemTest, ScaleGrowsSizesAndTheEmitter) {
  ParticleDesc d = OneBurst(20, 1);
  d.shape = ParticleShape::kRing;
  d.radius = 1;
  // Without speed the particles stay where they were born, so their distance from the origin is
  // the ring's radius times the scale: 1 * 2.
  d.startSpeed = {0, 0};
  d.startSize = {0.5f, 0.5f};
  ParticleSystem& s = Spawn(d, 2);
  world.StepFrames(1);
  for (const auto& p : s.Particles()) {
    EXPECT_FLOAT_EQ(s.SizeOf(p), 1.0f);
    EXPECT_NEAR(glm::length(s.WorldPositionOf(p)), 2, 1e-4f);
  }
  s.scale = 3;  // tweened at run time: living particles grow too
  EXPECT_FLOAT_EQ(s.SizeOf(s.Particles()[0]), 1.5f);
}

TEST_F(ParticleSystemTest, ColourAndSizeFollowTheirCurvesOverLife) {
  ParticleDesc d = OneBurst(1, 1);
  d.startSize = {1, 1};
  d.colorOverLife.keys = {{0, Vec4(1, 0, 0, 1)}, {1, Vec4(0, 0, 1, 0)}};
  d.sizeOverLife.keys = {{0, 1}, {1, 3}};
  ParticleSystem& s = Spawn(d);
  // 20 frames of 0.02 s bring a 1 s life to 0.4: size 1 + 0.4 * 2 = 1.8, red 1 - 0.4 = 0.6 and
  // blue 0.4.
  world.StepFrames(20);
  const auto& p = s.Particles()[0];
  EXPECT_NEAR(p.age, 0.4f, 1e-4f);
  EXPECT_NEAR(s.SizeOf(p), 1.8f, 1e-3f);
  EXPECT_NEAR(s.ColorOf(p).x, 0.6f, 1e-3f);
  EXPECT_NEAR(s.ColorOf(p).z, 0.4f, 1e-3f);
  EXPECT_NEAR(s.ColorOf(p).w, 0.6f, 1e-3f);
}

TEST_F(ParticleSystemTest, PauseFreezesAndPlayResumes) {
  ParticleDesc d = OneBurst(4, 1);
  // A speed other than zero is needed here: a particle at rest would look frozen even without the
  // pause.
  d.startSpeed = {1, 1};
  ParticleSystem& s = Spawn(d);
  world.StepFrames(2);
  s.Pause();
  const Vec3 before = s.Particles()[0].position;
  world.StepFrames(10);
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(s.Particles()[0].position, before);
  s.Play();
  world.StepFrames(1);
  EXPECT_NE(s.Particles()[0].position, before);
}

// A boss's charge is paused while it waits, before it ever plays: its first Play must start it.
TEST_F(ParticleSystemTest, PausedBeforeItEverPlayedPlayStartsIt) {
  ParticleDesc d = OneBurst(4, 1);
  ParticleSystem* system = nullptr;
  world.Build([&](Scene& scene) {
    system = &scene.CreateObject("Effect").AddComponent<ParticleSystem>();
    system->desc = d;
    // With no automatic start, Pause meets a system that has never run.
    system->playOnAwake = false;
  });
  world.StepFrames(1);
  system->Pause();
  world.StepFrames(2);
  EXPECT_FALSE(system->IsAlive());
  system->Play();
  world.StepFrames(1);
  EXPECT_TRUE(system->IsPlaying());
  EXPECT_EQ(system->Particles().size(), 4u);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndClearRemovesParticles) {
  ParticleDesc d;
  d.rate = 50;
  // Particles outlive the whole test until they are cleared, so an unchanged count after Stop
  // shows that emission ended, not that births and deaths cancelled out.
  d.lifetime = {5, 5};
  ParticleSystem& s = Spawn(d);
  world.AdvanceSeconds(0.2f);
  s.Stop();
  const size_t count = s.Particles().size();
  world.AdvanceSeconds(0.2f);
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(s.Particles().size(), count);
  // Passing true also removes the living particles; the plain Stop above left them.
  s.Stop(true);
  EXPECT_TRUE(s.Particles().empty());
  s.Play();
  world.AdvanceSeconds(0.2f);
  EXPECT_GT(s.Particles().size(), 0u);
}

TEST_F(ParticleSystemTest, GravityAndLocalSpace) {
  ParticleDesc d = OneBurst(1, 5);
  // No start speed and no radius leave gravity as the only influence: 50 * 0.02 * -10 = -10. It
  // pulls along y alone, so x shows just the object's move.
  d.startSpeed = {0, 0};
  d.radius = 0;
  d.gravity = Vec3(0, -10, 0);
  d.space = ParticleSpace::kLocal;
  ParticleSystem& s = Spawn(d);
  world.AdvanceSeconds(1);
  EXPECT_NEAR(s.Particles()[0].velocity.y, -10, 1e-3f);  // 50 steps of 0.02 s
  s.transform().SetPosition(Vec3(5, 0, 0));              // local particles travel with their object
  EXPECT_NEAR(s.WorldPositionOf(s.Particles()[0]).x, 5, 1e-4f);
}

TEST_F(ParticleSystemTest, DestroyStopActionRemovesTheObjectWhenDone) {
  ParticleSystem& s = Spawn(OneBurst(3, 0.2f));
  s.stopAction = ParticleSystem::StopAction::kDestroy;
  // 0.3 s outlasts both the 0.1 s cycle and the 0.2 s lifetime. The object is gone after this, so
  // s must not be used again.
  world.AdvanceSeconds(0.3f);
  EXPECT_EQ(world.scene().Find("Effect"), nullptr);
  // The renderer's list must drop the system too, or it would keep an entry for a destroyed
  // component.
  EXPECT_TRUE(RenderRegistry::Of(world.world()).particles.items().empty());
}

}  // namespace
}  // namespace platform
