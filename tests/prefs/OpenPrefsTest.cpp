// Opening the store the way the game does: a damaged or foreign file is moved aside, never
// deleted; an unusable location still gives a working store; the path comes from the
// command line, then the environment.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <regex>

#include "engine/core/Log.h"
#include "engine/prefs/OpenPrefs.h"
#include "engine/prefs/SqlitePrefs.h"
#include "tests/prefs/TempDir.h"

namespace {
using prefs_test::readBytes;
using prefs_test::TempDir;
using prefs_test::writeBytes;
namespace fs = std::filesystem;

// The generator is seeded afresh on each call, so equal arguments give equal bytes. Tests rely on
// this to rebuild the expected contents of a file later instead of keeping a copy.
std::string randomBytes(size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::string out(n, '\0');
  for (auto& c : out) c = static_cast<char>(gen() & 0xff);
  return out;
}

// ASSERT_EQ returns from this helper only, so after a failed open the calling test carries on. The
// connection is closed before returning, so the store under test is not competing with it for the
// file.
void makeDatabase(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

// The log is shared by the whole process and keeps growing, so the counts checked by the tests
// hold only because SetUp clears it first.
std::vector<std::string> errorLines() {
  std::vector<std::string> out;
  for (const auto& l : eng::Log::lines()) {
    if (l.error) out.push_back(l.text);
  }
  return out;
}

// Files in dir whose names start with prefix, sorted.
std::vector<std::string> filesStartingWith(const fs::path& dir, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    std::string name = e.path().filename().string();
    // Searching backwards from position 0 can match only at the start of the name. An empty prefix
    // matches every name, which gives a listing of the whole directory.
    if (name.rfind(prefix, 0) == 0) out.push_back(name);
  }
  // Directory order is unspecified. After sorting, a database comes before its own "-shm" and
  // "-wal" files, because a string sorts before its longer extensions; the tests use this to take
  // element 0 as the database.
  std::sort(out.begin(), out.end());
  return out;
}

class OpenPrefsTest : public testing::Test {
 protected:
  void SetUp() override {
    eng::Log::setEcho(false);
    eng::Log::clear();
  }
  TempDir dir_;
  // Initialised from dir_, so it has to stay declared after it.
  std::string path_ = dir_.file("prefs.sqlite");
};

struct DamagedFile {
  const char* name;
  // Writes the damaged or foreign file at the given path, before the store is opened there.
  std::function<void(const std::string& path)> make;
  bool withSidecars;  // a leftover -wal / -shm beside it must move along
};

class DamagedStore : public OpenPrefsTest, public testing::WithParamInterface<DamagedFile> {};

// Runs once per fixture: build the file, snapshot it, open the store over it, then compare what
// was moved aside with the snapshot.
TEST_P(DamagedStore, IsMovedAsideWithOneErrorLineAndAFreshStoreStarts) {
  const DamagedFile& fixture = GetParam();
  fixture.make(path_);
  const std::string original = readBytes(path_);
  // readBytes gives an empty string for a file it cannot open, so this stops a fixture that wrote
  // nothing from passing the later comparison.
  ASSERT_FALSE(original.empty());
  if (fixture.withSidecars) {
    writeBytes(path_ + "-wal", randomBytes(700, 2));
    writeBytes(path_ + "-shm", randomBytes(300, 3));
  }
  const std::string wal = fixture.withSidecars ? readBytes(path_ + "-wal") : "";

  auto prefs = eng::openPrefs(path_);
  ASSERT_TRUE(prefs);
  // The fallback store would also be non-null and empty, so only the concrete type shows that a
  // file-backed store was started.
  EXPECT_NE(dynamic_cast<eng::SqlitePrefs*>(prefs.get()), nullptr) << "fell back to memory";
  EXPECT_TRUE(prefs->keys().empty());

  auto aside = filesStartingWith(dir_.path(), "prefs.sqlite.corrupt-");
  // With sidecars the three matches are the database, its -shm and its -wal; otherwise there is
  // just the database.
  ASSERT_EQ(aside.size(), fixture.withSidecars ? 3u : 1u);
  const std::string moved = dir_.file(aside[0]);
  // regex_match must cover the whole name: eight digits, a hyphen and six digits, with nothing
  // after them.
  EXPECT_TRUE(std::regex_match(aside[0], std::regex(R"(prefs\.sqlite\.corrupt-\d{8}-\d{6})")))
      << aside[0];
  // Compared with == so that a failure does not print kilobytes of binary.
  EXPECT_TRUE(readBytes(moved) == original) << "the file moved aside was changed";
  if (fixture.withSidecars) {
    EXPECT_TRUE(readBytes(moved + "-wal") == wal) << "its write-ahead log was changed";
    // -shm is SQLite's rebuildable index of the log; it only has to travel along.
    EXPECT_TRUE(fs::exists(moved + "-shm"));
  }

  auto errors = errorLines();
  ASSERT_EQ(errors.size(), 1u);
  // The new name itself begins with path_, so searching for path_ alone would succeed on the moved
  // name. The trailing space requires the original path to be named in its own right.
  EXPECT_NE(errors[0].find(path_ + " "), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(moved), std::string::npos) << errors[0];

  // The fresh store is a real one: it keeps what is written to it.
  prefs->setInt("score", 500);
  // Closes the store first, so the value read next must come from the file and not from this
  // object's memory.
  prefs.reset();
  EXPECT_EQ(eng::openPrefs(path_)->getInt("score"), 500);
  EXPECT_EQ(errorLines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStore,
    testing::Values(
        DamagedFile{"RandomBytes",
                    [](const std::string& p) { writeBytes(p, randomBytes(4096, 1)); }, true},
        DamagedFile{"SqliteHeaderThenGarbage",
                    [](const std::string& p) {
                      // The explicit length of 16 keeps the terminating NUL, which belongs to
                      // SQLite's file header. The header is therefore valid and the damage only
                      // starts at byte 16.
                      writeBytes(p, std::string("SQLite format 3\0", 16) + randomBytes(8192, 4));
                    },
                    true},
        DamagedFile{"ForeignSqliteDatabase",
                    [](const std::string& p) {
                      // A healthy database, yet without a prefs table, so being readable by SQLite
                      // is not enough to be accepted.
                      makeDatabase(p,
                                   "CREATE TABLE users(name TEXT); INSERT INTO users VALUES('a')");
                    },
                    false},
        DamagedFile{"TableNamedPrefsWithOtherColumns",
                    [](const std::string& p) {
                      // The table name matches here, so the columns have to be looked at as well.
                      makeDatabase(p, "CREATE TABLE prefs(k TEXT, v BLOB); PRAGMA user_version=1");
                    },
                    false},
        DamagedFile{"OurTableWithAnUnknownVersion",
                    [](const std::string& p) {
                      // The name and columns fit, leaving user_version as the only reason to
                      // refuse the file.
                      makeDatabase(p,
                                   "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER,"
                                   " ivalue INTEGER, svalue TEXT); PRAGMA user_version=7");
                    },
                    false},
        DamagedFile{"EmptyDatabaseOfAnotherProgram",
                    [](const std::string& p) { makeDatabase(p, "PRAGMA user_version=3"); }, false}),
    [](const testing::TestParamInfo<DamagedFile>& info) { return std::string(info.param.name); });

TEST_F(OpenPrefsTest, SecondDamagedFileGetsItsOwnNameBesideTheFirst) {
  writeBytes(path_, randomBytes(2048, 5));
  // Closes the fresh store before its file is overwritten by the next damaged one.
  eng::openPrefs(path_).reset();
  writeBytes(path_, randomBytes(2048, 6));
  eng::openPrefs(path_).reset();

  auto aside = filesStartingWith(dir_.path(), "prefs.sqlite.corrupt-");
  // Both opens normally fall within the same second, so a name built from the time alone could
  // repeat; two files must remain even then.
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::string> contents = {readBytes(dir_.file(aside[0])),
                                       readBytes(dir_.file(aside[1]))};
  // Which damaged file got which name is not part of the check, so both lists are sorted before
  // comparing.
  std::sort(contents.begin(), contents.end());
  std::vector<std::string> expected = {randomBytes(2048, 5), randomBytes(2048, 6)};
  std::sort(expected.begin(), expected.end());
  EXPECT_TRUE(contents == expected) << "each damaged file must be kept byte for byte";
}

TEST_F(OpenPrefsTest, CreatesMissingParentDirectories) {
  const std::string nested = dir_.file("a/b/farmtruck/prefs.sqlite");
  auto prefs = eng::openPrefs(nested);
  ASSERT_NE(dynamic_cast<eng::SqlitePrefs*>(prefs.get()), nullptr);
  prefs->setInt("vehicle", 2);
  EXPECT_TRUE(fs::exists(nested));
  EXPECT_TRUE(errorLines().empty());
}

struct UnusablePlace {
  const char* name;
  // Also puts the obstacle in place inside the test's directory.
  std::function<std::string(const TempDir&)> make;  // returns the store path to open
};

class UnusableLocation : public OpenPrefsTest, public testing::WithParamInterface<UnusablePlace> {};

TEST_P(UnusableLocation, FallsBackToMemoryAndTouchesNothing) {
  const std::string path = GetParam().make(dir_);
  // Taken after the obstacle exists, so any difference at the end comes from opening and using the
  // store. The listing covers top-level names only, not file contents.
  const auto before = filesStartingWith(dir_.path(), "");

  auto prefs = eng::openPrefs(path);
  ASSERT_TRUE(prefs);
  EXPECT_EQ(dynamic_cast<eng::SqlitePrefs*>(prefs.get()), nullptr);
  prefs->setInt("score", 7);
  EXPECT_EQ(prefs->getInt("score"), 7);
  // Callers need not know which store they got, so a checkpoint must work here too, and without
  // adding a second error line.
  prefs->checkpoint();

  auto errors = errorLines();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
  EXPECT_EQ(filesStartingWith(dir_.path(), ""), before);
}

INSTANTIATE_TEST_SUITE_P(
    Places, UnusableLocation,
    testing::Values(
        // Running as root defeats permission bits, so the unwritable parent is a plain file.
        UnusablePlace{"ParentIsAFile",
                      [](const TempDir& d) {
                        // No directory can be created beneath a regular file, whatever the user's
                        // rights.
                        writeBytes(d.file("notadir"), "x");
                        return d.file("notadir/farmtruck/prefs.sqlite");
                      }},
        UnusablePlace{"PathIsADirectory",
                      [](const TempDir& d) {
                        fs::create_directories(d.file("prefs.sqlite"));
                        return d.file("prefs.sqlite");
                      }}),
    [](const testing::TestParamInfo<UnusablePlace>& info) { return std::string(info.param.name); });

struct PathCase {
  const char* name;
  std::optional<std::string> cli;
  // A null pointer removes the variable, while "" sets it to an empty value; the cases use both.
  const char* prefsEnv;  // nullptr = unset
  const char* xdg;
  const char* home;
  std::string expected;
};

// Environment variables belong to the whole process, so the fixture records them before each test
// and puts them back afterwards.
class ResolvePrefsPath : public testing::TestWithParam<PathCase> {
 protected:
  void SetUp() override {
    for (const char* v : kVars) {
      const char* old = getenv(v);
      // Copied into a string because the pointer from getenv may stop being valid once the
      // variable is changed.
      saved_.push_back(old ? std::optional<std::string>(old) : std::nullopt);
    }
  }
  void TearDown() override {
    // saved_ was filled in the order of kVars, so equal indexes belong together. A variable that
    // was unset before is unset again.
    for (size_t i = 0; i < kVars.size(); ++i)
      set(kVars[i], saved_[i] ? saved_[i]->c_str() : nullptr);
  }
  static void set(const char* name, const char* value) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // A variable that a test changes must be listed here, or its value leaks into later tests.
  static constexpr std::array<const char*, 4> kVars = {"FARMTRUCK_PREFS", "OTHER_PREFS",
                                                       "XDG_DATA_HOME", "HOME"};
  std::vector<std::optional<std::string>> saved_;
};

TEST_P(ResolvePrefsPath, FollowsCommandLineThenEnvironment) {
  const PathCase& c = GetParam();
  set("FARMTRUCK_PREFS", c.prefsEnv);
  set("XDG_DATA_HOME", c.xdg);
  set("HOME", c.home);
  EXPECT_EQ(eng::resolvePrefsPath(c.cli, {"farmtruck", "FARMTRUCK_PREFS"}), c.expected);
}

// The location is the caller's: another application's folder and variable, never ours.
TEST_F(ResolvePrefsPath, UsesTheApplicationsFolderAndVariable) {
  set("FARMTRUCK_PREFS", "/env/ours.db");
  set("XDG_DATA_HOME", "/xdg");
  set("HOME", "/home/u");
  set("OTHER_PREFS", nullptr);
  // FARMTRUCK_PREFS stays set throughout as a decoy. This test runs without a parameter, so it
  // must not call GetParam.
  const eng::PrefsLocation other{"other", "OTHER_PREFS"};
  EXPECT_EQ(eng::resolvePrefsPath(std::nullopt, other), "/xdg/other/prefs.sqlite");
  set("OTHER_PREFS", "/env/theirs.db");
  EXPECT_EQ(eng::resolvePrefsPath(std::nullopt, other), "/env/theirs.db");
}

// The cases step down the order of precedence by disabling the higher sources. With "rel/data" as
// XDG_DATA_HOME, for example, the path is not absolute and the result is built from HOME instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResolvePrefsPath,
    testing::Values(
        PathCase{"CommandLineWins", "/cli/p.db", "/env/p.db", "/xdg", "/home/u", "/cli/p.db"},
        PathCase{"EnvironmentVariable", std::nullopt, "/env/p.db", "/xdg", "/home/u", "/env/p.db"},
        PathCase{"EmptyCommandLineIsIgnored", "", "/env/p.db", "/xdg", "/home/u", "/env/p.db"},
        PathCase{"XdgDataHome", std::nullopt, nullptr, "/xdg", "/home/u",
                 "/xdg/farmtruck/prefs.sqlite"},
        PathCase{"EmptyVariablesCountAsUnset", std::nullopt, "", "", "/home/u",
                 "/home/u/.local/share/farmtruck/prefs.sqlite"},
        PathCase{"RelativeXdgIsIgnored", std::nullopt, nullptr, "rel/data", "/home/u",
                 "/home/u/.local/share/farmtruck/prefs.sqlite"},
        PathCase{"Home", std::nullopt, nullptr, nullptr, "/home/u",
                 "/home/u/.local/share/farmtruck/prefs.sqlite"}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

}  // namespace
