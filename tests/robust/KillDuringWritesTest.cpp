// A child process completes levels and buys trucks through the game's own store transactions
// while the parent kills it with SIGKILL: at random moments, and on purpose in the middle of
// a purchase and of a completion (between their first and second write). After every kill
// the store passes SQLite's integrity check and opens, every write the child saw return is
// there, nothing goes backwards, and coins, trucks and levels agree with each other.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/SqlitePrefs.h"
#include "game/hud/LevelPay.h"
#include "game/menus/TruckPurchase.h"
#include "game/state/PrefsKeys.h"
#include "game/state/Progression.h"
#include "tests/prefs/TempDir.h"

namespace {

constexpr int kMilk = 1;
constexpr int kReward = 500;
constexpr std::array<int, 4> kPrices = {0, 1500, 3000, 5000};  // the shipped trucks

// What the child reports after each operation returned.
struct Report {
  std::int32_t completions;  // -1: paused between two writes of one transaction
  std::int32_t owned;        // bit t: truck t is unlocked
};

int ownedMask(const eng::Prefs& p) {
  int mask = 0;
  for (int t = 1; t < static_cast<int>(kPrices.size()); ++t)
    if (p.getInt(game::keys::vehicleLockKey(t)) == 1) mask |= 1 << t;
  return mask;
}

// Coins the store has ever paid out: the balance plus the price of every truck bought.
int earned(const eng::Prefs& p) {
  int total = p.getInt(game::keys::score);
  for (int t = 1; t < static_cast<int>(kPrices.size()); ++t)
    if (p.getInt(game::keys::vehicleLockKey(t)) == 1) total += kPrices[static_cast<size_t>(t)];
  return total;
}

enum class Window { None, Purchase, Completion };

// Forwards to the store; once armed, stops for good after the first write of the next
// transaction, so the parent kills the child exactly inside it.
class PausingPrefs final : public eng::Prefs {
 public:
  PausingPrefs(eng::Prefs& inner, int reportFd) : inner_(inner), fd_(reportFd) {}
  void arm() { armed_ = true; }
  int getInt(const std::string& k) const override { return inner_.getInt(k); }
  std::string getString(const std::string& k) const override { return inner_.getString(k); }
  bool hasKey(const std::string& k) const override { return inner_.hasKey(k); }
  std::vector<std::string> keys() const override { return inner_.keys(); }
  void checkpoint() override { inner_.checkpoint(); }
  void setString(const std::string& k, const std::string& v) override { inner_.setString(k, v); }
  void setInt(const std::string& k, int v) override {
    inner_.setInt(k, v);
    if (!inBatch_ || !armed_) return;
    const Report paused{-1, 0};
    (void)!write(fd_, &paused, sizeof paused);
    for (;;) pause();
  }
  void batch(const std::function<void()>& writes) override {
    inner_.batch([&] {
      inBatch_ = true;
      writes();
      inBatch_ = false;
    });
  }

 private:
  eng::Prefs& inner_;
  int fd_;
  bool armed_ = false;
  bool inBatch_ = false;
};

// The cheapest truck not yet bought that the balance pays for; 0 when none.
int affordableTruck(const eng::Prefs& p) {
  for (int t = 1; t < static_cast<int>(kPrices.size()); ++t)
    if (p.getInt(game::keys::vehicleLockKey(t)) != 1 &&
        p.getInt(game::keys::score) >= kPrices[static_cast<size_t>(t)])
      return t;
  return 0;
}

bool everyTruckOwned(const eng::Prefs& p) { return ownedMask(p) == 0b1110; }

// Runs in the child: never returns.
// `randomBuys`: buy now and then besides the purchase windows (late rounds, so the windows
// find trucks left to buy).
[[noreturn]] void playForever(const std::string& path, int fd, Window window, bool randomBuys,
                              unsigned seed) {
  eng::Log::setEcho(false);
  auto opened = eng::SqlitePrefs::open(path);
  if (!opened.prefs) _exit(2);
  PausingPrefs prefs(*opened.prefs, fd);
  std::mt19937 rng(seed);
  for (int op = 0;; ++op) {
    const int truck = affordableTruck(prefs);
    // A window round goes a few steps first, then arms for its kind of transaction.
    const bool armNow =
        op >= 3 && (window == Window::Completion || (window == Window::Purchase && truck));
    const bool buy = truck && (window == Window::None ? randomBuys && rng() % 8 == 0
                                                      : armNow && window == Window::Purchase);
    if (armNow) prefs.arm();
    if (buy) {
      // Only an affordable truck is bought: a refusal is a fault, seen as the child's own exit.
      if (!game::buyTruck(prefs, truck, kPrices[static_cast<size_t>(truck)])) _exit(4);
    } else {
      game::payLevelCompletion(prefs, prefs.getInt(game::keys::score), kReward, kMilk,
                               prefs.getInt(game::keys::levelno));
    }
    const Report r{earned(prefs) / kReward, ownedMask(prefs)};
    if (write(fd, &r, sizeof r) != sizeof r) _exit(3);
  }
}

std::string integrity(const std::string& path) {
  sqlite3* db = nullptr;
  std::string verdict = "cannot open";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW) {
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    }
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return verdict;
}

