/*
 * Feeds FrameStats made-up clock readings, one Record call per frame, and checks the summary once
 * a second has closed, then checks that the real clocks advance.
 */
#include "platform/render/FrameStats.hpp"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(FrameStatsTest, SummarisesEachSecondOfFrames) {
  // The reading at 100.0 only opens the second, so the 60 readings after it make up the first
  // summary.
  FrameStats stats;
  // 60 frames a second, each 5 ms of work, 12 ms of process CPU, alternately 10 and 20 draws.
  EXPECT_FALSE(stats.Record({100.0, 50.0, 0.005, 10, 1000}));
  int reports = 0;
  for (int i = 1; i <= 120; ++i) {
    const bool closed = stats.Record({100.0 + i / 60.0, 50.0 + i * 0.012, 0.005, i % 2 ? 10 : 20, 1000});
    reports += closed;
    EXPECT_EQ(closed, i == 60 || i == 120) << i;
  }
  EXPECT_EQ(reports, 2);
  const FrameStats::Summary& s = stats.LastSecond();
  EXPECT_EQ(s.frames, 60);
  EXPECT_NEAR(s.fps, 60, 1e-6);
  EXPECT_NEAR(s.workMs, 5, 1e-6);
  EXPECT_NEAR(s.cpuMsPerFrame, 12, 1e-6);
  // 30 frames of 10 draws and 30 of 20 make 900, and 900 / 60 = 15.
  EXPECT_EQ(s.drawCalls, 15);
  EXPECT_EQ(s.triangles, 1000);
  std::array<char, 128> line{};
  stats.FormatLine(line);
  EXPECT_EQ(std::string(line.data()), "60.0 FPS  frame 5.0 ms  CPU 12.0 ms/frame  15 draws  1000 tris");
}

TEST(FrameStatsTest, ProcessClocksMoveForward) {
  const double cpu = FrameStats::ProcessCpuSeconds();
  const double wall = FrameStats::WallSeconds();
  // volatile keeps the loop from being optimised away, so it really uses CPU time.
  volatile double spin = 0;
  for (int i = 0; i < 20000000; ++i) spin = spin + 1;
  EXPECT_GT(FrameStats::ProcessCpuSeconds(), cpu);
  EXPECT_GT(FrameStats::WallSeconds(), wall);
}

}  // namespace
}  // namespace platform
