/*
 * Runs the item shop through its buttons in a test world and checks what each purchase leaves in
 * the save store, on the hero and on screen. A test first stores its values, then the scene is
 * built on them and the shop is shown; after that, presses go in by button name and the results
 * come back as stored gold, stored stock and alert text. The last test stands apart: it buys in a
 * forked child process on a real save file, has the child killed right after a commit, and reads
 * the file back in the parent.
 */
#include "hub/MainItemShopWindow.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "boot/SaveKeys.hpp"
#include "hub/ItemRig.hpp"
#include "platform/store/SaveFile.hpp"
#include "platform/store/SqliteBackend.hpp"

namespace {

namespace keys = boot::keys;
using hub::MainItemShopWindow;

class MainItemShopWindowTest : public ::testing::Test {
 protected:
  template <class F>
  void Build(F&& stored) {
    rig.Build(tw, [&](platform::SaveStore& st) {
      // Stored before the test's own values, so that a test can override it: the one about too
      // little gold sets 0 and expects the Japanese alert.
      st.SetInt(keys::LANG, 1);
      stored(st);
    });
    rig.shopToggle->Show();
  }
  void Buy(int kind) { tw.PressButton("ShopItem" + std::to_string(kind)); }
  int Stored(int kind) { return tw.store().GetInt(keys::Item(kind)); }
  int Gold() { return tw.store().GetInt(keys::GOLD); }
  // Reads as empty while the alert is hidden, so comparing with "" checks that no alert came up.
  std::string Alert() { return rig.alert->isOn() ? rig.Text("AlertText", tw) : std::string(); }

  // Declared before the rig, so the rig is destroyed first and the world it was built in outlives
  // it.
  testworld::TestWorld tw;
  itemtest::ItemRig rig;
};

TEST_F(MainItemShopWindowTest, OpeningWritesTheShopsTextsAndEveryKindsPrice) {
  Build([](platform::SaveStore&) {});
  EXPECT_EQ(rig.Text("ShopTitle", tw), "ITEM Shop");
  EXPECT_EQ(rig.Text("Megami", tw), "Dore");
  EXPECT_EQ(rig.Text("MegamiMes", tw), "What do you want from the offering?");
  const char* prices[] = {"60G", "100G", "200G", "80G", "150G"};
  const char* names[] = {"potion", "M-potion", "G-potion", "Magic flower", "Magic juice"};
  for (int kind = 0; kind < hub::HEAL_NUM; ++kind) {
    const std::string n = std::to_string(kind);
    EXPECT_EQ(rig.Text("ShopGold" + n, tw), prices[kind]);
    EXPECT_EQ(rig.Text("ShopName" + n, tw), names[kind]);
  }
  EXPECT_EQ(rig.Text("ShopExp3", tw), "Restores <color=blue>MP</color> 20-40 times.");
}

TEST_F(MainItemShopWindowTest, EachKindCostsItsPriceAndAddsOne) {
  // Enough for one of each kind: 60 + 100 + 200 + 80 + 150 = 590, which leaves 410.
  Build([](platform::SaveStore& st) { st.SetInt(keys::GOLD, 1000); });
  int gold = 1000;
  for (int kind = 0; kind < hub::HEAL_NUM; ++kind) {
    SCOPED_TRACE(kind);
    Buy(kind);
    gold -= MainItemShopWindow::m_ItemGold[static_cast<size_t>(kind)];
    EXPECT_EQ(Gold(), gold);
    // The hero carries his own gold figure beside the stored one; a purchase has to lower both by
    // the same amount.
    EXPECT_EQ(rig.pc().PUB_GetGold(), gold);
    EXPECT_EQ(Stored(kind), 1);
  }
  // The loop takes its prices from the shop's own table, so a changed price would pass there; this
  // fixed sum catches it.
  EXPECT_EQ(gold, 410);
  EXPECT_EQ(rig.messages, hub::HEAL_NUM);
  EXPECT_EQ(rig.Text("EasyMessageText", tw), "Purchased!");
  EXPECT_EQ(Alert(), "");
}

TEST_F(MainItemShopWindowTest, ExactlyThePriceBuysAndLeavesNoGold) {
  // Exactly the price of a G-potion: gold equal to the price must be enough.
  Build([](platform::SaveStore& st) { st.SetInt(keys::GOLD, 200); });
  Buy(hub::G_POSHION);
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Stored(hub::G_POSHION), 1);
}

TEST_F(MainItemShopWindowTest, TooLittleGoldSaysSoAndTakesNothing) {
  Build([](platform::SaveStore& st) {
    st.SetInt(keys::LANG, 0);
    // One below the 150 of a magic juice, the other side of the boundary.
    st.SetInt(keys::GOLD, 149);
  });
  Buy(hub::MAGIC_JUCE);
  EXPECT_EQ(Alert(), "ゴールドが足りていません!");
  EXPECT_EQ(Gold(), 149);
  EXPECT_EQ(Stored(hub::MAGIC_JUCE), 0);
  EXPECT_EQ(rig.messages, 0);
}

