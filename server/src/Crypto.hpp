#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace server {

// Hex of the SHA-256 digest: how credentials (custom ids, tickets) are kept, never in the clear.
std::string Sha256Hex(std::string_view text);
// `bytes` bytes from the system's secure source, as lowercase hex (twice as many characters).
std::string RandomHex(size_t bytes);
// Equal secrets, compared in time that does not depend on where they differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace server
