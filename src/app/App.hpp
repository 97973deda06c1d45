#pragma once
#include <memory>

#include "app/CommandLine.hpp"
#include "platform/core/World.hpp"
#include "platform/window/WindowVisibility.hpp"

namespace platform {
class Input;
class Window;
}  // namespace platform

namespace app {

// The composition root: opens the save store, the window and the services, registers the scenes
// and runs the loop until the window closes, the game quits or the frame budget is spent.
class App {
 public:
  explicit App(Options options);
  ~App();

  // Returns the process exit status.
  int Run();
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

  Options options_;
  std::unique_ptr<platform::World> world_;
  std::unique_ptr<platform::Window> window_;
  platform::WindowVisibility visibility_;
  uint64_t lastTicks_ = 0;
  bool screenshotFailed_ = false;
  bool saveHeldElsewhere_ = false;  // another copy of the game is running on this save
};

}  // namespace app
