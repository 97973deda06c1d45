/*
 * Fetches the device service once, then polls its back key in every Update.
 */
#include "effects/Quit.hpp"

#include "platform/core/World.hpp"
#include "platform/services/Device.hpp"

namespace effects {

void Quit::Awake() {
  m_device = &platform::Device::Of(world());
}

void Quit::Update() {
  if (m_device->BackKeyDown()) m_device->Quit();
}

}  // namespace effects
