/*
 * Tests the backend over real HTTP: each fixture test starts a service on a free local port, talks
 * to it with an httplib client and checks status codes, headers and JSON bodies. The fixture tests
 * run once per store kind, with a clock that the test moves by hand. SetUp opens a fresh store;
 * the test then calls Start or StartWithAdmin before it sends requests. Two separate tests cover
 * what needs its own setup: the bytes SQLite leaves on disk, and HTTPS.
 */
#include "BackendService.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ServiceThread.hpp"
#include "SqliteStore.hpp"
#include "TestStores.hpp"

namespace {

using nlohmann::json;

constexpr const char* kAdminKey = "test-admin-key-0123456789";
// 32 lowercase letters and digits, which meets the 16 to 64 length rule that the bad-request cases
// check.
constexpr const char* kCustomId = "0123456789abcdefghijklmnopqrstuv";

// Holds one store, service, server thread and client per test. Start is left to the test body so
// that each test can choose its own settings first.
class BackendServiceTest : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    std::string skip;
    store = servertest::OpenFreshStore(GetParam(), skip);
    // A null store means this kind cannot be opened here; skip then holds the reason, and skipping
    // in SetUp keeps the test body from running.
    if (!store) GTEST_SKIP() << skip;
  }

  void Start(server::ServiceSettings settings = {}) {
    // The service reads time through this closure, so a test can expire a session by raising nowMs
    // instead of sleeping. It captures the fixture, which therefore has to outlive the service.
    settings.clock = [this] {
      return std::chrono::system_clock::time_point(std::chrono::milliseconds(nowMs.load()));
    };
    service = std::make_unique<server::BackendService>(*store, std::move(settings));
    // Port 0 asks for a free port, and the constructor returns once requests are accepted, so the
    // client can connect at once to the port reported here.
    running = std::make_unique<server::ServiceThread>(*service, "127.0.0.1", 0);
    client = std::make_unique<httplib::Client>("127.0.0.1", running->port());
  }
  void StartWithAdmin() {
    server::ServiceSettings settings;
    settings.adminKey = kAdminKey;
    Start(settings);
  }

  httplib::Result Post(const std::string& path, const std::string& body,
                       const httplib::Headers& headers = {}) {
    return client->Post(path.c_str(), headers, body, "application/json");
  }
  // Signs in and answers the login body.
  json Login(const std::string& id, bool create) {
    auto res = Post("/v1/login", json{{"customId", id}, {"createAccount", create}}.dump());
    EXPECT_TRUE(res);
    EXPECT_EQ(res->status, 200) << res->body;
    return json::parse(res->body);
  }
  static httplib::Headers Bearer(const std::string& ticket) {
    return {{"Authorization", "Bearer " + ticket}};
  }
  json GrantHoten(const std::string& player, int64_t gold) {
    auto res = Post("/v1/admin/hoten", json{{"playerId", player}, {"gold", gold}}.dump(),
                    {{"X-Admin-Key", kAdminKey}});
    EXPECT_TRUE(res);
    EXPECT_EQ(res->status, 200) << res->body;
    return json::parse(res->body);
  }

  // Atomic because server threads read it while the test thread may change it.
  std::atomic<int64_t> nowMs{1'766'000'000'000};
  // The order of these members matters: they are destroyed from last to first, so the server
  // thread is stopped before the service it refers to goes away, and the service before its store.
  std::unique_ptr<server::Store> store;
  std::unique_ptr<server::BackendService> service;
  std::unique_ptr<server::ServiceThread> running;
  std::unique_ptr<httplib::Client> client;
};

TEST_P(BackendServiceTest, AFirstSignInCreatesTheAccountAndLaterOnesFindIt) {
  Start();
  const json first = Login(kCustomId, true);
  EXPECT_TRUE(first["newlyCreated"].get<bool>());
  const std::string player = first["playerId"];
  EXPECT_EQ(player.size(), 16u);
  EXPECT_NE(player, kCustomId);
  EXPECT_EQ(first["ticket"].get<std::string>().size(), 64u);
  EXPECT_GT(first["expiresAt"].get<int64_t>(), nowMs.load());

  // With the account in place the flag makes no difference: both values find the same player, and
  // each sign-in hands out a new ticket.
  for (bool create : {false, true}) {
    const json again = Login(kCustomId, create);
    EXPECT_FALSE(again["newlyCreated"].get<bool>());
    EXPECT_EQ(again["playerId"], player);
    EXPECT_NE(again["ticket"], first["ticket"]);
  }
}

