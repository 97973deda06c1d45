#include "platform/services/BackendClient.hpp"

#include <cassert>

#include "platform/services/detail/InterfaceSlot.hpp"

namespace platform {

using BackendSlot = detail::InterfaceSlot<BackendClient>;

BackendClient& BackendClient::Install(World& world, std::unique_ptr<BackendClient> client) {
  return BackendSlot::Install(world, std::move(client));
}

BackendClient& BackendClient::Of(const World& world) {
  BackendClient* client = BackendSlot::Find(world);
  assert(client &&
         "no BackendClient installed: the app (or the test) must call BackendClient::Install first");
  return *client;
}

}  // namespace platform
