#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Scene.hpp"

namespace platform {
class AudioClip;
class CharacterController;
class MusicPlayer;
}  // namespace platform
namespace player {
class MainPlayerController;
}

namespace hub {

// The return orb's window ("MagicBallWindow"). For now its teleport to the hub, which the
// game-over window's retry uses; the orb's own question and buttons come with the magic tools.
class MainMagicBallWindow : public platform::Component {
 public:
  // Set in the scene.
  platform::Template m_FadeInOutImg;  // fade-out-and-in, spawned under m_LoadTra
  platform::Transform* m_LoadTra = nullptr;
  platform::GameObject* m_BaseArea = nullptr;  // the hub's area
  std::vector<platform::GameObject*> m_Area;   // every stage area
  platform::Transform* m_move = nullptr;       // the hero's arrival point in the hub
  platform::MusicPlayer* m_audio = nullptr;
  const platform::AudioClip* m_BaseBGM = nullptr;

  bool m_UseOk = true;  // the orb may be used (false in a boss room)
  // Found: the object tagged "Player".
  platform::GameObject* m_Player = nullptr;
  platform::CharacterController* m_CharCon = nullptr;
  player::MainPlayerController* m_PlayCon = nullptr;

  void Awake() override;

  // The teleport to the hub: fade, hub area on, the hero there 0.7 s later, hub music.
  void Move();
  void MoveOn();
  void StageNameView();
};

}  // namespace hub
