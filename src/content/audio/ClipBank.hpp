#pragma once
#include <array>
#include <cstddef>

#include "platform/audio/Audio.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/core/World.hpp"

namespace content {

// What the sound and music banks share: one clip a key of `Key` (an enum ending in kCount), and
// the world's `Bank`, made from the world's audio on first use.
template <typename Bank, typename Key>
class ClipBank {
 public:
  static Bank& Of(platform::World& world) {
    if (Bank* bank = world.Service<Bank>()) return *bank;
    return world.AddService<Bank>(platform::Audio::Of(world));
  }

  const platform::AudioClip& Clip(Key key) const { return *clips_[static_cast<size_t>(key)]; }

 protected:
  std::array<const platform::AudioClip*, static_cast<size_t>(Key::kCount)> clips_{};
};

}  // namespace content
