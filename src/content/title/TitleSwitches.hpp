#pragma once

namespace content {

// The title's editor switches, as the app's command line sets them (--log, --skip-tutorial). A
// World service; without one the scene uses these defaults, as a normal build does.
struct TitleSwitches {
  bool logDispOn = false;
  bool skipTutorial = false;
};

}  // namespace content
