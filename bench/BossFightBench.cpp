// CPU time of one frame of "Main" in the forest's boss room during the fight: Were Wolf walking,
// striking and now and then slamming, the hero swinging at it with its panel shown. Simulation
// and UI together, headless. Both sides are made too tough to fall, so the fight goes on unchanged
// for as long as it is measured.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "GameFrame.hpp"
#include "boot/SaveKeys.hpp"
#include "content/areas/StartArea.hpp"
#include "content/scenes/MainScene.hpp"
#include "dungeon/BossGateController.hpp"
#include "enemies/MainBossController.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/World.hpp"
#include "platform/engine/Engine.hpp"
#include "player/MainPlayerController.hpp"

namespace {
constexpr int kToughness = 100'000'000;

void BossFightFrame(benchmark::State& state) {
  platform::World world(std::make_unique<platform::SaveStore>(), 1);
  world.log().SetSink(nullptr);
  platform::InstallEngine(world, {});
  world.store().SetInt(boot::keys::AUTO, 1);  // locked on, he swings by himself between taps
  world.AddService<content::StartArea>(content::StartArea{content::StartArea::Id::kForestBoss});
  world.scenes().Register("Main", content::BuildMain);
  world.LoadSceneNow("Main");
  platform::Scene& scene = world.scene();
  auto& hero = *scene.FindWithTag("Player")->GetComponent<player::MainPlayerController>();
  auto& boss = *scene.FindWithTag("Boss")->GetComponent<enemies::MainBossController>();
  scene.Find("BossGate")->GetComponent<dungeon::BossGateController>()->PUB_Move();
  for (int i = 0; i < 450; ++i) world.Frame(platform::Clock::kFixedStep);  // the introduction
  if (!boss.m_Execute) throw std::runtime_error("the fight never began");
  hero.m_MHP = hero.m_HP = kToughness;
  boss.m_MAXHP = boss.m_HP = kToughness;
  hero.BTN_Attack();
  // As a player would: a tap of the action button whenever the boss is locked on and the hero is
  // not swinging already.
  auto tap = [&] {
    if (hero.m_Enemy && !hero.m_AttackOn) hero.PUB_Action();
  };
  for (int i = 0; i < 150; ++i) {
    tap();
    world.Frame(platform::Clock::kFixedStep);
  }
  if (!hero.m_AttackOn) throw std::runtime_error("the hero never locked on");
  bench::GameFrame game(world);
  for (auto _ : state) {
    tap();
    game.Run();
  }
}
BENCHMARK(BossFightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
