/*
 * Checks how a list of arguments becomes either a filled set of options or an error text. Each
 * test passes the arguments straight to the parser, without a program name, and looks at the
 * optional result: set on success, empty on refusal. Tests of good input print the parser's error
 * if it refuses, so a failure explains itself. Flags that name a start area are tested apart,
 * since they also decide the scene.
 */
#include "app/CommandLine.hpp"

#include <gtest/gtest.h>

namespace {

// Values may follow their flag as the next argument or after an equals sign, as with
// --frame-ms=16.5. The trailing f in 120f makes the screenshot moment a frame number; without it
// the number means seconds. frameMsGiven records that the frame time came from the user, which the
// value alone could not tell.
TEST(CommandLine, AcceptsEveryFlagWithItsValue) {
  const auto r = app::ParseCommandLine({"--headless",
                                        "--frames",
                                        "100",
                                        "--frame-ms=16.5",
                                        "--seed",
                                        "7",
                                        "--save",
                                        "/tmp/s.sqlite",
                                        "--dump-save",
                                        "--log",
                                        "--scene",
                                        "Main",
                                        "--screenshot",
                                        "/tmp/a.png",
                                        "--screenshot-at",
                                        "120f",
                                        "--lang",
                                        "ja",
                                        "--offline",
                                        "--skip-tutorial",
                                        "--script",
                                        "run.txt"});
  ASSERT_TRUE(r.options) << r.error;
  const app::Options& o = *r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 100);
  EXPECT_FLOAT_EQ(o.frameMs, 16.5f);
  EXPECT_TRUE(o.frameMsGiven);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.savePath, "/tmp/s.sqlite");
  EXPECT_TRUE(o.dumpSave && o.log && o.offline && o.skipTutorial);
  EXPECT_EQ(o.scene, "Main");
  EXPECT_EQ(o.screenshotPath, "/tmp/a.png");
  EXPECT_EQ(o.screenshotAtFrame, 120);
  EXPECT_EQ(o.lang, "ja");
  EXPECT_EQ(o.scriptPath, "run.txt");
}

