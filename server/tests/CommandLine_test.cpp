/*
 * Checks how a list of arguments becomes either a Command or a UsageError, and which texts count
 * as a gold amount. Accepted input is compared field by field, while refused input must give a
 * message that names the offending part. The tests look only at the parser's answer; no command is
 * carried out.
 */
#include "CommandLine.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "GoldAmount.hpp"
#include "TestStores.hpp"

namespace {

using server::Command;
using server::CommandKind;
using server::ParseCommandLine;
using server::UsageError;

TEST(CommandLine, ServeReadsEverySetting) {
  const std::string keyFile = servertest::UniqueTestFile("admin-key");
  // The blanks and the newline around the key matter: the check on adminKey below expects them
  // trimmed. The temporary stream closes at the end of this statement, so the file is complete
  // before the parser reads it.
  std::ofstream(keyFile) << "  an-admin-key-of-some-length\n";
  auto parsed =
      ParseCommandLine({"serve", "--data", "game.db", "--listen", "0.0.0.0:9000", "--admin-key-file", keyFile,
                        "--session-hours", "2", "--rate", "100", "--burst", "200", "--threads", "4",
                        "--access-log", "--allow-origin", "http://127.0.0.1:8080"});
  // The message is fetched only when the assertion fails; on success the variant holds no
  // UsageError and std::get would throw.
  ASSERT_TRUE(std::holds_alternative<Command>(parsed)) << std::get<UsageError>(parsed).message;
  const Command& c = std::get<Command>(parsed);
  EXPECT_EQ(c.kind, CommandKind::kServe);
  EXPECT_EQ(c.store.sqliteFile, "game.db");
  EXPECT_EQ(c.host, "0.0.0.0");
  EXPECT_EQ(c.port, 9000);
  EXPECT_EQ(c.service.adminKey, "an-admin-key-of-some-length");
  EXPECT_EQ(c.service.sessionLifetime, std::chrono::hours(2));
  EXPECT_EQ(c.service.requestsPerSecond, 100);
  EXPECT_EQ(c.service.requestBurst, 200);
  EXPECT_EQ(c.service.threads, 4);
  EXPECT_TRUE(c.service.accessLog);
  EXPECT_EQ(c.service.allowedOrigin, "http://127.0.0.1:8080");
}

TEST(CommandLine, GrantTakesThePlayerAndAWholeAmount) {
  auto parsed = ParseCommandLine({"grant-hoten", "--postgres", "dbname=game", "0a51425762e51823", "500"});
  ASSERT_TRUE(std::holds_alternative<Command>(parsed));
  const Command& c = std::get<Command>(parsed);
  EXPECT_EQ(c.kind, CommandKind::kGrantHoten);
  EXPECT_EQ(c.store.postgresUrl, "dbname=game");
  EXPECT_EQ(c.player, "0a51425762e51823");
  EXPECT_EQ(c.gold, 500);
}

TEST(CommandLine, ABadSettingIsAUsageErrorNamingIt) {
  struct Case {
    std::vector<std::string> args;
    // A piece of text the message must contain, so the wording around it may change.
    const char* names;
  };
  // Two rows sit at or beyond a limit: port 70000 is above the largest TCP port, 65535, and
  // 100000000 is one more than the largest accepted amount, 99999999.
  const Case cases[] = {
      {{}, "no command"},
      {{"frobnicate"}, "frobnicate"},
      {{"serve"}, "--data"},
      {{"serve", "--data", "a.db", "--postgres", "x"}, "exactly one"},
      {{"serve", "--data", "a.db", "--listen", "nowhere"}, "--listen"},
      {{"serve", "--data", "a.db", "--listen", "host:70000"}, "--listen"},
      {{"serve", "--data", "a.db", "--rate", "fast"}, "--rate"},
      {{"serve", "--data", "a.db", "--session-hours", "0"}, "--session-hours"},
      {{"serve", "--data", "a.db", "--tls-cert", "c.pem"}, "--tls-key"},
      {{"serve", "--data", "a.db", "--admin-key-file", "/nonexistent/key"}, "--admin-key-file"},
      {{"serve", "--data", "a.db", "--wat", "1"}, "--wat"},
      {{"serve", "--data", "a.db", "--allow-origin", "*"}, "--allow-origin"},
      {{"serve", "--data", "a.db", "--allow-origin", "https://game.example/play"}, "--allow-origin"},
      {{"serve", "--data", "a.db", "--allow-origin", "game.example"}, "--allow-origin"},
      {{"serve", "--data"}, "--data"},
      {{"grant-hoten", "--data", "a.db", "p"}, "argument"},
      {{"grant-hoten", "--data", "a.db", "p", "0"}, "GOLD"},
      {{"grant-hoten", "--data", "a.db", "p", "-5"}, "GOLD"},
      {{"grant-hoten", "--data", "a.db", "p", "100000000"}, "GOLD"},
      {{"grant-hoten", "--data", "a.db", "p", "12abc"}, "GOLD"},
  };
  for (const Case& c : cases) {
    auto parsed = ParseCommandLine(c.args);
    // Ends the test at the first wrongly accepted row, because std::get below needs a UsageError;
    // a wrong message only records a failure and lets the other rows run.
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << testing::PrintToString(c.args);
    EXPECT_NE(std::get<UsageError>(parsed).message.find(c.names), std::string::npos)
        << std::get<UsageError>(parsed).message;
  }
}

TEST(GoldAmount, OnlyAWholeDecimalFromOneToTheCapIsAnAmount) {
  // A leading zero does not switch to octal: "0500" is 500, not 320.
  const std::pair<const char*, int64_t> good[] = {
      {"1", 1}, {"500", 500}, {"0500", 500}, {"99999999", 99999999}};
  for (const auto& [text, value] : good) EXPECT_EQ(server::ParseGoldAmount(text), value) << text;
  // The long row of nines does not fit in int64_t, so overflow has to end in a refusal and not in
  // a wrapped number.
  for (const char* bad :
       {"", "0", "-1", "+5", " 5", "5 ", "1e3", "100000000", "999999999999999999999", "12a"})
    EXPECT_FALSE(server::ParseGoldAmount(bad)) << bad;
}

}  // namespace
