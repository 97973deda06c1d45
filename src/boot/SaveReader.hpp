#pragma once
#include <string>
#include <string_view>

#include "boot/SaveKeys.hpp"
#include "platform/core/SaveStore.hpp"

namespace boot {

// Reads the save through the key catalogue. Nothing stored can push a reader outside the values
// the game can handle: a value out of its key's range reads as the nearest valid one, a value of
// the wrong kind or a text the key never holds reads as the reader's default. Each such value is
// logged once, to the store's reporter. An absent key reads as the default, unchecked.
class SaveReader {
 public:
  explicit SaveReader(const platform::SaveStore& store) : store_(store) {}

  // A catalogued integer key, within the catalogue's range.
  int Int(std::string_view key, int fallback) const;
  // Within `range`: a tighter bound the reader knows (HP for the stored level) or the range of a
  // key named in the scene.
  int Int(std::string_view key, int fallback, IntRange range) const;
  float Float(std::string_view key, float fallback) const;
  float Float(std::string_view key, float fallback, FloatRange range) const;
  std::string String(std::string_view key, std::string_view fallback = {}) const;

  // The value of `range` nearest to `value`.
  static int Nearest(int value, IntRange range);
  static float Nearest(float value, FloatRange range);

 private:
  template <class T>
  const T* Stored(std::string_view key, const char* kindName, std::string_view fallbackText) const;
  void Report(std::string_view key, const std::string& problem) const;

  const platform::SaveStore& store_;
};

}  // namespace boot
