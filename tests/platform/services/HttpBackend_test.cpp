/*
 * Runs the HTTP client against a real service on the loopback address, or against small servers
 * that misbehave on purpose, and checks what the game gets to see. A test starts a server or
 * connects to its own, makes a request and then calls Await, which steps frames until a callback
 * has filled the Outcome. Answers are fetched off the main thread but delivered only while a frame
 * runs. The fixture owns store, service, server thread and client, which build on each other in
 * that order.
 */
#include "platform/services/HttpBackend.hpp"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <optional>

#include "BackendService.hpp"
#include "ServiceThread.hpp"
#include "SqliteStore.hpp"
#include "platform/services/MainLoopQueue.hpp"
#include "support/TestWorld.hpp"

namespace {

using platform::BackendClient;
using platform::HttpBackend;

// Shared by all sign-ins, so a second one in the same test finds the player the first one created.
constexpr const char* kCustomId = "0123456789abcdefghijklmnopqrstuv";

// In the working folder, which ctest makes the build tree; removed again by the test.
std::string FreshDatabase() {
  // Tells apart databases made by the same test in one process; the process id does so between
  // processes.
  static int counter = 0;
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  const auto file =
      std::filesystem::current_path() / ("backend-" + std::string(test->name()) + "-" +
                                         std::to_string(getpid()) + "-" + std::to_string(++counter) + ".db");
  // Process ids come round again, so a file left by an aborted run could otherwise bring old
  // players into this test.
  std::filesystem::remove(file);
  return file.string();
}

// What one request ended in, as the game saw it on its main loop.
struct Outcome {
  // Set by either callback and the only thing Await looks at; ok stays false when the request
  // ended in an error.
  bool done = false;
  bool ok = false;
  std::string error;
  bool onMainThread = false;
};

// Gives each test a world, a client and, after StartServer, a service with its own database. The
// tests that need a faulty server skip StartServer and only call Connect.
class HttpBackendTest : public testing::Test {
 protected:
  void StartServer(server::ServiceSettings settings = {}) {
    // The service asks this clock for the time, so a test moves server time by changing serverMs
    // instead of waiting.
    settings.clock = [this] {
      return std::chrono::system_clock::time_point(std::chrono::milliseconds(serverMs.load()));
    };
    database = FreshDatabase();
    // The service keeps working on this store and the thread on that service, so they are built in
    // this order and taken down in reverse.
    store = std::make_unique<server::SqliteStore>(database);
    service = std::make_unique<server::BackendService>(*store, std::move(settings));
    // Port 0 lets the system pick a free one, so tests can run side by side; port() then tells
    // which it was.
    running = std::make_unique<server::ServiceThread>(*service, "127.0.0.1", 0);
    Connect("http://127.0.0.1:" + std::to_string(running->port()));
  }
  void Connect(const std::string& url,
               std::chrono::milliseconds readTimeout = std::chrono::milliseconds(5000)) {
    // Ends the old client before the new one is built; plain assignment would build the new one
    // first.
    client.reset();
    client =
        std::make_unique<HttpBackend>(platform::MainLoopQueue::Of(tw.world()),
                                      HttpBackend::Desc{url, std::chrono::milliseconds(2000), readTimeout});
  }

