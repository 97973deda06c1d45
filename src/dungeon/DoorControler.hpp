#pragma once
#include <array>
#include <string_view>

#include "boot/TextPair.hpp"
#include "dungeon/KEY_TYPE.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Scene.hpp"

namespace platform {
class BoxCollider;
class ParticleSystem;
}  // namespace platform
namespace player {
class MainPlayerController;
}

namespace dungeon {

// A locked door (examine tag "Door"): one castle key opens it for good ("Door" + m_key); without a
// key a short message says so and the door stays examinable.
class DoorControler : public platform::Component {
 public:
  using TextPair = boot::TextPair;
  static constexpr TextPair m_EasyMes{"鍵を持っていません！", "I don't have a key!"};
  // The store key counting the keys of each KEY_TYPE held.
  static constexpr std::array<std::string_view, KEY_TYPE_NUM> m_keyTypeStr{"Item20"};
  static constexpr float kSwingSeconds = 1.0f;
  static constexpr float kSwingDegrees = -100;  // about the hinge's up axis

  // Set in the scene.
  platform::GameObject* m_DoorClose = nullptr;
  platform::GameObject* m_DoorOpen = nullptr;
  int m_key = 0;
  int m_key_type = CATHLE;
  platform::ParticleSystem* m_EF = nullptr;
  platform::Template m_EasyMessage;  // its first child carries a text
  platform::Transform* m_EasyMessageTra = nullptr;
  // Optional: the open leaf's hinge, swung open when the key turns (and found open on a reload).
  platform::Transform* m_Hinge = nullptr;

  // Found on creation.
  player::MainPlayerController* m_PlayCon = nullptr;

  void Awake() override;
  void OnDisable() override;
  void PUB_Open();

  bool IsOpen() const;

 private:
  void ShowOpen();
  void SayNoKey();

  platform::BoxCollider* m_Volume = nullptr;
};

}  // namespace dungeon
