#include "platform/ui/RichText.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {
namespace {

struct NamedColor {
  std::string_view name;
  uint32_t rgb;
};
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00},
}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// What a UTF-8 lead byte promises: how many continuation bytes follow, and the range the first of
// them must lie in (narrower than 80..BF after E0, ED, F0 and F4; Unicode's table of well-formed
// sequences).
struct Utf8Lead {
  int extra;  // -1: not a lead byte
  unsigned char payloadMask;
  unsigned char secondLow = 0x80;
  unsigned char secondHigh = 0xbf;
};

Utf8Lead LeadOf(unsigned char lead) {
  if (lead < 0x80) return {0, 0x7f};
  if (lead >= 0xc2 && lead <= 0xdf) return {1, 0x1f};
  if (lead == 0xe0) return {2, 0x0f, 0xa0, 0xbf};  // below A0 would be overlong
  if (lead == 0xed) return {2, 0x0f, 0x80, 0x9f};  // above 9F would be a surrogate
  if (lead >= 0xe1 && lead <= 0xef) return {2, 0x0f};
  if (lead == 0xf0) return {3, 0x07, 0x90, 0xbf};  // below 90 would be overlong
  if (lead >= 0xf1 && lead <= 0xf3) return {3, 0x07};
  if (lead == 0xf4) return {3, 0x07, 0x80, 0x8f};  // above 8F would pass U+10FFFF
  return {-1, 0};                                  // continuation bytes, C0, C1 (always overlong) and F5..FF
}

constexpr std::u32string_view kOpenTag = U"<color=";
constexpr std::u32string_view kCloseTag = U"</color>";

struct Token {
  enum class Kind { kChar, kStart, kEnd } kind;
  size_t begin, end;  // code range in the decoded text
  Vec4 color{1};
};

bool StartsWith(const std::vector<char32_t>& codes, size_t at, std::u32string_view prefix) {
  if (codes.size() - at < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (static_cast<char32_t>(std::tolower(static_cast<int>(codes[at + i] < 128 ? codes[at + i] : 0))) !=
        prefix[i])
      return false;
  return true;
}

// An opening tag at `at`: its end (one past '>') and colour, when well formed.
bool ReadOpen(const std::vector<char32_t>& codes, size_t at, size_t& end, Vec4& color) {
  if (!StartsWith(codes, at, kOpenTag)) return false;
  std::string value;
  for (size_t i = at + kOpenTag.size(); i < codes.size() && value.size() < 16; ++i) {
    if (codes[i] == '>') {
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
      const auto parsed = RichText::ParseColor(value);
      if (!parsed) return false;
      color = *parsed;
      end = i + 1;
      return true;
    }
    if (codes[i] >= 128 || codes[i] == '<') return false;
    value.push_back(static_cast<char>(codes[i]));
  }
  return false;
}

void Tokenise(const std::vector<char32_t>& codes, bool markup, std::vector<Token>& tokens) {
  for (size_t i = 0; i < codes.size();) {
    size_t end = 0;
    Vec4 color(1);
    if (markup && codes[i] == '<' && ReadOpen(codes, i, end, color)) {
      tokens.push_back({Token::Kind::kStart, i, end, color});
      i = end;
    } else if (markup && codes[i] == '<' && StartsWith(codes, i, kCloseTag)) {
      tokens.push_back({Token::Kind::kEnd, i, i + kCloseTag.size()});
      i += kCloseTag.size();
    } else {
      tokens.push_back({Token::Kind::kChar, i, i + 1});
      ++i;
    }
  }
}

// Tags without a partner fall back to plain characters.
void DemoteUnmatched(std::vector<Token>& tokens) {
  std::vector<size_t> open;
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind == Token::Kind::kStart) open.push_back(i);
    if (tokens[i].kind != Token::Kind::kEnd) continue;
    if (open.empty())
      tokens[i].kind = Token::Kind::kChar;
    else
      open.pop_back();
  }
  for (size_t i : open) tokens[i].kind = Token::Kind::kChar;
}

}  // namespace

std::optional<Vec4> RichText::ParseColor(std::string_view value) {
  if (!value.empty() && value.front() == '#') {
    const std::string_view hex = value.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    Vec4 color(1);
    for (size_t c = 0; c < hex.size() / 2; ++c) {
      const int high = HexDigit(hex[2 * c]), low = HexDigit(hex[2 * c + 1]);
      if (high < 0 || low < 0) return std::nullopt;
      color[static_cast<int>(c)] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return color;
  }
  std::string lower(value);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
  for (const auto& named : kNamedColors)
    if (named.name == lower)
      return Vec4(static_cast<float>(named.rgb >> 16 & 0xff) / 255.0f,
                  static_cast<float>(named.rgb >> 8 & 0xff) / 255.0f,
                  static_cast<float>(named.rgb & 0xff) / 255.0f, 1);
  return std::nullopt;
}

void RichText::DecodeUtf8(std::string_view text, std::vector<char32_t>& out) {
  out.clear();
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const Utf8Lead form = LeadOf(lead);
    char32_t code = lead & form.payloadMask;
    size_t length = 1;
    // Only the well-formed sequences of the Unicode standard decode: overlong forms, surrogates and
    // code points above U+10FFFF are refused by the second byte's range. A broken sequence becomes
    // one U+FFFD and decoding resumes at the byte that broke it.
    for (int k = 0; k < form.extra && i + length < text.size(); ++k, ++length) {
      const auto next = static_cast<unsigned char>(text[i + length]);
      const unsigned char low = k == 0 ? form.secondLow : 0x80;
      const unsigned char high = k == 0 ? form.secondHigh : 0xbf;
      if (next < low || next > high) break;
      code = code << 6 | (next & 0x3f);
    }
    const bool complete = form.extra >= 0 && length == static_cast<size_t>(form.extra) + 1;
    out.push_back(complete ? code : U'\uFFFD');
    i += length;
  }
}

void RichText::Parse(std::string_view text, Vec4 base, bool markup, std::vector<StyledChar>& out) {
  out.clear();
  std::vector<char32_t> codes;
  DecodeUtf8(text, codes);
  std::vector<Token> tokens;
  Tokenise(codes, markup, tokens);
  DemoteUnmatched(tokens);
  std::vector<Vec4> colors{base};
  for (const Token& token : tokens) {
    if (token.kind == Token::Kind::kStart) {
      colors.push_back(token.color * Vec4(1, 1, 1, base.a));
    } else if (token.kind == Token::Kind::kEnd) {
      colors.pop_back();
    } else {
      for (size_t i = token.begin; i < token.end; ++i) out.push_back(StyledChar{codes[i], colors.back()});
    }
  }
}

}  // namespace platform
