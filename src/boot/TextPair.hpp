#pragma once
#include <array>
#include <string_view>

namespace boot {

// The languages of every text: the index into a text pair, stored as "LANG".
enum LANGUAGE_TYPE { JP = 0, EN = 1, NUM = 2 };

// A text in both languages: index 0 Japanese, index 1 English.
using TextPair = std::array<std::string_view, NUM>;

// The entry of `pair` for a stored language index; anything but English reads as Japanese.
constexpr std::string_view Localized(const TextPair& pair, int lang) {
  return pair[lang == EN ? EN : JP];
}

}  // namespace boot
