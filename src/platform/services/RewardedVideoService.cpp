#include "platform/services/RewardedVideoService.hpp"

#include <cassert>

#include "platform/services/detail/InterfaceSlot.hpp"

namespace platform {

using RewardedVideoSlot = detail::InterfaceSlot<RewardedVideoService>;

RewardedVideoService& RewardedVideoService::Install(World& world,
                                                    std::unique_ptr<RewardedVideoService> service) {
  return RewardedVideoSlot::Install(world, std::move(service));
}

RewardedVideoService& RewardedVideoService::Of(const World& world) {
  RewardedVideoService* service = RewardedVideoSlot::Find(world);
  assert(service &&
         "no RewardedVideoService installed: the app (or the test) must call RewardedVideoService::Install "
         "first");
  return *service;
}

}  // namespace platform
