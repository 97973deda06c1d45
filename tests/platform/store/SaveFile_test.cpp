#include "platform/store/SaveFile.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace {
namespace fs = std::filesystem;

class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("valdrune-save-" + std::to_string(getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    file = dir / "profile" / "save.sqlite";
    log.SetSink(nullptr);
  }
  void TearDown() override {
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
  }
  int AsideCount() const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(file.parent_path()))
      n += e.path().filename().string().find(".damaged-") != std::string::npos;
    return n;
  }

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
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(stat(file.parent_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(SaveFileTest, AWriteSurvivesTheProcessBeingKilledRightAfterIt) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    platform::Log quiet;
    quiet.SetSink(nullptr);
    auto store = platform::SaveFile::Open(file, quiet);
    store->SetInt("GOLD", 4321);
    store->SetString("date", "after");
    raise(SIGKILL);  // no destructor, no close, no checkpoint
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  auto store = platform::SaveFile::Open(file, log);
  EXPECT_EQ(store->GetInt("GOLD"), 4321);
  EXPECT_EQ(store->GetString("date"), "after");
}

TEST_F(SaveFileTest, ADamagedFileIsMovedAsideAndTheGameStartsFromDefaults) {
  const std::string garbage[] = {
      std::string(4096, 'x'),                                            // not a database at all
      std::string("SQLite format 3\0", 16) + std::string(2000, '\x7f'),  // a header and then nothing sane
  };
  for (const std::string& content : garbage) {
    fs::remove_all(dir);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    auto store = platform::SaveFile::Open(file, log);
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->IsPersistent()) << "a fresh file replaces the damaged one";
    EXPECT_EQ(store->GetInt("LV", 1), 1);
    EXPECT_EQ(AsideCount(), 1);
    EXPECT_TRUE(log.Contains("is damaged"));
    store->SetInt("LV", 2);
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
