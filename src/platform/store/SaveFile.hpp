#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/core/Log.hpp"
#include "platform/core/SaveStore.hpp"

namespace platform {

// Finds, opens and guards the player's save file.
class SaveFile {
 public:
  // $XDG_DATA_HOME/valdrune/save.sqlite, or ~/.local/share/valdrune/save.sqlite.
  static std::filesystem::path DefaultPath();

  // Opens the store at `path`. A damaged file is moved aside with a timestamped name and the game
  // starts from defaults; a folder that cannot be written gives an in-memory store. Both are logged.
  static std::unique_ptr<SaveStore> Open(const std::filesystem::path& path, Log& log);

  // Where a damaged file goes: "<file>.damaged-YYYYMMDD-HHMMSS".
  static std::filesystem::path AsidePath(const std::filesystem::path& file);
};

}  // namespace platform
