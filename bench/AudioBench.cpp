#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "content/audio/MusicScores.hpp"
#include "content/audio/SoundRecipes.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/Mixer.hpp"

namespace {

// One audio callback with every voice busy; the budget at 48 kHz is 10.7 ms per 512 frames.
void MixerFullPool(benchmark::State& state) {
  const platform::AudioClip clip(0, "tone", std::vector<float>(2 * 48000, 0.01f));
  platform::Mixer mixer;
  for (int voice = 0; voice < platform::Mixer::kVoices; ++voice)
    mixer.StartVoice(voice, {&clip, 0.5f, true, 0});
  std::vector<float> out(2 * 512);
  for (auto _ : state) {
    mixer.Render(out.data(), 512);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(MixerFullPool);

// Start-up cost of the sound effects, rendered on the audio worker.
void RenderAllSoundEffects(benchmark::State& state) {
  for (auto _ : state)
    for (int i = 0; i < static_cast<int>(content::Sound::kCount); ++i)
      benchmark::DoNotOptimize(platform::Synth::Render(content::SoundRecipe(static_cast<content::Sound>(i))));
}
BENCHMARK(RenderAllSoundEffects)->Unit(benchmark::kMillisecond);

// The longest wait for a piece of music the first time it plays.
void RenderTitleTheme(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(platform::Sequencer::Render(content::MusicScore(content::Music::kTitle)));
}
BENCHMARK(RenderTitleTheme)->Unit(benchmark::kMillisecond);

}  // namespace
