/*
 * Checks the store's in-memory behaviour and its dealings with a backend, without touching a file.
 * Reads are answered from memory, while a write goes to memory and then to the backend as one
 * commit, unless an open group holds it back. A fake disk that can refuse commits lets the tests
 * compare what memory holds with what was accepted, and follow refused values until a later write
 * carries them over. Failure is reported through a state, a one-time notice for the player and the
 * log.
 */
#include "platform/core/SaveStore.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/core/Log.hpp"

namespace {

TEST(SaveStore, EachReadersDefaultWhenAbsent) {
  platform::SaveStore store;
  EXPECT_EQ(store.GetInt("LANG", 2), 2);
  EXPECT_EQ(store.GetInt("LANG"), 0);
  EXPECT_FLOAT_EQ(store.GetFloat("BGM", 0.3f), 0.3f);
  EXPECT_EQ(store.GetString("date", "No"), "No");
  EXPECT_EQ(store.GetString("CUSTOM_ID_SAVE_KEY"), "");
}

TEST(SaveStore, WritesAreSeenByLaterReadsAndKeysAreCaseSensitive) {
  platform::SaveStore store;
  store.SetInt("GOLD", 200);
  store.SetInt("GOLD", 250);
  store.SetFloat("SE", 0.75f);
  store.SetString("date", "638712345678901234");
  EXPECT_EQ(store.GetInt("GOLD"), 250);
  EXPECT_EQ(store.GetInt("gold", -1), -1);
  EXPECT_FLOAT_EQ(store.GetFloat("SE", 0.5f), 0.75f);
  EXPECT_EQ(store.GetString("date", "No"), "638712345678901234");
}

// Kinds are not converted: the text "7" read as an integer gives the default -1, not 7. Writing a
// key again replaces its kind along with its value.
TEST(SaveStore, AKeyReadAsAnotherKindYieldsTheDefault) {
  platform::SaveStore store;
  store.SetInt("n", 5);
  store.SetFloat("f", 1.5f);
  store.SetString("s", "7");
  EXPECT_FLOAT_EQ(store.GetFloat("n", -1.0f), -1.0f);
  EXPECT_EQ(store.GetString("n", "d"), "d");
  EXPECT_EQ(store.GetInt("f", -1), -1);
  EXPECT_EQ(store.GetInt("s", -1), -1);
  store.SetString("n", "text");
  EXPECT_EQ(store.GetInt("n", -1), -1) << "a key holds the kind of its last write";
}

TEST(SaveStore, HoldsJapaneseTextAndExtremeIntegers) {
  platform::SaveStore store;
  store.SetString("name", "ヴァルドルーン〜♪");
  store.SetInt("min", INT32_MIN);
  store.SetInt("max", INT32_MAX);
  EXPECT_EQ(store.GetString("name"), "ヴァルドルーン〜♪");
  EXPECT_EQ(store.GetInt("min"), INT32_MIN);
  EXPECT_EQ(store.GetInt("max"), INT32_MAX);
}

}  // namespace

