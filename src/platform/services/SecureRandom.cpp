#include "platform/services/SecureRandom.hpp"

#include <sys/random.h>

#include <cassert>
#include <cerrno>
#include <cstdlib>

namespace platform {

uint32_t SecureRandom::Next() {
  uint32_t value = 0;
  auto* bytes = reinterpret_cast<unsigned char*>(&value);
  size_t got = 0;
  while (got < sizeof(value)) {
    const ssize_t n = getrandom(bytes + got, sizeof(value) - got, 0);
    if (n > 0) {
      got += static_cast<size_t>(n);
    } else if (errno != EINTR) {
      // Without the kernel's source there is no safe credential to make; going on would be worse.
      std::abort();
    }
  }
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
