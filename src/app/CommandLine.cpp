/*
 * Turns the argument list into an Options value or a one-line error, and prints the help text.
 * Both work from one table of flags, where each row carries its name, value placeholder, help and
 * a setter that checks and stores the value. ParseCommandLine looks up each argument in that
 * table, fetches a value if the row wants one and runs the setter. The first failure drops the
 * options gathered so far, so a setter may store a value before judging it.
 */
#include "app/CommandLine.hpp"

#include <charconv>
#include <cmath>
#include <functional>
#include <sstream>

#include "app/NumberText.hpp"
#include "app/SaveValueText.hpp"
#include "platform/window/Window.hpp"

namespace app {
namespace {

using Setter = std::function<bool(Options&, const std::string&)>;

// One row serves the parser, the help and the error messages, so a new option needs only a row
// here and a field in Options.
struct Flag {
  const char* name;
  const char* value;  // nullptr: the flag takes no value
  const char* help;
  Setter set;
};

// The whole text must be used up: for "12x" the parse stops at the x, ptr differs from end and the
// number is refused. An empty or out-of-range number fails through ec.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = FromChars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Zero passes too; only negative numbers are refused, which keeps -1 free to mean "not given" in
// the frame fields of Options.
bool Positive(const std::string& text, long& out) {
  return ParseNumber(text, out) && out >= 0;
}

// "WxH" in pixels, from the window's smallest size up to 16384 on each side.
bool WindowSize(const std::string& text, Options& o) {
  // The first x splits the text, so "1280x720" gives 1280 and 720, while in "1x2x3" the second
  // part "2x3" fails to parse.
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
  if (w < platform::Window::kMinWidth || h < platform::Window::kMinHeight || w > 16384 || h > 16384)
    return false;
  o.windowWidth = w;
  o.windowHeight = h;
  return true;
}

// KEY=VALUE, the value in one of SaveValueText's forms.
bool AddSaveSetting(Options& o, const std::string& text) {
  // Only the first = separates, so a value may itself contain one. A position of 0 means the key
  // is empty.
  const size_t eq = text.find('=');
  if (eq == 0 || eq == std::string::npos) return false;
  auto value = SaveValueText::Parse(std::string_view(text).substr(eq + 1));
  if (!value) return false;
  // Appended rather than replaced: a key given twice stays twice, in order, and the later value is
  // written to the save last.
  o.saveSettings.emplace_back(text.substr(0, eq), std::move(*value));
  return true;
}

// Built on the first call and kept for the whole run, so the pointers FindFlag returns into it
// stay valid. A setter's result is its verdict: switches assign true and so always succeed, and
// text options refuse an empty value.
const std::vector<Flag>& Flags() {
  static const std::vector<Flag> flags = {
      {"--headless", nullptr, "run without a window and without audio",
       [](Options& o, const std::string&) { return o.headless = true; }},
      {"--frames", "N", "stop after N frames",
       [](Options& o, const std::string& v) { return Positive(v, o.frames); }},
      {"--frame-ms", "MS", "length of every frame in milliseconds (headless runs default to 20)",
       [](Options& o, const std::string& v) {
         o.frameMsGiven = true;
         // NaN fails the first comparison and infinity the second, so no separate finite check is
         // needed here.
         return ParseNumber(v, o.frameMs) && o.frameMs > 0 && o.frameMs <= 1000;
       }},
      {"--seed", "N", "seed of the game's random generator",
       [](Options& o, const std::string& v) { return ParseNumber(v, o.seed); }},
      {"--save", "PATH", "use this save file instead of the one in the data folder",
       [](Options& o, const std::string& v) { return !(o.savePath = v).empty(); }},
      {"--dump-save", nullptr,
       "print every saved key, kind and value as JSON on exit (the credential as its length)",
       [](Options& o, const std::string&) { return o.dumpSave = true; }},
      {"--dump-save-secrets", nullptr, "the same, with the account's credential in full",
       [](Options& o, const std::string&) { return o.dumpSave = o.dumpSaveSecrets = true; }},
      {"--log", nullptr, "print the game's diagnostics on stderr, not only its errors",
       [](Options& o, const std::string&) { return o.log = true; }},
      {"--scene", "NAME", "start in this scene: Title, Main or a developer one (an unknown name lists them)",
       [](Options& o, const std::string& v) { return !(o.scene = v).empty(); }},
      {"--screenshot", "PATH", "save a PNG of one frame",
       [](Options& o, const std::string& v) { return !(o.screenshotPath = v).empty(); }},
      {"--screenshot-at", "SECONDS|Nf",
       "when to take it: seconds of game time, or a frame number with f (120f)",
       [](Options& o, const std::string& v) {
         // "120f" loses its last letter and becomes frame 120. If both a frame and a time are
         // given, the frame decides, whatever their order.
         if (!v.empty() && v.back() == 'f') return Positive(v.substr(0, v.size() - 1), o.screenshotAtFrame);
         // Infinity would pass the comparison and the moment would never come, hence the finite
         // check.
         return ParseNumber(v, o.screenshotAtSeconds) && o.screenshotAtSeconds >= 0 &&
                std::isfinite(o.screenshotAtSeconds);
       }},
      {"--lang", "ja|en", "use this language as the system language",
       [](Options& o, const std::string& v) { return (o.lang = v) == "ja" || v == "en"; }},
      {"--offline", nullptr, "behave as if no network were reachable",
       [](Options& o, const std::string&) { return o.offline = true; }},
      {"--skip-tutorial", nullptr, "start the game in the hub, without the tutorial or the first-run grants",
       [](Options& o, const std::string&) { return o.skipTutorial = true; }},
      {"--backend", "URL", "use the game back-end at this http:// or https:// address",
       [](Options& o, const std::string& v) { return !(o.backendUrl = v).empty(); }},
      {"--ads", "on|off", "offer rewarded videos (the game's own trailer), or none",
       [](Options& o, const std::string& v) { return (o.adsOff = v == "off") || v == "on"; }},
      {"--area", "NAME",
       "start \"Main\" in an area: forest (its entrance), forest-boss (before its boss gate), desert (its "
       "entrance), desert-boss (before its boss gate), castle (its entrance), castle-boss (before the "
       "throne hall's gate), darkness (its entrance), darkness-boss (before its boss gate)",
       [](Options& o, const std::string& v) {
         const auto area = content::StartArea::Parse(v);
         // Noted for the check after the parsing loop, which ties an area to its scene.
         o.areaGiven = true;
         if (area) o.area = *area;
         return area.has_value();
       }},
      {"--script", "FILE", "replay the timed inputs of a script file",
       [](Options& o, const std::string& v) { return !(o.scriptPath = v).empty(); }},
      {"--window", "WxH", "open the window this many pixels wide and high (1280x720; 320x240 or more)",
       [](Options& o, const std::string& v) { return WindowSize(v, o); }},
      {"--fullscreen", nullptr, "fill the whole screen",
       [](Options& o, const std::string&) { return o.fullscreen = true; }},
      {"--set", "KEY=VALUE", "save VALUE under KEY before the first scene (repeatable): 12, 0.5 or \"text\"",
       AddSaveSetting},
      {"--write-icon", "PATH", "draw the game's icon into a PNG file and stop",
       [](Options& o, const std::string& v) { return !(o.iconPath = v).empty(); }},
      {"--version", nullptr, "show the game's version",
       [](Options& o, const std::string&) { return o.version = true; }},
      {"--stats", nullptr, "print and show FPS, frame and CPU ms, draws and triangles each second",
       [](Options& o, const std::string&) { return o.stats = true; }},
      {"--help", nullptr, "show this help", [](Options& o, const std::string&) { return o.help = true; }},
  };
  return flags;
}

// Matches the full name exactly, without abbreviations; null means the option is unknown.
const Flag* FindFlag(const std::string& name) {
  for (const Flag& f : Flags())
    if (name == f.name) return &f;
  return nullptr;
}

}  // namespace

std::string Usage() {
  std::ostringstream out;
  out << "usage: valdrune [options]\n\noptions:\n";
  for (const Flag& f : Flags()) {
    std::string left = std::string(f.name) + (f.value ? std::string(" ") + f.value : "");
    // Pads the left column to 26 characters: "--frames N" has 10 and gets 16 spaces. An entry of
    // 26 or more still gets one space, so the help never touches it.
    out << "  " << left << std::string(left.size() < 26 ? 26 - left.size() : 1, ' ') << f.help << "\n";
  }
  return out.str();
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  Options options;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::string value;
    bool inlineValue = false;
    // Accepts --name=value as one argument, cutting at the first =, so --set=KEY=1 hands "KEY=1"
    // to the setter.
    if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inlineValue = true;
    }
    const Flag* flag = FindFlag(name);
    if (!flag) return {std::nullopt, "unknown option '" + args[i] + "'"};
    if (flag->value && !inlineValue) {
      if (i + 1 >= args.size())
        return {std::nullopt, "option " + name + " needs a value (" + flag->value + ")"};
      // The next argument is taken as the value even if it starts with dashes, and the loop then
      // skips it.
      value = args[++i];
    } else if (!flag->value && inlineValue) {
      return {std::nullopt, "option " + name + " takes no value"};
    }
    // Only rows with a value can fail here, since the setters of plain switches always return
    // true; the placeholder in the message is therefore never null. A new switch must keep to
    // that.
    if (!flag->set(options, value))
      return {std::nullopt, "bad value '" + value + "' for " + name + " (expected " + flag->value + ")"};
  }
  // Checked after all arguments are read, so --area and --scene may come in either order. An area
  // alone selects Main; with --scene Title it is an error.
  if (options.areaGiven) {
    if (options.scene.empty()) options.scene = "Main";
    if (options.scene != "Main")
      return {std::nullopt, "option --area starts the scene Main, not " + options.scene};
  }
  return {options, ""};
}

}  // namespace app
