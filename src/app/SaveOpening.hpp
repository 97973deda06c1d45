#pragma once
#include <memory>
#include <string>

#include "platform/core/Log.hpp"
#include "platform/core/SaveStore.hpp"

namespace app {

// Opens the player's save: the file given with --save, or the one in the data folder. When another
// copy of the game holds it, `heldElsewhere` turns true and the answer is an empty in-memory store,
// so nothing of that copy's save is touched.
std::unique_ptr<platform::SaveStore> OpenSave(const std::string& savePath, platform::Log& log,
                                              bool& heldElsewhere);

// Tells the player, in both languages, that the game is already running: on stderr and, when the
// game would have had a window, in a message box. Answers the exit status, 1.
int ReportAlreadyRunning(bool withWindow);

}  // namespace app
