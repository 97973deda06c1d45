#pragma once
#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Scene.hpp"

namespace platform {
class Animator;
class AudioClip;
class CanvasGroup;
class CharacterController;
class Collider;
class Image;
class SoundPlayer;
}  // namespace platform
namespace enemies {
class MainBossController;
}
namespace player {
class MainPlayerController;
}

namespace dungeon {

// The gate into a boss room (examine tag "BossGate"): fade, the hero in the room with the boss
// presented by its own camera, banner, name and roar, then black, the HUD back, and the fight
// begins 8.2 s after the examine. A beaten boss's gate stays shut.
class BossGateController : public platform::Component {
 public:
  // Seconds from the step before to each step of the introduction.
  static constexpr float kMoveOn = 0.7f;
  static constexpr float kBossView = 1;
  static constexpr float kAnmationPlay = 1;
  static constexpr float kVoice = 0.5f;
  static constexpr float kViewEnd = 5;
  static constexpr float kFadeDisActive = 1.5f;

  // Set in the scene.
  platform::Template m_FadeInOutImg;  // spawned under m_LoadTra
  platform::Transform* m_LoadTra = nullptr;
  platform::Transform* m_move = nullptr;          // the hero's arrival point in the boss room
  platform::CanvasGroup* m_MainCanvas = nullptr;  // the HUD
  // The mini map: its camera draws over the HUD whatever the HUD's opacity, so it goes off with it.
  platform::GameObject* m_MiniMap = nullptr;
  platform::GameObject* m_BlackFade = nullptr;  // a full-screen black image, transparent at rest
  platform::GameObject* m_BossCamAngle = nullptr;
  platform::GameObject* m_BossNameLabel = nullptr;  // the banner behind the name
  platform::GameObject* m_BossName = nullptr;       // a text with a canvas group
  platform::GameObject* m_BossNameSub = nullptr;    // a text with a canvas group
  boot::TextPair m_BossNameStr;
  boot::TextPair m_BossNameSubStr;
  platform::Animator* m_BossAnimator = nullptr;
  platform::GameObject* m_BossControl = nullptr;  // carries the MainBossController
  int m_BossIdx = 0;
  bool m_EventFlag = false;
  platform::Collider* m_Coll = nullptr;  // the examine volume
  platform::GameObject* m_EF = nullptr;
  platform::GameObject* m_EF2 = nullptr;
  platform::GameObject* m_EF3 = nullptr;
  const platform::AudioClip* m_Voice = nullptr;

  // Found: the sound-effect player (tag "SEAudio") and the hero (tag "Player").
  platform::SoundPlayer* m_audio = nullptr;
  platform::GameObject* m_Player = nullptr;
  platform::CharacterController* m_CharCon = nullptr;
  player::MainPlayerController* m_PlayCon = nullptr;

  void Awake() override;
  void OnEnable() override;

  // Starts the introduction. While one runs (a second examine, a double tap) nothing more starts.
  void PUB_Move();
  void MoveOn();
  void BossView();
  void AnmationPlay();
  void Voice();
  void ViewEnd();
  void FadeDisActive();

  bool Presenting() const;

 private:
  void FindObjects();
  void RequireReferences() const;
  // The HUD's opacity; hidden, it takes no pointer either. The mini map goes with it, and comes
  // back only if it was on.
  void ShowHud(bool shown);

  enemies::MainBossController* m_Boss = nullptr;  // on m_BossControl
  platform::CanvasGroup* m_NameGroup = nullptr;
  platform::CanvasGroup* m_SubGroup = nullptr;
  platform::Image* m_BlackImage = nullptr;
  int m_VoiceState = -1;
  bool m_MapWasOn = false;
};

}  // namespace dungeon
