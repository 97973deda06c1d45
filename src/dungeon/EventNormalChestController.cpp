/*
 * Opens an item chest once and remembers it in the save store. Awake finds the hero and lays the
 * lid open if the flag for m_ID is already set; PUB_Open turns the lid, grants the content
 * together with that flag and leaves Box_Open to show the find after a delay. IsOpened reads the
 * store each time, so two chests sharing an m_ID count as opened together.
 */
#include "dungeon/EventNormalChestController.hpp"

#include <cassert>

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "hub/MainItemStock.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/SceneReferences.hpp"
#include "player/MainPlayerController.hpp"

namespace dungeon {
namespace {
constexpr platform::Vec3 kLidOpen{-90, 0, 0};
}  // namespace

void EventNormalChestController::Awake() {
  if (platform::GameObject* hero = scene().FindWithTag("Player"))
    m_PlayCon = hero->GetComponent<player::MainPlayerController>();
  platform::RequireSceneReferences(*this, "EventNormalChestController",
                                   {VALDRUNE_SCENE_REF(m_ChestTra),
                                    {m_ShowFind ? this : nullptr, "m_ShowFind"},
                                    // Found, not set: the hero by his tag.
                                    VALDRUNE_SCENE_REF(m_PlayCon)});
  assert(hub::MainItemStock::IsChestItem(m_ChestItem) && "an item chest holds an ITEM_TYPE 0..4, 20 or 50");
  if (!IsOpened()) return;
  ChestLid::Turn(*this, *m_ChestTra, kLidOpen, ChestLid::kOpenedSeconds);
  // Takes the examine tag off, so a chest opened earlier no longer answers to it.
  gameObject().SetTag("Untagged");
}

bool EventNormalChestController::IsOpened() const {
  return boot::SaveReader(store()).Int(boot::keys::NormalChest(m_ID), 0) != 0;
}

void EventNormalChestController::PUB_Open() {
  if (IsOpened()) return;
  ChestLid::Turn(*this, *m_ChestTra, kLidOpen, ChestLid::kOpenSeconds);
  ChestLid::Opened(*this, *m_PlayCon, m_EF);
  // Runs now and not in Box_Open: if the delayed call never comes, only the window is lost.
  Grant();
  Invoke(&EventNormalChestController::Box_Open, ChestLid::kWindowDelay);
}

// The flag and the content in one commit: quitting can never keep one without the other.
void EventNormalChestController::Grant() {
  // The group lives until the function returns, so both writes below fall inside it.
  platform::SaveStore::Group group(store());
  store().SetInt(boot::keys::NormalChest(m_ID), 1);
  hub::MainItemStock::GrantChestItem(store(), *m_PlayCon, m_ChestItem);
}

void EventNormalChestController::Box_Open() {
  m_ShowFind(m_ChestItem);
}

}  // namespace dungeon
