/*
 * Finds an event's index by linear search; if two entries share a name, the first one wins.
 */
#include "platform/anim/AnimationEventTable.hpp"

#include <algorithm>

namespace platform {

int AnimationEventTable::Find(std::string_view name) const {
  const auto it =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
  return it == entries_.end() ? -1 : static_cast<int>(it - entries_.begin());
}

}  // namespace platform
