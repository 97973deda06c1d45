#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace server {

// A compensation amount: a whole decimal 0 < n <= 99999999, the game's gold cap.
inline constexpr int64_t kGoldCap = 99999999;

// The amount written as plain digits (no sign, no spaces, no leading "+"), or nothing.
std::optional<int64_t> ParseGoldAmount(std::string_view text);

}  // namespace server