  // Steps frames until the request has ended (bounded, so a lost answer fails instead of hanging).
  void Await(const Outcome& outcome) {
    // 2000 rounds with a 5 ms sleep last at least 10 s, longer than the default read timeout of 5
    // s, so a timeout still arrives as an error within the bound.
    for (int i = 0; i < 2000 && !outcome.done; ++i) {
      tw.StepFrames(1);
      // Stepping a frame may take almost no real time, while the answer needs some to come over
      // the socket.
      if (!outcome.done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(outcome.done) << "no answer reached the main loop";
  }
  auto Succeed(Outcome& outcome) {
    // Holds the outcome by reference, so it must outlive the request. The thread id is taken here,
    // on the test's own thread, and compared when the callback runs.
    return [&outcome, main = std::this_thread::get_id()] {
      outcome.done = outcome.ok = true;
      outcome.onMainThread = std::this_thread::get_id() == main;
    };
  }
  auto Fail(Outcome& outcome) {
    // Leaves ok at false and keeps the message, which the tests search for the part that matters.
    return [&outcome, main = std::this_thread::get_id()](const BackendClient::Error& e) {
      outcome.done = true;
      outcome.error = e.message;
      outcome.onMainThread = std::this_thread::get_id() == main;
    };
  }

  // Signs in and waits for the end, so the session is in place when it returns. A failure is
  // reported here, and the caller gets an empty result.
  BackendClient::LoginResult SignIn(bool create = true) {
    Outcome outcome;
    BackendClient::LoginResult login;
    auto ok = Succeed(outcome);
    client->LoginWithCustomID(
        kCustomId, create,
        [&](const BackendClient::LoginResult& r) {
          login = r;
          ok();
        },
        Fail(outcome));
    Await(outcome);
    EXPECT_TRUE(outcome.ok) << outcome.error;
    return login;
  }
  // Fills data only on success; after an error it still holds what the caller put in.
  Outcome ReadData(BackendClient::PlayerData& data) {
    Outcome outcome;
    auto ok = Succeed(outcome);
    client->GetUserData(
        [&](const BackendClient::PlayerData& d) {
          data = d;
          ok();
        },
        Fail(outcome));
    Await(outcome);
    return outcome;
  }
  // Hands back what the server says it removed, which can differ from what an earlier read showed.
  Outcome Remove(const std::string& key, BackendClient::PlayerData& removed) {
    Outcome outcome;
    auto ok = Succeed(outcome);
    client->RemoveUserDataKeys(
        {key},
        [&](const BackendClient::PlayerData& r) {
          removed = r;
          ok();
        },
        Fail(outcome));
    Await(outcome);
    return outcome;
  }

  void TearDown() override {
    // The client goes first so that no request is left when the server stops. The service goes
    // before the store it works on, and the files go last, once nothing has them open. Tests
    // without a server have null pointers here, for which reset does nothing.
    client.reset();
    running.reset();
    service.reset();
    store.reset();
    // SQLite may keep a write-ahead log and a shared memory file beside the database, named with
    // these suffixes.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(database + suffix);
  }

  // Declared first and so destroyed last: the client posts to a queue that belongs to this world.
  testworld::TestWorld tw;
  std::string database;
  // Atomic because the service reads it from the server's thread while a test may change it.
  std::atomic<int64_t> serverMs{1'766'000'000'000};
  std::unique_ptr<server::SqliteStore> store;
  std::unique_ptr<server::BackendService> service;
  std::unique_ptr<server::ServiceThread> running;
  std::unique_ptr<HttpBackend> client;
};

TEST_F(HttpBackendTest, SignsInReadsAndCollectsACompensationOnceOnTheMainLoop) {
  StartServer();
  EXPECT_FALSE(client->IsClientLoggedIn());
  const auto login = SignIn();
  EXPECT_TRUE(login.newlyCreated);
  EXPECT_EQ(login.playerId.size(), 16u);
  EXPECT_TRUE(client->IsClientLoggedIn());
  // The same id without leave to create still signs in, as the player exists by now.
  EXPECT_FALSE(SignIn(false).newlyCreated);

  // The grant answers the new total, not the amount added.
  ASSERT_EQ(store->GrantHoten(login.playerId, 500), 500);
  BackendClient::PlayerData data;
  const Outcome read = ReadData(data);
  EXPECT_TRUE(read.ok) << read.error;
  EXPECT_TRUE(read.onMainThread);
  EXPECT_EQ(data, (BackendClient::PlayerData{{"Hoten", "500"}}));
  BackendClient::PlayerData removed;
  const Outcome removal = Remove("Hoten", removed);
  EXPECT_TRUE(removal.ok) << removal.error;
  EXPECT_TRUE(removal.onMainThread);
  EXPECT_EQ(removed, (BackendClient::PlayerData{{"Hoten", "500"}}));
  // Removing a key that is already gone succeeds with an empty answer, so a repeated request
  // cannot pay twice.
  const Outcome again = Remove("Hoten", removed);
  EXPECT_TRUE(again.ok) << again.error;
  EXPECT_TRUE(removed.empty()) << "collected once, the compensation is gone for every later removal";

  Outcome time;
  BackendClient::ServerTime now{};
  auto ok = Succeed(time);
  client->GetTime(
      [&](BackendClient::ServerTime t) {
        now = t;
        ok();
      },
      Fail(time));
  Await(time);
  EXPECT_EQ(now.time_since_epoch().count(), serverMs.load());
}

// An operator granting more between the game's read and its removal: the removal answers the
// grown amount, which is what the game must credit.
TEST_F(HttpBackendTest, TheRemovalAnswersTheAmountRemovedNotTheOneReadBefore) {
  StartServer();
  const auto login = SignIn();
  ASSERT_EQ(store->GrantHoten(login.playerId, 500), 500);
  BackendClient::PlayerData data;
  ASSERT_TRUE(ReadData(data).ok);
  EXPECT_EQ(data.at("Hoten"), "500");
  // 500 + 300 = 800 on the server, while the game still holds the 500 it read.
  ASSERT_EQ(store->GrantHoten(login.playerId, 300), 800);
  BackendClient::PlayerData removed;
  ASSERT_TRUE(Remove("Hoten", removed).ok);
  EXPECT_EQ(removed, (BackendClient::PlayerData{{"Hoten", "800"}}));
  ASSERT_TRUE(ReadData(data).ok);
  EXPECT_FALSE(data.contains("Hoten"));
}

TEST_F(HttpBackendTest, AnswersNeverArriveInsideTheRequestCall) {
  StartServer();
  Outcome outcome;
  client->LoginWithCustomID(
      kCustomId, true, [&](const BackendClient::LoginResult&) { outcome.done = true; }, Fail(outcome));
  // Real time passes here but no frame is stepped.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(outcome.done);  // the worker may have its answer, but the main loop has not run
  Await(outcome);
}

// Headless runs wait for the answers at the start of each frame: one frame later, every time.
TEST_F(HttpBackendTest, AwaitingAnswersDeliversThemOnTheNextFrame) {
  StartServer();
  tw.world().AddHook(
      platform::Phase::kInput, [this] { client->AwaitAnswers(); }, -1);
  for (int round = 0; round < 5; ++round) {
    Outcome outcome;
    client->GetTime([&](BackendClient::ServerTime) { outcome.done = outcome.ok = true; }, Fail(outcome));
    // A single step and no Await: with the hook in place the answer must arrive within this very
    // frame.
    tw.StepFrames(1);
    EXPECT_TRUE(outcome.ok) << outcome.error;
  }
}

TEST_F(HttpBackendTest, ABackEndThatIsDownIsAClearError) {
  int freePort = 0;
  {
    StartServer();
    freePort = running->port();
    // The server ran only to find a port that was free a moment ago; with it stopped, connecting
    // there is refused.
    running.reset();
  }
  Connect("http://127.0.0.1:" + std::to_string(freePort));
  Outcome outcome;
  client->LoginWithCustomID(
      kCustomId, true, [&](const BackendClient::LoginResult&) { outcome.done = outcome.ok = true; },
      Fail(outcome));
  Await(outcome);
  EXPECT_FALSE(outcome.ok);
  EXPECT_TRUE(outcome.onMainThread);
  EXPECT_NE(outcome.error.find("cannot be reached"), std::string::npos) << outcome.error;
  EXPECT_FALSE(client->IsClientLoggedIn());
}

// A listener that takes the request and hangs up without a word: the back-end died mid-request.
TEST_F(HttpBackendTest, ABackEndDyingMidRequestIsAClearError) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  // The port stays zero, so bind picks a free one, and getsockname below reads it back.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
  // Listening starts before the client connects, so the connection is accepted and the failure can
  // only come later, during the exchange.
  ASSERT_EQ(listen(listener, 4), 0);
  ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
  std::thread hangUp([listener] {
    const int conn = accept(listener, nullptr, nullptr);
    char buffer[512];
    // Takes in some of the request first, so that the connection breaks after the client has begun
    // to send.
    [[maybe_unused]] const auto got = read(conn, buffer, sizeof buffer);
    close(conn);
  });
  Connect("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)));
  Outcome outcome;
  client->GetTime([&](BackendClient::ServerTime) { outcome.done = outcome.ok = true; }, Fail(outcome));
  Await(outcome);
  // The thread uses the listener in accept, so it must have ended before the socket is closed.
  hangUp.join();
  close(listener);
  EXPECT_FALSE(outcome.ok);
  EXPECT_NE(outcome.error.find("cannot be reached"), std::string::npos) << outcome.error;
}

TEST_F(HttpBackendTest, ASlowBackEndTimesOutWhileFramesGoOn) {
  httplib::Server slow;
  // Holds the handler back until the test lets it go, so no answer can come before the client's
  // timeout.
  std::atomic<bool> release{false};
  slow.Get("/v1/time", [&](const httplib::Request&, httplib::Response& res) {
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    res.set_content(R"({"time": 1})", "application/json");
  });
  // Bound on this thread, so the port is known and open before the client connects; only the
  // serving moves to the other thread.
  const int port = slow.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { slow.listen_after_bind(); });
  Connect("http://127.0.0.1:" + std::to_string(port), std::chrono::milliseconds(300));
  Outcome outcome;
  client->GetTime([&](BackendClient::ServerTime) { outcome.done = outcome.ok = true; }, Fail(outcome));
  // These frames take far less than the 300 ms timeout if the request does not block them.
  tw.StepFrames(10);  // frames run while the request waits
  EXPECT_FALSE(outcome.done);
  Await(outcome);
  // Must come before stop and join: the handler loops until it sees this, and the serving thread
  // could not end.
  release = true;
  slow.stop();
  serving.join();
  EXPECT_FALSE(outcome.ok);
  EXPECT_NE(outcome.error.find("cannot be reached"), std::string::npos) << outcome.error;
}

TEST_F(HttpBackendTest, GarbageAnswersAreErrorsNotResults) {
  httplib::Server garbage;
  std::string answer;
  // Answers every path before routing, so all four kinds of request get the same text.
  garbage.set_pre_routing_handler([&](const httplib::Request&, httplib::Response& res) {
    res.set_content(answer, "application/json");
    return httplib::Server::HandlerResponse::Handled;
  });
  const int port = garbage.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { garbage.listen_after_bind(); });
  Connect("http://127.0.0.1:" + std::to_string(port));
  // From no JSON at all to well-formed JSON with a wrong type. The amount 500 as a number is
  // refused, since amounts travel as strings.
  const char* answers[] = {"<html>oops</html>",
                           "[]",
                           "{}",
                           R"({"newlyCreated": "yes", "ticket": "t", "playerId": "p"})",
                           R"({"data": {"Hoten": 500}, "time": "noon", "removed": []})",
                           R"({"removed": {"Hoten": 500}})",
                           R"({"removed": {"Hoten": "500", "GOLD": "1"}})"};  // a key not asked for
  for (const char* text : answers) {
    // The handler reads this string on the server's side. Changing it is in order only because all
    // four requests of the previous round have ended.
    answer = text;
    Outcome login, data, time, removal;
    client->LoginWithCustomID(
        kCustomId, true, [&](const BackendClient::LoginResult&) { login.done = login.ok = true; },
        Fail(login));
    client->GetUserData([&](const BackendClient::PlayerData&) { data.done = data.ok = true; }, Fail(data));
    client->GetTime([&](BackendClient::ServerTime) { time.done = time.ok = true; }, Fail(time));
    client->RemoveUserDataKeys(
        {"Hoten"}, [&](const BackendClient::PlayerData&) { removal.done = removal.ok = true; },
        Fail(removal));
    // All four requests are under way before the first wait, so each needs its own outcome.
    for (Outcome* o : {&login, &data, &time, &removal}) {
      Await(*o);
      EXPECT_FALSE(o->ok) << text;
      EXPECT_NE(o->error.find("unexpected"), std::string::npos) << text << ": " << o->error;
    }
    EXPECT_FALSE(client->IsClientLoggedIn());
  }
  garbage.stop();
  serving.join();
}

TEST_F(HttpBackendTest, ARefusedSessionSignsTheClientOut) {
  server::ServiceSettings settings;
  settings.sessionLifetime = std::chrono::hours(1);
  StartServer(settings);
  SignIn();
  // 3,600,000 ms is exactly the session lifetime of one hour, so a session is already over at its
  // limit, not just after it.
  serverMs += 3'600'000;
  BackendClient::PlayerData data;
  const Outcome read = ReadData(data);
  EXPECT_FALSE(read.ok);
  EXPECT_NE(read.error.find("sign in again"), std::string::npos) << read.error;
  EXPECT_FALSE(client->IsClientLoggedIn());
}

TEST_F(HttpBackendTest, TooManyRequestsSaysWhenToRetry) {
  server::ServiceSettings settings;
  // Signing in uses up the burst of one, and the next request is earned after 1 / 0.1 = 10 s, the
  // wait named in the error.
  settings.requestsPerSecond = 0.1;
  settings.requestBurst = 1;
  StartServer(settings);
  SignIn();
  BackendClient::PlayerData data;
  const Outcome read = ReadData(data);
  EXPECT_FALSE(read.ok);
  EXPECT_NE(read.error.find("busy; retry after 10 s"), std::string::npos) << read.error;
}

TEST_F(HttpBackendTest, ANonHttpAddressIsAClearError) {
  Connect("ftp://example");
  Outcome outcome;
  client->GetTime([&](BackendClient::ServerTime) { outcome.done = outcome.ok = true; }, Fail(outcome));
  // Even an address that can never work is reported through the callback on a frame, like other
  // errors.
  Await(outcome);
  EXPECT_FALSE(outcome.ok);
  EXPECT_NE(outcome.error.find("not an http"), std::string::npos) << outcome.error;
}

TEST_F(HttpBackendTest, ClosingTheGameWithARequestInFlightNeitherHangsNorCallsBack) {
  httplib::Server slow;
  std::atomic<bool> release{false};
  slow.Get("/v1/time", [&](const httplib::Request&, httplib::Response&) {
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  });
  const int port = slow.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { slow.listen_after_bind(); });
  // With a 60 s timeout, a client that waited for its request when destroyed would visibly hang
  // the test.
  Connect("http://127.0.0.1:" + std::to_string(port), std::chrono::milliseconds(60000));
  Outcome outcome;
  // Either callback sets done, so finding it false at the end shows that neither ran.
  client->GetTime([&](BackendClient::ServerTime) { outcome.done = true; },
                  [&](const BackendClient::Error&) { outcome.done = true; });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  client.reset();
  // Gives a call that was still posted to the queue the chance to run; it would show up in done.
  tw.StepFrames(3);
  EXPECT_FALSE(outcome.done);
  release = true;
  slow.stop();
  serving.join();
}

}  // namespace
