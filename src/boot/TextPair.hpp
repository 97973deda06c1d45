#pragma once
#include <array>
#include <span>
#include <string_view>

namespace platform {
class SaveStore;
class Text;
}  // namespace platform

// Text in the language the player chose: the text pair, the read of the stored "LANG" and the
// writing of captions, for the title, the hub and the hero alike.
namespace boot {

// The languages of every text: the index into a text pair, stored as "LANG".
enum LANGUAGE_TYPE { JP = 0, EN = 1, NUM = 2 };

// A text in both languages: index 0 Japanese, index 1 English.
using TextPair = std::array<std::string_view, NUM>;

// The entry of `pair` for a stored language index; anything but English reads as Japanese.
constexpr std::string_view Localized(const TextPair& pair, int lang) {
  return pair[lang == EN ? EN : JP];
}

// The stored "LANG" as an index into a text pair; anything but English reads as Japanese.
int StoredLanguage(const platform::SaveStore& store);

// The entry of `pair` in the stored language.
inline std::string_view Localized(const TextPair& pair, const platform::SaveStore& store) {
  return Localized(pair, StoredLanguage(store));
}

// A label and the text pair it shows.
struct Caption {
  platform::Text* text;
  const TextPair* pair;
};

// Writes every caption in the language `lang` (a stored language index).
void WriteCaptions(std::span<const Caption> captions, int lang);
// Writes every caption in the stored language.
inline void WriteCaptions(std::span<const Caption> captions, const platform::SaveStore& store) {
  WriteCaptions(captions, StoredLanguage(store));
}

}  // namespace boot
