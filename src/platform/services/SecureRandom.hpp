#pragma once
#include <cstdint>

namespace platform {

// The operating system's cryptographically secure source, for credentials (account ids, tickets).
// Never seeded, never reproducible: game rules use Random instead.
class SecureRandom {
 public:
  // A uniformly distributed integer in [0, bound); bound must be at least 1.
  static uint32_t Below(uint32_t bound);

 private:
  static uint32_t Next();
};

}  // namespace platform
