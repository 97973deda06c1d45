#pragma once
#include <array>

#include "platform/core/Tracked.hpp"
#include "platform/render/FrameStats.hpp"

namespace platform {
class Text;
class World;
}  // namespace platform

namespace app {

// `--stats`: once a second a line with the frame rate, the frame's work time, the process CPU per
// frame, draw calls and triangles, printed and shown in the top left corner of every scene.
class StatsOverlay {
 public:
  explicit StatsOverlay(platform::World& world) : world_(world) {}

  // After the frame that began at `startSeconds` (FrameStats::WallSeconds) has been shown.
  void FrameShown(double startSeconds);

 private:
  void Show(const char* line);

  platform::World& world_;
  platform::FrameStats stats_;
  std::array<char, 128> line_{};
  platform::Ref<platform::Text> text_;  // the current scene's; made again after a scene change
};

}  // namespace app
