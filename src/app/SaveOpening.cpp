/*
 * Picks the store the game saves to, and reports a second launch. A null result from SaveFile
 * makes OpenSave fall back to a plain SaveStore and raise its flag.
 */
#include "app/SaveOpening.hpp"

#include <SDL.h>

#include <cstdio>
#include <filesystem>

#include "platform/store/SaveFile.hpp"

namespace app {

std::unique_ptr<platform::SaveStore> OpenSave(const std::string& savePath, platform::Log& log,
                                              bool& heldElsewhere) {
  auto store = savePath.empty() ? platform::SaveFile::OpenDefault(log)
                                : platform::SaveFile::Open(std::filesystem::path(savePath), log);
  // Taken before the return moves `store` out, which leaves the pointer null; afterwards the test
  // would be true for an opened save too.
  heldElsewhere = !store;
  return store ? std::move(store) : std::make_unique<platform::SaveStore>();
}

int ReportAlreadyRunning(bool withWindow) {
  constexpr const char* kMessage =
      "Valdruneはすでに起動しています。\n"
      "Valdrune is already running: close the other window first.";
  std::fprintf(stderr, "valdrune: %s\n", kMessage);
  // Without a display (or with the offscreen driver) the box cannot show; stderr has said it.
  if (withWindow) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Valdrune", kMessage, nullptr);
  return 1;
}

}  // namespace app
