#pragma once
#include <string>

#include "dungeon/SwitchCues.hpp"
#include "dungeon/SwitchCutScene.hpp"
#include "platform/core/Component.hpp"

namespace platform {
class CameraBrain;
class VirtualCamera;
}  // namespace platform
namespace player {
class MainPlayerController;
}

namespace dungeon {

// A camera event a sword switch runs: the view goes to another object and shows it sinking for
// good, then returns under a fade through black. The hero is held while the HUD is away.
class ObjectMoveCamEvent : public platform::Component {
 public:
  static constexpr float kSunkY = -5;

  // Set in the scene.
  platform::GameObject* m_Obj = nullptr;
  platform::VirtualCamera* m_VCam = nullptr;
  platform::GameObject* m_Canvas = nullptr;
  platform::GameObject* m_BlackFade = nullptr;
  std::string m_key;
  SwitchCues m_Cues;  // move

  void Awake() override;
  // Switched off in its scene: the object is down at once and the view is the hero's again.
  void OnDisable() override;

  void PUB_UnLockEvent();
  void OffStep1();
  void OffStep2();
  void OffStep3();
  void OffStep4();
  void OffStep5();

  bool Playing() const { return m_Scene.Changed(); }

 private:
  void Sink(float seconds);

  platform::CameraBrain* m_BCam = nullptr;
  player::MainPlayerController* m_PlayCon = nullptr;
  SwitchCutScene m_Scene;
};

}  // namespace dungeon
