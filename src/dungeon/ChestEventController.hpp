#pragma once
#include "dungeon/ChestLid.hpp"
#include "platform/core/Component.hpp"

namespace platform {
class MapTargetArrow;
class ParticleSystem;
}  // namespace platform
namespace player {
class MainPlayerController;
}

namespace dungeon {

class HintBarMessage;

// A magic-tool chest (examine tag "Chest"): holds a tool (TOOL_TYPE 0..3) or the expansion bag
// (100); opened once, "Chest" + content. The find is granted in the same commit that marks the
// chest opened; its window, 0.8 s later, only shows it.
class ChestEventController : public platform::Component {
 public:
  // Set in the scene.
  platform::Transform* m_ChestTra = nullptr;  // the lid
  int m_ChestItem = 0;
  platform::MapTargetArrow* m_MapArrow = nullptr;
  platform::Transform* m_AreaTgt = nullptr;  // optional: the stage's next objective
  FindWindow m_ShowFind;                     // optional: "GetNewMagicToolWindow"'s PUB_SetItemIndex
  platform::ParticleSystem* m_EF = nullptr;  // optional: the glow rising from the opened chest

  // Found on creation.
  player::MainPlayerController* m_PlayCon = nullptr;

  void Awake() override;
  void PUB_Open();
  void Box_Open();

  bool IsOpened() const;

 private:
  void Grant();

  HintBarMessage* m_HintBar = nullptr;
};

}  // namespace dungeon
