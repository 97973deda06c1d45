/*
 * Install hands the device to the world under the DeviceSlot type, and Of fetches it by that type
 * afterwards.
 */
#include "platform/services/Device.hpp"

#include "platform/services/detail/InterfaceSlot.hpp"

namespace platform {

using DeviceSlot = detail::InterfaceSlot<Device>;

Device& Device::Install(World& world, std::unique_ptr<Device> device) {
  return DeviceSlot::Install(world, std::move(device));
}

Device& Device::Of(const World& world) {
  return *world.Installed<DeviceSlot>("Device").impl;
}

}  // namespace platform
