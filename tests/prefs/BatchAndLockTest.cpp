// Writes that belong together land together, and one running game owns the store: a second
// one shows the saved progress but never writes its own copy of the balance back.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/OpenPrefs.h"
#include "engine/prefs/SqlitePrefs.h"
#include "tests/prefs/TempDir.h"

namespace {
using prefs_test::TempDir;

class BatchAndLock : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::setEcho(false);
    eng::Log::clear();
  }
  TempDir dir;
  // Must stay below dir, because members are initialized in declaration order and this one calls
  // dir.file().
  std::string path = dir.file("prefs.sqlite");
};

// Drops the open status and hands over only the store, so callers assert on the pointer before
// using it.
std::unique_ptr<eng::SqlitePrefs> openStore(const std::string& path) {
  auto r = eng::SqlitePrefs::open(path);
  return std::move(r.prefs);
}

TEST_F(BatchAndLock, BothStoresRunTheWholeBatchAndNestedBatchesJoinIt) {
  eng::MemoryPrefs memory;
  auto sqlite = openStore(path);
  ASSERT_TRUE(sqlite);
  for (eng::Prefs* p :
       {static_cast<eng::Prefs*>(&memory), static_cast<eng::Prefs*>(sqlite.get())}) {
    p->batch([&] {
      p->setInt("score", 700);
      // The inner batch sits between two outer writes, so the checks cover values set before,
      // inside and after the nesting.
      p->batch([&] { p->setInt("vehicle1", 1); });
      p->setString("PlayWithvideo", "false");
    });
    EXPECT_EQ(p->getInt("score"), 700);
    EXPECT_EQ(p->getInt("vehicle1"), 1);
    EXPECT_EQ(p->getString("PlayWithvideo"), "false");
  }
  // Ends the first store, so the values read next come from the file and not from that object's
  // memory.
  sqlite.reset();
  auto again = openStore(path);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->getInt("score"), 700);
  EXPECT_EQ(again->getInt("vehicle1"), 1);
}

TEST_F(BatchAndLock, ABatchThatCannotCommitReachesTheFileWholeAtTheNextCheckpoint) {
  auto p = openStore(path);
  ASSERT_TRUE(p);
  p->setInt("score", 2000);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write. While
  // this second connection holds it, the batch below cannot commit.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  p->batch([&] {
    p->setInt("score", 500);
    p->setInt("vehicle2", 1);
  });
  EXPECT_EQ(p->getInt("score"), 500);  // this run still sees the purchase
  // Frees the write lock without changing anything, so the values read next show what the failed
  // batch left in the file.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  {
    std::string why;
    // Has to read before the checkpoint below, while the file still holds the old score of 2000
    // and no vehicle2, which reads as 0.
    auto seen = eng::SqlitePrefs::readValues(path, why);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->getInt("score"), 2000) << "neither half of the batch reached the file";
    EXPECT_EQ(seen->getInt("vehicle2"), 0);
  }
  p->checkpoint();
  p.reset();
  auto again = openStore(path);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->getInt("score"), 500);
  EXPECT_EQ(again->getInt("vehicle2"), 1);
}

// A second game, in its own process, on a store the first one holds open.
TEST_F(BatchAndLock, ASecondInstanceShowsTheProgressButCannotWriteTheBalance) {
  auto first = openStore(path);
  ASSERT_TRUE(first);
  first->setInt("score", 1000);
  first->setInt("MilkUnlock", 3);

  // The child is a separate process, so its results come back as four ints through this pipe and
  // the parent does the asserting.
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    eng::Log::setEcho(false);
    auto opened = eng::SqlitePrefs::open(path);
    // Slots in order: open status, score, MilkUnlock, and 1 if both log messages were found.
    int answer[4] = {static_cast<int>(opened.status), 0, 0, 0};
    auto second = eng::openPrefs(path);
    answer[1] = second->getInt("score");
    answer[2] = second->getInt("MilkUnlock");
    second->setInt("score", 1500);  // stays in this process
    answer[3] = eng::Log::contains("another running game has it open") &&
                eng::Log::contains("showing the saved progress");
    // _exit skips destructors and exit handlers, so the child neither closes its inherited copy of
    // the first store nor carries on with the test run. A short write gives exit code 1.
    _exit(write(fds[1], answer, sizeof answer) == sizeof answer ? 0 : 1);
  }
  // The parent must drop its own write end; otherwise the read below would block forever if the
  // child died before answering.
  close(fds[1]);
  int answer[4] = {};
  ASSERT_EQ(read(fds[0], answer, sizeof answer), static_cast<ssize_t>(sizeof answer));
  close(fds[0]);
  int status = 0;
  // Waits until the second process is gone before the first instance writes again.
  waitpid(child, &status, 0);
  EXPECT_EQ(answer[0], static_cast<int>(eng::SqlitePrefs::OpenStatus::InUse));
  EXPECT_EQ(answer[1], 1000);
  EXPECT_EQ(answer[2], 3);
  EXPECT_TRUE(answer[3]) << "one clear line says why nothing is saved";

  // The owner can still save after the other instance has come and gone: 1000 becomes 1500 and
  // survives the reopening.
  first->setInt("score", 1500);
  first.reset();
  auto after = openStore(path);
  ASSERT_TRUE(after) << "the lock goes with the first instance";
  EXPECT_EQ(after->getInt("score"), 1500);
}

TEST_F(BatchAndLock, AReadOnlyStoreShowsTheSavedProgress) {
  // Permission bits do not stop root, so the store would not be read-only and the case could not
  // be set up.
  if (geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
  {
    // The inner scope closes the writable store before the permissions change, so the values are
    // saved and no open handle keeps write access.
    auto p = openStore(path);
    ASSERT_TRUE(p);
    p->setInt("score", 4200);
    p->setInt("vehicle3", 1);
  }
  chmod(path.c_str(), 0444);
  // The directory is locked as well, because SQLite creates its journal files beside the database.
  chmod(dir.path().c_str(), 0555);
  auto p = eng::openPrefs(path);
  // Gives back write permission on the directory, without which the files in it could not be
  // deleted. The store is already open by then, so the reads below still test the read-only case.
  chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(p->getInt("score"), 4200);
  EXPECT_EQ(p->getInt("vehicle3"), 1);
  EXPECT_TRUE(eng::Log::contains("showing the saved progress"));
}

}  // namespace
