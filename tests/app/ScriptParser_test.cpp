#include "app/ScriptParser.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

using Kind = ScriptCommand::Kind;
using platform::InputAction;

TEST(ScriptParser, ReadsEveryCommand) {
  const auto result = ScriptParser::Parse(
      "# a play-through\n"
      "\n"
      "at 1.5 stick 0.0 1.0 for 2.0\n"
      "at 4 tap-stick   # the stick's own tap\n"
      "at 5 press TitleStartButton\n"
      "at 6 click 640 360\n"
      "at 6.5 touch 2 100 600\n"
      "at 7 release 2\n"
      "at 7 key Action\n"
      "at 7 key Run for 0.5\n"
      "at 8 screenshot /tmp/a.png\n"
      "at 9 quit\n");
  ASSERT_EQ(result.errorLine, 0) << result.error;
  const auto& c = result.commands;
  ASSERT_EQ(c.size(), 10u);
  EXPECT_EQ(c[0].kind, Kind::kStick);
  EXPECT_EQ(c[0].line, 3);
  EXPECT_DOUBLE_EQ(c[0].at, 1.5);
  EXPECT_EQ(c[0].value, platform::Vec2(0, 1));
  EXPECT_DOUBLE_EQ(c[0].duration, 2);
  EXPECT_EQ(c[1].kind, Kind::kTapStick);
  EXPECT_EQ(c[2].kind, Kind::kPress);
  EXPECT_EQ(c[2].text, "TitleStartButton");
  EXPECT_EQ(c[3].kind, Kind::kClick);
  EXPECT_EQ(c[3].value, platform::Vec2(640, 360));
  EXPECT_EQ(c[4].kind, Kind::kTouch);
  EXPECT_EQ(c[4].pointerId, 2);
  EXPECT_EQ(c[4].value, platform::Vec2(100, 600));
  EXPECT_EQ(c[5].kind, Kind::kRelease);
  EXPECT_EQ(c[5].pointerId, 2);
  EXPECT_EQ(c[6].kind, Kind::kKey);
  EXPECT_EQ(c[6].action, InputAction::kAction);
  EXPECT_DOUBLE_EQ(c[6].duration, 0);
  EXPECT_EQ(c[7].action, InputAction::kRun);
  EXPECT_DOUBLE_EQ(c[7].duration, 0.5);
  EXPECT_EQ(c[8].kind, Kind::kScreenshot);
  EXPECT_EQ(c[8].text, "/tmp/a.png");
  EXPECT_EQ(c[9].kind, Kind::kQuit);
  EXPECT_EQ(c[9].line, 12);
}

TEST(ScriptParser, EmptyScriptIsGood) {
  const auto result = ScriptParser::Parse("# nothing\n\n   \n");
  EXPECT_EQ(result.errorLine, 0);
  EXPECT_TRUE(result.commands.empty());
}

struct ErrorCase {
  const char* name;
  const char* text;
  int line;
  const char* message;
};

class ScriptErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(ScriptErrors, NameTheLineAndTheFault) {
  const auto result = ScriptParser::Parse(GetParam().text);
  EXPECT_EQ(result.errorLine, GetParam().line);
  EXPECT_EQ(result.error, GetParam().message);
  EXPECT_TRUE(result.commands.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptErrors,
    testing::Values(
        ErrorCase{"NoAt", "quit\n", 1, "a line starts with \"at SECONDS\""},
        ErrorCase{"BadTime", "at 1 quit\nat soon quit\n", 2, "the time must be a number, not \"soon\""},
        ErrorCase{"NegativeTime", "at -1 quit", 1, "the time must not be negative"},
        ErrorCase{"TimeGoesBack", "at 2 quit\n# fine\nat 1 quit\n", 3, "times must not go back"},
        ErrorCase{"NoCommand", "at 3", 1, "missing a command"},
        ErrorCase{"UnknownCommand", "at 1 jump", 1, "unknown command \"jump\""},
        ErrorCase{"StickOutOfRange", "at 1 stick 2 0 for 1", 1, "the stick's x must be between -1 and 1"},
        ErrorCase{"StickWithoutTime", "at 1 stick 0 1", 1, "missing \"for SECONDS\""},
        ErrorCase{"StickWrongWord", "at 1 stick 0 1 during 2", 1, "expected \"for SECONDS\""},
        ErrorCase{"StickZeroTime", "at 1 stick 0 1 for 0", 1, "the duration must be above 0"},
        ErrorCase{"FingerOutOfRange", "at 1 touch 11 0 0", 1, "the finger must be between 1 and 10"},
        ErrorCase{"ClickWithoutY", "\n\n  at 1 click 5 # left", 3, "missing y"},
        ErrorCase{"NumberWithTail", "at 1 click 5px 6", 1, "x must be a number, not \"5px\""},
        ErrorCase{"UnknownAction", "at 1 key Jump", 1, "unknown action \"Jump\""},
        ErrorCase{"KeyWithoutDuration", "at 1 key Action for", 1, "missing the duration"},
        ErrorCase{"PressWithoutName", "at 1 press", 1, "missing an object name"},
        ErrorCase{"TrailingWord", "at 1 quit now", 1, "unexpected \"now\""}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace app
