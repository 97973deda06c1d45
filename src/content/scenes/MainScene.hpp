#pragma once
#include "platform/core/Scene.hpp"

namespace platform {
class MusicPlayer;
}
namespace player {
class MainPlayerController;
}

namespace content {

enum class Music;
struct MainHudRefs;

// The scene "Main": the hub "Zidodo" with the hero, its HUD and windows, the trailing camera and
// the hub's music.
void BuildMain(platform::Scene& scene);

// The pieces of "Main" that the tutorial's scene builds the same way.
struct Hero {
  platform::GameObject* object = nullptr;
  player::MainPlayerController* pc = nullptr;
};
inline constexpr platform::Vec3 kFeetToCentre{0, 1.05f, 0};

// The hero tagged "Player" standing at `feet`: mover, rig, weapons, skins, animator, sounds,
// examine and hurt volumes, shadow and close-up camera.
Hero BuildHero(platform::Scene& s, platform::Vec3 feet);
// Kept on the hero for every level-up to replay: it neither starts nor removes itself.
void AddLevelUpEffect(platform::Scene& s, platform::GameObject& hero, player::MainPlayerController& pc);
// "DangeonCamera" with its brain, and the rig that trails the hero from `feet`.
void BuildCameras(platform::Scene& s, platform::Vec3 feet);
// The hero's gauges, texts, lights and button images on the HUD.
void WireDisplays(const MainHudRefs& hud, player::MainPlayerController& pc);
// The player every sound effect of the scene plays through.
void BuildSoundEffects(platform::Scene& s);
platform::MusicPlayer& BuildMusic(platform::Scene& s, Music piece);

}  // namespace content