namespace {

// A backend whose disk can be made to refuse writes, as a full one does; it keeps only what it accepted.
class FlakyDisk final : public platform::StoreBackend {
 public:
  // A batch is taken whole or refused whole, as a database transaction would be.
  bool Write(std::span<const platform::StoreEntry> entries, std::string& error) override {
    // Refused attempts are counted too, so this is the number of calls, not of successes.
    ++commits;
    if (full) {
      error = "database or disk is full";
      return false;
    }
    // Copies key and value, as the entry only points at its value and kept has to outlive the
    // call.
    for (const platform::StoreEntry& e : entries) kept[std::string(e.key)] = *e.value;
    return true;
  }
  bool full = false;
  int commits = 0;
  platform::SaveStore::Map kept;
};

struct StoreOnFlakyDisk {
  StoreOnFlakyDisk() {
    auto backend = std::make_unique<FlakyDisk>();
    // Taken before the move, because the store owns the backend from the next line on. The pointer
    // is valid only as long as the store lives.
    disk = backend.get();
    store = std::make_unique<platform::SaveStore>(std::move(backend), platform::SaveStore::Map{});
    log.SetSink(nullptr);
    store->ReportTo(log);
  }
  FlakyDisk* disk;
  std::unique_ptr<platform::SaveStore> store;
  platform::Log log;
};

TEST(SaveStore, AGroupIsOneCommit) {
  StoreOnFlakyDisk s;
  s.store->SetMany({{"GOLD", 200}, {"Sword00", 1}, {"date", std::string("No")}, {"BGM", 0.5f}});
  EXPECT_EQ(s.disk->commits, 1);
  // Comparing whole maps also catches a value that reached the disk under a wrong key or kind.
  EXPECT_EQ(s.disk->kept, s.store->Values());
  EXPECT_EQ(s.store->GetInt("GOLD"), 200);
  EXPECT_EQ(s.store->GetString("date"), "No");
}

TEST(SaveStore, AGroupGathersEveryWriteMadeWhileItLivesIntoOneCommit) {
  StoreOnFlakyDisk s;
  {
    platform::SaveStore::Group group(*s.store);
    s.store->SetInt("GOLD", 440);
    EXPECT_EQ(s.store->GetInt("GOLD"), 440) << "reads see a grouped write at once";
    {
      // Nested groups count as part of the outer one: when inner ends, nothing is committed. GOLD
      // ends at 380 because the last write wins, and the disk sees only that value.
      platform::SaveStore::Group inner(*s.store);
      s.store->SetInt("Item0", 1);
      s.store->SetInt("GOLD", 380);
    }
    EXPECT_EQ(s.disk->commits, 0) << "the outermost group commits";
    s.store->SetInt("Item0", 2);
  }
  EXPECT_EQ(s.disk->commits, 1);
  EXPECT_EQ(s.disk->kept, s.store->Values());
  EXPECT_EQ(s.store->GetInt("GOLD"), 380);
  EXPECT_EQ(s.store->GetInt("Item0"), 2);
  s.store->SetInt("HP", 5);
  EXPECT_EQ(s.disk->commits, 2) << "after the group every write commits again";
}

TEST(SaveStore, AGroupTheDiskRefusesIsRetriedWithTheNextWrite) {
  StoreOnFlakyDisk s;
  s.disk->full = true;
  {
    platform::SaveStore::Group group(*s.store);
    s.store->SetInt("GOLD", 440);
    s.store->SetInt("Item0", 1);
  }
  EXPECT_TRUE(s.store->SavingFailed());
  EXPECT_TRUE(s.disk->kept.empty());
  s.disk->full = false;
  // Carries GOLD and Item0 along with HP, since the refused group is still pending.
  s.store->SetInt("HP", 5);
  EXPECT_EQ(s.disk->kept, s.store->Values());
}

// Measured on a full disk before: 26 of 40 writes failed silently and memory and disk disagreed.
TEST(SaveStore, AFailedWriteIsRetriedWithTheNextChangeUntilDiskAndMemoryAgree) {
  StoreOnFlakyDisk s;
  s.store->SetInt("LV", 3);
  EXPECT_FALSE(s.store->SavingFailed());
  EXPECT_FALSE(s.store->TakeFailureNotice());

  s.disk->full = true;
  s.store->SetInt("GOLD", 500);
  s.store->SetMany({{"Sword00", 1}, {"SP10", 1}});
  // GOLD is refused twice, first as 500 and then as 600; what is kept for the retry is the newest
  // value.
  s.store->SetInt("GOLD", 600);
  EXPECT_TRUE(s.store->SavingFailed());
  EXPECT_EQ(s.store->GetInt("GOLD"), 600) << "memory keeps the progress";
  EXPECT_EQ(s.disk->kept.count("GOLD"), 0u);
  EXPECT_TRUE(s.store->TakeFailureNotice());
  EXPECT_FALSE(s.store->TakeFailureNotice()) << "the player is told once";
  EXPECT_TRUE(s.log.Contains("could not save \"GOLD\" (database or disk is full)"));

  s.disk->full = false;
  // This single write brings the disk up to date: LV 3 from before, plus GOLD 600, Sword00, SP10
  // and HP 40.
  s.store->SetInt("HP", 40);
  EXPECT_FALSE(s.store->SavingFailed());
  EXPECT_EQ(s.disk->kept, s.store->Values());
  EXPECT_TRUE(s.log.Contains("saving works again"));

  s.disk->full = true;
  s.store->SetInt("HP", 41);
  // The recovery in between does not rearm the notice, although saving is failing again.
  EXPECT_FALSE(s.store->TakeFailureNotice()) << "once per run";
}

TEST(SaveStore, NaNIsNotStored) {
  StoreOnFlakyDisk s;
  s.store->SetFloat("BGM", 0.5f);
  // Dropped with a log line: the earlier 0.5 stays, and the disk is not blamed for it.
  s.store->SetFloat("BGM", std::nanf(""));
  EXPECT_FLOAT_EQ(s.store->GetFloat("BGM"), 0.5f);
  EXPECT_FALSE(s.store->SavingFailed());
  EXPECT_TRUE(s.log.Contains("NaN"));
}

TEST(SaveStore, AStoreStandingInForAMissingFileSaysSavingFailed) {
  platform::SaveStore store;
  EXPECT_FALSE(store.SavingFailed()) << "a plain in-memory store is no failure";
  // Sets the failed state without any refused write, for a store whose contents have no file to go
  // to.
  store.MarkUnsaved();
  EXPECT_TRUE(store.SavingFailed());
  EXPECT_TRUE(store.TakeFailureNotice());
}

TEST(SaveStore, ADamagedValueIsReportedOnceUntilWritten) {
  platform::SaveStore store;
  EXPECT_TRUE(store.FirstReportOfDamage("LV"));
  EXPECT_FALSE(store.FirstReportOfDamage("LV"));
  EXPECT_TRUE(store.FirstReportOfDamage("HP"));
  // Writing LV clears the mark for LV alone, so HP still counts as reported below.
  store.SetInt("LV", 2);
  EXPECT_TRUE(store.FirstReportOfDamage("LV"));
  EXPECT_FALSE(store.FirstReportOfDamage("HP"));
}

}  // namespace