// The carrying limit: the 11th potion before the bag, the 13th after it.
TEST_F(MainItemShopWindowTest, BeyondTheCarryingLimitSaysSoAndTakesNoGold) {
  for (const int have : {10, 12}) {
    SCOPED_TRACE(have);
    // A new world and rig for each limit, so that no gold, stock or alert carries over from the
    // case before.
    testworld::TestWorld world;
    itemtest::ItemRig shopRig;
    shopRig.Build(world, [&](platform::SaveStore& st) {
      st.SetInt(keys::LANG, 1);
      st.SetInt(keys::GOLD, 1000);
      st.SetInt(keys::ItemHave, have);
      // One below the limit: with 10, the first tap goes from 9 to 10 and the second is refused.
      st.SetInt(keys::Item(0), have - 1);
    });
    shopRig.shopToggle->Show();
    world.PressButton("ShopItem0");
    EXPECT_EQ(world.store().GetInt(keys::Item(0)), have);
    EXPECT_FALSE(shopRig.alert->isOn());
    world.PressButton("ShopItem0");
    EXPECT_EQ(world.store().GetInt(keys::Item(0)), have);
    // 1000 - 60: the refused tap cost nothing.
    EXPECT_EQ(world.store().GetInt(keys::GOLD), 940);
    ASSERT_TRUE(shopRig.alert->isOn());
    EXPECT_EQ(shopRig.Text("AlertText", world), "I can't hold it any longer!");
  }
}

// Taps in quick succession, as a double tap gives them: one each, and never past the gold or the limit.
TEST_F(MainItemShopWindowTest, RapidTapsBuyOneEachAndStopAtTheGoldAndTheLimit) {
  Build([](platform::SaveStore& st) {
    // Two potions at 60 take this to 90 and then 30; the other three taps find too little.
    st.SetInt(keys::GOLD, 150);
    // Two below the limit of 10 that holds while no "ItemHave" is stored, so two of the four later
    // taps buy: 1000 - 2 * 80 = 840.
    st.SetInt(keys::Item(3), 8);
  });
  for (int tap = 0; tap < 5; ++tap) Buy(hub::POSION);
  EXPECT_EQ(Stored(hub::POSION), 2);
  EXPECT_EQ(Gold(), 30);
  EXPECT_EQ(Alert(), "Not enough GOLD!");
  rig.alert->Hide();
  tw.store().SetInt(keys::GOLD, 1000);
  // Raised along with the stored gold, so that the hero and the store agree when the buying goes
  // on.
  rig.pc().m_GOLD = 1000;
  for (int tap = 0; tap < 4; ++tap) Buy(hub::MAGIC_FLOWER);
  EXPECT_EQ(Stored(hub::MAGIC_FLOWER), 10);
  EXPECT_EQ(Gold(), 840);
  EXPECT_GE(Gold(), 0);
}

// A store backend that commits to a save file and kills the process right after its first commit
// once armed: the moment between a purchase's first write and anything after it.
class KilledAfterOneCommit final : public platform::StoreBackend {
 public:
  explicit KilledAfterOneCommit(std::unique_ptr<platform::StoreBackend> file) : file_(std::move(file)) {}
  bool Write(std::span<const platform::StoreEntry> entries, std::string& error) override {
    // The real write has to finish before the signal: SIGKILL cannot be caught, so no destructor
    // or later write runs, and the file keeps just what was committed.
    const bool ok = file_->Write(entries, error);
    if (armed) raise(SIGKILL);
    return ok;
  }
  // Stays off while the world and the rig are built, so that writes made then do not end the
  // process early.
  bool armed = false;

 private:
  std::unique_ptr<platform::StoreBackend> file_;
};

// The fault this pins: the gold was stored, then the stock; quitting between them paid for nothing.
TEST(MainItemShopWindowSave, APurchaseKilledAfterItsFirstCommitHasStoredBothTheGoldAndTheStock) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time off each other's file.
  const fs::path file = fs::current_path() / ("valdrune-shop-" + std::to_string(getpid()) + ".sqlite");
  fs::remove(file);
  // The purchase runs in a child, so that the kill ends the child and not the test program.
  const pid_t child = fork();
  if (child == 0) {
    platform::SaveStore::Map values;
    platform::SqliteBackend::Opened opened = platform::SqliteBackend::Open(file, values);
    // _exit ends the child without running the exit handlers it inherited from the test program.
    // Status 1 means the file did not open, 2 that the purchase was never killed.
    if (!opened.backend) _exit(1);
    auto backend = std::make_unique<KilledAfterOneCommit>(std::move(opened.backend));
    // Taken before the backend is moved into the store; the move hands over ownership but leaves
    // the object where it is, so the pointer stays good.
    KilledAfterOneCommit* killer = backend.get();
    testworld::TestWorld tw(std::make_unique<platform::SaveStore>(std::move(backend), std::move(values)));
    itemtest::ItemRig rig;
    rig.Build(tw, [](platform::SaveStore& st) { st.SetInt(keys::GOLD, 500); });
    rig.shopToggle->Show();
    killer->armed = true;
    rig.shop->BTN_GetItem(hub::POSION);
    _exit(2);  // not killed: the purchase wrote nothing
  }
  ASSERT_GE(child, 0);
  int status = 0;
  // The child must be gone before its status is read and the file is opened again.
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  platform::Log log;
  log.SetSink(nullptr);
  {
    // The inner block closes the store before its files are removed.
    auto store = platform::SaveFile::Open(file, log);
    // 500 - 60, together with the one potion below: both were in the single commit that got
    // through.
    EXPECT_EQ(store->GetInt(keys::GOLD), 440);
    EXPECT_EQ(store->GetInt(keys::Item(0)), 1);
  }
  // SQLite keeps the -wal and -shm files beside the database, and a killed process does not tidy
  // them up; removing one that is not there does no harm.
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
}

}  // namespace
