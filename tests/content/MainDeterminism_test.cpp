// A scripted play of the hub replays exactly: the same inputs give the same world, bit for bit,
// and the world it gives is pinned, so any drift in behaviour between commits shows here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "content/scenes/MainScene.hpp"
#include "platform/input/Input.hpp"
#include "support/TestWorld.hpp"

namespace {
using platform::InputAction;
using platform::Vec2;

// The hash of PlayHub(11, Vec2(1, 0.3f)). A change that is meant to alter the hub's play changes
// it: re-pin it to the value the failing test prints.
constexpr uint64_t kGoldenHubHash = 0xde1c44dc953dda1eull;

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
  // The store is a hash map: walk it by key, so the hash does not follow the map's bucket order.
  std::vector<const platform::SaveStore::Map::value_type*> entries;
  for (const auto& entry : tw.store().Values()) entries.push_back(&entry);
  std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
  for (const auto* entry : entries) {
    const auto& [key, value] = *entry;
    h = Mix(h, key.data(), key.size());
    const size_t kind = value.index();
    h = Mix(h, &kind, sizeof kind);
    if (const auto* i = std::get_if<int32_t>(&value)) h = Mix(h, i, sizeof *i);
    if (const auto* f = std::get_if<float>(&value)) h = Mix(h, f, sizeof *f);
    if (const auto* text = std::get_if<std::string>(&value)) h = Mix(h, text->data(), text->size());
  }
  return h;
}

// Walks, draws the sword, turns back, puts it away and rolls.
uint64_t PlayHub(uint64_t seed, Vec2 firstStick) {
  testworld::TestWorld tw(seed);
  // Past Dore's explanation and the attack one: the keys steer only where the stick is in reach.
  tw.store().SetInt("FirstGame", 1);
  tw.store().SetInt("AttackInfo", 1);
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

std::string Hex(uint64_t value) {
  char text[19];
  std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(value));
  return text;
}

TEST(MainDeterminism, TheSameScriptReplaysExactly) {
  const uint64_t first = PlayHub(11, Vec2(1, 0.3f));
  EXPECT_EQ(first, PlayHub(11, Vec2(1, 0.3f)));
  EXPECT_NE(first, PlayHub(11, Vec2(0.3f, 1))) << "the hash must see where the hero went";
}

TEST(MainDeterminism, TheScriptedPlayGivesThePinnedWorld) {
  const uint64_t found = PlayHub(11, Vec2(1, 0.3f));
  EXPECT_EQ(found, kGoldenHubHash) << "the hub plays differently than at the pinned commit: found "
                                   << Hex(found)
                                   << "; if the change is meant, set kGoldenHubHash = " << Hex(found)
                                   << "ull";
}

}  // namespace
