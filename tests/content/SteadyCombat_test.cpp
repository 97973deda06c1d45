// Steady combat in "Main" allocates nothing per frame: the hero swings on his own at monsters
// that chase him, with floating damage, effects, the lock-on and the target panel all reused.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

#include "boot/SaveKeys.hpp"
#include "content/audio/SoundBank.hpp"
#include "content/scenes/MainScene.hpp"
#include "enemies/MonsterRig.hpp"
#include "platform/input/Input.hpp"
#include "player/MainPlayerController.hpp"
#include "support/TestWorld.hpp"

namespace {
// Allocations of the thread that runs the game loop while `g_counting`; the audio and clip
// workers render sounds on threads of their own.
std::atomic<long> g_allocations{0};
std::atomic<bool> g_counting{false};
std::thread::id g_loop;

void Count() {
  if (g_counting.load(std::memory_order_relaxed) && std::this_thread::get_id() == g_loop)
    g_allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer owns the allocator: count through the hooks its runtime calls when they are defined.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) {
  Count();
}
extern "C" void __sanitizer_free_hook(const volatile void*) {}
#else
void* operator new(std::size_t size) {
  Count();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#endif

namespace {
using enemies::MainEnemyController;
using platform::Vec3;

TEST(SteadyCombat, FramesOfAFightAllocateNothing) {
  // Sound into a real (dummy) device: the silent back-end would keep a record of every play.
  platform::EngineDesc engine;
  engine.audioDevice = true;
  testworld::TestWorld tw(1, engine);
  platform::Input::Of(tw.world());
  tw.store().SetInt(boot::keys::AUTO, 1);  // the hero fights by himself, as the player chose
  tw.LoadScene("Main", content::BuildMain);
  monstertest::MonsterRig monsters(tw);
  player::MainPlayerController* pc =
      tw.scene().FindWithTag("Player")->GetComponent<player::MainPlayerController>();
  pc->m_MonsterName = herotest::kTestMonsterNames;
  const Vec3 hero = pc->transform().position();
  tw.Build([&](platform::Scene& s) {
    for (int i = 0; i < 3; ++i) {
      const Vec3 at = hero + Vec3(1.6f * static_cast<float>(i - 1), 0, 1.8f);
      monsters.AddMonster(s, monsters.AddGroup(s, {at}), [&](MainEnemyController& c) {
        c.m_BaseHP = 90000;  // the fight goes on: no death, no respawn
        c.moveSpeed = 1.5f;
        c.m_DamegeSE = c.m_DieSE = &content::SoundBank::Of(tw.world()).Clip(content::Sound::kHit);
      });
    }
  });
  tw.AdvanceSeconds(0.5f);
  pc->BTN_Attack();
  tw.AdvanceSeconds(1.0f);
  ASSERT_TRUE(pc->m_Enemy) << "a monster is locked on";
  pc->PUB_Action();         // auto-attack swings on from here
  tw.AdvanceSeconds(8.0f);  // every pool and buffer has grown to the fight's size
  auto totalHP = [&] {
    int sum = 0;
    for (const auto& m : monsters.monsters) sum += m.con->m_HP;
    return sum;
  };
  const int hpBefore = totalHP();
  g_loop = std::this_thread::get_id();
  g_counting = true;
  tw.StepFrames(150);
  g_counting = false;
  EXPECT_LT(totalHP(), hpBefore) << "the hero kept hitting";
  EXPECT_EQ(g_allocations.load(), 0);
}

}  // namespace
