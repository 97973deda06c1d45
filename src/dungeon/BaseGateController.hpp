#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Scene.hpp"

namespace platform {
class AudioClip;
class CharacterController;
class MapTargetArrow;
class MusicPlayer;
}  // namespace platform
namespace player {
class MainPlayerController;
}

namespace dungeon {

class HintBarMessage;

// An area's exit gate (examine tag "BaseGate"), also the way home of a beaten boss: fade, the hub
// switched on, the hero there 0.7 s later with the area he left switched off, the hub's music, and
// a second later its caption and objective.
class BaseGateController : public platform::Component {
 public:
  // Set in the scene.
  platform::Template m_FadeInOutImg;  // spawned under m_LoadTra
  platform::Transform* m_LoadTra = nullptr;
  platform::GameObject* m_BaseArea = nullptr;
  platform::GameObject* m_NowArea = nullptr;  // the area this gate leaves
  platform::Transform* m_move = nullptr;      // the hero's arrival point in the hub
  platform::MusicPlayer* m_audio = nullptr;
  const platform::AudioClip* m_BaseBGM = nullptr;
  platform::MapTargetArrow* m_MapArrow = nullptr;

  // Found: the object tagged "Player", and the scene's "HintBar".
  platform::GameObject* m_Player = nullptr;
  platform::CharacterController* m_CharCon = nullptr;
  player::MainPlayerController* m_PlayCon = nullptr;
  HintBarMessage* m_HintBar = nullptr;

  void Awake() override;

  // Takes the hero home. A journey already under way (a second examine or a boss's call during
  // the fade) is not started again.
  void PUB_Move();
  void MoveOn();
  void StageNameView();

  bool Travelling() const;
};

}  // namespace dungeon
