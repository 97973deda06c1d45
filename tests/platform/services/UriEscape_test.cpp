/*
 * Checks percent-escaping over UTF-8 bytes: letters, digits and -._~ pass through, while other
 * bytes become % and two uppercase hex digits, so the three-byte 「 gives %E3%80%8C.
 */
#include "platform/services/UriEscape.hpp"

#include <gtest/gtest.h>

namespace {

TEST(EscapeDataString, KeepsOnlyUnreservedCharacters) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  const Case cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"Ver:0.1.0\nID:", "Ver%3A0.1.0%0AID%3A"},
      {"a b+c&d=e?f/g#h%", "a%20b%2Bc%26d%3De%3Ff%2Fg%23h%25"},
      {"「ヴ", "%E3%80%8C%E3%83%B4"},
      {"@!*'()", "%40%21%2A%27%28%29"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::EscapeDataString(c.text), c.escaped) << c.text;
}

}  // namespace
