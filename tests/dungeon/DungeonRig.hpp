#pragma once
// The hero with what the dungeon's one-time objects find in the scene: the sound-effect player
// tagged "SEAudio", the hint bar "HintBar", the mini map's target arrow and a HUD object.
#include <cmath>

#include "dungeon/HintBarMessage.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/ui/MapTargetArrow.hpp"
#include "platform/ui/Text.hpp"
#include "player/HeroRig.hpp"

namespace dungeontest {

struct DungeonRig {
  herotest::HeroRig hero;
  platform::GameObject* hud = nullptr;
  dungeon::HintBarMessage* hintBar = nullptr;
  platform::MapTargetArrow* arrow = nullptr;
  platform::AudioClip sound{20, "DungeonSound", std::vector<float>(64, 0.0f)};

  // `configure` runs inside the build scope, before anything wakes.
  template <class F>
  void Build(testworld::TestWorld& tw, F&& configure) {
    hero.Build(tw, [&](platform::Scene& s, player::MainPlayerController&) {
      platform::GameObject& se = s.CreateObject("SEAudio");
      se.SetTag("SEAudio");
      se.AddComponent<platform::SoundPlayer>();
      hud = &s.CreateObject("HUD");
      platform::GameObject& bar = s.CreateObject("HintBar", hud);
      hintBar = &bar.AddComponent<dungeon::HintBarMessage>();
      hintBar->m_Mes = &herotest::AddUi<platform::Text>(s, "HintMes", &bar);
      arrow = &s.CreateObject("MapArrow", hud).AddComponent<platform::MapTargetArrow>();
      configure(s);
    });
  }
  player::MainPlayerController& pc() { return *hero.pc; }
};

// Degrees between two rotations.
inline float AngleBetween(platform::Quat a, platform::Quat b) {
  const float d = std::min(1.0f, std::abs(glm::dot(a, b)));
  return 2 * std::acos(d) * platform::kRad2Deg;
}

}  // namespace dungeontest
