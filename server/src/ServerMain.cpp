/*
 * Turns the command line into either a running server or one operator command against the same
 * kind of store. ServerMain parses first, so a usage error touches no database, then opens the
 * store and hands it to Serve or RunOperatorCommand. The store is owned by ServerMain and outlives
 * the service that refers to it. Failures that reach ServerMain as exceptions become a line on
 * stderr and exit status 1.
 */
#include "ServerMain.hpp"

#include <csignal>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

#include "PostgresStore.hpp"
#include "ServiceThread.hpp"
#include "SqliteStore.hpp"

namespace server {

namespace {

// Drops the milliseconds: 1999 is shown as second 1 after the epoch.
std::string UtcText(int64_t ms) {
  const time_t seconds = static_cast<time_t>(ms / 1000);
  tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return text;
}

std::string Describe(const PlayerSummary& p) {
  return p.playerId + "  created " + UtcText(p.createdAtMs) + "  Hoten " + p.hoten.value_or("-") + "\n";
}

// Serves until SIGINT or SIGTERM; the signals are taken by this thread, so the server stops cleanly.
int Serve(const Command& command, Store& store) {
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // Must come before any thread is started: threads inherit the mask, and one with SIGTERM
  // unblocked could receive it and end the process without the cleanup below.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  BackendService service(store, command.service);
  try {
    ServiceThread serving(service, command.host, command.port);
    const bool tls = !command.service.tlsCertFile.empty();
    std::printf("valdrune-server: serving %s://%s:%d (%s store, admin route %s)\n", tls ? "https" : "http",
                command.host.c_str(), serving.port(),
                command.store.sqliteFile.empty() ? "PostgreSQL" : "SQLite",
                command.service.adminKey.empty() ? "off" : "on");
    // A redirected stdout is block buffered, so without the flush the line would stay unseen while
    // sigwait blocks.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "valdrune-server: %s\n", e.what());
    return 1;
  }
  std::printf("valdrune-server: stopped\n");
  return 0;
}

}  // namespace

std::unique_ptr<Store> OpenStore(const StoreChoice& choice, int connections) {
  if (!choice.postgresUrl.empty()) return std::make_unique<PostgresStore>(choice.postgresUrl, connections);
  return std::make_unique<SqliteStore>(choice.sqliteFile);
}

int RunOperatorCommand(const Command& command, Store& store, std::string& out) {
  const auto noPlayer = [&] {
    out = "no player " + command.player + "\n";
    return 1;
  };
  switch (command.kind) {
    case CommandKind::kGrantHoten: {
      const auto pending = store.GrantHoten(command.player, command.gold);
      if (!pending) return noPlayer();
      out = "granted " + std::to_string(command.gold) + " gold to " + command.player + "; Hoten is now " +
            std::to_string(*pending) + "\n";
      return 0;
    }
    case CommandKind::kRevokeHoten: {
      if (!store.PlayerExists(command.player)) return noPlayer();
      // The report uses what UpdateData really removed, so a player who collects the gold between
      // the two calls leads to "no Hoten pending", not to a false revocation.
      const PlayerData removed = store.UpdateData(command.player, {}, {kHotenKey});
      const auto it = removed.find(kHotenKey);
      out = it == removed.end() ? "no Hoten pending for " + command.player + "\n"
                                : "revoked Hoten " + it->second + " of " + command.player + "\n";
      return 0;
    }
    case CommandKind::kShowPlayer: {
      if (!store.PlayerExists(command.player)) return noPlayer();
      out = nlohmann::json{{"playerId", command.player}, {"data", store.ReadData(command.player)}}.dump(2) +
            "\n";
      return 0;
    }
    case CommandKind::kListPlayers:
      out.clear();
      for (const PlayerSummary& p : store.ListPlayers()) out += Describe(p);
      return 0;
    case CommandKind::kServe:
      break;
  }
  // Reached for kServe, which ServerMain handles before it calls this function.
  return 2;
}

int ServerMain(const std::vector<std::string>& args) {
  auto parsed = ParseCommandLine(args);
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    std::fprintf(stderr, "valdrune-server: %s\n%s", error->message.c_str(), UsageText());
    return 2;
  }
  const Command& command = std::get<Command>(parsed);
  try {
    // Serving asks for one connection per service thread, while an operator command runs on a
    // single thread and needs one. SQLite ignores the number.
    auto store = OpenStore(command.store, command.kind == CommandKind::kServe ? command.service.threads : 1);
    if (command.kind == CommandKind::kServe) return Serve(command, *store);
    std::string out;
    const int status = RunOperatorCommand(command, *store, out);
    std::fputs(out.c_str(), status == 0 ? stdout : stderr);
    return status;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "valdrune-server: %s\n", e.what());
    return 1;
  }
}

}  // namespace server