TEST_P(BackendServiceTest, SignInWithoutTheCreateFlagNeedsAnAccount) {
  Start();
  auto res = Post("/v1/login", json{{"customId", kCustomId}, {"createAccount", false}}.dump());
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 404);
  // The message must name the flag, so a client can learn how to get an account.
  EXPECT_NE(json::parse(res->body)["error"].get<std::string>().find("createAccount"), std::string::npos);
}

TEST_P(BackendServiceTest, BadRequestsAnswer400WithAMessage) {
  Start();
  struct Case {
    const char* body;
    const char* mentions;
  };
  // Each body breaks one rule and the second field is text the error must contain. The uppercase
  // id has a valid length, so its letters alone are at fault, and the body without createAccount
  // carries a valid id.
  const Case cases[] = {
      {"not json", "JSON object"},
      {"[1, 2]", "JSON object"},
      {"{\"createAccount\": true}", "customId"},
      {"{\"customId\": 5, \"createAccount\": true}", "customId"},
      {"{\"customId\": \"0123456789abcdefghijklmnopqrstuv\"}", "createAccount"},
      {"{\"customId\": \"short\", \"createAccount\": true}", "16 to 64"},
      {"{\"customId\": \"0123456789ABCDEFGHIJKLMNOPQRSTUV\", \"createAccount\": true}", "lowercase"},
  };
  for (const Case& c : cases) {
    auto res = Post("/v1/login", c.body);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400) << c.body;
    // Parsing without exceptions turns an answer that is not JSON into a failed assertion that
    // shows the request body.
    const json answer = json::parse(res->body, nullptr, false);
    ASSERT_TRUE(answer.is_object()) << c.body;
    EXPECT_NE(answer["error"].get<std::string>().find(c.mentions), std::string::npos)
        << c.body << ": " << res->body;
  }
}

TEST_P(BackendServiceTest, PlayerCallsNeedAValidTicket) {
  Start();
  const std::string ticket = Login(kCustomId, true)["ticket"];
  // In order: no header, another scheme, a ticket of the right length that was never issued, and
  // the real ticket with one character too many, which shows that a matching prefix is not enough.
  const httplib::Headers wrong[] = {{},
                                    {{"Authorization", "Basic abc"}},
                                    {{"Authorization", "Bearer " + std::string(64, 'a')}},
                                    {{"Authorization", "Bearer " + ticket + "0"}}};
  for (const auto& headers : wrong) {
    auto res = client->Get("/v1/data", headers);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 401);
  }
  // The untouched ticket still works, so the refusals above came from the headers.
  auto ok = client->Get("/v1/session", Bearer(ticket));
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->status, 200);
  EXPECT_TRUE(json::parse(ok->body)["signedIn"].get<bool>());
}

TEST_P(BackendServiceTest, AnExpiredTicketAnswers401) {
  server::ServiceSettings settings;
  settings.sessionLifetime = std::chrono::hours(1);
  Start(settings);
  const std::string ticket = Login(kCustomId, true)["ticket"];
  EXPECT_EQ(client->Get("/v1/data", Bearer(ticket))->status, 200);
  // Exactly the one-hour lifetime in milliseconds. The ticket must be refused at that very
  // instant, in line with the store's strict expires_at > now.
  nowMs += 3'600'000;
  auto res = client->Get("/v1/data", Bearer(ticket));
  EXPECT_EQ(res->status, 401);
  EXPECT_NE(res->body.find("expired"), std::string::npos);
}

