/*
 * Exercises the SQLite save against real files: creating and reopening it, surviving kills and
 * full disks, setting damaged or foreign files aside, and choosing where the save lives. The
 * fixture gives a test its own folder, and the usual pattern is to prepare a file, open it, close
 * it and open it again to see what reached the disk. Where a run must be killed, limited or kept
 * alive beside another, it is played by a forked child, and the parent reads the outcome from the
 * child's wait status. The save has one holder at a time, so a store must be gone before the same
 * path is opened again.
 */
#include "platform/store/SaveFile.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace {
namespace fs = std::filesystem;

class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep test processes that run side by side out of each other's
    // folder; remove_all then clears what an earlier run with the same id may have left.
    dir = fs::current_path() / ("valdrune-save-" + std::to_string(getpid()) + "-" +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    // Neither dir nor profile exists after SetUp, so a test that goes straight to Open also checks
    // that the folders get created.
    file = dir / "profile" / "save.sqlite";
    // Without a sink nothing is printed, yet log.Contains still finds the messages, which the
    // tests below depend on.
    log.SetSink(nullptr);
  }
  void TearDown() override {
    // Removing entries needs write and search rights on the folder holding them, so the owner gets
    // these back first. The call throws on a missing path, so a test has to leave dir in place.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
  }
  // Collects the files set aside next to the save by looking for ".damaged-" in their names; a log
  // file moved along with its database would count as well. The folder must exist, because
  // directory_iterator throws otherwise.
  std::set<fs::path> Aside() const {
    std::set<fs::path> found;
    for (const auto& e : fs::directory_iterator(file.parent_path()))
      if (e.path().filename().string().find(".damaged-") != std::string::npos) found.insert(e.path());
    return found;
  }
  int AsideCount() const { return static_cast<int>(Aside().size()); }
  // Builds a database at `file` with `sql`, as another program (or a damaged build) would.
  void MakeDatabase(const std::string& sql) const {
    // SQLite creates a missing file but not missing folders.
    fs::create_directories(file.parent_path());
    sqlite3* db = nullptr;
    // A failing ASSERT in a helper returns from the helper alone; the calling test goes on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "") << sql;
    sqlite3_free(error);
    sqlite3_close(db);
  }
  // Reads in binary so that databases can be compared byte for byte. A missing file and an empty
  // one both give an empty string.
  static std::string Contents(const fs::path& path) {
    std::ostringstream out;
    out << std::ifstream(path, std::ios::binary).rdbuf();
    return out.str();
  }

  // Runs `body` on the save opened in a child process, as another run of the game would; the child
  // exits with what `body` returns, unless it kills itself first.
  pid_t Spawn(const std::function<int(platform::SaveStore&)>& body) const {
    // The child starts with a copy of the fixture, so changes it makes to members are not seen by
    // the parent; only the file, pipes and exit status carry results back. A failed fork returns
    // -1, which callers check before waiting.
    const pid_t child = fork();
    if (child == 0) {
      platform::Log quiet;
      quiet.SetSink(nullptr);
      // Open returns null while another process holds the save, so the parent must have let go of
      // its own store before spawning.
      auto store = platform::SaveFile::Open(file, quiet);
      // _exit skips destructors and exit handlers: the store is not closed even when the body
      // returns normally, and the child does not run on into the remaining tests.
      _exit(body(*store));
    }
    return child;
  }
  // Blocks until the child has ended, which also means its file locks are gone. The result is the
  // raw wait status, to be read with WIFEXITED and its relatives. Call it once per child: a second
  // waitpid fails and leaves 0, which reads as a normal exit with code 0.
  static int StatusOf(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }
  // A disk that fills up: from now on the file may grow only `room` bytes past its write-ahead log.
  void LimitGrowth(rlim_t room) const {
    // Passing the size limit raises SIGXFSZ, whose default action ends the process. Ignored, it
    // makes the write fail with an error that SQLite can report.
    signal(SIGXFSZ, SIG_IGN);
    // The log must exist already, since file_size throws otherwise; callers therefore write one
    // value first. Only the soft limit is lowered: an ordinary process could not raise a lowered
    // hard limit again, and LiftGrowthLimit has to. The limit covers the whole process, so this
    // belongs in a spawned child.
    const rlimit limit{static_cast<rlim_t>(fs::file_size(file.string() + "-wal")) + room, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  static void LiftGrowthLimit() {
    const rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
  }

  // Some tests point file elsewhere under dir before they open it, and the helpers follow because
  // they read the member on each call.
  fs::path dir, file;
  platform::Log log;
};

TEST_F(SaveFileTest, ValuesOfEveryKindSurviveReopening) {
  {
    auto store = platform::SaveFile::Open(file, log);
    ASSERT_TRUE(store->IsPersistent());
    store->SetInt("LV", 12);
    store->SetFloat("BGM", 0.25f);
    store->SetString("CUSTOM_ID_SAVE_KEY", "abc");
    // Written twice on purpose: reopening must give 13 and a total of three keys, so the second
    // write replaces the first instead of adding a row.
    store->SetInt("LV", 13);
  }
  auto store = platform::SaveFile::Open(file, log);
  EXPECT_EQ(store->GetInt("LV"), 13);
  EXPECT_FLOAT_EQ(store->GetFloat("BGM"), 0.25f);
  EXPECT_EQ(store->GetString("CUSTOM_ID_SAVE_KEY"), "abc");
  EXPECT_EQ(store->Values().size(), 3u);
}

TEST_F(SaveFileTest, FileAndFolderArePrivateToTheUser) {
  platform::SaveFile::Open(file, log);
  struct stat st {};
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  // The mask leaves the nine permission bits: read and write for the owner on the file, plus
  // search on the folder, and nothing for group or others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(stat(file.parent_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// Shows that a Set call outside a group has handed its data to the system by the time it returns.
// The system keeps such data when the process dies; a power cut is a different matter and is not
// covered here.
TEST_F(SaveFileTest, AWriteSurvivesTheProcessBeingKilledRightAfterIt) {
  const pid_t child = Spawn([](platform::SaveStore& store) {
    store.SetInt("GOLD", 4321);
    store.SetString("date", "after");
    return raise(SIGKILL);  // no destructor, no close, no checkpoint
  });
  ASSERT_GE(child, 0);
  // Waiting here comes before the reopening, so the child no longer holds the file when the parent
  // asks for it.
  ASSERT_TRUE(WIFSIGNALED(StatusOf(child)));
  auto store = platform::SaveFile::Open(file, log);
  EXPECT_EQ(store->GetInt("GOLD"), 4321);
  EXPECT_EQ(store->GetString("date"), "after");
}

TEST_F(SaveFileTest, AGroupKilledBeforeItEndsLeavesNoneOfItsWritesAndOneThatEndedKeepsAll) {
  const pid_t cut = Spawn([](platform::SaveStore& store) {
    platform::SaveStore::Group group(store);
    store.SetInt("GOLD", 440);
    store.SetInt("Item0", 1);
    return raise(SIGKILL);  // between the writes and the group's end
  });
  ASSERT_TRUE(WIFSIGNALED(StatusOf(cut)));
  {
    auto store = platform::SaveFile::Open(file, log);
    // HasKey rather than GetInt, because a missing key and a stored 0 would both read as 0.
    EXPECT_FALSE(store->HasKey("GOLD"));
    EXPECT_FALSE(store->HasKey("Item0"));
  }
  const pid_t ended = Spawn([](platform::SaveStore& store) {
    {
      platform::SaveStore::Group group(store);
      store.SetInt("GOLD", 440);
      store.SetInt("Item0", 1);
    }
    return raise(SIGKILL);
  });
  ASSERT_TRUE(WIFSIGNALED(StatusOf(ended)));
  auto store = platform::SaveFile::Open(file, log);
  EXPECT_EQ(store->GetInt("GOLD"), 440);
  EXPECT_EQ(store->GetInt("Item0"), 1);
}

TEST_F(SaveFileTest, ADamagedFileIsMovedAsideAndTheGameStartsFromDefaults) {
  // The second sample needs the explicit length 16: fifteen visible characters and the zero byte
  // that ends SQLite's header string. Built from the pointer alone, the string would stop before
  // that zero.
  const std::string garbage[] = {
      std::string(4096, 'x'),                                            // not a database at all
      std::string("SQLite format 3\0", 16) + std::string(2000, '\x7f'),  // a header and then nothing sane
  };
  for (const std::string& content : garbage) {
    // Starting from an empty folder in both rounds lets the count of files set aside be exactly 1.
    fs::remove_all(dir);
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // Open looks at it.
    std::ofstream(file, std::ios::binary) << content;
    auto store = platform::SaveFile::Open(file, log);
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->IsPersistent()) << "a fresh file replaces the damaged one";
    EXPECT_EQ(store->GetInt("LV", 1), 1);
    EXPECT_EQ(AsideCount(), 1);
    EXPECT_TRUE(log.Contains("is damaged"));
    store->SetInt("LV", 2);
    // Closes the file, so that the Open below is not taken for a second copy of the game.
    store.reset();
    EXPECT_EQ(platform::SaveFile::Open(file, log)->GetInt("LV"), 2);
  }
}

TEST_F(SaveFileTest, AnUnwritableFolderGivesAnInMemoryStoreAndSaysSo) {
  if (geteuid() == 0) {
    // Root writes anywhere; a path under a regular file can never be a folder.
    fs::create_directories(dir);
    std::ofstream(dir / "blocker") << "x";
    file = dir / "blocker" / "save.sqlite";
  } else {
    fs::create_directories(file.parent_path());
    // Read and search rights without write: the folder can be entered and listed, but no file can
    // be created in it.
    fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec,
                    fs::perm_options::replace);
  }
  auto store = platform::SaveFile::Open(file, log);
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->IsPersistent());
  store->SetInt("LV", 3);
  EXPECT_EQ(store->GetInt("LV"), 3);
  EXPECT_TRUE(log.Contains("progress will not be kept"));
  EXPECT_TRUE(log.Contains(file.parent_path().string()));
}

}  // namespace

