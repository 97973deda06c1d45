// The player's other components name the scene reference a builder forgot, when they wake.
#include <gtest/gtest.h>

#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "player/FixedFloatingJoystick.hpp"
#include "player/MainLogWindow.hpp"
#include "player/MainStatusWindow.hpp"
#include "player/PlayerEventSenser.hpp"
#include "support/TestWorld.hpp"

namespace {

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. The message is matched as a regular expression against the dying process's error
// output. build is a plain function pointer, so its lambdas cannot capture anything.
struct Miswiring {
  const char* name;
  const char* message;
  void (*build)(platform::Scene&);
};

class PlayerWiringDeathTest : public ::testing::TestWithParam<Miswiring> {};

// The world is created inside the death statement, so it lives and dies in the child process and
// the test process carries on.
TEST_P(PlayerWiringDeathTest, NamesWhatTheSceneLeftUnset) {
  // This style runs the test binary anew for the child instead of only forking, which matters once
  // other threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Miswiring m = GetParam();
  EXPECT_DEATH(
      {
        testworld::TestWorld tw;
        tw.Build(m.build);
      },
      m.message);
}

// One label can fill every text field of a window, because these cases only care whether a field
// is set.
platform::Text* Label(platform::Scene& s) {
  platform::GameObject& o = s.CreateObject("Label");
  o.AddComponent<platform::RectTransform>();
  return &o.AddComponent<platform::Text>();
}

INSTANTIATE_TEST_SUITE_P(
    Components, PlayerWiringDeathTest,
    ::testing::Values(
        Miswiring{"SensorOutsideTheHero",
                  "PlayerEventSenser on \"EventSenser\": the scene did not set m_PlayCon",
                  [](platform::Scene& s) {
                    // The sensor has no hero above it in the scene, so m_PlayCon stays unset.
                    s.CreateObject("EventSenser").AddComponent<player::PlayerEventSenser>();
                  }},
        Miswiring{"StatusWindowWithoutItsVitText",
                  "MainStatusWindow on \"StatusWindow\": the scene did not set m_VITText",
                  [](platform::Scene& s) {
                    auto& w = s.CreateObject("StatusWindow").AddComponent<player::MainStatusWindow>();
                    // All the other texts are filled, so the message can name only m_VITText.
                    w.m_ATKtitleText = w.m_VITtitleText = w.m_HPText = w.m_MPText = w.m_ATKText = Label(s);
                  }},
        Miswiring{"LogWindowWithoutAHero", "MainLogWindow on \"LogWindow\": the scene did not set m_PlyContr",
                  [](platform::Scene& s) {
                    auto& w = s.CreateObject("LogWindow").AddComponent<player::MainLogWindow>();
                    platform::Text* label = Label(s);
                    // Every text is set here, which leaves the missing hero as the one thing to
                    // report.
                    w.m_TitleText = w.m_NextEXPTitleText = w.m_TotalEXPTitleText = w.m_DieNumTitleText =
                        label;
                    w.m_KillMonsterTitleText = w.m_MaxDamegeTitleText = w.m_NextEXPText = w.m_TotalEXPText =
                        label;
                    w.m_DieNumText = w.m_KillMonsterText = w.m_MaxDamegeText = label;
                  }},
        Miswiring{"StickWithoutAHandle", "FixedFloatingJoystick on \"Stick\": the scene did not set handle",
                  [](platform::Scene& s) {
                    platform::GameObject& o = s.CreateObject("Stick");
                    o.AddComponent<platform::RectTransform>();
                    auto& stick = o.AddComponent<player::FixedFloatingJoystick>();
                    // Only the background is assigned; handle stays null.
                    stick.background = o.GetComponent<platform::RectTransform>();
                  }}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
