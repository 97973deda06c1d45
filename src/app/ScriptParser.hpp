#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptCommand.hpp"

namespace app {

// Reads the input-script format described in ScriptRunner.hpp.
class ScriptParser {
 public:
  struct Result {
    std::vector<ScriptCommand> commands;  // in time order
    int errorLine = 0;                    // 0 when the script is good
    std::string error;
  };

  static Result Parse(std::string_view text);
};

}  // namespace app
