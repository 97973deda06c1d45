#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/core/Component.hpp"

namespace platform {
class AudioClip;
class ParticleSystem;
class SoundPlayer;
}  // namespace platform

namespace dungeon {

struct ObstacleParts;

// An obstacle broken only by the tool m_tool (TOOL_TYPE 0..3): the volume whose tag is that tool's
// entry of m_tags, as the bow's arrows break the seals of the dark altar. For good when m_KeyActive.
class ToolBrakeObject : public platform::Component {
 public:
  static constexpr std::array<std::string_view, 4> m_tags{"Ball", "Hammer", "Axe", "Arrow"};

  // Set in the scene.
  platform::GameObject* m_BreakObj = nullptr;
  platform::ParticleSystem* m_Ef = nullptr;
  bool m_KeyActive = true;
  std::string m_Key;
  const platform::AudioClip* m_BrakeSE = nullptr;
  int m_tool = 0;

  // Found on creation: the object tagged "SEAudio"'s player.
  platform::SoundPlayer* m_audio = nullptr;

  void Awake() override;
  void OnTriggerEnter(platform::Collider& other) override;

 private:
  ObstacleParts Parts() const;
};

}  // namespace dungeon
