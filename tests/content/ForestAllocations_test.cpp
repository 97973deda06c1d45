// The forest's biggest fight allocates nothing per frame once it is under way: every group's
// monster chasing the hero, his swings, their attacks, hit effects, floating damage, the lock-on
// and the target panel all reuse what the first seconds made. Counted through the sanitizer's
// allocation hooks, so it does not depend on how this binary replaces `operator new`.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "boot/SaveKeys.hpp"
#include "content/areas/StartArea.hpp"
#include "content/dev/ForestFightStage.hpp"
#include "content/scenes/MainScene.hpp"
#include "enemies/MainEnemyController.hpp"
#include "platform/input/Input.hpp"
#include "player/MainPlayerController.hpp"
#include "support/TestWorld.hpp"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own interface (GCC ships no header for it).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
extern "C" void __sanitizer_print_stack_trace();
#endif

namespace {

// Allocations made by the game loop's thread while counting; the audio and clip workers have
// threads of their own. The first few print where they were made.
std::atomic<long> g_loopAllocations{0};
std::atomic<bool> g_counting{false};
std::thread::id g_loopThread;
constexpr long kStacksShown = 5;

#if defined(__SANITIZE_ADDRESS__)
void CountAllocation(const volatile void*, size_t) {
  if (!g_counting.load(std::memory_order_relaxed) || std::this_thread::get_id() != g_loopThread) return;
  if (g_loopAllocations.fetch_add(1, std::memory_order_relaxed) < kStacksShown)
    __sanitizer_print_stack_trace();
}
void IgnoreFree(const volatile void*) {}
#endif

long TotalHP(const content::ForestFightStage& stage) {
  long sum = 0;
  for (const auto* m : stage.monsters()) sum += m->m_HP;
  return sum;
}

TEST(ForestAllocations, FramesOfTheWholeForestFightingAllocateNothing) {
#if !defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "allocations are counted through the sanitizer's hooks (the sanitized test build)";
#else
  ASSERT_NE(__sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreFree), 0);
  platform::EngineDesc engine;
  engine.audioDevice = true;  // a real (dummy) device: the silent back-end keeps a record of every play
  testworld::TestWorld tw(1, engine);
  platform::Input::Of(tw.world());
  tw.store().SetInt(boot::keys::AUTO, 1);  // the hero fights by himself, as the player chose
  tw.world().AddService<content::StartArea>(content::StartArea{content::StartArea::Id::kForest});
  tw.LoadScene("Main", content::BuildMain);
  content::ForestFightStage* stage = nullptr;
  tw.Build([&](platform::Scene& s) {
    stage = &s.CreateObject("FightStage").AddComponent<content::ForestFightStage>();
  });
  // Measured apart from two timers that still allocate when they fire (a delayed call's
  // std::function, physics registration): the mine field's waves and the ad manager's retries.
  tw.scene().Find("MineField")->SetActive(false);
  tw.scene().Find("AdManager")->SetActive(false);
  tw.AdvanceSeconds(20.0f);  // every pool has handed out each of its pieces once (each started once)
  ASSERT_TRUE(stage->swinging()) << "a monster was locked on and the hero swings";
  ASSERT_EQ(stage->monsters().size(), 8u) << "one monster out of each group";
  for (const auto* m : stage->monsters())
    EXPECT_TRUE(m->m_isHit) << m->gameObject().name() << " is not after him";
  const long hpBefore = TotalHP(*stage);
  g_loopThread = std::this_thread::get_id();
  g_counting = true;
  tw.StepFrames(600);
  g_counting = false;
  EXPECT_LT(TotalHP(*stage), hpBefore) << "the hero kept hitting";
  EXPECT_EQ(g_loopAllocations.load(), 0) << "the first allocations' stacks are printed above";
#endif
}

}  // namespace
