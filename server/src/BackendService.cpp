/*
 * Serves the game's JSON back-end over HTTP or HTTPS: players sign in and keep small text entries,
 * and operators grant or revoke compensation. The constructor fixes the limits and registers the
 * routes; after that Bind must succeed before Run, which blocks until Stop. A request first passes
 * the rate limiter, then its handler checks credentials and body before changing anything in the
 * store. Authenticate, ObjectBody and Field write the refusal themselves, so a handler just
 * returns when they give nothing. Handlers run on several pool threads that share the store and
 * the limiter. Custom ids and tickets go to the store only as hashes.
 */
#include "BackendService.hpp"

#include <httplib.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Crypto.hpp"
#include "GoldAmount.hpp"

namespace server {

namespace {

using nlohmann::json;

// A custom id is a credential the game invents: 32 characters of digits and lowercase letters.
// Some slack either way lets other clients use their own, never a short guessable one.
constexpr size_t kMinCustomId = 16, kMaxCustomId = 64;
// A ticket is written as two hex digits per byte, 64 characters, and Authenticate turns away any
// other length.
constexpr size_t kTicketBytes = 32;   // 256 bits from the secure source
constexpr size_t kPlayerIdBytes = 8;  // the public id: 16 hex digits, safe to show
// UpdateData's refusals spell out this limit and the two below as plain text, so a change here
// needs one there.
constexpr size_t kMaxKeyLength = 64;
constexpr size_t kMaxValueBytes = 1024;
constexpr size_t kMaxEntriesPerRequest = 32;

void Answer(httplib::Response& res, int status, const json& body) {
  res.status = status;
  res.set_content(body.dump(), "application/json");
}

// The body this leaves is also what keeps the error handler in Routes from putting its own message
// over this one.
void Refuse(httplib::Response& res, int status, const std::string& message) {
  Answer(res, status, json{{"error", message}});
}

// Plain ASCII ranges, independent of the locale. Uppercase is refused and not folded, so an id has
// one spelling and one hash.
bool IsCustomId(const std::string& id) {
  if (id.size() < kMinCustomId || id.size() > kMaxCustomId) return false;
  for (char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

bool IsHexOfLength(const std::string& text, size_t length) {
  if (text.size() != length) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// Allows '!' to '~'. Bytes of 0x80 and up fail whether char is signed (below the space) or
// unsigned (above '~'), so no UTF-8 sequence gets in.
bool IsDataKey(const std::string& key) {
  if (key.empty() || key.size() > kMaxKeyLength) return false;
  for (char c : key)
    if (c <= ' ' || c > '~') return false;
  return true;
}

// The request's body as a JSON object; answers 400 and gives nothing otherwise.
std::optional<json> ObjectBody(const httplib::Request& req, httplib::Response& res) {
  // The false turns parse exceptions off: malformed text comes back as a discarded value and gets
  // a 400. A throw would reach the exception handler and be answered as a 503.
  json body = json::parse(req.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) {
    Refuse(res, 400, "the body must be a JSON object");
    return std::nullopt;
  }
  return body;
}

// A field of the wanted kind; a missing or mistyped one answers 400 naming it.
const json* Field(const json& body, const char* name, json::value_t kind, httplib::Response& res) {
  const auto it = body.find(name);
  // The parser stores a non-negative whole number as unsigned, so 500 would fail a plain
  // comparison with number_integer; both types pass. 500.0 is a float and is refused.
  const bool ok = it != body.end() && (it->type() == kind || (kind == json::value_t::number_integer &&
                                                              it->type() == json::value_t::number_unsigned));
  if (!ok) {
    Refuse(res, 400, std::string("missing or mistyped field \"") + name + "\"");
    return nullptr;
  }
  // Points into body, so the caller keeps body alive while using it.
  return &*it;
}

// The prefix is compared case-sensitively, and a header holding only "Bearer " counts as no
// ticket. A missing header reads as an empty string and ends the same way.
std::optional<std::string> BearerTicket(const httplib::Request& req) {
  const std::string header = req.get_header_value("Authorization");
  constexpr std::string_view kPrefix = "Bearer ";
  if (header.size() <= kPrefix.size() || header.compare(0, kPrefix.size(), kPrefix) != 0) return std::nullopt;
  return header.substr(kPrefix.size());
}

}  // namespace

// The parameter is moved from here, so everything after reads settings_. The limiter is built from
// settings_, which therefore has to be declared before it in the class.
BackendService::BackendService(Store& store, ServiceSettings settings)
    : store_(store),
      settings_(std::move(settings)),
      limiter_(settings_.requestsPerSecond, settings_.requestBurst) {
  // Naming either file asks for TLS, so a half-filled configuration ends in the error below and
  // does not quietly serve plain HTTP.
  if (!settings_.tlsCertFile.empty() || !settings_.tlsKeyFile.empty()) {
    http_ = std::make_unique<httplib::SSLServer>(settings_.tlsCertFile.c_str(), settings_.tlsKeyFile.c_str());
    if (!http_->is_valid())
      throw std::runtime_error("cannot load the TLS certificate " + settings_.tlsCertFile + " or its key");
  } else {
    http_ = std::make_unique<httplib::Server>();
  }
  const int threads = std::max(1, settings_.threads);
  // httplib calls this when it starts listening, after the constructor has returned, hence the
  // copy of threads; it also deletes the pool it gets.
  http_->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
  http_->set_payload_max_length(settings_.maxBodyBytes);
  http_->set_tcp_nodelay(true);           // answers are small: waiting to fill a packet only adds delay
  http_->set_keep_alive_max_count(1000);  // a game keeps one connection; reconnecting costs more
  // httplib's default shares the port with any other process (SO_REUSEPORT): a second server
  // started by mistake would take half the players unnoticed. A busy address is an error instead.
  http_->set_socket_options([](socket_t sock) {
    // Lets a restarted server bind while connections of the previous run still linger in
    // TIME_WAIT.
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  // A client that stalls while sending or receiving would otherwise hold one of the few pool
  // threads.
  http_->set_read_timeout(5);
  http_->set_write_timeout(5);
  if (!settings_.allowedOrigin.empty()) CrossOriginRoutes();
  Routes();
  // Without a key the admin routes do not exist and answer 404. AuthenticateAdmin thus never
  // compares a missing header, which reads as empty, with an empty key.
  if (!settings_.adminKey.empty()) AdminRoutes();
}

// The handlers use this object, so an owner that calls Run on another thread has to stop it and
// join that thread before destroying the service.
BackendService::~BackendService() {
  Stop();
}

// Gives the port really bound, or -1 on failure. Port 0 lets the system pick a free one, which the
// caller learns only from this result.
int BackendService::Bind(const std::string& host, int port) {
  if (port == 0) return http_->bind_to_any_port(host);
  return http_->bind_to_port(host, port) ? port : -1;
}

// Blocks the calling thread while serving.
bool BackendService::Run() {
  return http_->listen_after_bind();
}
bool BackendService::IsRunning() const {
  return http_->is_running();
}
void BackendService::Stop() {
  http_->stop();
}

// One clock from the settings stamps new accounts, decides when sessions expire and answers the
// time route. The rate limiter runs on its own clock.
int64_t BackendService::NowMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(settings_.clock().time_since_epoch()).count();
}

// Wraps a member function as an httplib handler. It captures this, so the service must stay at the
// same address while routes are registered.
httplib::Server::Handler BackendService::Bound(Route route) {
  return [this, route](const httplib::Request& req, httplib::Response& res) { (this->*route)(req, res); };
}

void BackendService::Routes() {
  // Runs before any route is matched, so unknown paths, wrong tickets and wrong admin keys use up
  // an address's allowance too.
  http_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    if (auto wait = limiter_.Admit(req.remote_addr, RateLimiter::Clock::now())) {
      res.set_header("Retry-After", std::to_string(*wait));
      Refuse(res, 429, "too many requests from this address; retry after " + std::to_string(*wait) + " s");
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  // The store failed, not the request: say so without details, and keep them in the server's log.
  http_->set_exception_handler(
      [](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
        // Stays as the logged reason when what was thrown is not a std::exception.
        std::string why = "unknown error";
        try {
          std::rethrow_exception(ep);
        } catch (const std::exception& e) {
          why = e.what();
        } catch (...) {
        }
        std::fprintf(stderr, "valdrune-server: %s %s failed: %s\n", req.method.c_str(), req.path.c_str(),
                     why.c_str());
        Refuse(res, 503, "the back-end's store is unavailable; try again later");
      });
  http_->set_error_handler([](const httplib::Request&, httplib::Response& res) {
    // httplib also comes here for errors a handler has answered itself; those have a body, and
    // their message must survive.
    if (!res.body.empty()) return;
    if (res.status == 404) Refuse(res, 404, "no such route");
    if (res.status == 413) Refuse(res, 413, "the request body is too large");
  });
  if (settings_.accessLog) {
    http_->set_logger([](const httplib::Request& req, const httplib::Response& res) {
      std::fprintf(stderr, "%s %s %s %d\n", req.remote_addr.c_str(), req.method.c_str(), req.path.c_str(),
                   res.status);
    });
  }
  http_->Post("/v1/login", Bound(&BackendService::Login));
  http_->Get("/v1/data", Bound(&BackendService::ReadData));
  http_->Post("/v1/data", Bound(&BackendService::UpdateData));
  http_->Get("/v1/session", Bound(&BackendService::Session));
  http_->Get("/v1/time", Bound(&BackendService::Time));
}

// Only the player routes, only for the allowed origin: the admin routes stay same-origin.
void BackendService::CrossOriginRoutes() {
  // Set after routing so that refusals such as 401 and 429 carry the headers too; otherwise a page
  // in the browser could not read why it was turned down.
  http_->set_post_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    if (req.get_header_value("Origin") != settings_.allowedOrigin || req.path.starts_with("/v1/admin/"))
      return;
    res.set_header("Access-Control-Allow-Origin", settings_.allowedOrigin);
    // Browsers hide this header from scripts of another origin unless it is named here.
    res.set_header("Access-Control-Expose-Headers", "Retry-After");
    // The answer depends on the Origin header, so a cache must not hand one origin's copy to
    // another.
    res.set_header("Vary", "Origin");
  });
  // Answers the browser's preflight, which the Authorization header and the JSON content type
  // bring about. The pattern repeats the player routes by name, so a new route has to be added
  // here as well.
  http_->Options(R"(/v1/(login|data|session|time))", [](const httplib::Request&, httplib::Response& res) {
    res.status = 204;
    res.set_header("Access-Control-Allow-Methods", "GET, POST");
    res.set_header("Access-Control-Allow-Headers", "Authorization, Content-Type");
    res.set_header("Access-Control-Max-Age", "600");
  });
}

void BackendService::AdminRoutes() {
  http_->Post("/v1/admin/hoten", Bound(&BackendService::GrantHoten));
  http_->Post("/v1/admin/hoten/revoke", Bound(&BackendService::RevokeHoten));
  // The group becomes matches[1] in ShowPlayer. An id with other characters matches no route and
  // gets the general 404.
  http_->Get(R"(/v1/admin/players/([0-9a-f]+))", Bound(&BackendService::ShowPlayer));
}

// Finds the account by the hash of the custom id, makes one if allowed, and opens a new session.
// The reply is the only place the ticket appears in the clear, since the store receives its hash.
void BackendService::Login(const httplib::Request& req, httplib::Response& res) {
  auto body = ObjectBody(req, res);
  if (!body) return;
  const json* id = Field(*body, "customId", json::value_t::string, res);
  if (!id) return;
  const json* create = Field(*body, "createAccount", json::value_t::boolean, res);
  if (!create) return;
  const std::string customId = id->get<std::string>();
  if (!IsCustomId(customId))
    return Refuse(res, 400, "customId must be 16 to 64 digits and lowercase letters");

  const std::string idHash = Sha256Hex(customId);
  std::optional<std::string> player = store_.FindPlayer(idHash);
  bool newlyCreated = false;
  if (!player) {
    if (!create->get<bool>())
      return Refuse(res, 404, "no account has this custom id; sign in with createAccount");
    const std::string candidate = RandomHex(kPlayerIdBytes);
    newlyCreated = store_.CreateAccount(idHash, candidate, NowMs());
    // Losing a race with a second sign-in under the same id signs in to the account it made.
    player = newlyCreated ? candidate : store_.FindPlayer(idHash);
    // Reached when the account was not created and none is found under the hash either.
    if (!player) return Refuse(res, 503, "the account could not be created; try again");
  }
  const std::string ticket = RandomHex(kTicketBytes);
  const int64_t expiresAt =
      NowMs() + std::chrono::duration_cast<std::chrono::milliseconds>(settings_.sessionLifetime).count();
  store_.SaveSession(Sha256Hex(ticket), *player, expiresAt, NowMs());
  Answer(res, 200,
         json{{"newlyCreated", newlyCreated},
              {"playerId", *player},
              {"ticket", ticket},
              {"expiresAt", expiresAt}});
}

// An empty result means the 401 is already written. A missing header, a malformed ticket and an
// expired session get the same answer, and the shape check spares the store a lookup for text that
// cannot be a ticket.
std::optional<std::string> BackendService::Authenticate(const httplib::Request& req, httplib::Response& res) {
  const std::optional<std::string> ticket = BearerTicket(req);
  std::optional<std::string> player;
  if (ticket && IsHexOfLength(*ticket, 2 * kTicketBytes))
    player = store_.SessionPlayer(Sha256Hex(*ticket), NowMs());
  if (!player) {
    res.set_header("WWW-Authenticate", "Bearer");
    Refuse(res, 401, "unknown or expired session ticket; sign in again");
  }
  return player;
}

void BackendService::ReadData(const httplib::Request& req, httplib::Response& res) {
  const auto player = Authenticate(req, res);
  if (!player) return;
  Answer(res, 200, json{{"data", store_.ReadData(*player)}});
}

// Checks the whole request before the single store call, so one bad entry, even the last, leaves
// the player's data untouched.
void BackendService::UpdateData(const httplib::Request& req, httplib::Response& res) {
  const auto player = Authenticate(req, res);
  if (!player) return;
  auto body = ObjectBody(req, res);
  if (!body) return;
  PlayerData set;
  std::vector<std::string> remove;
  if (auto it = body->find("set"); it != body->end()) {
    // The limit holds for "set" and "remove" separately, so a request may carry up to 32 of each.
    if (!it->is_object() || it->size() > kMaxEntriesPerRequest)
      return Refuse(res, 400, "\"set\" must be an object of at most 32 text values");
    for (const auto& [key, value] : it->items()) {
      if (!IsDataKey(key))
        return Refuse(res, 400, "a data key is 1 to 64 printable characters without spaces");
      // The type test comes first because get_ref throws on anything but a string. The limit
      // counts bytes, not characters: text in three-byte characters fits 341 of them.
      if (!value.is_string() || value.get_ref<const std::string&>().size() > kMaxValueBytes)
        return Refuse(res, 400, "a data value is a text of at most 1024 bytes");
      // Compensation comes from the operators only; a player writing it would mint gold.
      if (key == kHotenKey) return Refuse(res, 403, "\"Hoten\" is written by the operators only");
      set.emplace(key, value.get<std::string>());
    }
  }
  if (auto it = body->find("remove"); it != body->end()) {
    if (!it->is_array() || it->size() > kMaxEntriesPerRequest)
      return Refuse(res, 400, "\"remove\" must be an array of at most 32 keys");
    for (const json& key : *it) {
      // Unlike "set", this list accepts kHotenKey: a player may remove the compensation entry but
      // not write it.
      if (!key.is_string() || !IsDataKey(key.get<std::string>()))
        return Refuse(res, 400, "a data key is 1 to 64 printable characters without spaces");
      remove.push_back(key.get<std::string>());
    }
  }
  // Empty containers count as nothing too, so {"set": {}} is refused.
  if (set.empty() && remove.empty()) return Refuse(res, 400, "nothing to update: give \"set\" or \"remove\"");
  Answer(res, 200, json{{"removed", store_.UpdateData(*player, set, remove)}});
}

void BackendService::Session(const httplib::Request& req, httplib::Response& res) {
  const auto player = Authenticate(req, res);
  if (!player) return;
  Answer(res, 200, json{{"signedIn", true}, {"playerId", *player}});
}

// Needs no ticket, so a client can ask before signing in; the rate limit still applies.
void BackendService::Time(const httplib::Request&, httplib::Response& res) {
  Answer(res, 200, json{{"time", NowMs()}});
}

// Operators have no session: the key comes with the request, and false means the 401 is already
// written.
bool BackendService::AuthenticateAdmin(const httplib::Request& req, httplib::Response& res) {
  if (SameSecret(req.get_header_value("X-Admin-Key"), settings_.adminKey)) return true;
  Refuse(res, 401, "wrong or missing X-Admin-Key");
  return false;
}

void BackendService::GrantHoten(const httplib::Request& req, httplib::Response& res) {
  if (!AuthenticateAdmin(req, res)) return;
  auto body = ObjectBody(req, res);
  if (!body) return;
  const json* player = Field(*body, "playerId", json::value_t::string, res);
  if (!player) return;
  const json* gold = Field(*body, "gold", json::value_t::number_integer, res);
  if (!gold) return;
  // Goes through text so that ParseGoldAmount, the one judge of what an amount may be, decides
  // here as well; 500 is passed as "500".
  const auto amount = ParseGoldAmount(std::to_string(gold->get<int64_t>()));
  if (!amount) return Refuse(res, 400, "gold must be a whole number from 1 to 99999999");
  // An empty result stands for an unknown player, so no separate PlayerExists call is needed here.
  const auto pending = store_.GrantHoten(player->get<std::string>(), *amount);
  if (!pending) return Refuse(res, 404, "no such player");
  Answer(res, 200, json{{"playerId", *player}, {"hoten", *pending}});
}

void BackendService::RevokeHoten(const httplib::Request& req, httplib::Response& res) {
  if (!AuthenticateAdmin(req, res)) return;
  auto body = ObjectBody(req, res);
  if (!body) return;
  const json* player = Field(*body, "playerId", json::value_t::string, res);
  if (!player) return;
  // Asked first so that an unknown player gets a 404, while an empty "removed" in the answer means
  // there was nothing to take back.
  if (!store_.PlayerExists(player->get<std::string>())) return Refuse(res, 404, "no such player");
  const PlayerData removed = store_.UpdateData(player->get<std::string>(), {}, {kHotenKey});
  Answer(res, 200, json{{"playerId", *player}, {"removed", removed}});
}

void BackendService::ShowPlayer(const httplib::Request& req, httplib::Response& res) {
  if (!AuthenticateAdmin(req, res)) return;
  const std::string player = req.matches[1];
  if (!store_.PlayerExists(player)) return Refuse(res, 404, "no such player");
  Answer(res, 200, json{{"playerId", player}, {"data", store_.ReadData(player)}});
}

}  // namespace server
