#include "app/SaveValueText.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/NumberText.hpp"

namespace app {
namespace {

template <class T>
std::optional<T> WholeNumber(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = FromChars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Digits with one point (`0.5`, `-2.`, `1.5e3`); never "nan" or "inf", which a typo would not mean.
std::optional<float> PointNumber(std::string_view text) {
  if (text.find('.') == std::string_view::npos) return std::nullopt;
  const auto value = WholeNumber<float>(text);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<std::string> QuotedString(std::string_view text) {
  if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::nullopt;
  std::string out;
  for (size_t i = 1; i + 1 < text.size(); ++i) {
    char c = text[i];
    if (c == '"') return std::nullopt;  // an unescaped quote ends the string early
    if (c == '\\') {
      if (i + 2 >= text.size()) return std::nullopt;  // the backslash would escape the closing quote
      c = text[++i];
      if (c != '"' && c != '\\') return std::nullopt;
    }
    out.push_back(c);
  }
  return out;
}

std::string Quote(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  return out + "\"";
}

std::string ShortestFloat(float value) {
  char buffer[32];
  const auto [end, ec] = ToChars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, ec == std::errc() ? end : buffer);
  // Keep a point, so the text parses back as a float (a damaged save may hold nan or inf).
  if (std::isfinite(value) && text.find('.') == std::string::npos)
    text.insert(std::min(text.find('e'), text.size()), ".0");
  return text;
}

}  // namespace

std::optional<platform::StoreValue> SaveValueText::Parse(std::string_view text) {
  if (!text.empty() && text.front() == '"') {
    if (auto s = QuotedString(text)) return platform::StoreValue{std::move(*s)};
    return std::nullopt;
  }
  if (auto f = PointNumber(text)) return platform::StoreValue{*f};
  if (auto i = WholeNumber<int32_t>(text)) return platform::StoreValue{*i};
  return std::nullopt;
}

std::string SaveValueText::Describe(const platform::StoreValue& value) {
  if (const auto* i = std::get_if<int32_t>(&value)) return "int " + std::to_string(*i);
  if (const auto* f = std::get_if<float>(&value)) return "float " + ShortestFloat(*f);
  return "string " + Quote(std::get<std::string>(value));
}

}  // namespace app
