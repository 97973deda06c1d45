/*
 * Checks a runner that plays a parsed script against a world: it feeds keys, stick and pointer
 * events to the input, asks for screenshots, and compares the save and the scene with what the
 * script expects. The tests never step the runner themselves; they step the world and look at the
 * input after each frame. Frames are 0.02 s long and the first starts at time 0, so a command at
 * time t runs in frame t / 0.02 + 1. Errors and failed expectations make the world quit, with
 * different exit statuses. Loading a script from disk has its own fixture at the end.
 */
#include "app/ScriptRunner.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/ScriptParser.hpp"
#include "platform/core/World.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/VirtualJoystick.hpp"
#include "support/TestWorld.hpp"

namespace app {
namespace {

using platform::InputAction;
using platform::PointerEvent;
using platform::Vec2;
using P = PointerEvent::Phase;

class ScriptRunnerTest : public testing::Test {
 protected:
  ScriptRunnerTest() : input(platform::Input::Of(tw.world())) {}

  // A failed assertion here leaves only this helper, not the test, so the runner would stay as it
  // was. A second call in one test builds the new runner before the old one is destroyed.
  void Start(const char* text) {
    auto parsed = ScriptParser::Parse(text);
    ASSERT_EQ(parsed.errorLine, 0) << parsed.error;
    runner = std::make_unique<ScriptRunner>("play.txt", std::move(parsed.commands), tw.world(), input,
                                            [this](const std::string& path, std::string& error) {
                                              shots.push_back(path);
                                              // The error text is set even when the shot succeeds;
                                              // the returned flag alone must decide, or every
                                              // screenshot would fail.
                                              error = "disk full";
                                              return shotsSucceed;
                                            });
  }
  void Frame() { tw.StepFrames(1); }
  // Frames run until the world asks to quit, at most `limit`.
  int FramesUntilQuit(int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      Frame();
      if (tw.world().QuitRequested()) return frame;
    }
    // -1 cannot be mistaken for a frame, as the count starts at 1. Frames stepped before the call
    // are not counted.
    return -1;
  }
  void ExpectPointer(int id, P phase, Vec2 position) {
    // Requires exactly one event in the frame, so a doubled or missing event fails before the
    // position is looked at. It is fatal because the next line reads the first element.
    ASSERT_EQ(input.PointerEvents().size(), 1u);
    const PointerEvent& e = input.PointerEvents()[0];
    EXPECT_EQ(e.pointerId, id);
    EXPECT_EQ(e.phase, phase);
    EXPECT_NEAR(glm::distance(e.position, position), 0, 1e-3f);
  }

