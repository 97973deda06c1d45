/*
 * Turns a place on disk into a working SaveStore, falling back step by step when something is
 * wrong. OpenDefault picks the location and passes it to Open, which makes the folder, creates the
 * file with a private mode and lets SqliteBackend check and read it. A damaged file is moved aside
 * and the opening is tried once more on a fresh one. Other failures end in an in-memory store, so
 * callers get null only when another program holds the file. The helpers report failure through an
 * `error` string or errno, which must be read before another system call overwrites it.
 */
#include "platform/store/SaveFile.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <system_error>
#include <vector>

#include "platform/store/SqliteBackend.hpp"

namespace platform {
namespace fs = std::filesystem;

namespace {

// SQLite's companions to a database in WAL mode, named by appending to the full file name; they
// have to move together with it.
constexpr const char* kSideFiles[] = {"-wal", "-shm"};

std::string ErrnoText(int error) {
  return std::error_code(error, std::generic_category()).message();
}

// Looks at the name itself, not at what a link points to, so a dangling symlink counts as taken. A
// lookup that fails for another reason, such as a forbidden folder, counts as absent.
bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// Creates the missing folders of `folder`, each private to the player. A folder that already
// exists keeps its mode: it may be shared (/tmp) and is not the game's to change.
bool MakeFolders(const fs::path& folder, std::string& error) {
  std::vector<fs::path> missing;
  // Climbs from the leaf to the first existing ancestor. A relative path ends at an empty parent;
  // the root is its own parent and needs the break below.
  for (fs::path p = folder; !p.empty() && !Exists(p); p = p.parent_path()) {
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  // The list runs from leaf to ancestor, so it is walked backwards: ".local" must exist before
  // ".local/share" can be made.
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (mkdir(it->c_str(), S_IRWXU) == 0) {
      chmod(it->c_str(), S_IRWXU);  // usable by the player even under an odd umask
    } else if (errno != EEXIST) {   // made meanwhile by someone else: theirs, mode and all
      error = ErrnoText(errno);
      return false;
    }
  }
  if (access(folder.c_str(), W_OK) != 0) {
    error = "not writable";
    return false;
  }
  return true;
}

// A new save file is the player's alone; an existing one keeps the mode it has.
bool MakeFile(const fs::path& file, std::string& error) {
  // O_EXCL tells a file made here from one that was already there, so only a new file gets its
  // mode set. The new file is empty, which SQLite accepts as a database without tables.
  const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) {
    if (errno == EEXIST) return true;
    error = ErrnoText(errno);
    return false;
  }
  fchmod(fd, S_IRUSR | S_IWUSR);
  close(fd);
  return true;
}

// rename(2) replaces its target; this never does.
bool MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
#ifdef __EMSCRIPTEN__
  // A page is the only user of its file system: nothing can take the name between look and move.
  if (Exists(to)) {
    errno = EEXIST;
    return false;
  }
  return rename(from.c_str(), to.c_str()) == 0;
#else
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // Only these two codes mean the flag is unsupported. Others, EEXIST included, are real answers
  // and stay in errno for KeepAside to read.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: a hard link fails on an existing target just the same.
  if (link(from.c_str(), to.c_str()) != 0) return false;
  unlink(from.c_str());
  return true;
#endif
}

// Appends to the name without a separator, unlike operator/: "save.sqlite" and "-wal" give
// "save.sqlite-wal".
fs::path WithSuffix(fs::path path, std::string_view suffix) {
  path += suffix;
  return path;
}

// The side names must be free as well, or the moved database could end up beside a log that
// belongs to another one.
bool NameIsFree(const fs::path& candidate) {
  if (Exists(candidate)) return false;
  for (const char* side : kSideFiles)
    if (Exists(WithSuffix(candidate, side))) return false;
  return true;
}

// Local time to the second, 15 characters long; two calls within one second give the same text,
// which KeepAside resolves with a number.
std::string Stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return stamp;
}

std::unique_ptr<SaveStore> InMemory(Log& log, const std::string& why) {
  log.Error(why + " — playing with an in-memory store: progress will not be kept after this run");
  auto store = std::make_unique<SaveStore>();
  store->ReportTo(log);
  store->MarkUnsaved();
  return store;
}

// The file is created before SQLite sees it, because SQLite would otherwise create it with its
// own, wider default mode.
SqliteBackend::Opened TryOpen(const fs::path& path, std::string& error, SaveStore::Map& values) {
  if (!MakeFile(path, error)) return {nullptr, SqliteBackend::Refusal::kUnavailable, error};
  return SqliteBackend::Open(path, values);
}

bool AbsolutePath(const char* value) {
  return value && *value && fs::path(value).is_absolute();
}

fs::path SaveIn(const fs::path& dataHome) {
  return dataHome / "valdrune" / "save.sqlite";
}

}  // namespace

