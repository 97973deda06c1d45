// Delayed calls run every mine wave and ad retry, so once the scheduler's storage has grown,
// scheduling, firing and cancelling them must not touch the heap. Counted through the sanitizer's
// allocation hooks, so this binary keeps the ordinary `operator new`.
#include <gtest/gtest.h>

#include <atomic>

#include "platform/core/World.hpp"
#include "support/TestWorld.hpp"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own interface (GCC ships no header for it).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace {

std::atomic<long> g_allocations{0};
std::atomic<bool> g_counting{false};

#if defined(__SANITIZE_ADDRESS__)
void CountAllocation(const volatile void*, size_t) {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
}
void IgnoreFree(const volatile void*) {}
#endif

// Waves that schedule the next one when they fire, like the mine field, plus a retry that is
// mostly cancelled before it comes due, like the ad manager's.
class Waves : public platform::Component {
 public:
  void Wave() {
    ++waves;
    Invoke(&Waves::Wave, 0.05f);
  }
  void Retry() { ++retries; }
  int waves = 0;
  int retries = 0;
};

// Schedules a retry and cancels it, lets another fire, and lets the waves run for a second.
void PlayOneRound(testworld::TestWorld& tw, Waves& w) {
  w.Invoke(&Waves::Retry, 0.2f);
  EXPECT_TRUE(w.IsInvoking(&Waves::Retry));
  w.CancelInvoke(&Waves::Retry);
  EXPECT_FALSE(w.IsInvoking(&Waves::Retry));
  w.Invoke(&Waves::Retry, 0.1f);
  tw.StepFrames(50);
}

TEST(InvokeAllocations, SchedulingFiringAndCancellingAllocateNothingOnceWarm) {
#if !defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "allocations are counted through the sanitizer's hooks (the sanitized test build)";
#else
  ASSERT_NE(__sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreFree), 0);
  testworld::TestWorld tw;
  Waves* w = nullptr;
  tw.Build([&](platform::Scene& scene) { w = &scene.CreateObject("waves").AddComponent<Waves>(); });
  w->Invoke(&Waves::Wave, 0.05f);
  PlayOneRound(tw, *w);  // the scheduler's storage grows to what a round needs
  const int wavesBefore = w->waves;
  g_allocations = 0;
  g_counting = true;
  PlayOneRound(tw, *w);
  PlayOneRound(tw, *w);
  g_counting = false;
  EXPECT_GT(w->waves, wavesBefore + 20) << "the waves kept coming";
  EXPECT_EQ(w->retries, 3) << "one retry fired each round, the cancelled ones never";
  EXPECT_EQ(g_allocations.load(), 0);
#endif
}

}  // namespace
