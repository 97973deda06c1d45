#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Log.hpp"
#include "platform/core/SaveStore.hpp"

namespace platform {

// Finds, opens and guards the player's save file.
class SaveFile {
 public:
  // Where the save lives, and what the player should be told about how it was found.
  struct Location {
    std::filesystem::path file;  // empty: there is no folder to keep it in
    std::string note;            // empty when nothing was unusual
  };
  // The XDG rule: $XDG_DATA_HOME/valdrune/save.sqlite when that is an absolute path, else
  // $HOME/.local/share/valdrune/save.sqlite; without a usable HOME, the account's own home folder
  // (`accountHome`, from the user database), never the working folder.
  static Location LocationFor(const char* xdgDataHome, const char* home, const char* accountHome);
  // LocationFor with this process's environment and account.
  static Location DefaultLocation();

  // Opens the store at `path`. A damaged file, or one that is not exactly the game's store, is kept
  // aside and the game starts from defaults; a file that cannot be used gives an in-memory store
  // that says progress is not saved. Both are logged. Answers nothing, logged, when another program
  // (a second copy of the game) holds the file: it is left untouched.
  static std::unique_ptr<SaveStore> Open(const std::filesystem::path& path, Log& log);
  // Open at DefaultLocation, logging its note.
  static std::unique_ptr<SaveStore> OpenDefault(Log& log);

  // Moves a damaged file (and its write-ahead log) to "<file>.damaged-YYYYMMDD-HHMMSS", with "-2",
  // "-3", … when that name is taken: no file is ever replaced. Answers where it went, or nothing
  // with the reason in `error`.
  static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file,
                                                        std::string& error);
};

}  // namespace platform
