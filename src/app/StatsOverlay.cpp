/*
 * Gathers one frame's timing and draw totals after it is shown, and passes them as a sample to the
 * statistics. Only when those accept the sample as completing a line is the text formatted into
 * the member buffer, printed, and put on a label in the current scene. The label is built on first
 * need.
 */
#include "app/StatsOverlay.hpp"

#include <cstdio>

#include "platform/core/Scene.hpp"
#include "platform/core/World.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiRenderer.hpp"

namespace app {
namespace {

constexpr int kAboveEverything = 10000;  // canvas sorting order

// The label is a child of the canvas object, and the scene owns both.
platform::Text& MakeText(platform::Scene& scene) {
  platform::GameObject& root = scene.CreateObject("FrameStats");
  root.AddComponent<platform::Canvas>().sortingOrder = kAboveEverything;
  platform::GameObject& label = scene.CreateObject("Line", &root);
  label.AddComponent<platform::RectTransform>().Place(platform::Vec2(0, 1), platform::Vec2(12, -8),
                                                      platform::Vec2(1400, 40));
  auto& text = label.AddComponent<platform::Text>();
  text.fontSize = 26;
  text.wrap = false;
  text.richText = false;
  text.raycastTarget = false;
  text.color = platform::Color(1, 1, 0.6f, 1);
  text.shadow.enabled = true;
  text.shadow.color = platform::Color(0, 0, 0, 0.9f);
  return text;
}

}  // namespace

void StatsOverlay::FrameShown(double startSeconds) {
  const double now = platform::FrameStats::WallSeconds();
  int drawCalls = 0, triangles = 0;
  // Either renderer may be absent and then adds nothing to the totals.
  if (const auto* renderer = world_.Service<platform::Renderer>()) {
    drawCalls += renderer->LastFrameStats().drawCalls;
    triangles += renderer->LastFrameStats().triangles;
  }
  if (const auto* ui = world_.Service<platform::UiRenderer>()) {
    drawCalls += ui->lastDrawCalls();
    triangles += ui->lastTriangles();
  }
  // The end time was read first, so gathering the counters is not counted as work time.
  const platform::FrameStats::Sample sample{now, platform::FrameStats::ProcessCpuSeconds(),
                                            now - startSeconds, drawCalls, triangles};
  if (!stats_.Record(sample)) return;
  stats_.FormatLine(line_);
  std::printf("stats: %s\n", line_.data());
  // Piped output is usually buffered in blocks; flushing makes each line appear at once.
  std::fflush(stdout);
  Show(line_.data());
}

void StatsOverlay::Show(const char* line) {
  // The reference is empty before the first line and after a scene change.
  if (!text_) text_ = &MakeText(world_.scene());
  text_->SetText(line);
}

}  // namespace app
