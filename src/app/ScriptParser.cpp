/*
 * Turns script text into timed commands, or into one message with its line number. Parse cuts the
 * text into lines, Split cuts a line into words, KindOf maps the verb to a kind and ReadArguments
 * pulls that verb's arguments from a Words cursor. Words keeps the first problem and lets later
 * reads run on with harmless results, so a reader can take several arguments in a row and Parse
 * needs one check at the end of the line. The first bad line throws away the commands gathered so
 * far.
 */
#include "app/ScriptParser.hpp"

#include <charconv>
#include <cmath>
#include <sstream>
#include <variant>

#include "app/NumberText.hpp"
#include "app/SaveValueText.hpp"
#include "platform/input/Input.hpp"

namespace app {

namespace {

using Kind = ScriptCommand::Kind;

// Window pixels further out than this are typos; the bound also keeps them exact as floats.
constexpr double kMaxPixel = 100000;

// A line's words after "at TIME VERB", read left to right; the first problem is kept.
class Words {
 public:
  Words(std::vector<std::string> words, size_t next) : words_(std::move(words)), next_(next) {}

  const std::string& error() const { return error_; }
  bool ok() const { return error_.empty(); }

  // Split yields no empty words (an empty string keeps its two quotes), so an empty answer here
  // means the line ran out.
  std::string Word(const char* what) {
    if (next_ < words_.size()) return words_[next_++];
    Fail(std::string("missing ") + what);
    return {};
  }
  // A finite number: "nan" and "inf" parse as doubles but mean nothing as a time or a place.
  double Number(const char* what) {
    const std::string word = Word(what);
    if (!ok()) return 0;
    double value = 0;
    // The parse stops at the first character that does not fit, so `1.5s` reads 1.5 and leaves
    // `end` at the `s`; comparing `end` with the word's end refuses it.
    const auto [end, ec] = FromChars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size())
      Fail(std::string(what) + " must be a number, not \"" + word + "\"");
    else if (!std::isfinite(value))
      Fail(std::string(what) + " must be a finite number, not \"" + word + "\"");
    return ok() ? value : 0;
  }
  double NumberIn(const char* what, double min, double max) {
    const double value = Number(what);
    if (ok() && (value < min || value > max))
      Fail(std::string(what) + " must be between " + Short(min) + " and " + Short(max));
    return ok() ? value : 0;
  }
  // Reads through a double, so `2.0` passes as 2 and `2.5` is refused. The range check comes
  // before the cast, which keeps the value within int; a failure answers `min`.
  int WholeIn(const char* what, int min, int max) {
    const double value = NumberIn(what, min, max);
    if (ok() && value != std::floor(value)) Fail(std::string(what) + " must be a whole number");
    return ok() ? static_cast<int>(value) : min;
  }
  float Pixel(const char* what) { return static_cast<float>(NumberIn(what, -kMaxPixel, kMaxPixel)); }
  // "for SECONDS"; with `optional`, nothing at the end of the line reads as 0.
  double Duration(bool optional) {
    if (optional && next_ >= words_.size()) return 0;
    if (Word("\"for SECONDS\"") != "for") Fail("expected \"for SECONDS\"");
    return ok() ? Positive("the duration") : 0;
  }
  // A written duration of 0 is refused, which leaves 0 to mean that none was given.
  double Positive(const char* what) {
    const double value = Number(what);
    if (ok() && value <= 0) Fail(std::string(what) + " must be above 0");
    return value;
  }
  void End() {
    if (ok() && next_ < words_.size()) Fail("unexpected \"" + words_[next_] + "\"");
  }
  void Fail(std::string message) {
    if (ok()) error_ = std::move(message);
  }

 private:
  static std::string Short(double v) {
    std::ostringstream out;
    // Default stream formatting drops trailing zeros: a bound of -1 prints as `-1`, where
    // std::to_string would give `-1.000000`.
    out << v;
    return out.str();
  }

  std::vector<std::string> words_;
  size_t next_;
  std::string error_;
};

// Words split at blanks; a double-quoted string is one word, kept with its quotes, and may hold
// blanks and '#'. Outside a string '#' starts a comment.
bool Split(std::string_view line, std::vector<std::string>& words, std::string& error) {
  std::string word;
  bool inWord = false, quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // This also cuts inside an unquoted word: `12#x` yields `12`.
    if (!quoted && c == '#') break;
    // A carriage return counts as a blank, so files with CRLF line ends read the same.
    if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
      continue;
    }
    if (c == '\0') {
      error = "the script holds a NUL byte: it is not a text file";
      return false;
    }
    word.push_back(c);
    inWord = true;
    // Inside quotes a backslash takes the next character with it, so `\"` does not close the
    // string. Both characters stay in the word, because SaveValueText::Parse undoes the escape
    // later.
    if (quoted && c == '\\' && i + 1 < line.size())
      word.push_back(line[++i]);
    else if (c == '"')
      quoted = !quoted;
  }
  if (quoted) {
    error = "a string is not closed with \"";
    return false;
  }
  if (inWord) words.push_back(std::move(word));
  return true;
}

