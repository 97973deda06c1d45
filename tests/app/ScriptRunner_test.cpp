#include "app/ScriptRunner.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/ScriptParser.hpp"
#include "platform/core/World.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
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

  void Start(const char* text) {
    auto parsed = ScriptParser::Parse(text);
    ASSERT_EQ(parsed.errorLine, 0) << parsed.error;
    runner = std::make_unique<ScriptRunner>("play.txt", std::move(parsed.commands), tw.world(), input,
                                            [this](const std::string& path, std::string& error) {
                                              shots.push_back(path);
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
    return -1;
  }
  void ExpectPointer(int id, P phase, Vec2 position) {
    ASSERT_EQ(input.PointerEvents().size(), 1u);
    const PointerEvent& e = input.PointerEvents()[0];
    EXPECT_EQ(e.pointerId, id);
    EXPECT_EQ(e.phase, phase);
    EXPECT_NEAR(glm::distance(e.position, position), 0, 1e-3f);
  }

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
  EXPECT_EQ(FramesUntilQuit(100), 8);
}

TEST_F(ScriptRunnerTest, KeyIsPressedForOneFrame) {
  Start("at 0.1 key Action");
  tw.StepFrames(5);
  EXPECT_FALSE(input.Pressed(InputAction::kAction));
  Frame();
  EXPECT_TRUE(input.Pressed(InputAction::kAction));
  EXPECT_TRUE(input.Held(InputAction::kAction));
  Frame();
  EXPECT_TRUE(input.Released(InputAction::kAction));
}

TEST_F(ScriptRunnerTest, KeyHeldForATime) {
  Start("at 0 key Run for 0.1");
  tw.StepFrames(5);
  EXPECT_TRUE(input.Held(InputAction::kRun));
  Frame();
  EXPECT_TRUE(input.Released(InputAction::kRun));
}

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

TEST_F(ScriptRunnerTest, LaterStickReplacesTheEarlierHold) {
  Start("at 0 stick 1 0 for 0.04\nat 0.02 stick 0 -1 for 0.1");
  tw.StepFrames(3);
  EXPECT_EQ(input.Stick(), Vec2(0, -1));
}

TEST_F(ScriptRunnerTest, ClickPressesThenReleasesNextFrame) {
  Start("at 0 click 640 360");
  Frame();
  ExpectPointer(0, P::kPress, Vec2(640, 360));
  Frame();
  ExpectPointer(0, P::kRelease, Vec2(640, 360));
  Frame();
  EXPECT_TRUE(input.PointerEvents().empty());
}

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
  ExpectPointer(0, P::kPress, Vec2(200, 880));
  Frame();
  ExpectPointer(0, P::kRelease, Vec2(200, 880));
}

struct FailureCase {
  const char* name;
  const char* script;
  const char* error;
};

class ScriptFailures : public ScriptRunnerTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(ScriptFailures, NameFileAndLineAndQuit) {
  shotsSucceed = false;
  tw.Build([](platform::Scene& scene) { scene.CreateObject("Bare"); });
  Start(GetParam().script);
  EXPECT_EQ(FramesUntilQuit(10), 2);
  EXPECT_TRUE(runner->Failed());
  EXPECT_EQ(runner->error(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Runs, ScriptFailures,
                         testing::Values(FailureCase{"UnknownObject", "# x\nat 0.02 press Nowhere",
                                                     "play.txt:2: no object named \"Nowhere\" in scene \"\""},
                                         FailureCase{"ObjectWithoutRectangle", "at 0.02 press Bare",
                                                     "play.txt:1: \"Bare\" has no rectangle on a canvas"},
                                         FailureCase{"NoJoystick", "at 0.02 tap-stick",
                                                     "play.txt:1: no on-screen joystick in scene \"\""},
                                         FailureCase{"ReleaseOfAnUpFinger", "at 0.02 release 3",
                                                     "play.txt:1: finger 3 is not down"},
                                         FailureCase{"ScreenshotFails", "at 0.02 screenshot /x.png",
                                                     "play.txt:1: screenshot /x.png: disk full"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ScriptRunnerTest, ScreenshotAsksForTheFile) {
  Start("at 0 screenshot /tmp/a.png");
  Frame();
  EXPECT_EQ(shots, std::vector<std::string>{"/tmp/a.png"});
  EXPECT_FALSE(runner->Failed());
}

TEST(ScriptRunnerLoad, ReportsFileAndLine) {
  testworld::TestWorld tw;
  auto& input = platform::Input::Of(tw.world());
  const auto path = std::filesystem::temp_directory_path() / "valdrune-script-test.txt";
  std::ofstream(path) << "at 1 quit\nat 2 fly\n";
  std::string error;
  EXPECT_EQ(ScriptRunner::Load(path.string(), tw.world(), input, nullptr, error), nullptr);
  EXPECT_EQ(error, path.string() + ":2: unknown command \"fly\"");
  std::filesystem::remove(path);
  EXPECT_EQ(ScriptRunner::Load(path.string(), tw.world(), input, nullptr, error), nullptr);
  EXPECT_EQ(error, path.string() + ": cannot read the script");
}

}  // namespace
}  // namespace app
