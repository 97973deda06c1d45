#include "TestStores.hpp"

#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "PostgresStore.hpp"
#include "SqliteStore.hpp"
#include "ThrowawayPostgres.hpp"

namespace servertest {

std::string UniqueTestFile(const std::string& stem) {
  static std::atomic<int> counter{0};
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "none";
  for (char& c : name)
    if (c == '/') c = '_';
  const std::string file = std::string(VALDRUNE_SERVER_TEST_DIR) + "/" + stem + "-" + name + "-" +
                           std::to_string(getpid()) + "-" + std::to_string(++counter);
  std::filesystem::remove(file);
  return file;
}

std::unique_ptr<server::Store> OpenFreshStore(const std::string& kind, std::string& skip) {
  if (kind == "Sqlite") return std::make_unique<server::SqliteStore>(UniqueTestFile("store") + ".db");
  ThrowawayPostgres* pg = ThrowawayPostgres::Shared(skip);
  if (!pg) return nullptr;
  return std::make_unique<server::PostgresStore>(pg->NewDatabase(), 4);
}

}  // namespace servertest