// A new kind needs an entry here and a case in ReadArguments. On an unknown verb the returned
// kQuit is a filler: Parse sees the failure and drops the command.
Kind KindOf(const std::string& verb, Words& words) {
  static const std::pair<const char*, Kind> kVerbs[] = {{"stick", Kind::kStick},
                                                        {"tap-stick", Kind::kTapStick},
                                                        {"press", Kind::kPress},
                                                        {"click", Kind::kClick},
                                                        {"touch", Kind::kTouch},
                                                        {"release", Kind::kRelease},
                                                        {"key", Kind::kKey},
                                                        {"screenshot", Kind::kScreenshot},
                                                        {"expect", Kind::kExpect},
                                                        {"expect-active", Kind::kExpectActive},
                                                        {"expect-inactive", Kind::kExpectInactive},
                                                        {"expect-text", Kind::kExpectText},
                                                        {"quit", Kind::kQuit}};
  for (const auto& [name, kind] : kVerbs)
    if (verb == name) return kind;
  words.Fail("unknown command \"" + verb + "\"");
  return Kind::kQuit;
}

void ReadExpectation(ScriptCommand& c, Words& words) {
  c.text = words.Word("a save key");
  const std::string value = words.Word("the expected value");
  if (!words.ok()) return;
  // The written form picks the kind, and the runner compares kinds too: `1` expects a stored int,
  // `1.0` a stored float.
  if (auto parsed = SaveValueText::Parse(value))
    c.expected = std::move(*parsed);
  else
    words.Fail("the expected value must be an integer, a float with a point or a quoted string, not " +
               value);
}

void ReadTextExpectation(ScriptCommand& c, Words& words) {
  c.text = words.Word("an object name");
  const std::string value = words.Word("the expected text");
  if (!words.ok()) return;
  const auto parsed = SaveValueText::Parse(value);
  // A number parses as well but holds no string, so `5` ends in the same error as an unreadable
  // word; `"5"` is the way to expect that text.
  if (const auto* text = parsed ? std::get_if<std::string>(&*parsed) : nullptr)
    c.expectedText = *text;
  else
    words.Fail("the expected text must be a quoted string, not " + value);
}

void ReadArguments(ScriptCommand& c, Words& words) {
  switch (c.kind) {
    case Kind::kStick:
      c.value.x = static_cast<float>(words.NumberIn("the stick's x", -1, 1));
      c.value.y = static_cast<float>(words.NumberIn("the stick's y", -1, 1));
      c.duration = words.Duration(false);
      break;
    case Kind::kTouch:
      // Fingers count from 1 because pointer 0 is the mouse in ScriptRunner, which also uses this
      // number as an index. After it, `touch 1 100 600` falls through to read x 100 and y 600 as a
      // click does.
      c.pointerId = words.WholeIn("the finger", 1, platform::Input::kMaxFingers);
      [[fallthrough]];
    case Kind::kClick:
      c.value.x = words.Pixel("x");
      c.value.y = words.Pixel("y");
      break;
    case Kind::kRelease:
      c.pointerId = words.WholeIn("the finger", 1, platform::Input::kMaxFingers);
      break;
    case Kind::kKey: {
      const std::string name = words.Word("an action name");
      const auto action = platform::InputActionFromName(name);
      if (words.ok() && !action) words.Fail("unknown action \"" + name + "\"");
      c.action = action.value_or(platform::InputAction::kAction);
      c.duration = words.Duration(true);
      break;
    }
    case Kind::kPress:
    case Kind::kExpectActive:
    case Kind::kExpectInactive:
      c.text = words.Word("an object name");
      break;
    case Kind::kScreenshot:
      c.text = words.Word("a file name");
      break;
    case Kind::kExpect:
      ReadExpectation(c, words);
      break;
    case Kind::kExpectText:
      ReadTextExpectation(c, words);
      break;
    case Kind::kTapStick:
    case Kind::kQuit:
      break;
  }
  words.End();
}

}  // namespace

ScriptParser::Result ScriptParser::Parse(std::string_view text) {
  Result result;
  int lineNumber = 0;
  for (size_t start = 0; start < text.size();) {
    const size_t newline = text.find('\n', start);
    const std::string_view line =
        text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
    // The last line may lack a newline; a newline at the very end of the text starts no further
    // line.
    start = newline == std::string_view::npos ? text.size() : newline + 1;
    // Line numbers start at 1, so an error's line cannot be mistaken for the 0 that marks success.
    ++lineNumber;
    std::vector<std::string> split;
    std::string splitError;
    if (!Split(line, split, splitError)) return Result{{}, lineNumber, splitError};
    if (split.empty()) continue;
    const bool startsWithAt = split[0] == "at";
    Words words(std::move(split), 1);
    if (!startsWithAt) words.Fail("a line starts with \"at SECONDS\"");
    ScriptCommand c;
    c.line = lineNumber;
    c.at = words.Number("the time");
    if (words.ok() && c.at < 0) words.Fail("the time must not be negative");
    // Equal times are allowed, and such commands keep their file order.
    if (words.ok() && !result.commands.empty() && c.at < result.commands.back().at)
      words.Fail("times must not go back");
    const std::string verb = words.Word("a command");
    if (words.ok()) c.kind = KindOf(verb, words);
    if (words.ok()) ReadArguments(c, words);
    if (!words.ok()) return Result{{}, lineNumber, words.error()};
    result.commands.push_back(std::move(c));
  }
  return result;
}

}  // namespace app
