// A scripted play of the hub replays exactly: the same inputs give the same world, bit for bit.
#include <gtest/gtest.h>

#include <cstring>

#include "content/scenes/MainScene.hpp"
#include "platform/input/Input.hpp"
#include "platform/services/Device.hpp"
#include "support/TestDevice.hpp"
#include "support/TestWorld.hpp"

namespace {
using platform::InputAction;
using platform::Vec2;

uint64_t Mix(uint64_t h, const void* data, size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

uint64_t HashWorld(testworld::TestWorld& tw) {
  uint64_t h = 14695981039346656037ull;
  std::vector<platform::GameObject*> hero;
  tw.scene().FindAllWithTag("Player", hero);
  for (platform::GameObject* o : hero) {
    const platform::Mat4& m = o->transform().LocalToWorld();
    h = Mix(h, &m, sizeof m);
    for (platform::GameObject* c : o->children()) {
      const platform::Mat4& cm = c->transform().LocalToWorld();
      h = Mix(h, &cm, sizeof cm);
    }
  }
  for (const auto& [key, value] : tw.store().Values()) {
    h = Mix(h, key.data(), key.size());
    if (const auto* i = std::get_if<int32_t>(&value)) h = Mix(h, i, sizeof *i);
  }
  return h;
}

// Walks, draws the sword, turns back, puts it away and rolls.
uint64_t PlayHub(uint64_t seed, Vec2 firstStick) {
  testworld::TestWorld tw(seed);
  tw.LoadScene("Main", content::BuildMain);
  tw.AdvanceSeconds(0.5f);
  tw.HoldStick(firstStick);
  tw.AdvanceSeconds(1.2f);
  tw.TapAction(InputAction::kFight);
  tw.HoldStick(Vec2(-0.6f, -0.8f));
  tw.AdvanceSeconds(0.9f);
  tw.ReleaseStick();
  tw.TapAction(InputAction::kRun);
  tw.AdvanceSeconds(0.4f);
  tw.TapAction(InputAction::kAction);
  tw.AdvanceSeconds(1.0f);
  return HashWorld(tw);
}

TEST(MainDeterminism, TheSameScriptReplaysExactly) {
  const uint64_t first = PlayHub(11, Vec2(1, 0.3f));
  EXPECT_EQ(first, PlayHub(11, Vec2(1, 0.3f)));
  EXPECT_NE(first, PlayHub(11, Vec2(0.3f, 1))) << "the hash must see where the hero went";
}

}  // namespace
