/*
 * Turns the events of the rewarded-video service into game actions on the game's own update step.
 * Awake registers handlers that only count or flag what happened in heard_, under a mutex;
 * FixedUpdate takes that record and ActOn works through it. A gold reward is paid once both the
 * reward and the close of a showing have been seen, whereas the skin change goes straight to
 * Perform. Loading is asked for again after each close, failed display or failed load.
 */
#include "ads/AdManager.hpp"

#include <algorithm>
#include <cmath>

#include "ads/MainGoldDubleWindow.hpp"
#include "boot/TextPair.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"
#include "platform/services/RewardedVideoService.hpp"
#include "platform/ui/Text.hpp"
#include "skins/MainSkinLinenupChangeWindow.hpp"

namespace ads {

// Doubles with each failure and stops growing at the sixth: 1 gives 2 s, 3 gives 8 s, 6 and more
// give 64 s.
float AdManager::RetryDelay(int failures) {
  return std::pow(2.0f, static_cast<float>(std::min(6, failures)));
}

void AdManager::Awake() {
  // Leaving early keeps set_up_ false, so LoadRewardedAd does nothing and BTN_Gold answers with
  // the "being prepared" notice.
  if (TEST_MODE) return;
  auto& service = platform::RewardedVideoService::Of(world());
  service.SetSdkKey(m_SdkKey);
  service.Initialize();
  if (!REWARD) return;
  rewardedAdUnitId = AndroidRewardedId;
  // The handlers stay with the service, so each one tests this reference before it calls into the
  // component.
  const platform::Ref<AdManager> self(this);
  platform::RewardedVideoService::Handlers handlers;
  handlers.loaded = [self](const std::string& unit) {
    if (self) self->OnRewardedAdLoadedEvent(unit);
  };
  handlers.failedToLoad = [self](const std::string& unit, int error) {
    if (self) self->OnRewardedAdFailedEvent(unit, error);
  };
  handlers.failedToDisplay = [self](const std::string& unit, int error) {
    if (self) self->OnRewardedAdFailedToDisplayEvent(unit, error);
  };
  handlers.displayed = [self](const std::string& unit) {
    if (self) self->OnRewardedAdDisplayedEvent(unit);
  };
  handlers.clicked = [self](const std::string& unit) {
    if (self) self->OnRewardedAdClickedEvent(unit);
  };
  handlers.closed = [self](const std::string& unit) {
    if (self) self->OnRewardedAdDismissedEvent(unit);
  };
  handlers.rewardEarned = [self](const std::string& unit, const std::string& label, int amount) {
    if (self) self->OnRewardedAdReceivedRewardEvent(unit, label, amount);
  };
  service.SetHandlers(std::move(handlers));
  // Must come before the first load, which does nothing while this is false.
  set_up_ = true;
  LoadRewardedAd();
}

void AdManager::LoadRewardedAd() {
  if (set_up_) platform::RewardedVideoService::Of(world()).Load(rewardedAdUnitId);
}

void AdManager::OnRewardedAdLoadedEvent(const std::string&) {
  std::lock_guard lock(mutex_);
  ++heard_.loaded;
}

void AdManager::OnRewardedAdFailedEvent(const std::string&, int) {
  std::lock_guard lock(mutex_);
  ++heard_.failedLoads;
}

void AdManager::OnRewardedAdFailedToDisplayEvent(const std::string&, int) {
  std::lock_guard lock(mutex_);
  ++heard_.failedDisplays;
}

void AdManager::OnRewardedAdDisplayedEvent(const std::string&) {}
void AdManager::OnRewardedAdClickedEvent(const std::string&) {}

void AdManager::OnRewardedAdDismissedEvent(const std::string&) {
  std::lock_guard lock(mutex_);
  heard_.closed = true;
}

void AdManager::OnRewardedAdReceivedRewardEvent(const std::string&, const std::string&, int) {
  std::lock_guard lock(mutex_);
  heard_.rewardEarned = true;
}

void AdManager::FixedUpdate() {
  Heard heard;
  {
    std::lock_guard lock(mutex_);
    // Takes the record and leaves an empty one, so no event is handled twice. The lock ends before
    // ActOn, because a handler called from within Load would need the same mutex.
    std::swap(heard, heard_);
  }
  ActOn(heard);
}

void AdManager::ActOn(const Heard& heard) {
  // Resetting comes before counting: a load and a failure in the same step leave the counter at 1
  // and the next delay at 2 s.
  if (heard.loaded > 0) retryAttemptReword = 0;
  for (int i = 0; i < heard.failedLoads; ++i) {
    retryAttemptReword += 1;
    Invoke(&AdManager::LoadRewardedAd, RetryDelay(retryAttemptReword));
  }
  if (heard.failedDisplays > 0) LoadRewardedAd();
  // Reward and close may come in either order within a step: the reward is looked at first.
  if (heard.rewardEarned) isMovieBounusOk = true;
  if (heard.closed) {
    LoadRewardedAd();
    // isMovieBounusOk may have been set in an earlier step; it stays set until the close arrives.
    if (isMovieBounusOk) {
      isMovieBounusEndOk = true;
    } else {
      ShowNotice(m_MovieFaile);
    }
  }
  // Both flags are cleared before the reward is carried out, so one showing pays once.
  if (isMovieBounusOk && isMovieBounusEndOk) {
    isMovieBounusOk = false;
    isMovieBounusEndOk = false;
    Perform(m_reward_type);
  }
}

void AdManager::BTN_Gold() {
  m_reward_type = GOLD;
  auto* service = set_up_ ? &platform::RewardedVideoService::Of(world()) : nullptr;
  // Without setup `service` is null, and the first half of the test keeps it from being used.
  if (!service || !service->IsReady(rewardedAdUnitId)) {
    ShowNotice(m_LoadFaile);
    return;
  }
  // A reward or close left over from an earlier showing must not count for this one.
  isMovieBounusOk = false;
  isMovieBounusEndOk = false;
  {
    // Events recorded but not yet acted on must be dropped as well as the flags above; the load
    // and failure counts stay, since they still matter for retrying.
    std::lock_guard lock(mutex_);
    heard_.rewardEarned = false;
    heard_.closed = false;
  }
  service->Show(rewardedAdUnitId);
}

void AdManager::BTN_SkinChange() {
  // Leaves m_reward_type alone, so a gold video still under way keeps its own reward.
  Perform(SKIN);
}

void AdManager::Perform(int rewardType) {
  const char* name = rewardType == GOLD ? "GoldDobuleWindow" : "SkinLinenupChangeWindow";
  // The window is looked up by name at the moment of the reward, so renaming the scene object
  // breaks the link. The flags are already cleared by then, hence no second try.
  platform::GameObject* target = world().scene().Find(name);
  if (!target) {
    log().Error(std::string("AdManager: no object \"") + name + "\" in the scene; the reward is lost");
    return;
  }
  if (rewardType == GOLD) {
    if (auto* window = target->GetComponent<MainGoldDubleWindow>()) window->PUB_Exec();
  } else if (rewardType == SKIN) {
    if (auto* window = target->GetComponent<skins::MainSkinLinenupChangeWindow>()) window->PUB_ChangeSkin();
  }
}

void AdManager::ShowNotice(const TextPair& text) {
  // Notices are optional: a scene that sets no template or no parent shows none.
  if (!m_LoadMes || !m_ViewTra) return;
  platform::GameObject& notice = scene().Instantiate(m_LoadMes, m_ViewTra, m_ViewTra->transform().position(),
                                                     platform::Quat(1, 0, 0, 0));
  auto* label = notice.childCount() > 0 ? notice.child(0).GetComponent<platform::Text>() : nullptr;
  // The language is read from the store for each notice, so a changed setting applies to the next
  // one.
  if (label) label->SetText(boot::Localized(text, boot::StoredLanguage(store())));
}

}  // namespace ads