TEST(KillDuringWrites, NoPurchaseCompletionOrCoinIsLostOrHalfDone) {
  eng::Log::setEcho(false);
  prefs_test::TempDir dir;
  const std::string path = dir.file("prefs.sqlite");
  std::mt19937 rng(20261230);
  Report last{0, 0};  // what the store held after the previous kill
  int purchaseWindows = 0, completionWindows = 0, completionRounds = 0;

  for (int round = 0; round < KILL_ROUNDS; ++round) {
    // Rounds 2, 7, 12, ... stop inside a purchase (after its coins, before its truck) while a
    // truck is left to buy; rounds 4, 9, 14, ... inside a completion (after its balance,
    // before its level). The rest are killed at a random moment.
    Window window = Window::None;
    if (round % 5 == 2) {
      auto store = eng::SqlitePrefs::open(path);
      ASSERT_TRUE(store.prefs) << store.detail;
      if (!everyTruckOwned(*store.prefs)) window = Window::Purchase;
    }
    if (round % 5 == 4) window = Window::Completion;
    completionRounds += window == Window::Completion;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const unsigned childSeed = static_cast<unsigned>(rng());
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      playForever(path, fds[1], window, round > 12, childSeed);
    }
    close(fds[1]);

    Report r{};
    Report seen = last;
    const int reports = 1 + static_cast<int>(rng() % 40);
    bool paused = false;
    for (int i = 0; i < reports || window != Window::None; ++i) {
      if (read(fds[0], &r, sizeof r) != static_cast<ssize_t>(sizeof r)) break;
      if (r.completions < 0) {
        paused = true;
        break;
      }
      seen = r;
    }
    if (!paused) usleep(static_cast<useconds_t>(rng() % 400));  // somewhere inside a write
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself, status " << status;
    while (read(fds[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r))
      if (r.completions >= 0) seen = r;
    close(fds[0]);
    ASSERT_EQ(paused, window != Window::None) << "round " << round;
    purchaseWindows += paused && window == Window::Purchase;
    completionWindows += paused && window == Window::Completion;

    ASSERT_EQ(integrity(path), "ok") << "round " << round;
    auto opened = eng::SqlitePrefs::open(path);
    ASSERT_EQ(opened.status, eng::SqlitePrefs::OpenStatus::Opened)
        << "round " << round << ": " << opened.detail;
    const eng::Prefs& store = *opened.prefs;

    // Coins come in fives of a hundred and every price is a multiple of the reward: a
    // remainder is a half-done transaction.
    const int total = earned(store);
    ASSERT_EQ(total % kReward, 0) << "round " << round;
    const int completions = total / kReward;
    EXPECT_GE(completions, seen.completions) << "round " << round << ": a completion was lost";
    EXPECT_EQ(ownedMask(store) & seen.owned, seen.owned)
        << "round " << round << ": a truck was lost";
    EXPECT_GE(completions, last.completions) << "round " << round << ": went backwards";

    // The level keys agree with the coins: replay the completions on a fresh store.
    eng::MemoryPrefs replay;
    for (int c = 0; c < completions; ++c)
      game::progressionStep(replay, kMilk, replay.getInt(game::keys::levelno));
    EXPECT_EQ(store.getInt(game::keys::levelno), replay.getInt(game::keys::levelno))
        << "round " << round << ": coins paid without the level advancing, or the reverse";
    EXPECT_EQ(store.getInt(game::keys::unlockmode1), replay.getInt(game::keys::unlockmode1))
        << "round " << round;
    last = {completions, ownedMask(store)};
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_EQ(completionWindows, completionRounds);
  EXPECT_EQ(purchaseWindows, 3) << "each truck bought with a kill inside the purchase";
  std::printf(
      "kill -9: %d kills (%d inside a purchase, %d inside a completion), 0 losses; "
      "%d completions, trucks %x\n",
      KILL_ROUNDS, purchaseWindows, completionWindows, last.completions, last.owned);
}

}  // namespace
