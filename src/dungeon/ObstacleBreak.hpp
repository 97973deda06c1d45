#pragma once
// What the three obstacles (hammer, axe, a chosen tool) share: found broken on loading when the
// breaking is remembered, and broken by the one tag that breaks them. Not a component.
#include <string>
#include <string_view>

namespace platform {
class AudioClip;
class Component;
class GameObject;
class ParticleSystem;
class SoundPlayer;
}  // namespace platform

namespace dungeon {

struct ObstacleParts {
  platform::GameObject* breakObj;
  platform::ParticleSystem* effect;
  bool keyActive;
  const std::string& key;
  const platform::AudioClip* sound;
  platform::SoundPlayer* audio;
};

struct ObstacleBreak {
  // Checks the scene's references and hides the obstacle when its breaking is stored.
  static void Wake(const platform::Component& obstacle, std::string_view kind, const ObstacleParts& parts);
  // Breaks the obstacle when `hitTag` is `breakingTag`; any other tag, or an obstacle already
  // broken, does nothing.
  static void Hit(platform::Component& obstacle, const ObstacleParts& parts, std::string_view hitTag,
                  std::string_view breakingTag);
  // The object tagged "SEAudio"'s sound player.
  static platform::SoundPlayer* FindSEAudio(const platform::Component& obstacle);
};

}  // namespace dungeon
