#include "platform/services/Device.hpp"

#include <cassert>

#include "platform/services/detail/InterfaceSlot.hpp"

namespace platform {

using DeviceSlot = detail::InterfaceSlot<Device>;

Device& Device::Install(World& world, std::unique_ptr<Device> device) {
  return DeviceSlot::Install(world, std::move(device));
}

Device& Device::Of(const World& world) {
  Device* device = DeviceSlot::Find(world);
  assert(device && "no Device installed: the app (or the test) must call Device::Install first");
  return *device;
}

}  // namespace platform
