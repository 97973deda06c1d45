/*
 * Turns the program's arguments into a filled-in command or the first usage error found. The first
 * argument picks the command from a table; a loop then writes the options into the Command and
 * collects everything else as positional arguments. Rules that span several options wait for
 * Validate, which runs once the loop is done, so options may come in any order. An error return
 * drops the half-filled Command, so the helpers may leave partial values behind.
 */
#include "CommandLine.hpp"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "GoldAmount.hpp"

namespace server {

namespace {

// Counted after surrounding whitespace is trimmed; the error text in Validate spells out the same
// number.
constexpr size_t kMinAdminKey = 16;

const std::map<std::string, CommandKind, std::less<>> kCommands = {
    {"serve", CommandKind::kServe},
    {"grant-hoten", CommandKind::kGrantHoten},
    {"revoke-hoten", CommandKind::kRevokeHoten},
    {"show-player", CommandKind::kShowPlayer},
    {"list-players", CommandKind::kListPlayers},
};

// A command missing from the cases takes no positional arguments, so a new one that needs some
// must be added here as well as in kCommands.
size_t PositionalCount(CommandKind kind) {
  switch (kind) {
    case CommandKind::kGrantHoten:
      return 2;
    case CommandKind::kRevokeHoten:
    case CommandKind::kShowPlayer:
      return 1;
    default:
      return 0;
  }
}

// from_chars skips no whitespace and stops at the first character that does not fit, so the end
// check is what refuses "80a". An overflow sets ec, and out keeps its old value on failure.
bool ParseInt(const std::string& text, int low, int high, int& out) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return false;
  out = value;
  return true;
}

bool ParseListen(const std::string& text, Command& command) {
  // The last colon splits, so "[::1]:8790" gives the host "[::1]" and the port 8790.
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  command.host = text.substr(0, colon);
  return ParseInt(text.substr(colon + 1), 0, 65535, command.port);
}

std::string Trimmed(std::string text) {
  // isspace is undefined for negative char values, hence the unsigned parameter.
  const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
  // base() of the reverse iterator points just past the last non-space character; for text that
  // was all whitespace nothing is left to erase.
  text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
  return text;
}

// Gives nothing only when the file cannot be opened. Trimming drops the newline an editor leaves
// at the end, which would otherwise become part of the key.
std::optional<std::string> ReadKeyFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return Trimmed(text.str());
}

// What a browser sends as Origin: a scheme and a host with an optional port, nothing after.
bool IsOrigin(const std::string& text) {
  for (std::string_view scheme : {"http://", "https://"}) {
    if (!text.starts_with(scheme)) continue;
    const std::string_view host = std::string_view(text).substr(scheme.size());
    return !host.empty() && host.find_first_of("/?#@ ") == std::string_view::npos;
  }
  return false;
}

// One option and its value; the error names the option.
std::optional<UsageError> ApplyOption(const std::string& name, const std::string& value, Command& c) {
  const auto bad = [&](const std::string& what) { return UsageError{name + ": " + what}; };
  int number = 0;
  if (name == "--data") {
    c.store.sqliteFile = value;
  } else if (name == "--postgres") {
    c.store.postgresUrl = value;
  } else if (name == "--listen") {
    if (!ParseListen(value, c)) return bad("expected HOST:PORT with a port 0..65535, got \"" + value + "\"");
  } else if (name == "--tls-cert") {
    c.service.tlsCertFile = value;
  } else if (name == "--tls-key") {
    c.service.tlsKeyFile = value;
  } else if (name == "--admin-key-file") {
    const auto key = ReadKeyFile(value);
    if (!key) return bad("cannot read " + value);
    c.service.adminKey = *key;
  } else if (name == "--session-hours") {
    if (!ParseInt(value, 1, 720, number)) return bad("expected whole hours 1..720");
    c.service.sessionLifetime = std::chrono::hours(number);
  } else if (name == "--rate") {
    if (!ParseInt(value, 1, 1000000, number)) return bad("expected requests per second 1..1000000");
    c.service.requestsPerSecond = number;
  } else if (name == "--burst") {
    if (!ParseInt(value, 1, 1000000, number)) return bad("expected a request count 1..1000000");
    c.service.requestBurst = number;
  } else if (name == "--allow-origin") {
    if (!IsOrigin(value))
      return bad("expected a page's origin, http(s)://host[:port], got \"" + value + "\"");
    c.service.allowedOrigin = value;
  } else if (name == "--threads") {
    if (!ParseInt(value, 1, 256, number)) return bad("expected 1..256");
    c.service.threads = number;
  } else {
    return UsageError{"unknown option " + name};
  }
  return std::nullopt;
}

