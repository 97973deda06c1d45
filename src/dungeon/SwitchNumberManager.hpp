#pragma once
#include <string>
#include <vector>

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

class SwitchNumberController;

// A row of hammer switches to strike in a fixed order: the right order brings the object to
// height 0 for good; a wrong switch raises the whole row again half a second later.
class SwitchNumberManager : public platform::Component {
 public:
  static constexpr float kPlacedY = 0;  // the object's world height once solved

  // Set in the scene.
  std::vector<SwitchNumberController*> m_SW;
  std::vector<int> m_nums;  // the required order, one switch number per press; at least one per switch
  platform::VirtualCamera* m_VCam = nullptr;
  platform::GameObject* m_Canvas = nullptr;
  platform::GameObject* m_Obj = nullptr;
  std::string m_key;
  SwitchCues m_Cues;  // move (the object coming), solve

  void Awake() override;
  // Leaving the area returns an unsolved row to waiting, and ends a cut-scene at once.
  void OnDisable() override;

  void PUB_Cheack(int idx);
  void Reset();
  void Step1();
  void Step2();
  void Step3();
  void Step4();

  int Progress() const { return m_idx; }
  bool Solved() const;

 private:
  void ShowSaved();
  void PlaceObject();

  int m_idx = 0;
  player::MainPlayerController* m_PlayCon = nullptr;
  SwitchCutScene m_Scene;
};

}  // namespace dungeon
