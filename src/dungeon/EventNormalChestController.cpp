#include "dungeon/EventNormalChestController.hpp"

#include <cassert>

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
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
                                    // Found, not set: the hero by his tag.
                                    VALDRUNE_SCENE_REF(m_PlayCon)});
  assert(IsChestItem(m_ChestItem) && "an item chest holds an ITEM_TYPE 0..4, 20 or 50");
  if (!IsOpened()) return;
  ChestLid::Turn(*this, *m_ChestTra, kLidOpen, ChestLid::kOpenedSeconds);
  gameObject().SetTag("Untagged");
}

bool EventNormalChestController::IsOpened() const {
  return boot::SaveReader(store()).Int(boot::keys::NormalChest(m_ID), 0) != 0;
}

void EventNormalChestController::PUB_Open() {
  if (IsOpened()) return;
  ChestLid::Turn(*this, *m_ChestTra, kLidOpen, ChestLid::kOpenSeconds);
  ChestLid::Opened(*this, *m_PlayCon, m_EF);
  Grant();
  Invoke(&EventNormalChestController::Box_Open, ChestLid::kWindowDelay);
}

// A healing item beyond the carrying limit is lost, as the shop would refuse it; keys have no
// limit. Stock and flag go in one commit; gold goes through the hero (doubling, cap, "GOLD") right
// before the flag, so a crash between them can only leave the chest to be opened again.
void EventNormalChestController::Grant() {
  const std::string flag = boot::keys::NormalChest(m_ID);
  const boot::SaveReader saved(store());
  if (m_ChestItem == kGold100) {
    m_PlayCon->PUB_UpdateGold(kGold100Amount);
    store().SetInt(flag, 1);
    return;
  }
  const std::string stock = boot::keys::Item(m_ChestItem);
  const int limit = m_ChestItem == kCastleKey ? boot::defaults::COUNT_MAX
                                              : saved.Int(boot::keys::ItemHave, boot::defaults::ItemHave);
  const int count = saved.Int(stock, 0);
  if (count < limit) {
    store().SetMany({{flag, 1}, {stock, count + 1}});
  } else {
    store().SetInt(flag, 1);
  }
}

void EventNormalChestController::Box_Open() {
  if (m_ShowFind) m_ShowFind(m_ChestItem);
}

}  // namespace dungeon
