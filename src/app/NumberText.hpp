#pragma once
#include <charconv>
#include <type_traits>

namespace app {

// std::from_chars and std::to_chars, also for floating point on the web build, whose C++ library
// has them for integers only.
template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value);
std::to_chars_result ToChars(char* first, char* last, float value);

#ifdef __EMSCRIPTEN__
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
  if constexpr (std::is_floating_point_v<T>) {
    double wide = 0;
    const std::from_chars_result result = FloatFromChars(first, last, wide);
    if (result.ec == std::errc()) value = static_cast<T>(wide);
    return result;
  } else {
    return std::from_chars(first, last, value);
  }
}
#else
template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
  return std::from_chars(first, last, value);
}
#endif

}  // namespace app
