/*
 * Renders the victory fanfare from its recipe and checks its loudness, length and quiet edges,
 * then checks that asking a world for the clip twice gives the same registered object.
 */
#include "content/audio/VictorySting.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.hpp"
#include "platform/audio/AudioClip.hpp"
#include "support/TestWorld.hpp"

namespace {

TEST(VictorySting, IsAnAudibleUnclippedFanfareAboutAsLongAsTheBannerRests) {
  const auto samples = platform::Synth::Render(content::VictoryStingRecipe());
  ASSERT_FALSE(samples.empty());
  float peak = 0;
  double energy = 0;
  for (float s : samples) {
    peak = std::max(peak, std::fabs(s));
    // Squares are summed over both channels in double, so that many small terms keep their
    // precision.
    energy += s * s;
  }
  const auto rms = static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
  // Two samples make one frame, so half the sample count over the rate gives seconds.
  const float seconds = static_cast<float>(samples.size() / 2) / platform::AudioClip::kSampleRate;
  EXPECT_LE(peak, 0.95f);
  EXPECT_GE(peak, 0.5f);
  EXPECT_GE(rms, 0.05f);
  EXPECT_GE(seconds, 2.0f);
  EXPECT_LE(seconds, 3.5f);
  EXPECT_LT(std::fabs(samples.front()), 1e-2f) << "starts with a click";
  EXPECT_LT(std::fabs(samples.back()), 1e-3f) << "ends with a click";
}

TEST(VictorySting, IsRegisteredOncePerWorld) {
  testworld::TestWorld tw;
  const platform::AudioClip& first = content::VictoryStingClip(tw.world());
  EXPECT_EQ(&content::VictoryStingClip(tw.world()), &first);
  EXPECT_EQ(platform::Audio::Of(tw.world()).FindClip("victory_sting"), &first);
}

}  // namespace
