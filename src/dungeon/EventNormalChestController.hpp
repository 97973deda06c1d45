#pragma once
#include "dungeon/ChestLid.hpp"
#include "platform/core/Component.hpp"

namespace platform {
class ParticleSystem;
}  // namespace platform
namespace player {
class MainPlayerController;
}

namespace dungeon {

// An item chest (examine tag "NormalChest"): a healing item (ITEM_TYPE 0..4), a castle key (20) or
// 100 gold (50); opened once, "NormalChest" + m_ID. The content is granted in the step that marks
// the chest opened; the item-get window, 0.8 s later, only shows it.
class EventNormalChestController : public platform::Component {
 public:
  // Set in the scene.
  platform::Transform* m_ChestTra = nullptr;  // the lid
  int m_ChestItem = 0;
  int m_ID = 0;
  FindWindow m_ShowFind;                     // optional: "GetNewItemWindow"'s PUB_SetItemIndex
  platform::ParticleSystem* m_EF = nullptr;  // optional: the glow rising from the opened chest

  // Found on creation.
  player::MainPlayerController* m_PlayCon = nullptr;

  void Awake() override;
  void PUB_Open();
  void Box_Open();

  bool IsOpened() const;

 private:
  void Grant();
};

}  // namespace dungeon
