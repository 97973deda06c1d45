/*
 * Opens a magic-tool chest once and for good. PUB_Open turns the lid and saves the find, then
 * queues Box_Open, which shows the find and updates the map arrow and the hint bar. The saved flag
 * is the only record of the opening: Awake reads it to show the lid open, and PUB_Open reads it to
 * refuse a second go.
 */
#include "dungeon/ChestEventController.hpp"

#include <cassert>

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "dungeon/HintBarMessage.hpp"
#include "dungeon/STAGE_IDX.hpp"
#include "hub/TOOL_TYPE.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/ui/MapTargetArrow.hpp"
#include "player/MainPlayerController.hpp"

namespace dungeon {
namespace {
constexpr platform::Vec3 kLidOpen{0, 0, 90};
}  // namespace

void ChestEventController::Awake() {
  if (platform::GameObject* hero = scene().FindWithTag("Player"))
    m_PlayCon = hero->GetComponent<player::MainPlayerController>();
  if (platform::GameObject* bar = scene().Find("HintBar")) m_HintBar = bar->GetComponent<HintBarMessage>();
  platform::RequireSceneReferences(*this, "ChestEventController",
                                   {VALDRUNE_SCENE_REF(m_ChestTra), VALDRUNE_SCENE_REF(m_MapArrow),
                                    // Found, not set: the hero by his tag, the bar by its name.
                                    VALDRUNE_SCENE_REF(m_PlayCon), VALDRUNE_SCENE_REF(m_HintBar)});
  assert(hub::IsToolFind(m_ChestItem) && "a magic-tool chest holds a TOOL_TYPE 0..3 or the bag (100)");
  if (!IsOpened()) return;
  ChestLid::Turn(*this, *m_ChestTra, kLidOpen, ChestLid::kOpenedSeconds);
  gameObject().SetTag("Untagged");
}

bool ChestEventController::IsOpened() const {
  return boot::SaveReader(store()).Int(boot::keys::Chest(m_ChestItem), 0) != 0;
}

void ChestEventController::PUB_Open() {
  if (IsOpened()) return;
  ChestLid::Turn(*this, *m_ChestTra, kLidOpen, ChestLid::kOpenSeconds);
  ChestLid::Opened(*this, *m_PlayCon, m_EF);
  // Saved at once and not with the window, so IsOpened() is already true while the lid still
  // turns, and a repeated PUB_Open returns early.
  Grant();
  Invoke(&ChestEventController::Box_Open, ChestLid::kWindowDelay);
}

// The bag raises the carrying limit; a tool is found for good.
void ChestEventController::Grant() {
  const std::string flag = boot::keys::Chest(m_ChestItem);
  if (m_ChestItem == static_cast<int>(hub::TOOL_TYPE::BAG1)) {
    // The limit is set to a fixed value, not increased by an amount, so writing it twice would
    // change nothing.
    store().SetMany({{flag, 1}, {boot::keys::ItemHave, boot::defaults::ItemHaveWithBag}});
  } else {
    store().SetMany({{flag, 1}, {boot::keys::Tool(m_ChestItem), 1}});
  }
}

void ChestEventController::Box_Open() {
  m_ShowFind(m_ChestItem);
  if (m_AreaTgt) m_MapArrow->SetTarget(&m_AreaTgt->gameObject());
  // Only the axe and the hammer bring a new hint; the other finds leave the bar as it was.
  if (m_ChestItem == static_cast<int>(hub::TOOL_TYPE::AXE)) m_HintBar->PUB_Message(CLEVAR);
  if (m_ChestItem == static_cast<int>(hub::TOOL_TYPE::HAMMER)) m_HintBar->PUB_Message(CARVIN);
}

}  // namespace dungeon
