#pragma once
#include <string>

#include "dungeon/SwitchCues.hpp"
#include "dungeon/SwitchCutScene.hpp"
#include "platform/core/Component.hpp"

namespace platform {
class VirtualCamera;
}
namespace player {
class MainPlayerController;
}

namespace dungeon {

// The castle's sword switch: struck once, a cut-scene brings its object to height 0 for good,
// with the hero held meanwhile.
class MastiffSwordSwitchEvent : public platform::Component {
 public:
  static constexpr float kPlacedY = 0;

  // Set in the scene.
  platform::GameObject* m_On = nullptr;
  platform::GameObject* m_Off = nullptr;
  platform::GameObject* m_Obj = nullptr;
  platform::VirtualCamera* m_VCam = nullptr;
  std::string m_key;
  platform::GameObject* m_Canvas = nullptr;
  SwitchCues m_Cues;  // press, move, solve

  void Awake() override;
  // Switched off in its scene: the object is in place at once and the view is the hero's again.
  void OnDisable() override;
  void OnTriggerEnter(platform::Collider& other) override;

  void Step1();
  void Step2();
  void Step3();
  void Step4();

  bool Pressed() const { return m_SwitchFlag; }
  bool Playing() const { return m_Scene.Changed(); }

 private:
  void Place(float seconds);

  bool m_SwitchFlag = false;
  player::MainPlayerController* m_PlayCon = nullptr;
  SwitchCutScene m_Scene;
};

}  // namespace dungeon
