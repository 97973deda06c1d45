#include "GoldAmount.hpp"

namespace server {

std::optional<int64_t> ParseGoldAmount(std::string_view text) {
  // Nine digits already exceed the cap; checking the length first keeps the sum in range.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value <= 0 || value > kGoldCap) return std::nullopt;
  return value;
}

}  // namespace server
