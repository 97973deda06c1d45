#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace servertest {

// A PostgreSQL cluster of its own in a temporary folder (of the build tree; of /var/tmp as root),
// reachable only through a Unix socket in that folder, removed again at exit. As root it runs as
// "nobody", since PostgreSQL refuses to run as root.
class ThrowawayPostgres {
 public:
  // The one cluster of this test process, started on first use; null with `why` when PostgreSQL is
  // not installed. Throws when it is installed but does not start.
  static ThrowawayPostgres* Shared(std::string& why);
  ~ThrowawayPostgres();

  // A connection string to a fresh, empty database.
  std::string NewDatabase();

 private:
  explicit ThrowawayPostgres(std::filesystem::path folder) : folder_(std::move(folder)) {}
  std::string ConnectionTo(const std::string& database) const;

  std::filesystem::path folder_;
  std::filesystem::path bin_;
  int databases_ = 0;
};

}  // namespace servertest