// An empty argument list is valid and yields the defaults, so the second half pins the size used
// when nobody asks for one.
TEST(CommandLine, WindowSizeAndFullscreen) {
  const auto r = app::ParseCommandLine({"--window", "1560x720", "--fullscreen"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->windowWidth, 1560);
  EXPECT_EQ(r.options->windowHeight, 720);
  EXPECT_TRUE(r.options->fullscreen);
  const auto defaults = app::ParseCommandLine({});
  ASSERT_TRUE(defaults.options);
  EXPECT_EQ(defaults.options->windowWidth, 1280);
  EXPECT_EQ(defaults.options->windowHeight, 720);
  EXPECT_FALSE(defaults.options->fullscreen);
}

TEST(CommandLine, ScreenshotTimeInSeconds) {
  const auto r = app::ParseCommandLine({"--screenshot", "a.png", "--screenshot-at", "2.5"});
  ASSERT_TRUE(r.options);
  EXPECT_FLOAT_EQ(r.options->screenshotAtSeconds, 2.5f);
  // -1 marks that no frame was chosen, which leaves the time in seconds to decide; frame 0 could
  // not serve as that mark.
  EXPECT_EQ(r.options->screenshotAtFrame, -1);
}

// Only a part of each message is compared, so the wording around it may change, but the offending
// value or flag must be named. The window cases vary one side at a time: 319x720 fails by its
// width and 1280x239 by its height, since 1280 and 720 are accepted elsewhere. For --set, the key
// and the value must both be there, 99999999999 does not fit a 32-bit integer, and text needs its
// closing quote. Flags without a value refuse one given with an equals sign instead of ignoring
// it.
TEST(CommandLine, RejectsMalformedInputWithAMessageNamingIt) {
  struct Case {
    std::vector<std::string> args;
    const char* messagePart;
  };
  const Case cases[] = {
      {{"--fly"}, "unknown option '--fly'"},
      {{"--frames"}, "needs a value"},
      {{"--frames", "abc"}, "bad value 'abc' for --frames"},
      {{"--frames", "-3"}, "bad value '-3'"},
      {{"--frames", "12x"}, "bad value '12x'"},
      {{"--frame-ms", "0"}, "bad value '0'"},
      {{"--seed", "x"}, "bad value 'x' for --seed"},
      {{"--lang", "fr"}, "bad value 'fr' for --lang"},
      {{"--headless=yes"}, "takes no value"},
      {{"--screenshot-at", "soon"}, "bad value 'soon'"},
      {{"--scene", ""}, "bad value ''"},
      {{"headless"}, "unknown option 'headless'"},
      {{"--window", "1280"}, "bad value '1280' for --window"},
      {{"--window", "1280x"}, "bad value '1280x'"},
      {{"--window", "x720"}, "bad value 'x720'"},
      {{"--window", "319x720"}, "bad value '319x720'"},
      {{"--window", "1280x239"}, "bad value '1280x239'"},
      {{"--window", "16385x720"}, "bad value '16385x720'"},
      {{"--window", "1280x720x2"}, "bad value '1280x720x2'"},
      {{"--window", "-1280x720"}, "bad value '-1280x720'"},
      {{"--fullscreen=1"}, "takes no value"},
      {{"--set", "LV"}, "bad value 'LV' for --set"},
      {{"--set", "=12"}, "bad value '=12'"},
      {{"--set", "LV="}, "bad value 'LV='"},
      {{"--set", "LV=twelve"}, "bad value 'LV=twelve'"},
      {{"--set", "LV=99999999999"}, "bad value 'LV=99999999999'"},
      {{"--set", "SE=nan"}, "bad value 'SE=nan'"},
      {{"--set", "date=\"No"}, "bad value 'date=\"No'"},
      {{"--screenshot-at", "inf"}, "bad value 'inf'"},
      {{"--version=1"}, "takes no value"},
  };
  for (const Case& c : cases) {
    const auto r = app::ParseCommandLine(c.args);
    EXPECT_FALSE(r.options) << c.messagePart;
    EXPECT_NE(r.error.find(c.messagePart), std::string::npos) << r.error;
  }
}

// Both LV entries must survive, in the order given: a map keyed by name would drop one of them.
// Comparing the whole list checks count, order and kind together, because 12 must arrive as an
// integer, 0.5 as a float and the quoted No as a string without its quotes.
TEST(CommandLine, SetIsRepeatableAndKeepsEachValuesKindInOrder) {
  const auto r =
      app::ParseCommandLine({"--set", "LV=12", "--set=SE=0.5", "--set", "date=\"No\"", "--set", "LV=13"});
  ASSERT_TRUE(r.options) << r.error;
  const std::vector<std::pair<std::string, platform::StoreValue>> expected = {
      {"LV", int32_t{12}}, {"SE", 0.5f}, {"date", std::string("No")}, {"LV", int32_t{13}}};
  EXPECT_EQ(r.options->saveSettings, expected);
}

TEST(CommandLine, VersionAndIcon) {
  const auto r = app::ParseCommandLine({"--version", "--write-icon", "icon.png"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_TRUE(r.options->version);
  EXPECT_EQ(r.options->iconPath, "icon.png");
}

// The list is kept by hand, so a new flag is checked here only once it is added. The flag is
// printed on failure because the loop shares one expectation.
TEST(CommandLine, UsageListsEveryFlag) {
  const std::string usage = app::Usage();
  for (const char* flag : {"--headless", "--frames", "--frame-ms", "--seed", "--save", "--dump-save", "--log",
                           "--scene", "--screenshot", "--lang", "--offline", "--skip-tutorial", "--script",
                           "--set", "--write-icon", "--version", "--stats", "--help"})
    EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

}  // namespace

namespace {

// Asking for an area sets the scene to Main by itself, and naming Main as well is no conflict, in
// either way of writing the value. Without the flag the area is the hub.
TEST(CommandLine, AreaForestStartsMainThere) {
  const auto r = app::ParseCommandLine({"--area", "forest"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->area, content::StartArea::Id::kForest);
  EXPECT_EQ(r.options->scene, "Main");
  const auto withMain = app::ParseCommandLine({"--scene", "Main", "--area=forest"});
  ASSERT_TRUE(withMain.options) << withMain.error;
  EXPECT_EQ(withMain.options->area, content::StartArea::Id::kForest);
  const auto plain = app::ParseCommandLine({});
  ASSERT_TRUE(plain.options);
  EXPECT_EQ(plain.options->area, content::StartArea::Id::kHub);
}

// Pins each spelling to its own id, so that two names swapped in the parser's table would show up
// here.
TEST(CommandLine, EveryAreaNameStartsMainThere) {
  const struct {
    const char* name;
    content::StartArea::Id id;
  } cases[] = {{"forest", content::StartArea::Id::kForest},
               {"forest-boss", content::StartArea::Id::kForestBoss},
               {"desert", content::StartArea::Id::kDesert}};
  for (const auto& c : cases) {
    const auto r = app::ParseCommandLine({"--area", c.name});
    ASSERT_TRUE(r.options) << c.name << ": " << r.error;
    EXPECT_EQ(r.options->area, c.id) << c.name;
    EXPECT_EQ(r.options->scene, "Main") << c.name;
  }
}

// Area names must match exactly, including case: neither a near miss such as dessert nor Forest is
// corrected. The last case uses a good area with a scene that cannot have one, so there the
// message must name the scene, Title, and not just the flag.
TEST(CommandLine, AreaRejectsUnknownNamesAndOtherScenes) {
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--area", "dessert"}, "--area"},
      {{"--area", "Forest"}, "--area"},
      {{"--area", ""}, "--area"},
      {{"--area"}, "--area"},
      {{"--area", "forest", "--scene", "Title"}, "Title"},
  };
  for (const auto& c : cases) {
    const auto r = app::ParseCommandLine(c.args);
    EXPECT_FALSE(r.options) << c.args.size();
    EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
  }
}

}  // namespace
