#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/SaveStore.hpp"

namespace app {

// Everything the command line can ask for. Defaults are the game's normal start.
struct Options {
  bool headless = false;      // no window, no audio
  long frames = -1;           // stop after this many frames; -1 runs until closed
  float frameMs = 20.0f;      // frame length of headless runs, milliseconds of real time
  bool frameMsGiven = false;  // a window uses real time unless --frame-ms fixes it
  uint64_t seed = 1;
  std::string savePath;  // empty: the platform's data folder
  bool dumpSave = false;
  bool dumpSaveSecrets = false;  // --dump-save shows the account's credential in full
  bool log = false;
  std::string scene;  // empty: the title
  std::string screenshotPath;
  float screenshotAtSeconds = -1;
  long screenshotAtFrame = -1;
  std::string lang;  // "ja" or "en"; empty: the system's language
  bool offline = false;
  bool skipTutorial = false;
  std::string backendUrl;  // empty: VALDRUNE_BACKEND_URL of the environment, else of the build
  bool adsOff = false;     // no rewarded video is ever ready
  std::string scriptPath;
  int windowWidth = 1280;  // window size in screen pixels, before any resize by the player
  int windowHeight = 720;
  bool fullscreen = false;  // the whole desktop, at its own resolution
  // --set KEY=VALUE, in order: written into the save before the first scene is built.
  std::vector<std::pair<std::string, platform::StoreValue>> saveSettings;
  std::string iconPath;  // --write-icon: render the game's icon there and stop
  bool stats = false;    // a line of frame costs once a second, on screen and printed
  bool help = false;
  bool version = false;
};

struct ParseResult {
  std::optional<Options> options;  // empty on a usage error
  std::string error;
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
