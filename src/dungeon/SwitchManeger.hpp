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

// A sword switch group: when `m_SwitchNum` of its switches are on, a cut-scene shows its object
// shrinking away for good. Progress is kept between sessions under `m_active_key` + "cnt".
class SwitchManeger : public platform::Component {
 public:
  static constexpr float kShrinkSeconds = 1;

  // Set in the scene.
  platform::GameObject* m_Obj = nullptr;
  int m_SwitchNum = 0;
  std::string m_active_key;
  platform::VirtualCamera* m_VCam = nullptr;
  platform::GameObject* m_Canvas = nullptr;
  platform::GameObject* m_BlackFade = nullptr;
  SwitchCues m_Cues;  // move (the object shrinking), solve

  void Awake() override;
  // A group switched off in its cut-scene (the return orb, a retry) ends the scene at once.
  void OnDisable() override;

  void PUB_SwitchOn();
  void Step1();
  void Step2();
  void Step3();
  void Step4();

  int Count() const { return m_cnt; }
  const std::string& CountKey() const { return m_cnt_key; }
  bool Solved() const;
  bool Playing() const { return m_Scene.Changed(); }

 private:
  std::string m_cnt_key;
  int m_cnt = 0;
  platform::CameraBrain* m_BCam = nullptr;
  player::MainPlayerController* m_PlayCon = nullptr;
  SwitchCutScene m_Scene;
};

}  // namespace dungeon
