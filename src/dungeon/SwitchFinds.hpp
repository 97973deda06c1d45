#pragma once

namespace platform {
class CameraBrain;
class Scene;
}  // namespace platform
namespace player {
class MainPlayerController;
}

namespace dungeon {

// What every puzzle finds rather than being given: the camera brain on the scene object
// "DangeonCamera" and the hero tagged "Player"; null where the scene has none.
platform::CameraBrain* FindCameraBrain(const platform::Scene& scene);
player::MainPlayerController* FindHero(const platform::Scene& scene);

}  // namespace dungeon
