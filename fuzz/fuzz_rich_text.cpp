// Feeds any bytes to the rich-text parser (texts come from text tables, but also from the save and
// the back-end) and checks what it promises: only valid code points come out, markup never adds
// characters, a text without '<' is never coloured, and valid UTF-8 decodes to the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/RichText.hpp"

namespace {

void Require(bool holds) {
  if (!holds) __builtin_trap();
}

std::string Encode(const std::vector<char32_t>& codes) {
  std::string out;
  for (const char32_t c : codes) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xc0 | c >> 6));
      out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xe0 | c >> 12));
      out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3f)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
    } else {
      out.push_back(static_cast<char>(0xf0 | c >> 18));
      out.push_back(static_cast<char>(0x80 | (c >> 12 & 0x3f)));
      out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3f)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<char32_t> codes;
  platform::RichText::DecodeUtf8(text, codes);
  bool replaced = false;
  for (const char32_t c : codes) {
    Require(c <= 0x10ffff && (c < 0xd800 || c > 0xdfff));
    replaced = replaced || c == U'\uFFFD';
  }
  if (!replaced) Require(Encode(codes) == text);

  const platform::Vec4 base(0.25f, 0.5f, 0.75f, 0.5f);
  std::vector<platform::StyledChar> styled;
  for (const bool markup : {false, true}) {
    platform::RichText::Parse(text, base, markup, styled);
    Require(styled.size() <= codes.size());
    if (!markup) Require(styled.size() == codes.size());
    const bool anyTag = text.find('<') != std::string_view::npos;
    for (const platform::StyledChar& c : styled) {
      if (!markup || !anyTag) Require(c.color == base);
    }
  }
  return 0;
}
