#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.hpp"

namespace platform {

// One character of parsed text with the colour markup applied.
struct StyledChar {
  char32_t code;
  Vec4 color;
};

// Rich-text colour markup: `<color=name>`, `<color=#rrggbb>` and `<color=#rrggbbaa>` open a
// colour, `</color>` closes the innermost one; they nest. Any tag that is not well-formed or has
// no partner is kept as plain text. Invalid UTF-8 becomes U+FFFD: stray and broken bytes, overlong
// forms (so `C0 BC` never reads as '<'), surrogates and code points above U+10FFFF.
class RichText {
 public:
  // Appends the characters of `text` to `out` (cleared first), coloured `base` outside markup.
  static void Parse(std::string_view text, Vec4 base, bool markup, std::vector<StyledChar>& out);
  // "red", "#ff000080", ...; nothing for an unknown name or a malformed hex colour.
  static std::optional<Vec4> ParseColor(std::string_view value);
  static void DecodeUtf8(std::string_view text, std::vector<char32_t>& out);
};

}  // namespace platform
