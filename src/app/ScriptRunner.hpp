#pragma once
// Input scripts (`--script FILE`) replay timed input into the running game, so a play-through
// can run headless and be repeated exactly (with --headless and --frame-ms).
//
// One command a line; `#` starts a comment; blank lines are skipped. Every command starts with
// `at SECONDS`, seconds of game time since the script started (scene loads do not reset it), and
// the times must not go back. A command runs in the first frame that starts at or after its time.
//
//   at 1.5 stick 0.0 1.0 for 2.0   hold the virtual stick at (x, y), each −1..1, +y up, for 2 s
//   at 4 tap-stick                 press and release the on-screen joystick at its centre
//   at 5 press TitleStartButton    press and release at the centre of that object's UI rectangle
//   at 6 click 640 360             press and release the mouse at a window pixel (origin top left)
//   at 6.5 touch 1 100 600         put finger 1 (1..10) down at a window pixel, or drag it there
//   at 7 release 1                 lift finger 1
//   at 7 key Action                press an action (Action, Back, Fight, Run, Magic, Roll, Item,
//   at 7 key Run for 0.5           Menu, Examine, MapZoomIn, MapZoomOut) for one frame or a time
//   at 8 screenshot /tmp/a.png     save the next drawn frame as PNG
//   at 8 expect LV 12              the save holds this kind and value now: an integer, a float
//   at 8 expect SE 0.5             with a point, or a quoted string ("No"; \" and \\ inside)
//   at 8 expect-active CarbineArea the object of that name (shown or hidden) is active in the
//   at 8 expect-inactive BaseArea  hierarchy now, or is not: where the hero is, which window is open
//   at 8 expect-active GreenWoodBtn/Star   a name below the one before it: the forest card's star
//   at 8 expect-text HintMes "Go"  that object's text shows exactly this now (markup included)
//   at 9 quit                      end the run
//
// `press` finds the one active UI element of that name (an active object with a rectangle on a
// live canvas); none, or several, is an error, and so is one that something else covers at its
// centre (a window opened over it). Presses and clicks release in the following frame.
// An error, in the file or while running (an unknown object, a screenshot that fails), names the
// file and line and ends the run with exit status 2. An expectation that does not hold, or that
// the run ends before, names the line, the expected and the found value and ends it with status 3.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ScriptCommand.hpp"
#include "platform/core/Math.hpp"

namespace platform {
class GameObject;
class Input;
class World;
}  // namespace platform

namespace app {

class ScriptRunner {
 public:
  // Saves the frame just drawn to the path; returns false with a reason when it cannot.
  using Screenshot = std::function<bool(const std::string& path, std::string& error)>;

  // Exit statuses of a run whose script failed.
  static constexpr int kScriptError = 2;
  static constexpr int kExpectationFailed = 3;
  // Scripts are small; a longer file (or an endless one such as /dev/zero) is refused unread.
  static constexpr size_t kMaxScriptBytes = 1 << 20;

  // Reads and checks the file; returns null with "FILE:LINE: reason" in `error` when it is bad.
  static std::unique_ptr<ScriptRunner> Load(const std::string& path, platform::World& world,
                                            platform::Input& input, Screenshot screenshot,
                                            std::string& error);

  ScriptRunner(std::string file, std::vector<ScriptCommand> commands, platform::World& world,
               platform::Input& input, Screenshot screenshot);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Set once a command has failed; the world has then been asked to quit.
  bool Failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  // kScriptError or kExpectationFailed once Failed(); 0 before.
  int exitStatus() const { return exitStatus_; }
  // The run is over: an expectation it never reached fails.
  void Finish();
  double elapsed() const { return elapsed_; }

 private:
  // A key or pointer the script holds down until `due`.
  struct Hold {
    double due;
    ScriptCommand::Kind kind;
    int pointerId;
    platform::Vec2 position;
    platform::InputAction action;
  };

  void RunDue();
  void TakeScreenshots();
  void Run(const ScriptCommand& c);
  void Tap(int pointerId, platform::Vec2 position);
  void Touch(const ScriptCommand& c);
  void Release(const ScriptCommand& c);
  void PressObject(const ScriptCommand& c);
  void Expect(const ScriptCommand& c);
  void ExpectActive(const ScriptCommand& c, bool active);
  void ExpectText(const ScriptCommand& c);
  void TapStick(const ScriptCommand& c);
  void LetGo(const Hold& hold);
  void Fail(const ScriptCommand& c, const std::string& reason, int status = kScriptError);

  std::string file_;
  std::vector<ScriptCommand> commands_;
  size_t next_ = 0;
  platform::World& world_;
  platform::Input& input_;
  Screenshot screenshot_;
  std::vector<Hold> holds_;
  std::vector<size_t> shots_;            // screenshot commands waiting for the frame to be drawn
  std::vector<platform::Vec2> fingers_;  // last position of each finger the script holds down
  std::vector<bool> fingerDown_;
  double stickUntil_ = -1;  // when the held stick goes back to the centre; −1: not held
  double elapsed_ = 0;
  int inputHook_ = 0;
  int timeHook_ = 0;
  int renderHook_ = 0;
  std::string error_;
  int exitStatus_ = 0;
  std::vector<platform::GameObject*> found_;  // scratch of PressObject
};

}  // namespace app
