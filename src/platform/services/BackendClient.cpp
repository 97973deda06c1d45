/*
 * Stores the back-end client in the world through an InterfaceSlot; Of finds it again by that same
 * slot type, so Install must come first.
 */
#include "platform/services/BackendClient.hpp"

#include "platform/services/detail/InterfaceSlot.hpp"

namespace platform {

using BackendSlot = detail::InterfaceSlot<BackendClient>;

BackendClient& BackendClient::Install(World& world, std::unique_ptr<BackendClient> client) {
  return BackendSlot::Install(world, std::move(client));
}

BackendClient& BackendClient::Of(const World& world) {
  return *world.Installed<BackendSlot>("BackendClient").impl;
}

}  // namespace platform
