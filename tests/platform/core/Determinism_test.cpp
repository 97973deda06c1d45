#include <gtest/gtest.h>

#include <cstring>

#include "platform/core/World.hpp"
#include "support/TestWorld.hpp"

namespace {

// A wanderer that turns at random and sometimes spawns a short-lived follower: enough of the
// engine (random, fixed steps, delayed calls, spawning, timed removal) to show a replay is exact.
class Wanderer : public platform::Component {
 public:
  void FixedUpdate() override {
    heading_ += random().Range(-15.0f, 15.0f);
    transform().SetLocalEulerAngles({0, heading_, 0});
    transform().Translate(transform().forward() * (2.0f * time().DeltaTime()));
  }
  void Start() override { Invoke(&Wanderer::Spawn, 0.3f); }
  void Spawn() {
    if (random().Range(0, 3) != 0) {
      platform::GameObject& f = scene().CreateObject("follower");
      f.transform().SetPosition(transform().position());
      scene().Destroy(f, random().Range(0.1f, 0.5f));
    }
    Invoke(&Wanderer::Spawn, random().Range(0.1f, 0.4f));
  }

 private:
  float heading_ = 0;
};

uint64_t Fnv(uint64_t h, const void* data, size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

uint64_t RunAndHash(uint64_t seed) {
  testworld::TestWorld world(seed);
  world.Build([](platform::Scene& s) {
    for (int i = 0; i < 8; ++i) s.CreateObject("w").AddComponent<Wanderer>();
  });
  uint64_t h = 14695981039346656037ull;
  for (int frame = 0; frame < 300; ++frame) {
    world.StepFrames(1);
    const uint64_t count = world.scene().ObjectCount();
    h = Fnv(h, &count, sizeof count);
  }
  std::vector<platform::GameObject*> all;
  world.scene().FindAllWithTag("Untagged", all);
  for (auto* o : all) {
    const platform::Vec3 p = o->transform().position();
    h = Fnv(h, &p, sizeof p);
  }
  return h;
}

TEST(Determinism, TheSameSeedReplaysExactlyAndAnotherSeedDiffers) {
  const uint64_t first = RunAndHash(99);
  EXPECT_EQ(first, RunAndHash(99));
  EXPECT_NE(first, RunAndHash(100));
}

// RunAndHash(99) at the pinned commit: a change to the engine's stepping, delayed calls,
// spawning or generator shows here. Re-pin to the printed value when the change is meant.
constexpr uint64_t kGoldenHash = 0xefaed1bc5a6cd46ull;

TEST(Determinism, TheSeededRunGivesThePinnedWorld) {
  const uint64_t found = RunAndHash(99);
  EXPECT_EQ(found, kGoldenHash) << "found 0x" << std::hex << found << "ull";
}

}  // namespace
