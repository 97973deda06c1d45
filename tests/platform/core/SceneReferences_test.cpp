/*
 * Checks that a component with its scene references filled in passes quietly, and that a null one
 * ends the process with a message naming component, object and field.
 */
#include "platform/core/SceneReferences.hpp"

#include <gtest/gtest.h>

#include "platform/core/Component.hpp"
#include "support/TestWorld.hpp"

namespace {

struct Wired : platform::Component {
  platform::GameObject* m_Target = nullptr;
  platform::Component* m_Other = nullptr;
  bool Check() const {
    return platform::RequireSceneReferences(*this, "Wired",
                                            {VALDRUNE_SCENE_REF(m_Target), VALDRUNE_SCENE_REF(m_Other)});
  }
};

TEST(SceneReferences, AllSetPassesSilently) {
  testworld::TestWorld tw;
  Wired* wired = nullptr;
  tw.Build([&](platform::Scene& s) {
    platform::GameObject& o = s.CreateObject("Door");
    wired = &o.AddComponent<Wired>();
    wired->m_Target = &o;
    // Pointing back at its own object and component is enough: the test only needs both fields
    // non-null.
    wired->m_Other = wired;
  });
  EXPECT_TRUE(wired->Check());
  EXPECT_FALSE(tw.log().Contains("did not set"));
}

TEST(SceneReferencesDeathTest, AMissingOneNamesTheComponentTheObjectAndTheField) {
  // This style runs the test binary again for the dying child instead of continuing from a plain
  // fork, which matters when threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        testworld::TestWorld tw;
        Wired* wired = nullptr;
        tw.Build([&](platform::Scene& s) {
          platform::GameObject& o = s.CreateObject("Door");
          wired = &o.AddComponent<Wired>();
          wired->m_Target = &o;
        });
        wired->Check();
      },
      "Wired on \"Door\": the scene did not set m_Other");
}

}  // namespace