  // Declared first because input refers into its world. Members are destroyed in reverse, so the
  // runner goes before the world it was given.
  testworld::TestWorld tw;
  platform::Input& input;
  std::unique_ptr<ScriptRunner> runner;
  std::vector<std::string> shots;
  bool shotsSucceed = true;
};

TEST_F(ScriptRunnerTest, QuitsInTheFrameThatStartsAtItsTime) {
  Start("at 1 quit");
  EXPECT_EQ(FramesUntilQuit(100), 51);  // frame 51 starts 50 × 0.02 s after the first
  EXPECT_FALSE(runner->Failed());
}

TEST_F(ScriptRunnerTest, SceneLoadsDoNotResetScriptTime) {
  tw.world().scenes().Register("Other", [](platform::Scene&) {});
  Start("at 0.2 quit");
  tw.StepFrames(3);
  tw.world().LoadScene("Other");
  // 0.2 s falls on frame 11 of the whole run. Three frames passed before the load, so 8 remain; if
  // loading a scene restarted the clock it would take 11.
  EXPECT_EQ(FramesUntilQuit(100), 8);
}

TEST_F(ScriptRunnerTest, KeyIsPressedForOneFrame) {
  Start("at 0.1 key Action");
  // 0.1 s is the start of frame 6, so after five frames the key must still be up.
  tw.StepFrames(5);
  EXPECT_FALSE(input.Pressed(InputAction::kAction));
  Frame();
  EXPECT_TRUE(input.Pressed(InputAction::kAction));
  EXPECT_TRUE(input.Held(InputAction::kAction));
  Frame();
  EXPECT_TRUE(input.Released(InputAction::kAction));
}

TEST_F(ScriptRunnerTest, KeyHeldForATime) {
  // The hold covers the frames that start at 0 to 0.08 s, which are five. Frame 6 starts at 0.1 s,
  // just when the hold ends, and must already show the release.
  Start("at 0 key Run for 0.1");
  tw.StepFrames(5);
  EXPECT_TRUE(input.Held(InputAction::kRun));
  Frame();
  EXPECT_TRUE(input.Released(InputAction::kRun));
}

// The stick moves in frame 3, at 0.04 s, and is held through frame 5. Frame 6 starts at 0.04 +
// 0.06 = 0.10 s and centres it.
TEST_F(ScriptRunnerTest, StickHeldForATimeThenCentred) {
  Start("at 0.04 stick 0 1 for 0.06");
  tw.StepFrames(2);
  EXPECT_EQ(input.Stick(), Vec2(0));
  Frame();
  EXPECT_EQ(input.Stick(), Vec2(0, 1));
  tw.StepFrames(2);
  EXPECT_EQ(input.Stick(), Vec2(0, 1));
  Frame();
  EXPECT_EQ(input.Stick(), Vec2(0));
}

// The first hold would end at 0.04 s, in frame 3, in the middle of the second one. Its end must
// not centre the stick, so a new stick command has to cancel the old hold's timer.
TEST_F(ScriptRunnerTest, LaterStickReplacesTheEarlierHold) {
  Start("at 0 stick 1 0 for 0.04\nat 0.02 stick 0 -1 for 0.1");
  tw.StepFrames(3);
  EXPECT_EQ(input.Stick(), Vec2(0, -1));
}

// Press and release need separate frames, and the click may not repeat after that. It uses pointer
// 0, which no scripted finger can have, since those run from 1 to 10.
TEST_F(ScriptRunnerTest, ClickPressesThenReleasesNextFrame) {
  Start("at 0 click 640 360");
  Frame();
  ExpectPointer(0, P::kPress, Vec2(640, 360));
  Frame();
  ExpectPointer(0, P::kRelease, Vec2(640, 360));
  Frame();
  EXPECT_TRUE(input.PointerEvents().empty());
}

// The same command gives a press when the finger is up and a drag when it is down. The release
// names no position, so the runner must remember the last one, (30, 40).
TEST_F(ScriptRunnerTest, TouchPressesDragsAndReleasesAFinger) {
  Start("at 0 touch 2 10 20\nat 0.02 touch 2 30 40\nat 0.04 release 2");
  Frame();
  ExpectPointer(2, P::kPress, Vec2(10, 20));
  Frame();
  ExpectPointer(2, P::kDrag, Vec2(30, 40));
  Frame();
  ExpectPointer(2, P::kRelease, Vec2(30, 40));
}

TEST_F(ScriptRunnerTest, PressFindsTheCentreOfTheObjectsRectangle) {
  tw.Build([](platform::Scene& scene) {
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<platform::RectTransform>();
    canvas.AddComponent<platform::Canvas>();
    auto& button = scene.CreateObject("StartButton", &canvas);
    auto& rect = button.AddComponent<platform::RectTransform>();
    // The size is there to show that the middle is pressed and not a corner; the position is an
    // offset from the canvas centre, 960 + 100 and 540 + 50.
    rect.sizeDelta = Vec2(200, 100);
    rect.anchoredPosition = Vec2(100, 50);
  });
  Start("at 0 press StartButton");
  Frame();
  ExpectPointer(0, P::kPress, Vec2(1060, 490));  // canvas (1060, 590), y from the top of 1080
}

TEST_F(ScriptRunnerTest, TapStickTapsTheJoysticksBackground) {
  tw.Build([](platform::Scene& scene) {
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<platform::Canvas>();
    auto& base = scene.CreateObject("StickBase", &canvas);
    auto& rect = base.AddComponent<platform::RectTransform>();
    rect.Place(Vec2(0), Vec2(100, 100), Vec2(200, 200));
    auto& knob = scene.CreateObject("Knob", &base).AddComponent<platform::RectTransform>();
    auto& stick = base.AddComponent<platform::VirtualJoystick>();
    stick.background = &rect;
    stick.handle = &knob;
  });
  Start("at 0 tap-stick");
  Frame();
  // The canvas measures y from the bottom and the pointer from the top, so a height of 200 becomes
  // 1080 - 200 = 880.
  ExpectPointer(0, P::kPress, Vec2(200, 880));
  Frame();
  ExpectPointer(0, P::kRelease, Vec2(200, 880));
}

// Two windows with a button named "Close" each, only the first shown; a hidden "Lone" button; an
// object named "Plain" that is no UI element.
void BuildTwoWindows(platform::Scene& scene) {
  auto& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<platform::RectTransform>();
  canvas.AddComponent<platform::Canvas>();
  // The sign of x picks the window, so Shown has its button left of the centre and Hidden has its
  // button right of it.
  for (const float x : {-400.0f, 400.0f}) {
    auto& window = scene.CreateObject(x < 0 ? "Shown" : "Hidden", &canvas);
    window.AddComponent<platform::RectTransform>();
    auto& close = scene.CreateObject("Close", &window).AddComponent<platform::RectTransform>();
    close.sizeDelta = Vec2(100, 100);
    close.anchoredPosition = Vec2(x, 0);
  }
  // Lone is never switched off itself; it is inactive only because its parent is. This makes the
  // tests tell an object's own state from its state in the tree.
  scene.CreateObject("Lone", scene.Find("Hidden")).AddComponent<platform::RectTransform>();
  scene.Find("Hidden")->SetActive(false);
  scene.CreateObject("Plain");
}

TEST_F(ScriptRunnerTest, PressTakesTheOneActiveElementOfThatName) {
  tw.Build(BuildTwoWindows);
  Start("at 0 press Close");
  Frame();
  // A press that took the hidden button would land at x 960 + 400 = 1360 instead.
  ExpectPointer(0, P::kPress, Vec2(560, 540));  // the shown window's button, left of the centre
  EXPECT_FALSE(runner->Failed());
}

// Pressing the first match would make a script depend on the order of objects in the scene, so a
// shared name stops the run. The comment line in the script proves that the error counts lines of
// the file, not commands.
TEST_F(ScriptRunnerTest, PressOfANameThatTwoActiveElementsShareIsAnError) {
  tw.Build(BuildTwoWindows);
  tw.world().scene().Find("Hidden")->SetActive(true);
  Start("# both windows are open\nat 0 press Close");
  EXPECT_EQ(FramesUntilQuit(10), 1);
  EXPECT_EQ(runner->error(), "play.txt:2: 2 active UI elements are named \"Close\" in scene \"\"");
  EXPECT_EQ(runner->exitStatus(), ScriptRunner::kScriptError);
}

// The Night King's play script pressed the item list's row while Dore's shop, opened over the
// list, covered it: the tap bought from the shop's row beneath the pointer instead.
TEST_F(ScriptRunnerTest, PressOfARowUnderAnOpenedWindowFailsInsteadOfTappingTheWindow) {
  // The shop is created after the list under the same canvas, so it lies on top, and its wide row
  // covers the centre of ItemUse1. The picture inside ItemUse1 is there for the second half of the
  // test.
  tw.Build([](platform::Scene& scene) {
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<platform::RectTransform>();
    canvas.AddComponent<platform::Canvas>();
    auto& list = scene.CreateObject("List", &canvas);
    list.AddComponent<platform::RectTransform>().sizeDelta = Vec2(400, 400);
    list.AddComponent<platform::Image>();
    auto& row = scene.CreateObject("ItemUse1", &list);
    row.AddComponent<platform::RectTransform>().sizeDelta = Vec2(300, 80);
    row.AddComponent<platform::Image>();
    auto& picture = scene.CreateObject("Picture", &row);
    picture.AddComponent<platform::RectTransform>().sizeDelta = Vec2(60, 60);
    picture.AddComponent<platform::Image>();
    auto& shop = scene.CreateObject("Shop", &canvas);
    shop.AddComponent<platform::RectTransform>().Stretch();
    shop.AddComponent<platform::Image>();
    auto& shopRow = scene.CreateObject("ShopItem2", &shop);
    shopRow.AddComponent<platform::RectTransform>().sizeDelta = Vec2(1000, 130);
    shopRow.AddComponent<platform::Image>();
  });
  Start("at 0 press ItemUse1");
  EXPECT_EQ(FramesUntilQuit(10), 1);
  // The error names the topmost element at that point, the shop's row, and not the window that
  // holds it.
  EXPECT_EQ(runner->error(), "play.txt:1: \"ItemUse1\" is covered by \"ShopItem2\" in scene \"\"");
  // The check must come before any event is sent, or the tap would already have reached the shop.
  EXPECT_TRUE(input.PointerEvents().empty());

  // With the shop hidden, the topmost element at the same point is the row's own child, which
  // belongs to the row and so must not count as a cover.
  tw.world().scene().Find("Shop")->SetActive(false);
  Start("at 0 press ItemUse1");  // the row's own picture at its centre is no cover
  Frame();
  EXPECT_FALSE(runner->Failed()) << runner->error();
  EXPECT_EQ(input.PointerEvents().size(), 1u);
}

// The three checks share one moment and all run in the first frame, and each uses a different kind
// of value. Finish after the quit must find nothing still waiting, so the status stays 0.
TEST_F(ScriptRunnerTest, ExpectationsThatHoldLetTheRunGoOn) {
  tw.world().store().SetInt("LV", 12);
  tw.world().store().SetFloat("SE", 0.25f);
  tw.world().store().SetString("date", "No");
  Start("at 0 expect LV 12\nat 0 expect SE 0.25\nat 0 expect date \"No\"\nat 0.1 quit");
  EXPECT_EQ(FramesUntilQuit(10), 6);
  runner->Finish();
  EXPECT_FALSE(runner->Failed()) << runner->error();
  EXPECT_EQ(runner->exitStatus(), 0);
}

// Lone counts as inactive through its parent, though its own flag was never cleared.
TEST_F(ScriptRunnerTest, ActivityExpectationsThatHoldLetTheRunGoOn) {
  tw.Build(BuildTwoWindows);
  Start("at 0 expect-active Shown\nat 0 expect-inactive Lone\nat 0 expect-inactive Hidden\nat 0.1 quit");
  EXPECT_EQ(FramesUntilQuit(10), 6);
  runner->Finish();
  EXPECT_FALSE(runner->Failed()) << runner->error();
}

// The hidden window's button carries a label; "Plain" has no text.
void BuildLabelledWindows(platform::Scene& scene) {
  BuildTwoWindows(scene);
  // The path through Hidden is needed because both windows have a button named Close. The markup
  // stays in the text so that the tests can show it is compared unrendered.
  scene.Find("Hidden")->FindChild("Close")->AddComponent<platform::Text>().SetText("<b>Shut</b> it");
}

// A path tells apart two objects that share a name, and here gives opposite answers for the two
// Close buttons. Text can be read from a hidden object too, unlike a press, which needs an active
// one.
TEST_F(ScriptRunnerTest, PathsAndTextExpectationsThatHoldLetTheRunGoOn) {
  tw.Build(BuildLabelledWindows);
  Start(
      "at 0 expect-active Shown/Close\nat 0 expect-inactive Hidden/Close\n"
      "at 0 expect-text Hidden/Close \"<b>Shut</b> it\"\nat 0.1 quit");
  EXPECT_EQ(FramesUntilQuit(10), 6);
  runner->Finish();
  EXPECT_FALSE(runner->Failed()) << runner->error();
}

// GOLD is stored only after the first frame, while the expectation is due in frame 3, so reading
// the store at the start would fail it. The quit falls on frame 51, 50 after the one already
// stepped.
TEST_F(ScriptRunnerTest, AnExpectationReadsTheStoreAtItsMoment) {
  Start("at 0.04 expect GOLD 200\nat 1 quit");
  tw.StepFrames(1);
  tw.world().store().SetInt("GOLD", 200);
  EXPECT_EQ(FramesUntilQuit(100), 50);
  EXPECT_FALSE(runner->Failed()) << runner->error();
}

TEST_F(ScriptRunnerTest, TheRunEndingBeforeAnExpectationFailsIt) {
  Start("at 0 key Action\nat 5 expect LV 1\nat 6 expect LV 1");
  tw.StepFrames(10);
  runner->Finish();
  EXPECT_EQ(runner->exitStatus(), ScriptRunner::kExpectationFailed);
  EXPECT_EQ(runner->error(), "play.txt:2: the run ended at 0.20 s, before this expectation");
}

struct FailureCase {
  const char* name;
  const char* script;
  const char* error;
  // The default fits scripts that cannot be carried out. Cases where the script runs but finds
  // something else must set kExpectationFailed, so that a caller can tell a broken script from a
  // broken game.
  int status = ScriptRunner::kScriptError;
};

// Takes only the parameter interface, because ScriptRunnerTest already derives from testing::Test
// and a second such base would clash.
class ScriptFailures : public ScriptRunnerTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(ScriptFailures, NameFileAndLineAndQuit) {
  shotsSucceed = false;
  tw.Build(BuildLabelledWindows);
  tw.world().store().SetInt("LV", 12);
  tw.world().store().SetString("name", "12");
  Start(GetParam().script);
  // Every script in the table has its command at 0.02 s, so the failure and the quit must both
  // come in frame 2, without waiting for a later command.
  EXPECT_EQ(FramesUntilQuit(10), 2);
  EXPECT_TRUE(runner->Failed());
  EXPECT_EQ(runner->error(), GetParam().error);
  EXPECT_EQ(runner->exitStatus(), GetParam().status);
}

// Expected values compare by kind as well as by number: the integer 12 matches neither 12.0 nor
// the string holding 12, and an absent key is not the same as a stored 0. An expectation about an
// object that does not exist, or about text on an object that has none, is a script error and not
// a failed expectation. Shown/Lone is such a case: Lone exists, but under the other window. Each
// message is compared whole, with file and line.
INSTANTIATE_TEST_SUITE_P(
    Runs, ScriptFailures,
    testing::Values(
        FailureCase{"UnknownObject", "# x\nat 0.02 press Nowhere",
                    "play.txt:2: no object named \"Nowhere\" in scene \"\""},
        // It used to press the first object of the name, hidden or not, UI or not.
        FailureCase{"PressOfAHiddenElement", "at 0.02 press Lone",
                    "play.txt:1: \"Lone\" is not an active UI element in scene \"\""},
        FailureCase{"PressOfAnObjectThatIsNoUiElement", "at 0.02 press Plain",
                    "play.txt:1: \"Plain\" is not an active UI element in scene \"\""},
        FailureCase{"NoJoystick", "at 0.02 tap-stick", "play.txt:1: no on-screen joystick in scene \"\""},
        FailureCase{"ReleaseOfAnUpFinger", "at 0.02 release 3", "play.txt:1: finger 3 is not down"},
        FailureCase{"ScreenshotFails", "at 0.02 screenshot /x.png",
                    "play.txt:1: screenshot /x.png: disk full"},
        FailureCase{"ExpectationOfAnotherValue", "at 0.02 expect LV 13",
                    "play.txt:1: expected LV to be int 13, found int 12", ScriptRunner::kExpectationFailed},
        FailureCase{"ExpectationOfAnotherKind", "at 0.02 expect LV 12.0",
                    "play.txt:1: expected LV to be float 12.0, found int 12",
                    ScriptRunner::kExpectationFailed},
        FailureCase{"ExpectationOfAStringThatLooksLikeANumber", "at 0.02 expect name 12",
                    "play.txt:1: expected name to be int 12, found string \"12\"",
                    ScriptRunner::kExpectationFailed},
        FailureCase{"ExpectationOfAnAbsentKey", "at 0.02 expect GOLD 0",
                    "play.txt:1: expected GOLD to be int 0, found nothing stored",
                    ScriptRunner::kExpectationFailed},
        FailureCase{"ActiveExpectedOfAHiddenObject", "at 0.02 expect-active Lone",
                    "play.txt:1: expected Lone to be active, found it inactive",
                    ScriptRunner::kExpectationFailed},
        FailureCase{"InactiveExpectedOfAShownObject", "at 0.02 expect-inactive Shown",
                    "play.txt:1: expected Shown to be inactive, found it active",
                    ScriptRunner::kExpectationFailed},
        FailureCase{"ActiveExpectedOfAnUnknownObject", "at 0.02 expect-active Nowhere",
                    "play.txt:1: no object named \"Nowhere\" in scene \"\""},
        FailureCase{"ActiveExpectedBelowAnObjectWithoutIt", "at 0.02 expect-active Shown/Lone",
                    "play.txt:1: no object named \"Shown/Lone\" in scene \"\""},
        FailureCase{"TextExpectedOfAnUnknownObject", "at 0.02 expect-text Nowhere \"x\"",
                    "play.txt:1: no object named \"Nowhere\" in scene \"\""},
        FailureCase{"TextExpectedOfAnObjectWithoutText", "at 0.02 expect-text Plain \"x\"",
                    "play.txt:1: \"Plain\" shows no text"},
        FailureCase{"TextExpectedOfAnotherText", "at 0.02 expect-text Hidden/Close \"Shut it\"",
                    "play.txt:1: expected Hidden/Close to show \"Shut it\", found \"<b>Shut</b> it\"",
                    ScriptRunner::kExpectationFailed}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ScriptRunnerTest, ScreenshotAsksForTheFile) {
  Start("at 0 screenshot /tmp/a.png");
  Frame();
  EXPECT_EQ(shots, std::vector<std::string>{"/tmp/a.png"});
  EXPECT_FALSE(runner->Failed());
}

// Loading needs a world and an input but no running script, so this fixture leaves out the helpers
// for stepping frames.
class ScriptRunnerLoad : public testing::Test {
 protected:
  ScriptRunnerLoad() : input(platform::Input::Of(tw.world())) {}
  // In the build folder (the tests' working folder), unique to this process.
  static std::filesystem::path Unique(const char* name) {
    return std::filesystem::current_path() / ("valdrune-" + std::to_string(getpid()) + "-" + name);
  }
  // Expects no runner at all on failure and hands back the error for the caller to compare. The
  // screenshot callback may be null because nothing gets to run.
  std::string Refusal(const std::string& path) {
    std::string error;
    EXPECT_EQ(ScriptRunner::Load(path, tw.world(), input, nullptr, error), nullptr) << path;
    return error;
  }

  testworld::TestWorld tw;
  platform::Input& input;
};

TEST_F(ScriptRunnerLoad, ReportsFileAndLine) {
  const auto path = Unique("script-test.txt");
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before it is loaded.
  std::ofstream(path) << "at 1 quit\nat 2 fly\n";
  EXPECT_EQ(Refusal(path.string()), path.string() + ":2: unknown command \"fly\"");
  std::filesystem::remove(path);
  // A file that cannot be opened has no line to blame, so its message carries the path alone.
  EXPECT_EQ(Refusal(path.string()), path.string() + ": cannot read the script");
}

// A folder read as an empty script, and /dev/zero was read until memory ran out.
TEST_F(ScriptRunnerLoad, RefusesAFolderAndAnEndlessFile) {
  const auto folder = Unique("script-folder");
  std::filesystem::create_directories(folder);
  EXPECT_EQ(Refusal(folder.string()), folder.string() + ":1: a folder, not a script file");
  std::filesystem::remove(folder);
  EXPECT_EQ(Refusal("/dev/zero"),
            "/dev/zero:1: the script is longer than 1 MiB: not a script, or an endless file");
}

TEST_F(ScriptRunnerLoad, RefusesAScriptPastTheLimitNamingTheLineItReached) {
  const auto path = Unique("long-script.txt");
  {
    // The inner block closes the file, which flushes it, before the script is loaded.
    std::ofstream out(path);
    const std::string line(99, ' ');
    for (size_t bytes = 0; bytes <= ScriptRunner::kMaxScriptBytes; bytes += 100) out << line << "\n";
  }
  EXPECT_EQ(Refusal(path.string()),
            path.string() + ":10486: the script is longer than 1 MiB: not a script, or an endless file");
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace app