namespace {

// Kinds 0, 1 and 2 hold an integer, a float and a text, as the rows in the next test read back.
// SQLite keeps the text of a CREATE TABLE, inner double spaces included, in sqlite_schema, so the
// spacing here is part of the data.
constexpr const char* kOurTable =
    "CREATE TABLE store (  key TEXT PRIMARY KEY NOT NULL,  kind INTEGER NOT NULL CHECK (kind IN (0, 1, 2)),  "
    "value NOT NULL) WITHOUT ROWID;";

TEST_F(SaveFileTest, AFileOfAnEarlierBuildIsTheGamesOwn) {
  // No application_id is set here, and the file is still accepted; a foreign mark such as 1234 is
  // refused in the test below.
  MakeDatabase(std::string(kOurTable) +
               "INSERT INTO store VALUES ('LV', 0, 7), ('BGM', 1, 0.25), ('date', 2, 'No');");
  auto store = platform::SaveFile::Open(file, log);
  EXPECT_EQ(AsideCount(), 0);
  EXPECT_EQ(store->GetInt("LV"), 7);
  EXPECT_FLOAT_EQ(store->GetFloat("BGM"), 0.25f);
  EXPECT_EQ(store->GetString("date"), "No");
}

// Each of these was adopted before, or made every later write fail.
TEST_F(SaveFileTest, AnythingButExactlyTheGamesStoreIsKeptAside) {
  struct Case {
    const char* what;
    std::string sql;
  };
  // The last case builds its table with NOCASE keys, so the rows lie in the order a, B, c. It then
  // rewrites the schema text to the game's own, without the final semicolon as SQLite stores it.
  // Under the plain byte order now declared, B (0x42) belongs before a (0x61), so lookups could
  // miss rows although the schema text looks right.
  const Case cases[] = {
      {"a foreign database",
       "CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT); INSERT INTO notes VALUES (1, 'x');"},
      {"the store beside a foreign table", std::string(kOurTable) + "CREATE TABLE extra (a);"},
      {"an extra NOT NULL column",
       "CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL, extra NOT "
       "NULL) "
       "WITHOUT ROWID;"},
      {"an integer key",
       "CREATE TABLE store (key INTEGER PRIMARY KEY, kind INTEGER NOT NULL, value NOT NULL);"},
      {"a refusing trigger",
       std::string(kOurTable) +
           "CREATE TRIGGER no BEFORE INSERT ON store BEGIN SELECT RAISE(ABORT, 'refused'); END;"},
      {"an index of its own", std::string(kOurTable) + "CREATE INDEX by_kind ON store (kind);"},
      {"a kind outside 0-2",
       std::string(kOurTable) + "PRAGMA ignore_check_constraints=ON; INSERT INTO store VALUES ('LV', 7, 1);"},
      {"an integer kind holding text", std::string(kOurTable) + "INSERT INTO store VALUES ('LV', 0, 'ten');"},
      {"an integer beyond 32 bits",
       std::string(kOurTable) + "INSERT INTO store VALUES ('GOLD', 0, 9999999999);"},
      {"a blob key", std::string(kOurTable) + "INSERT INTO store VALUES (x'4c56', 0, 1);"},
      {"another program's mark", std::string(kOurTable) + "PRAGMA application_id=1234;"},
      {"keys out of order, which quick_check lets pass",
       "CREATE TABLE store (  key TEXT PRIMARY KEY NOT NULL COLLATE NOCASE,  kind INTEGER NOT NULL CHECK "
       "(kind IN "
       "(0, 1, 2)),  value NOT NULL) WITHOUT ROWID; INSERT INTO store VALUES ('a', 0, 1), ('B', 0, 2), ('c', "
       "0, 3); "
       "PRAGMA writable_schema=ON; UPDATE sqlite_schema SET sql = '" +
           std::string(kOurTable).substr(0, std::string(kOurTable).size() - 1) + "' WHERE name = 'store';"},
  };
  for (const Case& c : cases) {
    fs::remove_all(dir);
    MakeDatabase(c.sql);
    // Taken before Open, so the comparison below shows that inspecting and moving the file changed
    // none of its bytes.
    const std::string before = Contents(file);
    auto store = platform::SaveFile::Open(file, log);
    ASSERT_TRUE(store) << c.what;
    EXPECT_TRUE(store->IsPersistent()) << c.what;
    EXPECT_TRUE(store->Values().empty()) << c.what;
    // ASSERT rather than EXPECT, because the next line dereferences the first entry of the set.
    ASSERT_EQ(AsideCount(), 1) << c.what;
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole databases.
    EXPECT_TRUE(Contents(*Aside().begin()) == before) << c.what << ": kept as it was";
    EXPECT_TRUE(log.Contains("is damaged")) << c.what;
    store->SetInt("LV", 2);
    EXPECT_FALSE(store->SavingFailed()) << c.what << ": the fresh file takes writes";
    store.reset();
    EXPECT_EQ(platform::SaveFile::Open(file, log)->GetInt("LV"), 2) << c.what;
  }
}

TEST_F(SaveFileTest, TwoDamagedFilesInOneSecondAreBothKept) {
  std::set<std::string> contents;
  // The folder is not cleared between rounds, so the files pile up. Each Open leaves a fresh save
  // behind, which the next round overwrites with new garbage; the number in the text makes an
  // overwritten file show up as missing from the final set.
  for (int i = 0; i < 3; ++i) {
    fs::create_directories(file.parent_path());
    const std::string garbage = "damaged number " + std::to_string(i) + std::string(4096, 'x');
    std::ofstream(file, std::ios::binary) << garbage;
    platform::SaveFile::Open(file, log);
    contents.insert(garbage);
  }
  const std::set<fs::path> aside = Aside();
  ASSERT_EQ(aside.size(), 3u);
  std::set<std::string> kept;
  for (const fs::path& p : aside) kept.insert(Contents(p));
  EXPECT_EQ(kept, contents) << "nothing kept aside is overwritten";
}

TEST_F(SaveFileTest, KeepingAsideNeverReplacesAFile) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "first";
  std::string error;
  // KeepAside judges no content: plain text is moved like a database. It returns the new path, or
  // an empty result with the reason in error.
  const auto first = platform::SaveFile::KeepAside(file, error);
  ASSERT_TRUE(first) << error;
  // Whatever sits at the next names stays, even a stray log of an earlier one.
  std::ofstream(file) << "second";
  // Occupies the log name that belongs to a "-2" file. SQLite pairs a database with a log of the
  // same name plus "-wal", so a save moved to "-2" would be joined with a log that is not its own.
  std::ofstream(first->string() + "-2-wal") << "stray";
  const auto second = platform::SaveFile::KeepAside(file, error);
  ASSERT_TRUE(second) << error;
  EXPECT_NE(*first, *second);
  EXPECT_EQ(Contents(*first), "first");
  EXPECT_EQ(Contents(*second), "second");
  EXPECT_EQ(Contents(first->string() + "-2-wal"), "stray");
  // The file is moved, not copied, which leaves the path free for a fresh save.
  EXPECT_FALSE(fs::exists(file));
}