TEST_P(BackendServiceTest, ACompensationIsCollectedExactlyOnce) {
  StartWithAdmin();
  const json login = Login(kCustomId, true);
  const std::string ticket = login["ticket"];
  EXPECT_EQ(GrantHoten(login["playerId"], 500)["hoten"], 500);

  auto read = client->Get("/v1/data", Bearer(ticket));
  // The extra parentheses keep the preprocessor from splitting the braces at their comma into two
  // macro arguments.
  EXPECT_EQ(json::parse(read->body)["data"], (json{{"Hoten", "500"}}));
  const std::string remove = json{{"remove", {"Hoten"}}}.dump();
  auto first = Post("/v1/data", remove, Bearer(ticket));
  EXPECT_EQ(json::parse(first->body)["removed"], (json{{"Hoten", "500"}}));
  // Repeating the removal is not an error: it answers 200 with an empty object, so a client that
  // retries does not receive the gold twice.
  auto second = Post("/v1/data", remove, Bearer(ticket));
  EXPECT_EQ(second->status, 200);
  EXPECT_EQ(json::parse(second->body)["removed"], json::object());
}

TEST_P(BackendServiceTest, PlayersKeepDataButCannotWriteTheirOwnCompensation) {
  Start();
  const std::string ticket = Login(kCustomId, true)["ticket"];
  auto set = Post("/v1/data", json{{"set", {{"note", "hello"}}}}.dump(), Bearer(ticket));
  EXPECT_EQ(set->status, 200);
  EXPECT_EQ(json::parse(client->Get("/v1/data", Bearer(ticket))->body)["data"], (json{{"note", "hello"}}));
  // The request is well formed, so the answer is 403 and not 400: players may remove this key, as
  // the test before shows, but not write it.
  auto mint = Post("/v1/data", json{{"set", {{"Hoten", "99999999"}}}}.dump(), Bearer(ticket));
  EXPECT_EQ(mint->status, 403);
  // These are malformed instead: neither set nor remove, a key with a space, a value that is not a
  // string, and a remove that is not a list.
  for (const char* body :
       {"{}", R"({"set": {"a b": "x"}})", R"({"set": {"a": 1}})", R"({"remove": "Hoten"})"}) {
    EXPECT_EQ(Post("/v1/data", body, Bearer(ticket))->status, 400) << body;
  }
}

// The fixture's fixed time must come back to the millisecond, which the machine's own clock would
// not give.
TEST_P(BackendServiceTest, TheServerTimeIsTheServersClock) {
  Start();
  auto res = client->Get("/v1/time");
  ASSERT_TRUE(res);
  EXPECT_EQ(json::parse(res->body)["time"].get<int64_t>(), nowMs.load());
}

TEST_P(BackendServiceTest, CrossOriginCallsAreRefusedUnlessTheirOriginIsAllowed) {
  Start();
  // The call itself is still answered; it is the missing header that makes a browser withhold the
  // answer from the page.
  auto plain = client->Get("/v1/time", {{"Origin", "http://127.0.0.1:8080"}});
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->has_header("Access-Control-Allow-Origin"));
  auto preflight = client->Options("/v1/login", {{"Origin", "http://127.0.0.1:8080"}});
  ASSERT_TRUE(preflight);
  EXPECT_NE(preflight->status, 204);
}

