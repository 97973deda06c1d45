/*
 * Supplies the tests with file names and empty stores, and deletes the files at the end. Each name
 * handed out is recorded in a shared list, which a global test environment walks through once all
 * tests have run.
 */
#include "TestStores.hpp"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <vector>

#include "PostgresStore.hpp"
#include "SqliteStore.hpp"
#include "ThrowawayPostgres.hpp"

namespace servertest {

namespace {

// Removes every file the tests made (with SQLite's companions) when the test program ends.
class TestFiles : public testing::Environment {
 public:
  // A function-local static exists from its first use, whatever the order in which other globals
  // are set up.
  static std::vector<std::string>& Made() {
    static std::vector<std::string> files;
    return files;
  }
  void TearDown() override {
    std::error_code ec;
    for (const std::string& file : Made())
      for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix, ec);
  }
};

// GoogleTest takes ownership of the environment, so it must not be deleted here.
const testing::Environment* const kCleanUp = testing::AddGlobalTestEnvironment(new TestFiles);

}  // namespace

std::string UniqueTestFile(const std::string& stem, const std::string& extension) {
  static std::atomic<int> counter{0};
  // Null outside a running test; the name then falls back to "none".
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "none";
  // Names of parameterised tests contain slashes, which would otherwise be read as folders.
  for (char& c : name)
    if (c == '/') c = '_';
  // The process id separates test programs running at the same time, the counter separates calls
  // within one.
  const std::string file = std::string(VALDRUNE_SERVER_TEST_DIR) + "/" + stem + "-" + name + "-" +
                           std::to_string(getpid()) + "-" + std::to_string(++counter) + extension;
  std::filesystem::remove(file);
  TestFiles::Made().push_back(file);
  return file;
}

std::unique_ptr<server::Store> OpenFreshStore(const std::string& kind, std::string& skip) {
  if (kind == "Sqlite") return std::make_unique<server::SqliteStore>(UniqueTestFile("store", ".db"));
  ThrowawayPostgres* pg = ThrowawayPostgres::Shared(skip);
  if (!pg) return nullptr;
  return std::make_unique<server::PostgresStore>(pg->NewDatabase(), 4);
}

}  // namespace servertest
