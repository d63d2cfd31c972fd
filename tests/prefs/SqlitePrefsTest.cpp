// The SQLite file: values survive a reopen, every write is committed at once, unchanged
// values cost nothing, and the write-ahead log is folded in only on checkpoint().

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefs.h"
#include "tests/prefs/TempDir.h"

namespace {
using prefs_test::TempDir;
namespace fs = std::filesystem;

struct Db {
  explicit Db(const std::string& path) { sqlite3_open(path.c_str(), &db); }
  ~Db() { sqlite3_close(db); }
  void exec(const char* sql) const {
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  }
  std::string text(const char* sql) const {
    sqlite3_stmt* s = nullptr;
    std::string out = "<no row>";
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW) {
      auto* t = sqlite3_column_text(s, 0);
      out = t ? reinterpret_cast<const char*>(t) : "<null>";
    }
    sqlite3_finalize(s);
    return out;
  }
  sqlite3* db = nullptr;
};

class SqlitePrefsTest : public testing::Test {
 protected:
  void SetUp() override {
    eng::Log::setEcho(false);
    eng::Log::clear();
  }
  std::unique_ptr<eng::SqlitePrefs> open() {
    auto r = eng::SqlitePrefs::open(path_);
    EXPECT_EQ(r.status, eng::SqlitePrefs::OpenStatus::Opened) << r.detail;
    return std::move(r.prefs);
  }
  TempDir dir_;
  std::string path_ = dir_.file("prefs.sqlite");
};

TEST_F(SqlitePrefsTest, ReopenKeepsValuesAndKinds) {
  {
    auto p = open();
    ASSERT_TRUE(p);
    p->setInt("score", INT_MAX);
    p->setInt("unlockmode1", 0);
    p->setInt("vehicle", -3);
    p->setString("PlayWithvideo", "true");
    p->setInt("levelno", 4);
    p->setString("levelno", "now a string");
  }
  auto p = open();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->keys(), (std::vector<std::string>{"PlayWithvideo", "levelno", "score", "unlockmode1",
                                                 "vehicle"}));
  EXPECT_EQ(p->getInt("score"), INT_MAX);
  EXPECT_TRUE(p->hasKey("unlockmode1"));
  EXPECT_EQ(p->getInt("vehicle"), -3);
  EXPECT_EQ(p->getString("PlayWithvideo"), "true");
  EXPECT_EQ(p->getInt("levelno"), 0);
  EXPECT_EQ(p->getString("levelno"), "now a string");
}

TEST_F(SqlitePrefsTest, EachWriteIsCommittedBeforeItReturns) {
  auto p = open();
  ASSERT_TRUE(p);
  p->setInt("score", 1500);
  Db other(path_);  // a second connection sees only committed data
  EXPECT_EQ(other.text("SELECT ivalue FROM prefs WHERE key = 'score'"), "1500");
  EXPECT_EQ(other.text("PRAGMA journal_mode"), "wal");
}

TEST_F(SqlitePrefsTest, UnchangedValueIsNotRewritten) {
  {
    auto p = open();
    ASSERT_TRUE(p);
    p->setInt("vehicle0lock", 1);
    p->setString("PlayWithvideo", "false");
    EXPECT_EQ(p->totalChanges(), 2);
    for (int frame = 0; frame < 10; ++frame) p->setInt("vehicle0lock", 1);
    p->setString("PlayWithvideo", "false");
    EXPECT_EQ(p->totalChanges(), 2);
    p->setInt("vehicle0lock", 0);
    EXPECT_EQ(p->totalChanges(), 3);
  }
  // The comparison uses what was on file at open, not only this run's writes.
  auto p = open();
  ASSERT_TRUE(p);
  p->setInt("vehicle0lock", 0);
  p->setString("PlayWithvideo", "false");
  EXPECT_EQ(p->totalChanges(), 0);
  p->setString("vehicle0lock", "0");  // same text, other kind: a real change
  EXPECT_EQ(p->totalChanges(), 1);
}

TEST_F(SqlitePrefsTest, LogGrowsUntilCheckpointThenIsTruncated) {
  auto p = open();
  ASSERT_TRUE(p);
  // Below the size limit nothing folds the log in behind the game's back mid-level.
  const int writes = eng::SqlitePrefs::kWalCheckpointPages / 2;
  for (int i = 1; i <= writes; ++i) p->setInt("score", i);
  const std::string wal = path_ + "-wal";
  EXPECT_GE(fs::file_size(wal), static_cast<std::uintmax_t>(writes) * 4096);

  p->checkpoint();
  EXPECT_EQ(fs::file_size(wal), 0u);
  EXPECT_EQ(Db(path_).text("SELECT ivalue FROM prefs WHERE key = 'score'"), std::to_string(writes));
  EXPECT_EQ(eng::Log::lines().size(), 0u);
}

