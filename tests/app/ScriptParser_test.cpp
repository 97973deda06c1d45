/*
 * Checks the parser that turns a play script into a list of timed commands. Good scripts are
 * checked field by field, since each kind of command fills only some fields of the shared command
 * type. Bad scripts run through one table that pins the line number and the exact message, because
 * the author of a script has nothing else to find the mistake by. An error line of 0 means
 * success; real lines count from 1.
 */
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
      "at 8.5 expect LV 12\n"
      "at 8.5 expect SE 0.5  # a float\n"
      "at 8.5 expect date \"No # not a comment\"\n"
      "at 8.6 expect-active CarbineArea\n"
      "at 8.6 expect-inactive BaseArea\n"
      "at 8.7 expect-active GreenWoodBtn/Star\n"
      "at 8.7 expect-text HintMes \"Go <b>on</b> # \\\"now\\\"\"\n"
      "at 9 quit\n");
  ASSERT_EQ(result.errorLine, 0) << result.error;
  const auto& c = result.commands;
  // Must stop the test if it fails, since the checks below index up to c[16].
  ASSERT_EQ(c.size(), 17u);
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
  // A key without a duration gets 0, which the runner treats as a press of a single frame.
  EXPECT_DOUBLE_EQ(c[6].duration, 0);
  EXPECT_EQ(c[7].action, InputAction::kRun);
  EXPECT_DOUBLE_EQ(c[7].duration, 0.5);
  EXPECT_EQ(c[8].kind, Kind::kScreenshot);
  EXPECT_EQ(c[8].text, "/tmp/a.png");
  EXPECT_EQ(c[9].kind, Kind::kExpect);
  EXPECT_EQ(c[9].text, "LV");
  EXPECT_EQ(c[9].expected, platform::StoreValue(int32_t{12}));
  EXPECT_EQ(c[10].expected, platform::StoreValue(0.5f));
  EXPECT_EQ(c[11].text, "date");
  EXPECT_EQ(c[11].expected, platform::StoreValue(std::string("No # not a comment")));
  EXPECT_EQ(c[12].kind, Kind::kExpectActive);
  EXPECT_EQ(c[12].text, "CarbineArea");
  EXPECT_EQ(c[13].kind, Kind::kExpectInactive);
  EXPECT_EQ(c[13].text, "BaseArea");
  EXPECT_EQ(c[14].kind, Kind::kExpectActive);
  EXPECT_EQ(c[14].text, "GreenWoodBtn/Star");
  EXPECT_EQ(c[15].kind, Kind::kExpectText);
  EXPECT_EQ(c[15].text, "HintMes");
  EXPECT_EQ(c[15].expectedText, "Go <b>on</b> # \"now\"");
  EXPECT_EQ(c[16].kind, Kind::kQuit);
  EXPECT_EQ(c[16].line, 19);
}

// 10.0 is accepted because the value counts, not how it is written, and 10 is the highest finger.
// The last line has no newline and must still be read.
TEST(ScriptParser, FingersAreWholeNumbersFromOneToTen) {
  const auto result = ScriptParser::Parse("at 0 touch 1 0 0\nat 0 touch 10.0 0 0\nat 0 release 10");
  ASSERT_EQ(result.errorLine, 0) << result.error;
  EXPECT_EQ(result.commands[1].pointerId, 10);
  EXPECT_EQ(result.commands[2].pointerId, 10);
}

TEST(ScriptParser, EmptyScriptIsGood) {
  const auto result = ScriptParser::Parse("# nothing\n\n   \n");
  EXPECT_EQ(result.errorLine, 0);
  EXPECT_TRUE(result.commands.empty());
}

// The text is a string_view with its own length so that a case can hold a NUL byte, where a plain
// C string would end early. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct ErrorCase {
  const char* name;
  std::string_view text;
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
        ErrorCase{"TrailingWord", "at 1 quit now", 1, "unexpected \"now\""},
        // Each of these crashed the game before it was refused here (a NaN finger indexed the
        // finger table; a NaN stick overran the animator's blend).
        ErrorCase{"TouchNanFingerCrash", "at 1 touch nan 5 5", 1,
                  "the finger must be a finite number, not \"nan\""},
        ErrorCase{"ReleaseNanFingerCrash", "at 1 release nan", 1,
                  "the finger must be a finite number, not \"nan\""},
        ErrorCase{"StickNanCrash", "at 1 stick 0 nan for 1", 1,
                  "the stick's y must be a finite number, not \"nan\""},
        ErrorCase{"FingerFraction", "at 1 touch 2.5 5 5", 1, "the finger must be a whole number"},
        ErrorCase{"FingerZero", "at 1 release 0", 1, "the finger must be between 1 and 10"},
        ErrorCase{"NanTime", "at NaN quit", 1, "the time must be a finite number, not \"NaN\""},
        ErrorCase{"InfiniteTime", "at 1 quit\nat inf quit", 2,
                  "the time must be a finite number, not \"inf\""},
        ErrorCase{"InfiniteDuration", "at 1 key Run for infinity", 1,
                  "the duration must be a finite number, not \"infinity\""},
        ErrorCase{"NanClick", "at 1 click 5 -nan", 1, "y must be a finite number, not \"-nan\""},
        ErrorCase{"FarClick", "at 1 click 1e39 5", 1, "x must be between -100000 and 100000"},
        ErrorCase{"NulByte", std::string_view("at 1 qu\0it", 10), 1,
                  "the script holds a NUL byte: it is not a text file"},
        ErrorCase{"UnclosedString", "at 1 expect date \"No", 1, "a string is not closed with \""},
        ErrorCase{"ExpectWithoutValue", "at 1 expect LV", 1, "missing the expected value"},
        ErrorCase{
            "ExpectBadValue", "at 1 expect LV twelve", 1,
            "the expected value must be an integer, a float with a point or a quoted string, not twelve"},
        ErrorCase{
            "ExpectNan", "at 1 expect SE nan.0", 1,
            "the expected value must be an integer, a float with a point or a quoted string, not nan.0"},
        ErrorCase{"ExpectTextWithoutText", "at 1 expect-text HintMes", 1, "missing the expected text"},
        ErrorCase{"ExpectTextUnquoted", "at 1 expect-text HintMes Go", 1,
                  "the expected text must be a quoted string, not Go"},
        ErrorCase{"ExpectTextOfANumber", "at 1 expect-text Level 12", 1,
                  "the expected text must be a quoted string, not 12"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace app