TEST_P(BackendServiceTest, TheAllowedOriginMayCallThePlayerRoutesOnly) {
  server::ServiceSettings settings;
  settings.allowedOrigin = "http://127.0.0.1:8080";
  settings.adminKey = kAdminKey;
  Start(settings);
  // What a browser sends ahead of a JSON POST with an Authorization header. The login below reuses
  // these headers, of which Origin is the one that matters there.
  const httplib::Headers page{{"Origin", "http://127.0.0.1:8080"},
                              {"Access-Control-Request-Method", "POST"},
                              {"Access-Control-Request-Headers", "authorization, content-type"}};
  auto preflight = client->Options("/v1/login", page);
  ASSERT_TRUE(preflight);
  EXPECT_EQ(preflight->status, 204);
  EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Origin"), "http://127.0.0.1:8080");
  EXPECT_NE(preflight->get_header_value("Access-Control-Allow-Headers").find("Authorization"),
            std::string::npos);
  EXPECT_NE(preflight->get_header_value("Access-Control-Allow-Methods").find("POST"), std::string::npos);

  auto login = Post("/v1/login", json{{"customId", kCustomId}, {"createAccount", true}}.dump(), page);
  ASSERT_TRUE(login);
  EXPECT_EQ(login->status, 200);
  EXPECT_EQ(login->get_header_value("Access-Control-Allow-Origin"), "http://127.0.0.1:8080");
  // Without this header a browser hides Retry-After from the page's script, which then could not
  // tell how long to wait after a 429.
  EXPECT_EQ(login->get_header_value("Access-Control-Expose-Headers"), "Retry-After");

  auto elsewhere = client->Get("/v1/time", {{"Origin", "http://evil.example"}});
  ASSERT_TRUE(elsewhere);
  EXPECT_FALSE(elsewhere->has_header("Access-Control-Allow-Origin"));
  // Even with the allowed origin and the right key, an admin answer carries no such header, so a
  // web page cannot read it.
  auto admin = Post("/v1/admin/hoten", json{{"playerId", "0a51425762e51823"}, {"gold", 5}}.dump(),
                    {{"Origin", "http://127.0.0.1:8080"}, {"X-Admin-Key", kAdminKey}});
  ASSERT_TRUE(admin);
  EXPECT_FALSE(admin->has_header("Access-Control-Allow-Origin"));
}

TEST_P(BackendServiceTest, TheAdminRouteIsOffWithoutAKeyAndGuardedWithOne) {
  Start();
  // With no key configured the route answers 404 even to a caller who sends one, as if it did not
  // exist.
  EXPECT_EQ(Post("/v1/admin/hoten", "{}", {{"X-Admin-Key", kAdminKey}})->status, 404);
  // The old server thread has to stop first: Start replaces the service, and the thread still
  // refers to the previous one.
  running.reset();
  StartWithAdmin();
  const std::string player = Login(kCustomId, true)["playerId"];
  const std::string grant = json{{"playerId", player}, {"gold", 5}}.dump();
  EXPECT_EQ(Post("/v1/admin/hoten", grant)->status, 401);
  // Differs from the real key in its last character, so a comparison that stops early would be
  // caught.
  EXPECT_EQ(Post("/v1/admin/hoten", grant, {{"X-Admin-Key", "test-admin-key-0123456788"}})->status, 401);
  // Zero, negative, too large, fractional and text amounts are all refused, although the key and
  // the player are valid.
  for (const json& gold : {json(0), json(-5), json(100000000), json(1.5), json("500")}) {
    const std::string bad = json{{"playerId", player}, {"gold", gold}}.dump();
    EXPECT_EQ(Post("/v1/admin/hoten", bad, {{"X-Admin-Key", kAdminKey}})->status, 400) << bad;
  }
  EXPECT_EQ(
      Post("/v1/admin/hoten", json{{"playerId", "0000"}, {"gold", 5}}.dump(), {{"X-Admin-Key", kAdminKey}})
          ->status,
      404);
  // Succeeds with exactly 700 pending afterwards, which also shows that none of the refused
  // requests left gold behind.
  GrantHoten(player, 700);
  auto show =
      client->Get(("/v1/admin/players/" + player).c_str(), httplib::Headers{{"X-Admin-Key", kAdminKey}});
  EXPECT_EQ(json::parse(show->body)["data"], (json{{"Hoten", "700"}}));
  auto revoke =
      Post("/v1/admin/hoten/revoke", json{{"playerId", player}}.dump(), {{"X-Admin-Key", kAdminKey}});
  EXPECT_EQ(json::parse(revoke->body)["removed"], (json{{"Hoten", "700"}}));
}

TEST_P(BackendServiceTest, TooManyRequestsFromOneAddressAnswer429WithRetryAfter) {
  server::ServiceSettings settings;
  settings.requestsPerSecond = 1;
  settings.requestBurst = 3;
  Start(settings);
  // The three calls use up the burst. The limiter runs on steady_clock, not on nowMs, so the four
  // requests must finish within about a second. If 0.01 s has passed, the fourth finds 0.01
  // tokens, and 0.99 / 1 rounds up to the expected wait of 1.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(client->Get("/v1/time")->status, 200);
  auto limited = client->Get("/v1/time");
  EXPECT_EQ(limited->status, 429);
  EXPECT_EQ(limited->get_header_value("Retry-After"), "1");
}

