#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "BackendService.hpp"

namespace server {

enum class CommandKind { kServe, kGrantHoten, kRevokeHoten, kShowPlayer, kListPlayers };

struct StoreChoice {
  std::string sqliteFile;   // --data
  std::string postgresUrl;  // --postgres
};

struct Command {
  CommandKind kind = CommandKind::kServe;
  StoreChoice store;
  std::string host = "127.0.0.1";
  int port = 8790;
  ServiceSettings service;
  std::string player;
  int64_t gold = 0;
};

struct UsageError {
  std::string message;  // names the setting at fault
};

// `args` without the program name. Reads the admin key from the file it names (or from
// VALDRUNE_ADMIN_KEY), so the key never sits on a command line others can list.
std::variant<Command, UsageError> ParseCommandLine(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace server
