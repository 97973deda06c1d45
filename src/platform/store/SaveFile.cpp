#include "platform/store/SaveFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <system_error>

#include "platform/store/SqliteBackend.hpp"

namespace platform {
namespace fs = std::filesystem;

namespace {

// The folder and the file are the player's alone.
bool MakePrivateFolder(const fs::path& folder, std::string& error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
  if (access(folder.c_str(), W_OK) != 0) {
    error = "not writable";
    return false;
  }
  return true;
}

bool MakePrivateFile(const fs::path& file, std::string& error) {
  const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) {
    error = std::error_code(errno, std::generic_category()).message();
    return false;
  }
  fchmod(fd, S_IRUSR | S_IWUSR);
  close(fd);
  return true;
}

std::unique_ptr<SaveStore> InMemory(Log& log, const std::string& why) {
  log.Error(why + " — playing with an in-memory store: progress will not be kept after this run");
  return std::make_unique<SaveStore>();
}

std::unique_ptr<SaveStore> TryOpen(const fs::path& path, Log& log, std::string& error) {
  SaveStore::Map values;
  auto backend = SqliteBackend::Open(path, values, error);
  if (!backend) return nullptr;
  backend->SetErrorReporter([&log](const std::string& message) { log.Error(message); });
  return std::make_unique<SaveStore>(std::move(backend), std::move(values));
}

void MoveAside(const fs::path& path, Log& log, const std::string& why) {
  const fs::path aside = SaveFile::AsidePath(path);
  std::error_code ec;
  fs::rename(path, aside, ec);
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path extra = path;
    extra += suffix;
    fs::path extraAside = aside;
    extraAside += suffix;
    std::error_code ignored;
    if (fs::exists(extra, ignored)) fs::rename(extra, extraAside, ignored);
  }
  log.Error("save file " + path.string() + " is damaged (" + why + "); kept it as " + aside.string() +
            " and starting from defaults");
}

}  // namespace

fs::path SaveFile::DefaultPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  fs::path base;
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = fs::path(home && *home ? home : ".") / ".local" / "share";
  }
  return base / "valdrune" / "save.sqlite";
}

fs::path SaveFile::AsidePath(const fs::path& file) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  fs::path aside = file;
  aside += std::string(".damaged-") + stamp;
  return aside;
}

std::unique_ptr<SaveStore> SaveFile::Open(const fs::path& path, Log& log) {
  std::string error;
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  if (!MakePrivateFolder(folder, error))
    return InMemory(log, "cannot write the save folder " + folder.string() + " (" + error + ")");
  if (!MakePrivateFile(path, error))
    return InMemory(log, "cannot open the save file " + path.string() + " (" + error + ")");
  if (auto store = TryOpen(path, log, error)) return store;
  MoveAside(path, log, error);
  error.clear();
  if (MakePrivateFile(path, error))
    if (auto store = TryOpen(path, log, error)) return store;
  return InMemory(log, "cannot create the save file " + path.string() + " (" + error + ")");
}

}  // namespace platform
