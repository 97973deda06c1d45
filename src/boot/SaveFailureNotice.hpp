#pragma once
#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Scene.hpp"

namespace boot {

// Tells the player, once a run, that progress cannot be saved (a full disk, a save folder that
// cannot be written). The store keeps trying with every change; this only makes it known.
class SaveFailureNotice : public platform::Component {
 public:
  static constexpr TextPair m_mes{
      "進行状況を保存できません。\n保存は変更のたびに再試行されます。",
      "Progress cannot be saved right now.\nSaving is tried again with every change."};

  // Set in the scene: the notice (its first child carries the text) and where it appears.
  platform::Template m_Notice;
  platform::GameObject* m_Anchor = nullptr;

  void Awake() override;
  void Update() override;
};

}  // namespace boot
