// What every store promises its readers, run against the in-memory store and the SQLite
// file alike.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/SqlitePrefs.h"
#include "tests/prefs/TempDir.h"

namespace {
using prefs_test::TempDir;

struct StoreKind {
  const char* name;
  // Receives the fixture's directory so that a file-backed store is removed with it; the in-memory
  // store ignores it.
  std::function<std::unique_ptr<eng::Prefs>(const TempDir&)> make;
};

class PrefsContract : public testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    eng::Log::setEcho(false);
    prefs_ = GetParam().make(dir_);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use prefs_
    // without checking it.
    ASSERT_NE(prefs_, nullptr);
  }
  // Members are destroyed in reverse order, so declaring the directory first means the store
  // closes its file before the directory is deleted.
  TempDir dir_;
  std::unique_ptr<eng::Prefs> prefs_;
};

TEST_P(PrefsContract, AbsentKeysReadAsZeroAndEmpty) {
  EXPECT_EQ(prefs_->getInt("score"), 0);
  EXPECT_EQ(prefs_->getString("PlayWithvideo"), "");
  EXPECT_FALSE(prefs_->hasKey("unlockmode1"));
  EXPECT_TRUE(prefs_->keys().empty());
}

TEST_P(PrefsContract, StoredZeroAndEmptyStringArePresent) {
  prefs_->setInt("unlockmode1", 0);
  prefs_->setString("PlayWithvideo", "");
  EXPECT_TRUE(prefs_->hasKey("unlockmode1"));
  EXPECT_TRUE(prefs_->hasKey("PlayWithvideo"));
  EXPECT_FALSE(prefs_->hasKey("unlockmode2"));
  // Keys come back sorted by byte value, not in the order written: 'P' sorts before 'u' although
  // unlockmode1 was stored first.
  EXPECT_EQ(prefs_->keys(), (std::vector<std::string>{"PlayWithvideo", "unlockmode1"}));
}

TEST_P(PrefsContract, AKeyReadAsTheOtherKindGivesTheDefault) {
  prefs_->setInt("levelno", 42);
  prefs_->setString("PlayWithvideo", "17");
  EXPECT_EQ(prefs_->getString("levelno"), "");
  // The text "17" is not parsed as a number; the stored kind decides, not the content.
  EXPECT_EQ(prefs_->getInt("PlayWithvideo"), 0);

  prefs_->setString("levelno", "x");  // a write may change the kind
  EXPECT_EQ(prefs_->getInt("levelno"), 0);
  EXPECT_EQ(prefs_->getString("levelno"), "x");
}

TEST_P(PrefsContract, KeepsFull32BitRangeAndArbitraryText) {
  prefs_->setInt("max", INT_MAX);
  prefs_->setInt("min", INT_MIN);
  using namespace std::string_literals;
  // The s suffix keeps the full length. A plain C string would end at the NUL, and the loss of
  // "tail" would go unnoticed.
  const std::string text = "tr\xC3\xA9s 'quoted' \"x\"\0tail"s;  // UTF-8, quotes, a NUL
  prefs_->setString("text", text);
  EXPECT_EQ(prefs_->getInt("max"), INT_MAX);
  EXPECT_EQ(prefs_->getInt("min"), INT_MIN);
  EXPECT_EQ(prefs_->getString("text"), text);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PrefsContract,
    testing::Values(StoreKind{"Memory",
                              [](const TempDir&) { return std::make_unique<eng::MemoryPrefs>(); }},
                    StoreKind{"Sqlite",
                              [](const TempDir& dir) -> std::unique_ptr<eng::Prefs> {
                                // The explicit return type lets the pointer to the concrete store
                                // convert to the base type. The open status is dropped, and SetUp
                                // catches a null store.
                                return eng::SqlitePrefs::open(dir.file("prefs.sqlite")).prefs;
                              }}),
    [](const testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

}  // namespace
