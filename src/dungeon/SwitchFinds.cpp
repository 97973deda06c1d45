/*
 * Looks up the camera brain by object name and the hero by tag; a missing object and an object
 * lacking the component both give null, which callers check in Awake.
 */
#include "dungeon/SwitchFinds.hpp"

#include "platform/core/Scene.hpp"
#include "platform/render/CameraBrain.hpp"
#include "player/MainPlayerController.hpp"

namespace dungeon {

platform::CameraBrain* FindCameraBrain(const platform::Scene& scene) {
  platform::GameObject* camera = scene.Find("DangeonCamera");
  return camera ? camera->GetComponent<platform::CameraBrain>() : nullptr;
}

player::MainPlayerController* FindHero(const platform::Scene& scene) {
  platform::GameObject* hero = scene.FindWithTag("Player");
  return hero ? hero->GetComponent<player::MainPlayerController>() : nullptr;
}

}  // namespace dungeon