std::optional<UsageError> Validate(Command& c, const std::vector<std::string>& positional) {
  if (positional.size() != PositionalCount(c.kind))
    return UsageError{"expected " + std::to_string(PositionalCount(c.kind)) +
                      " argument(s) after the command, got " + std::to_string(positional.size())};
  // Both empty or both set makes the two sides equal, so one test refuses no store as well as two.
  if (c.store.sqliteFile.empty() == c.store.postgresUrl.empty())
    return UsageError{"--data FILE or --postgres URL: give exactly one store"};
  if (c.service.tlsCertFile.empty() != c.service.tlsKeyFile.empty())
    return UsageError{"--tls-cert and --tls-key go together"};
  // A key from the file wins over the environment, and the other commands do not look at the
  // environment at all. The length check comes after this, so it covers both sources.
  if (c.kind == CommandKind::kServe && c.service.adminKey.empty()) {
    if (const char* env = std::getenv("VALDRUNE_ADMIN_KEY")) c.service.adminKey = Trimmed(env);
  }
  if (!c.service.adminKey.empty() && c.service.adminKey.size() < kMinAdminKey)
    return UsageError{"the admin key must be at least 16 characters"};
  if (!positional.empty()) c.player = positional[0];
  if (c.kind == CommandKind::kGrantHoten) {
    const auto gold = ParseGoldAmount(positional[1]);
    if (!gold) return UsageError{"GOLD: expected a whole number 1..99999999, got \"" + positional[1] + "\""};
    c.gold = *gold;
  }
  return std::nullopt;
}

}  // namespace

std::variant<Command, UsageError> ParseCommandLine(const std::vector<std::string>& args) {
  if (args.empty()) return UsageError{"no command given"};
  const auto kind = kCommands.find(args[0]);
  if (kind == kCommands.end()) return UsageError{"unknown command " + args[0]};
  Command command;
  command.kind = kind->second;
  std::vector<std::string> positional;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The one option without a value, so it must be caught before the next branch, which would
    // take the following argument as its value.
    if (arg == "--access-log") {
      command.service.accessLog = true;
    } else if (arg.starts_with("--")) {
      if (i + 1 >= args.size()) return UsageError{arg + ": needs a value"};
      // ++i steps over the value, so the loop does not read it again as an option or a positional
      // argument.
      if (auto error = ApplyOption(arg, args[++i], command)) return *error;
    } else {
      positional.push_back(arg);
    }
  }
  if (auto error = Validate(command, positional)) return *error;
  return command;
}

const char* UsageText() {
  return "usage: valdrune-server serve (--data FILE | --postgres URL) [--listen HOST:PORT]\n"
         "                             [--tls-cert FILE --tls-key FILE] [--admin-key-file FILE]\n"
         "                             [--session-hours N] [--rate N] [--burst N] [--threads N] "
         "[--access-log]\n"
         "                             [--allow-origin http(s)://HOST[:PORT]]\n"
         "       valdrune-server grant-hoten (--data FILE | --postgres URL) PLAYER GOLD\n"
         "       valdrune-server revoke-hoten (--data FILE | --postgres URL) PLAYER\n"
         "       valdrune-server show-player (--data FILE | --postgres URL) PLAYER\n"
         "       valdrune-server list-players (--data FILE | --postgres URL)\n"
         "PLAYER is the public player id; the admin key may also come from VALDRUNE_ADMIN_KEY.\n";
}

}  // namespace server
