// Feeds any bytes to the input-script parser and checks that every command it accepts is one the
// runner can carry out safely (finite times in order, fingers that index the finger table, a stick
// within -1..1), and that a refusal names a line and keeps no commands.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/ScriptParser.hpp"
#include "platform/input/Input.hpp"

namespace {

void Require(bool holds) {
  if (!holds) __builtin_trap();
}

void CheckCommand(const app::ScriptCommand& c, double previousAt) {
  using Kind = app::ScriptCommand::Kind;
  Require(c.line > 0 && std::isfinite(c.at) && c.at >= previousAt);
  Require(std::isfinite(c.duration) && c.duration >= 0);
  Require(std::isfinite(c.value.x) && std::isfinite(c.value.y));
  if (c.kind == Kind::kTouch || c.kind == Kind::kRelease)
    Require(c.pointerId >= 1 && c.pointerId <= platform::Input::kMaxFingers);
  if (c.kind == Kind::kStick) Require(std::abs(c.value.x) <= 1 && std::abs(c.value.y) <= 1 && c.duration > 0);
  if (c.kind == Kind::kPress || c.kind == Kind::kScreenshot || c.kind == Kind::kExpect)
    Require(!c.text.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const app::ScriptParser::Result result = app::ScriptParser::Parse(text);
  if (result.errorLine != 0) {
    Require(result.errorLine > 0 && result.commands.empty() && !result.error.empty());
    return 0;
  }
  double previousAt = 0;
  for (const app::ScriptCommand& c : result.commands) {
    CheckCommand(c, previousAt);
    previousAt = c.at;
  }
  return 0;
}