SaveFile::Location SaveFile::LocationFor(const char* xdgDataHome, const char* home, const char* accountHome) {
  if (AbsolutePath(xdgDataHome)) return {SaveIn(xdgDataHome), {}};
  std::string note;
  // An unset or empty variable is normal and passes silently; only a relative path is worth a
  // note. With "data" here and a HOME of "/home/p", the result is
  // /home/p/.local/share/valdrune/save.sqlite plus the note.
  if (xdgDataHome && *xdgDataHome)
    note = "XDG_DATA_HOME \"" + std::string(xdgDataHome) + "\" is not an absolute path and is ignored. ";
  if (AbsolutePath(home)) return {SaveIn(fs::path(home) / ".local" / "share"), note};
  if (AbsolutePath(accountHome)) {
    const fs::path file = SaveIn(fs::path(accountHome) / ".local" / "share");
    return {file, note + "HOME is not set: the save is " + file.string() + " in the account's home folder"};
  }
  return {{}, note + "HOME is not set and the account has no home folder"};
}

SaveFile::Location SaveFile::DefaultLocation() {
  // Null when the user has no account entry. The record belongs to the C library and may be
  // overwritten by a later lookup, so LocationFor copies what it needs into the result.
  const passwd* account = getpwuid(getuid());
  return LocationFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), account ? account->pw_dir : nullptr);
}

std::optional<fs::path> SaveFile::KeepAside(const fs::path& file, std::string& error) {
  const fs::path base = WithSuffix(file, ".damaged-" + Stamp());
  for (int n = 1; n < 10000; ++n) {
    // The first try has no number, the second ends in "-2", and so on up to "-9999".
    const fs::path candidate = n == 1 ? base : WithSuffix(base, "-" + std::to_string(n));
    if (!NameIsFree(candidate)) continue;
    if (!MoveWithoutReplacing(file, candidate)) {
      // Someone took the name after NameIsFree looked: try the next one. Nothing has moved yet, so
      // starting over is harmless.
      if (errno == EEXIST) continue;
      error = ErrnoText(errno);
      return std::nullopt;
    }
    // A write-ahead log left beside a fresh file would be replayed into it: it goes along.
    for (const char* side : kSideFiles) {
      const fs::path from = WithSuffix(file, side);
      // By now the main file has already moved. A failure here still answers nothing, so Open does
      // not create a fresh file next to the log that stayed behind.
      if (Exists(from) && !MoveWithoutReplacing(from, WithSuffix(candidate, side))) {
        error =
            "kept the file as " + candidate.string() + " but not its " + side + " (" + ErrnoText(errno) + ")";
        return std::nullopt;
      }
    }
    return candidate;
  }
  error = "no free name beside it";
  return std::nullopt;
}

std::unique_ptr<SaveStore> SaveFile::Open(const fs::path& path, Log& log) {
  std::string error;
  // A bare file name has no parent path; its folder is the working folder.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  if (!MakeFolders(folder, error))
    return InMemory(log, "cannot write the save folder " + folder.string() + " (" + error + ")");
  SaveStore::Map values;
  SqliteBackend::Opened opened = TryOpen(path, error, values);
  // The backend has closed its connection and cleared `values` by the time it refuses, so the file
  // can be moved and the second attempt starts from an empty map.
  if (opened.refusal == SqliteBackend::Refusal::kDamaged) {
    const std::optional<fs::path> aside = KeepAside(path, error);
    if (!aside)
      return InMemory(log, "save file " + path.string() + " is damaged (" + opened.error +
                               ") and could not be kept aside (" + error + ")");
    log.Error("save file " + path.string() + " is damaged (" + opened.error + "); kept it as " +
              aside->string() + " and starting from defaults");
    opened = TryOpen(path, error, values);
  }
  switch (opened.refusal) {
    case SqliteBackend::Refusal::kNone: {
      auto store = std::make_unique<SaveStore>(std::move(opened.backend), std::move(values));
      store->ReportTo(log);
      return store;
    }
    // No in-memory store here: null tells the caller that the save is held elsewhere, and the file
    // stays as it is.
    case SqliteBackend::Refusal::kInUse:
      log.Error("the save file " + path.string() + " is in use by another program (" + opened.error +
                "): the game is already running");
      return nullptr;
    // Covers kUnavailable, and also a fresh file that is refused as damaged on the second attempt,
    // so there is no endless retry.
    default:
      return InMemory(log, "cannot open the save file " + path.string() + " (" + opened.error + ")");
  }
}

std::unique_ptr<SaveStore> SaveFile::OpenDefault(Log& log) {
  const Location location = DefaultLocation();
  // The note is logged even if the save then opens normally.
  if (!location.note.empty()) log.Error(location.note);
  if (location.file.empty()) return InMemory(log, "there is no folder for the save");
  return Open(location.file, log);
}

}  // namespace platform
