/*
 * Checks how the device service reads the language from the environment and passes settings on to
 * the engine, the world and the log. Engine effects go through callbacks in Desc, which the tests
 * replace with lambdas that record the value. Tests that depend on the locale hold an
 * EnvironmentGuard, so the machine's own settings do not decide the result.
 */
#include "platform/services/SystemDevice.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "support/TestWorld.hpp"

namespace {
using platform::SystemDevice;
using Desc = SystemDevice::Desc;

TEST(SystemDevice, LanguageComesFromTheLocaleName) {
  struct Case {
    const char* locale;
    const char* language;
  };
  // The language is what stands before the territory, encoding or modifier, in lower case. C and
  // POSIX name no language and give an empty string.
  const Case cases[] = {
      {"ja_JP.UTF-8", "ja"}, {"ja", "ja"},       {"en_US.UTF-8", "en"},
      {"de_DE@euro", "de"},  {"fr.UTF-8", "fr"}, {"C", ""},
      {"POSIX", ""},         {"C.UTF-8", ""},    {"", ""},
      {"JA_JP", "ja"},
  };
  for (const Case& c : cases) EXPECT_EQ(SystemDevice::LanguageOfLocale(c.locale), c.language) << c.locale;
}

// Clears the locale variables for its lifetime and puts the old values back at the end, also when
// an assertion leaves the test early.
class EnvironmentGuard {
 public:
  EnvironmentGuard() {
    for (const char* name : kNames)
      if (const char* v = getenv(name)) saved_.emplace_back(name, v);
    for (const char* name : kNames) unsetenv(name);
  }
  ~EnvironmentGuard() {
    // Clears first, so a variable that the test set but that did not exist before is gone again.
    for (const char* name : kNames) unsetenv(name);
    for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
  }

 private:
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST(SystemDevice, LanguageIsTheFirstPreferredLocaleThatNamesOne) {
  struct Case {
    const char* lang;
    const char* language;  // LANGUAGE, the fallbacks after LANG
    const char* expected;
  };
  // LANG leads and LANGUAGE, a list split by colons, is asked only when LANG names no language:
  // en_US with ja:de stays en, while POSIX with ja gives ja.
  const Case cases[] = {
      {"ja_JP.UTF-8", "", "ja"},
      {"de_DE@euro", "ja", "de"},
      {"en_US", "ja:de", "en"},
      {"POSIX", "ja", "ja"},
      {"C", "", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    // One guard per case, so no case sees the variables of the one before.
    EnvironmentGuard guard;
    if (*c.lang) setenv("LANG", c.lang, 1);
    if (*c.language) setenv("LANGUAGE", c.language, 1);
    EXPECT_EQ(SystemDevice::PreferredLanguage(), c.expected) << c.lang << " / " << c.language;
  }
}

TEST(SystemDevice, LanguageSettingOverridesTheLocale) {
  EnvironmentGuard guard;
  setenv("LANG", "ja_JP.UTF-8", 1);
  testworld::TestWorld tw;
  EXPECT_EQ(SystemDevice(tw.world(), {}).SystemLanguage(), "ja");
  Desc english;
  english.languageOverride = "en";
  EXPECT_EQ(SystemDevice(tw.world(), english).SystemLanguage(), "en");
}

TEST(SystemDevice, OfflineForcesNoNetwork) {
  testworld::TestWorld tw;
  Desc offline;
  offline.forceOffline = true;
  EXPECT_FALSE(SystemDevice(tw.world(), offline).HasNetwork());
  // Without the override the answer depends on the machine, so it is compared with the interface
  // check instead of a fixed value.
  EXPECT_EQ(SystemDevice(tw.world(), {}).HasNetwork(), SystemDevice::AnyInterfaceUp());
}

TEST(SystemDevice, FrameRateAndRenderScaleReachTheEngineWithinBounds) {
  testworld::TestWorld tw;
  int fps = 0;
  float scale = 0;
  Desc desc;
  desc.applyFrameRate = [&](int f) { fps = f; };
  desc.applyRenderScale = [&](float s) { scale = s; };
  SystemDevice device(tw.world(), desc);
  device.SetTargetFrameRate(30);
  EXPECT_EQ(fps, 30);
  EXPECT_EQ(device.TargetFrameRate(), 30);
  device.SetTargetFrameRate(0);
  // Zero frames per second is raised to one.
  EXPECT_EQ(fps, 1);
  device.SetRenderScale(0.85f);
  EXPECT_FLOAT_EQ(scale, 0.85f);
  device.SetRenderScale(0.0f);  // a zero-sized target cannot be drawn
  EXPECT_GT(scale, 0.0f);
  device.SetRenderScale(3.0f);
  EXPECT_FLOAT_EQ(device.RenderScale(), 1.0f);
}

TEST(SystemDevice, QuitLogSwitchAndBackKeyGoToTheWorldAndInput) {
  testworld::TestWorld tw;
  bool back = false;
  Desc desc;
  desc.version = "0.1.0";
  // Asked anew on each call, so changing the variable below acts as the key press.
  desc.backKeyDown = [&] { return back; };
  SystemDevice device(tw.world(), desc);
  EXPECT_EQ(device.ApplicationVersion(), "0.1.0");
  EXPECT_FALSE(device.BackKeyDown());
  back = true;
  EXPECT_TRUE(device.BackKeyDown());
  device.SetLogOutput(false);
  EXPECT_FALSE(tw.log().IsEnabled());
  device.SetLogOutput(true);
  EXPECT_TRUE(tw.log().IsEnabled());
  EXPECT_FALSE(tw.world().QuitRequested());
  device.Quit();
  EXPECT_TRUE(tw.world().QuitRequested());
}

TEST(SystemDevice, RefusesToHandAnOptionToTheUriHandler) {
  testworld::TestWorld tw;
  SystemDevice device(tw.world(), {});
  // A program given this text as an argument would take it for an option, so the log must show
  // that it was turned down.
  device.OpenURI("--help");
  EXPECT_TRUE(tw.log().Contains("not a URI"));
}

}  // namespace
