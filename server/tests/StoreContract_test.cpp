/*
 * Runs one set of behaviour tests against each kind of store, so that the kinds stay
 * interchangeable behind the Store interface. The fixture opens an empty store for each test,
 * which therefore creates its own account before it writes data. Times are plain numbers passed in
 * by the caller, so expiry is tested without waiting.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "GoldAmount.hpp"
#include "TestStores.hpp"

namespace {

using server::PlayerData;

class StoreContract : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    std::string skip;
    store = servertest::OpenFreshStore(GetParam(), skip);
    // Skipping in SetUp also keeps the test body from running, so the tests may use `store`
    // without a null check.
    if (!store) GTEST_SKIP() << skip;
  }
  std::unique_ptr<server::Store> store;
};

TEST_P(StoreContract, AnAccountIsCreatedOnceAndFoundByItsHash) {
  EXPECT_FALSE(store->FindPlayer("hash-a"));
  EXPECT_TRUE(store->CreateAccount("hash-a", "player1", 1000));
  EXPECT_FALSE(store->CreateAccount("hash-a", "player2", 1001));  // the hash is taken
  EXPECT_FALSE(store->CreateAccount("hash-b", "player1", 1002));  // so is the public id
  EXPECT_EQ(store->FindPlayer("hash-a"), "player1");
  EXPECT_TRUE(store->PlayerExists("player1"));
  EXPECT_FALSE(store->PlayerExists("player2"));
}

TEST_P(StoreContract, ASessionIsValidUntilItsExpiry) {
  ASSERT_TRUE(store->CreateAccount("hash-a", "player1", 0));
  // The third argument is the expiry and the fourth the current time, which decides which old
  // sessions are swept.
  store->SaveSession("ticket-1", "player1", 5000, 1000);
  EXPECT_EQ(store->SessionPlayer("ticket-1", 4999), "player1");
  // The expiry itself is already too late: 4999 is valid, 5000 is not.
  EXPECT_FALSE(store->SessionPlayer("ticket-1", 5000));
  EXPECT_FALSE(store->SessionPlayer("ticket-2", 1000));
  // A later sign-in sweeps the expired session away.
  store->SaveSession("ticket-2", "player1", 9000, 6000);
  // Time 0 lies before the old expiry of 5000, so only a deleted session, not a merely expired
  // one, gives no player here.
  EXPECT_FALSE(store->SessionPlayer("ticket-1", 0));
  EXPECT_EQ(store->SessionPlayer("ticket-2", 6000), "player1");
}

TEST_P(StoreContract, UpdateWritesAndAnswersOnlyTheValuesItRemoved) {
  ASSERT_TRUE(store->CreateAccount("hash-a", "player1", 0));
  EXPECT_TRUE(store->UpdateData("player1", {{"a", "1"}, {"b", "2"}}, {}).empty());
  EXPECT_EQ(store->ReadData("player1"), (PlayerData{{"a", "1"}, {"b", "2"}}));
  // "b" is overwritten and "a" removed, but the answer holds just "a" with its old value:
  // overwritten values and absent keys are left out.
  EXPECT_EQ(store->UpdateData("player1", {{"b", "3"}}, {"a", "missing"}), (PlayerData{{"a", "1"}}));
  EXPECT_EQ(store->ReadData("player1"), (PlayerData{{"b", "3"}}));
  EXPECT_TRUE(store->UpdateData("player1", {}, {"a"}).empty());
}

TEST_P(StoreContract, CompensationIsGrantedAddedUpAndCappedForKnownPlayersOnly) {
  ASSERT_TRUE(store->CreateAccount("hash-a", "player1", 0));
  EXPECT_FALSE(store->GrantHoten("nobody", 500));
  EXPECT_EQ(store->GrantHoten("player1", 500), 500);
  EXPECT_EQ(store->GrantHoten("player1", 250), 750);
  EXPECT_EQ(store->ReadData("player1").at("Hoten"), "750");
  // 750 plus the cap would exceed the cap, so the sum is cut to 99999999.
  EXPECT_EQ(store->GrantHoten("player1", server::kGoldCap), server::kGoldCap);
  const auto players = store->ListPlayers();
  ASSERT_EQ(players.size(), 1u);
  EXPECT_EQ(players[0].playerId, "player1");
  EXPECT_EQ(players[0].hoten, "99999999");
}

// Two clients, or one request retried, racing to collect one compensation: exactly one gets it.
TEST_P(StoreContract, ConcurrentRemovalsTakeACompensationExactlyOnce) {
  ASSERT_TRUE(store->CreateAccount("hash-a", "player1", 0));
  for (int round = 0; round < 5; ++round) {
    // Getting 500 and not 1000 in later rounds also shows that the previous round's amount is
    // really gone.
    ASSERT_EQ(store->GrantHoten("player1", 500), 500);
    std::atomic<int> taken{0};
    std::vector<std::thread> racers;
    for (int i = 0; i < 8; ++i)
      racers.emplace_back([&] {
        // The answer of UpdateData decides who won: reading first and removing afterwards would
        // let several threads see the same amount.
        if (store->UpdateData("player1", {}, {"Hoten"}).contains("Hoten")) ++taken;
      });
    for (auto& t : racers) t.join();
    EXPECT_EQ(taken.load(), 1) << "round " << round;
  }
}

TEST_P(StoreContract, ValuesWithQuotesAndSqlTravelAsData) {
  ASSERT_TRUE(store->CreateAccount("hash-a", "player1", 0));
  // If this were pasted into a statement, the quote would end the literal early; it is tried as
  // key, as value and as hash.
  const std::string nasty = "x'); DROP TABLE accounts; --";
  store->UpdateData("player1", {{nasty, nasty}}, {});
  EXPECT_EQ(store->ReadData("player1").at(nasty), nasty);
  EXPECT_TRUE(store->PlayerExists("player1"));
  EXPECT_FALSE(store->FindPlayer(nasty));
}

// The kind becomes the end of the test name, so a failure shows which store broke the contract.
INSTANTIATE_TEST_SUITE_P(Stores, StoreContract, testing::ValuesIn(servertest::kStoreKinds),
                         [](const auto& store) { return std::string(store.param); });

}  // namespace
