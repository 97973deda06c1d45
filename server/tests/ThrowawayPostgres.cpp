/*
 * Starts a private PostgreSQL server for the tests by running its command-line programs through
 * the shell, and hands out databases on it. The first call of Shared finds the programs, makes a
 * folder, creates the cluster and starts it; the result is kept in globals for later calls.
 * NewDatabase then creates databases over libpq, and the destructor stops the server before
 * deleting its folder.
 */
#include "ThrowawayPostgres.hpp"

#include <libpq-fe.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace servertest {

namespace {

namespace fs = std::filesystem;

// Makes one shell word of any text. Inside single quotes only the quote itself is special, so it
// is closed, escaped and reopened: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Debian installs the server programs outside PATH, one folder per major version.
fs::path FindBinFolder() {
  // With an error code a missing folder gives an empty loop instead of an exception, and the empty
  // path returned tells Shared that nothing is installed.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", ec)) {
    if (fs::exists(entry.path() / "bin/initdb") && fs::exists(entry.path() / "bin/pg_ctl"))
      return entry.path() / "bin";
  }
  return {};
}

// PostgreSQL refuses to run as root: there the commands run as "nobody".
std::string AsServerUser(const std::string& command) {
  if (geteuid() != 0) return command;
  // The command already contains quoted words; quoting it again as a whole passes it unchanged
  // through the outer shell to the inner one.
  return "setpriv --reuid=nobody --regid=nogroup --clear-groups -- sh -c " + Quoted(command);
}

// As root the cluster runs as "nobody", who may not be able to enter the build tree (a home folder
// or a private /tmp): then it lives in /var/tmp, which every user may enter.
std::string FolderPattern() {
  if (geteuid() == 0 && fs::is_directory("/var/tmp")) return "/var/tmp/valdrune-pg-XXXXXX";
  return VALDRUNE_SERVER_TEST_DIR "/pg-XXXXXX";
}

bool Run(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

void Exec(const std::string& conninfo, const std::string& sql) {
  PGconn* conn = PQconnectdb(conninfo.c_str());
  const bool connected = PQstatus(conn) == CONNECTION_OK;
  PGresult* result = connected ? PQexec(conn, sql.c_str()) : nullptr;
  // Only statements that return no rows count as successful here; a SELECT would be reported as a
  // failure.
  const bool ok = result && PQresultStatus(result) == PGRES_COMMAND_OK;
  // The text belongs to the connection, so it is copied before PQfinish frees it.
  const std::string why = PQerrorMessage(conn);
  PQclear(result);
  PQfinish(conn);
  if (!ok) throw std::runtime_error("throwaway PostgreSQL: " + sql + ": " + why);
}

std::string LogTail(const std::string& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const std::string log = text.str();
  return log.size() > 600 ? log.substr(log.size() - 600) : log;
}

// Destroyed when the process exits normally, which stops the server and removes its folder.
std::unique_ptr<ThrowawayPostgres> started;
std::string startFailure;
bool tried = false;

}  // namespace

ThrowawayPostgres* ThrowawayPostgres::Shared(std::string& why) {
  if (!tried) {
    // Set before the attempt, so the search and the start happen once per process.
    tried = true;
    const fs::path bin = FindBinFolder();
    if (bin.empty()) {
      startFailure = "PostgreSQL's initdb and pg_ctl are not installed (Debian package postgresql)";
    } else {
      std::string pattern = FolderPattern();
      // mkdtemp replaces the X's in place, so `pattern` holds the real folder name afterwards.
      if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
      // From here on a throw destroys `pg`, whose destructor cleans up the folder. The constructor
      // is private, so std::make_unique cannot be used.
      auto pg = std::unique_ptr<ThrowawayPostgres>(new ThrowawayPostgres(pattern));
      pg->bin_ = bin;
      const std::string folder = pg->folder_.string();
      // mkdtemp gives access to the owner alone, here root, so "nobody" must own the folder before
      // initdb writes into it.
      if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        if (!nobody || chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
          throw std::runtime_error("cannot hand " + folder + " to the user nobody");
      }
      const std::string data = folder + "/data";
      // initdb has to succeed before pg_ctl is tried. With -w pg_ctl returns once the server
      // accepts connections, waiting up to 30 s; the empty listen_addresses turns TCP off and -F
      // skips fsync, which is acceptable for data that is thrown away.
      const bool up = Run(AsServerUser(Quoted((bin / "initdb").string()) +
                                       " -A trust -U valdrune -E UTF8 -D " + Quoted(data))) &&
                      Run(AsServerUser(Quoted((bin / "pg_ctl").string()) + " -w -t 30 -D " + Quoted(data) +
                                       " -l " + Quoted(folder + "/log") + " -o " +
                                       Quoted("-k " + folder + " -c listen_addresses= -F") + " start"));
      if (up) {
        started = std::move(pg);
      } else {
        // Installed but not starting is a fault to see, not a reason to skip.
        const std::string log = LogTail(folder + "/log");
        throw std::runtime_error("the throwaway PostgreSQL in " + folder + " did not start: " +
                                 (log.empty()
                                      ? "no log written; as root it runs as \"nobody\", who must be able to "
                                        "enter every parent folder of " +
                                            folder
                                      : log));
      }
    }
  }
  why = startFailure;
  return started.get();
}

ThrowawayPostgres::~ThrowawayPostgres() {
  // An immediate stop skips the orderly shutdown, as the data is deleted next anyway.
  Run(AsServerUser(Quoted((bin_ / "pg_ctl").string()) + " -D " + Quoted((folder_ / "data").string()) +
                   " -m immediate stop"));
  std::error_code ec;
  fs::remove_all(folder_, ec);
}

std::string ThrowawayPostgres::ConnectionTo(const std::string& database) const {
  // libpq takes a host that begins with a slash as the folder of a Unix socket.
  return "host=" + folder_.string() + " user=valdrune dbname=" + database;
}

std::string ThrowawayPostgres::NewDatabase() {
  const std::string name = "contract" + std::to_string(++databases_);
  // CREATE DATABASE needs an existing database to connect to; initdb always makes "postgres".
  Exec(ConnectionTo("postgres"), "CREATE DATABASE " + name);
  return ConnectionTo(name);
}

}  // namespace servertest
