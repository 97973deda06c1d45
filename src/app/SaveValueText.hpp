#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/SaveStore.hpp"

namespace app {

// Save values as a developer types them, on the command line (`--set LV=12`) and in scripts
// (`expect GOLD 200`): an integer (`-3`), a float with a point (`0.5`), or a string in double
// quotes (`"No"`, with `\"` and `\\` inside). The kind follows from the form, as the store keeps it.
class SaveValueText {
 public:
  // Nothing when the text is none of the three forms, or the number does not fit its kind.
  static std::optional<platform::StoreValue> Parse(std::string_view text);
  // "int 12", "float 0.5", "string \"No\"": the kind and a value that reads back the same.
  static std::string Describe(const platform::StoreValue& value);
};

}  // namespace app
