#pragma once
#include <string>
#include <string_view>

namespace platform {

// Percent-encodes text as a URI data string: every UTF-8 byte except letters, digits and
// "-", ".", "_", "~" becomes %XX with upper-case hex digits.
std::string EscapeDataString(std::string_view text);

}  // namespace platform
