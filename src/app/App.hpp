#pragma once
#include <memory>
#include <optional>

#include "app/CommandLine.hpp"
#include "platform/core/World.hpp"
#include "platform/window/WindowVisibility.hpp"

namespace platform {
class Input;
class Window;
}  // namespace platform

namespace app {

class ScriptRunner;
class StatsOverlay;

// The composition root: opens the save store, the window and the services, registers the scenes
// and runs the loop until the window closes, the game quits or the frame budget is spent.
class App {
 public:
  explicit App(Options options);
  ~App();

  // Returns the process exit status.
  int Run();
  // The loop in parts, for a host that owns the loop itself (a web page yields to the browser after
  // every frame): Start once, then Step once a frame while both answer true, then Finish, which
  // returns the exit status.
  bool Start();
  bool Step();
  int Finish();
  platform::World& world() { return *world_; }

 private:
  bool OpenWindow();
  bool FirstSceneKnown() const;
  void ApplySaveSettings();
  void LoadFirstScene();
  float NextFrameSeconds();
  void ForgetTimeAway();
  // Handles the window's events; while it is out of sight waits for them instead of drawing.
  // False once the window has been closed.
  bool PollWindow(platform::Input& input);
  void ArmScreenshot();
  bool ScreenshotDue();
  // Waits out the rest of the frame to hold the target frame rate (windowed runs in real time).
  void PaceFrame();
  void DumpSave() const;
  // Ends the run before its first frame with `status`.
  bool Stop(int status);

  Options options_;
  std::unique_ptr<platform::World> world_;
  std::unique_ptr<platform::Window> window_;
  platform::WindowVisibility visibility_;
  uint64_t lastTicks_ = 0;
  bool screenshotFailed_ = false;
  bool saveHeldElsewhere_ = false;  // another copy of the game is running on this save
  platform::Input* input_ = nullptr;
  std::unique_ptr<ScriptRunner> script_;
  std::unique_ptr<StatsOverlay> stats_;
  long frame_ = 0;
  std::optional<int> stopStatus_;
};

}  // namespace app
