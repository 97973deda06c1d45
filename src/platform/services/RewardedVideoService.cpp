/*
 * Stores the service in the world through an InterfaceSlot and finds it again by that slot type.
 */
#include "platform/services/RewardedVideoService.hpp"

#include "platform/services/detail/InterfaceSlot.hpp"

namespace platform {

using RewardedVideoSlot = detail::InterfaceSlot<RewardedVideoService>;

RewardedVideoService& RewardedVideoService::Install(World& world,
                                                    std::unique_ptr<RewardedVideoService> service) {
  // Ownership of the service passes on to the slot here.
  return RewardedVideoSlot::Install(world, std::move(service));
}

RewardedVideoService& RewardedVideoService::Of(const World& world) {
  return *world.Installed<RewardedVideoSlot>("RewardedVideoService").impl;
}

}  // namespace platform
