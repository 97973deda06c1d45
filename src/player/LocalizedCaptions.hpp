#pragma once
#include <span>

#include "boot/TextPair.hpp"

namespace platform {
class SaveStore;
class Text;
}  // namespace platform

namespace player {

// Writes window captions in the language the player chose, stored as "LANG".
class LocalizedCaptions {
 public:
  LocalizedCaptions() = delete;

  struct Caption {
    platform::Text* text;
    const boot::TextPair* pair;
  };

  // The stored "LANG" as an index into a text pair; anything but English reads as Japanese.
  static int StoredLanguage(const platform::SaveStore& store);
  static void Write(std::span<const Caption> captions, int lang);
  static void Write(std::span<const Caption> captions, const platform::SaveStore& store) {
    Write(captions, StoredLanguage(store));
  }
};

}  // namespace player