TEST_P(BackendServiceTest, OversizedBodiesAreRefused) {
  server::ServiceSettings settings;
  settings.maxBodyBytes = 1024;
  Start(settings);
  // The body is blank and four times the limit; 413 instead of 400 shows that its size is judged
  // before its content.
  auto res = Post("/v1/login", std::string(4096, ' '));
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 413);
}

// httplib let a second server share the port, so a mistaken second start split the players.
TEST_P(BackendServiceTest, ABusyAddressIsRefusedNotShared) {
  Start();
  server::BackendService second(*store, {});
  // Bind reports failure as -1, which ServiceThread turns into an exception, so a second server
  // process exits with an error.
  EXPECT_EQ(second.Bind("127.0.0.1", running->port()), -1);
}

// The store kind becomes the suffix of each test name, so GoogleTest needs the kinds to be
// distinct and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Stores, BackendServiceTest, testing::ValuesIn(servertest::kStoreKinds),
                         [](const auto& store) { return std::string(store.param); });

// The custom id is a credential: the database holds only its hash.
TEST(BackendServiceSqlite, TheCustomIdIsNeverStoredInTheClear) {
  const std::string file = servertest::UniqueTestFile("clear", ".db");
  {
    // The inner scope stops the server and closes the database before the files are read, so
    // nothing is still writing to them.
    server::SqliteStore store(file);
    server::BackendService service(store, {});
    server::ServiceThread running(service, "127.0.0.1", 0);
    httplib::Client client("127.0.0.1", running.port());
    auto res = client.Post("/v1/login", json{{"customId", kCustomId}, {"createAccount", true}}.dump(),
                           "application/json");
    ASSERT_EQ(res->status, 200);
  }
  std::string bytes;
  // Recent writes may sit in the write-ahead log instead of the main file, so both are searched.
  // SQLite usually deletes the log at the last close; a missing file simply adds nothing.
  for (const char* suffix : {"", "-wal"}) {
    std::ifstream in(file + suffix, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    bytes += text.str();
  }
  // Guards the next check, which would also pass if no file had been read.
  EXPECT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.find(kCustomId), std::string::npos);
}

TEST(BackendServiceTls, ServesHttpsWithTheConfiguredCertificate) {
  const std::string cert = servertest::UniqueTestFile("tls-cert", ".pem");
  const std::string key = servertest::UniqueTestFile("tls-key", ".pem");
  // A self-signed certificate valid for one day. The alternative name lists the IP address because
  // the client connects to that and not to a host name. The openssl program has to be on the path.
  const std::string make =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
      "-subj /CN=localhost -addext subjectAltName=IP:127.0.0.1 -keyout '" +
      key + "' -out '" + cert + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(make.c_str()), 0) << "openssl could not make a test certificate";
  server::SqliteStore store(servertest::UniqueTestFile("tls", ".db"));
  server::ServiceSettings settings;
  settings.tlsCertFile = cert;
  settings.tlsKeyFile = key;
  server::BackendService service(store, settings);
  server::ServiceThread running(service, "127.0.0.1", 0);

  httplib::SSLClient trusting("127.0.0.1", running.port());
  // Being self-signed, the certificate is its own authority, so the client can verify the server
  // against this same file.
  trusting.set_ca_cert_path(cert.c_str());
  auto res = trusting.Get("/v1/time");
  ASSERT_TRUE(res) << httplib::to_string(res.error());
  EXPECT_EQ(res->status, 200);

  httplib::Client plain("127.0.0.1", running.port());
  EXPECT_FALSE(plain.Get("/v1/time"));  // no answer in the clear

  // A missing key file must fail while the service is constructed, before any port is bound,
  // rather than at the first connection.
  settings.tlsKeyFile = key + ".missing";
  EXPECT_THROW(server::BackendService(store, settings), std::runtime_error);
}

}  // namespace