// The first copy runs in a child process, as a second window of the game would find it.
TEST_F(SaveFileTest, ASecondCopyLeavesTheLiveSaveAloneAndSaysTheGameIsRunning) {
  // Two pipes put the processes in step. The child writes 777 and signals ready; the parent tries
  // to open the save meanwhile and then signals done; the child writes 778 and exits. The parent's
  // attempt thus falls while the first copy holds the file.
  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  const pid_t child = Spawn([&](platform::SaveStore& store) {
    store.SetInt("GOLD", 777);
    char byte = 1;
    // Exit codes 2 and 3 mean a broken pipe step, 4 means the first copy could no longer save.
    if (write(ready[1], &byte, 1) != 1) return 2;
    if (read(done[0], &byte, 1) != 1) return 3;
    store.SetInt("GOLD", 778);
    return store.SavingFailed() ? 4 : 0;
  });
  ASSERT_GE(child, 0);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  auto second = platform::SaveFile::Open(file, log);
  // Null, not an in-memory store: progress made in a second window would have nowhere to go. The
  // live file must not be taken for a damaged one either, hence the count of 0 below.
  EXPECT_FALSE(second) << "no store for the second copy";
  EXPECT_TRUE(log.Contains("already running"));
  EXPECT_EQ(AsideCount(), 0);
  ASSERT_EQ(write(done[1], &byte, 1), 1);
  const int status = StatusOf(child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first copy kept saving";
  EXPECT_EQ(platform::SaveFile::Open(file, log)->GetInt("GOLD"), 778);
  for (int fd : {ready[0], ready[1], done[0], done[1]}) close(fd);
}

// A disk that fills up: the file may grow no further until the limit is lifted again.
TEST_F(SaveFileTest, WritesRefusedByAFullDiskReachTheFileOnceItHasRoomAgain) {
  const pid_t child = Spawn([this](platform::SaveStore& store) {
    // Creates the write-ahead log whose size LimitGrowth measures.
    store.SetInt("LV", 4);
    LimitGrowth(0);
    store.SetInt("GOLD", 500);
    store.SetMany({{"Sword00", 1}, {"SP10", 1}});
    const bool failedWhileFull = store.SavingFailed() && store.TakeFailureNotice();
    LiftGrowthLimit();
    // One new write is enough to bring along the values refused earlier; nothing else asks for a
    // retry.
    store.SetInt("HP", 40);
    return failedWhileFull && !store.SavingFailed() ? 0 : 1;
  });
  ASSERT_GE(child, 0);
  const int status = StatusOf(child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "saving failed while full and worked again after";
  auto store = platform::SaveFile::Open(file, log);
  EXPECT_EQ(store->GetInt("LV"), 4);
  EXPECT_EQ(store->GetInt("GOLD"), 500);
  EXPECT_EQ(store->GetInt("Sword00"), 1);
  EXPECT_EQ(store->GetInt("SP10"), 1);
  EXPECT_EQ(store->GetInt("HP"), 40);
}

// Room in the log for the first value alone, not for the whole group: a group is one commit or nothing,
// even when the game is killed right after the refusal.
TEST_F(SaveFileTest, AGroupTheDiskHasNoRoomForLeavesNoneOfItBehind) {
  const pid_t child = Spawn([this](platform::SaveStore& store) {
    store.SetInt("LV", 4);
    // With SQLite's default 4096-byte pages a log frame takes 24 + 4096 = 4120 bytes, so 14000
    // bytes hold three frames (12360) but not a fourth (16480). The limit has to be retuned if the
    // values or the page size change.
    LimitGrowth(14000);
    const std::string page(3000, 'x');
    store.SetMany({{"A", page}, {"B", page}, {"C", page}});
    // Being killed is the passing outcome here: exit code 1 would mean the group was saved. Dying
    // straight after the refusal leaves no later write that could retry it.
    return store.SavingFailed() ? raise(SIGKILL) : 1;
  });
  ASSERT_GE(child, 0);
  const int status = StatusOf(child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the group fitted after all (status " << status << ")";
  auto store = platform::SaveFile::Open(file, log);
  EXPECT_EQ(store->GetInt("LV"), 4);
  for (const char* key : {"A", "B", "C"}) EXPECT_FALSE(store->HasKey(key)) << key;
}

TEST_F(SaveFileTest, AnExistingFolderKeepsItsModeAndOnlyCreatedFoldersAreMadePrivate) {
  fs::create_directories(dir);
  // chmod is not affected by the umask, unlike the mode of a newly created folder. The sticky bit
  // in 01777 is why the checks below mask with 07777.
  chmod(dir.c_str(), 01777);
  file = dir / "a" / "b" / "save.sqlite";
  platform::SaveFile::Open(file, log);
  struct stat st {};
  ASSERT_EQ(stat(dir.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 01777u) << "a shared folder stays shared";
  // Both missing levels are checked, since making only the innermost one private would leave a
  // open to others.
  for (const fs::path& made : {dir / "a", dir / "a" / "b"}) {
    ASSERT_EQ(stat(made.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u) << made;
  }
  // An existing save file keeps its mode as well.
  chmod(file.c_str(), 0640);
  platform::SaveFile::Open(file, log);
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(SaveFileLocation, FollowsTheXdgRuleAndNeverTheWorkingFolder) {
  // The inputs are plain arguments, so no test has to change the environment of the process. A
  // nullptr stands for a variable that is not set.
  struct Case {
    const char* xdg;
    const char* home;
    const char* account;
    const char* file;  // empty: nowhere
    const char* note;  // a part of the note; empty: no note
  };
  // An absolute xdg wins, then an absolute home, then the account's folder; the last two get
  // .local/share added. So "/data" gives /data/valdrune/save.sqlite, while "rel/data" is passed
  // over for /home/k/.local/share and leaves a note. An empty string counts as unset, and a
  // relative home gets the same note as a missing one. With nothing absolute left, the path is
  // empty instead of falling back to the working folder.
  const Case cases[] = {
      {"/data", "/home/k", "/home/k", "/data/valdrune/save.sqlite", ""},
      {nullptr, "/home/k", "/home/k", "/home/k/.local/share/valdrune/save.sqlite", ""},
      {"", "/home/k", "/home/k", "/home/k/.local/share/valdrune/save.sqlite", ""},
      {"rel/data", "/home/k", "/home/k", "/home/k/.local/share/valdrune/save.sqlite",
       "is not an absolute path"},
      {nullptr, nullptr, "/var/lib/k", "/var/lib/k/.local/share/valdrune/save.sqlite",
       "HOME is not set: the save is /var/lib/k/.local/share/valdrune/save.sqlite"},
      {nullptr, "relative", "/var/lib/k", "/var/lib/k/.local/share/valdrune/save.sqlite", "HOME is not set"},
      {nullptr, nullptr, nullptr, "", "no home folder"},
      {"./x", "", "", "", "no home folder"},
  };
  for (const Case& c : cases) {
    const auto where = platform::SaveFile::LocationFor(c.xdg, c.home, c.account);
    EXPECT_EQ(where.file, fs::path(c.file)) << (c.xdg ? c.xdg : "-") << " " << (c.home ? c.home : "-");
    if (*c.note)
      EXPECT_NE(where.note.find(c.note), std::string::npos) << where.note;
    else
      EXPECT_TRUE(where.note.empty()) << where.note;
  }
}

}  // namespace
