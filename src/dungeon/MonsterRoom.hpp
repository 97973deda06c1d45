#pragma once
#include <string>

#include "platform/core/Component.hpp"

namespace platform {
class VirtualCamera;
}
namespace player {
class MainPlayerController;
}

namespace dungeon {

// A room whose guardian locks it: the hero stepping in (the entry sensor, MonsterRoomSenser) brings
// the barrier down in a short scene, the guardian's death lifts it in another and shows the
// room's reward; the clearing is stored under m_key. Both scenes switch the HUD off and hold the
// hero (no damage) while they run.
class MonsterRoom : public platform::Component {
 public:
  static constexpr int kSceneCamera = 50;  // a camera's priority while the scene looks through it

  // Set in the scene.
  platform::GameObject* m_MidleBoss = nullptr;  // the guardian, a child of the room
  platform::Transform* m_InitPos = nullptr;
  platform::GameObject* m_DoorLock = nullptr;
  platform::GameObject* m_Senser = nullptr;  // the entry sensor, a child of the room
  platform::GameObject* m_OBJ = nullptr;     // the reward, shown once cleared
  std::string m_key;
  platform::VirtualCamera* m_VCam = nullptr;   // on the door
  platform::VirtualCamera* m_VCam2 = nullptr;  // on m_OBJ
  platform::GameObject* m_Canvas = nullptr;    // the HUD
  bool m_Review = false;

  // Found on creation.
  player::MainPlayerController* m_PlayCon = nullptr;

  void Awake() override;
  void OnDisable() override;

  void PUB_Lock();
  void PUB_UnLock();
  void LockStep1();
  void LockStep2();
  void LockStep3();
  void UnLockStep0();
  void UnLockStep1();
  void UnLockStep2();
  void UnLockStep3();
  void UnLockStep4();
  void UnLockStep5();
  void ReviewPrease();

  bool IsCleared() const;
  // A lock or unlock scene is under way.
  bool InScene() const { return m_InScene; }

 private:
  void ShowCleared();
  void SceneBegins();
  void SceneEnds();
  void StopScene();

  bool m_InScene = false;
};

}  // namespace dungeon