TEST_F(SqlitePrefsTest, ALongSceneFoldsTheLogInOnceItPassesItsSize) {
  auto p = open();
  ASSERT_TRUE(p);
  // A scene that writes every frame and never checkpoints: without the size limit the log
  // grew by a page per write (16 MB here).
  const int writes = eng::SqlitePrefs::kWalCheckpointPages * 8;
  const std::uintmax_t cap = (eng::SqlitePrefs::kWalCheckpointPages + 16) * 4096u;
  for (int i = 1; i <= writes; ++i) {
    p->setInt("score", i);
    if (i % 512 == 0) {
      ASSERT_LE(fs::file_size(path_ + "-wal"), cap) << "after " << i << " writes";
    }
  }
  EXPECT_LE(fs::file_size(path_ + "-wal"), cap);
  EXPECT_EQ(Db(path_).text("SELECT ivalue FROM prefs WHERE key = 'score'"), std::to_string(writes));
  EXPECT_EQ(eng::Log::lines().size(), 0u);
}

TEST_F(SqlitePrefsTest, FailedWriteIsKeptForTheRunLoggedOnceAndRetriedAtCheckpoint) {
  auto p = open();
  ASSERT_TRUE(p);
  p->setInt("score", 1);
  {
    Db other(path_);
    other.exec("BEGIN IMMEDIATE");  // a second game instance holding the write lock
    p->setInt("score", 500);
    p->setInt("score", 1000);
    EXPECT_EQ(p->getInt("score"), 1000);
    p->checkpoint();  // still locked: the retry fails too, without a second line
    other.exec("ROLLBACK");
  }
  auto lines = eng::Log::lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].error);
  EXPECT_NE(lines[0].text.find("\"score\""), std::string::npos) << lines[0].text;
  EXPECT_NE(lines[0].text.find(path_), std::string::npos) << lines[0].text;

  p->checkpoint();
  p.reset();
  EXPECT_EQ(open()->getInt("score"), 1000);
}

// Where the file lives in memory (the browser), the hook copies it to lasting storage: it
// must come after the commit, and only when something reached the file.
TEST_F(SqlitePrefsTest, CommitHookRunsAfterEachWriteThatReachedTheFileAndAtCheckpoint) {
  auto p = open();
  ASSERT_TRUE(p);
  std::vector<std::string> seen;  // what a second reader finds in the file at each call
  p->setOnCommitted(
      [&] { seen.push_back(Db(path_).text("SELECT ivalue FROM prefs WHERE key='score'")); });
  p->setInt("score", 10);
  p->setInt("score", 10);  // unchanged: nothing written, nothing to copy
  EXPECT_EQ(seen, std::vector<std::string>{"10"});
  {
    Db other(path_);
    other.exec("BEGIN IMMEDIATE");
    p->setInt("score", 20);  // refused by the lock: not on the file, so no copy
    EXPECT_EQ(seen.size(), 1u);
    other.exec("ROLLBACK");
  }
  p->checkpoint();  // the retried write, then the folded log
  EXPECT_EQ(seen, (std::vector<std::string>{"10", "20", "20"}));
}

TEST_F(SqlitePrefsTest, RowsWeDidNotWriteAreSkippedWithAnErrorNamingFileAndKey) {
  open().reset();  // creates our schema
  {
    Db db(path_);
    db.exec(
        "INSERT INTO prefs VALUES('good', 1, 7, NULL), ('oddkind', 7, 1, NULL),"
        " ('textint', 1, 'abc', NULL), ('huge', 1, 1099511627776, NULL)");
  }
  auto p = open();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->keys(), (std::vector<std::string>{"good", "huge"}));
  EXPECT_EQ(p->getInt("good"), 7);
  EXPECT_EQ(p->getInt("huge"), INT_MAX);
  auto lines = eng::Log::lines();
  ASSERT_EQ(lines.size(), 3u);
  for (const char* key : {"oddkind", "textint", "huge"}) {
    EXPECT_TRUE(eng::Log::contains(std::string("\"") + key + "\"")) << key;
  }
  for (const auto& line : lines) {
    EXPECT_TRUE(line.error);
    EXPECT_NE(line.text.find(path_), std::string::npos) << line.text;
  }
}

}  // namespace
