#include "platform/services/SecureRandom.hpp"

#include <unistd.h>

#include <cassert>
#include <cstdlib>

namespace platform {

uint32_t SecureRandom::Next() {
  uint32_t value = 0;
  // The kernel's source on Linux, the browser's crypto.getRandomValues in a page. Without it there
  // is no safe credential to make; going on would be worse.
  if (getentropy(&value, sizeof value) != 0) std::abort();
  return value;
}

uint32_t SecureRandom::Below(uint32_t bound) {
  assert(bound >= 1 && "SecureRandom::Below needs a bound of at least 1");
  // Rejects the top partial range so every value is equally likely.
  const uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
  uint32_t value = Next();
  while (value >= limit) value = Next();
  return value % bound;
}

}  // namespace platform
