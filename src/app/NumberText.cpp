#include "app/NumberText.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace app {

#ifdef __EMSCRIPTEN__

// What std::from_chars takes in its general format: no leading space or plus, no hexadecimal.
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
  const std::string text(first, last);
  if (text.empty() || text[0] == '+' || text.find_first_of(" \t\n\r\f\vxX") != std::string::npos)
    return {first, std::errc::invalid_argument};
  char* end = nullptr;
  errno = 0;
  const double parsed = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  if (errno == ERANGE) return {first + (end - text.c_str()), std::errc::result_out_of_range};
  value = parsed;
  return {first + (end - text.c_str()), std::errc()};
}

// The shortest text that reads back as the same float, as std::to_chars writes it.
std::to_chars_result ToChars(char* first, char* last, float value) {
  const auto room = static_cast<size_t>(last - first);
  for (int digits = 1; digits <= 9; ++digits) {
    const int length = std::snprintf(first, room, "%.*g", digits, static_cast<double>(value));
    if (length < 0 || static_cast<size_t>(length) >= room) return {last, std::errc::value_too_large};
    if (!std::isfinite(value) || std::strtof(first, nullptr) == value) return {first + length, std::errc()};
  }
  return {first + std::snprintf(first, room, "%.9g", static_cast<double>(value)), std::errc()};
}

#else

std::to_chars_result ToChars(char* first, char* last, float value) {
  return std::to_chars(first, last, value);
}

#endif

}  // namespace app
