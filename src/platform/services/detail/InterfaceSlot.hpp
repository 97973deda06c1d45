#pragma once
#include <cassert>
#include <memory>
#include <utility>

#include "platform/core/World.hpp"

namespace platform::detail {

// World services are keyed by their exact type; an interface is installed through this holder so
// every user looks it up by the interface, whatever implementation the composition root chose.
template <class Interface>
struct InterfaceSlot {
  std::unique_ptr<Interface> impl;

  static Interface& Install(World& world, std::unique_ptr<Interface> impl) {
    assert(impl && "install a real implementation or a test double, not null");
    return *world.AddService<InterfaceSlot>(InterfaceSlot{std::move(impl)}).impl;
  }
};

}  // namespace platform::detail
