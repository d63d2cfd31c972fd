// Coin sums clamp at the 32-bit limits instead of wrapping round to a negative balance.

#include <gtest/gtest.h>

#include <climits>

#include "engine/prefs/MemoryPrefs.h"
#include "game/state/Coins.h"

namespace {

// Each row goes through the bare sum first and then through a prefs store, where the balance under
// "score" must come back as the same clamped value. The static_asserts at the end check both
// limits at compile time.
struct Sum {
  int balance;
  int amount;
  int expected;
};

class SaturatingCoins : public testing::TestWithParam<Sum> {};

TEST_P(SaturatingCoins, AddCoinsStoresTheClampedBalance) {
  const Sum& c = GetParam();
  EXPECT_EQ(game::saturatingAdd(c.balance, c.amount), c.expected);
  eng::MemoryPrefs prefs;
  prefs.setInt("score", c.balance);
  EXPECT_EQ(game::addCoins(prefs, c.amount), c.expected);
  EXPECT_EQ(prefs.getInt("score"), c.expected);
}

// INT_MAX - 499 plus 500 is one past the limit, the smallest overflow. INT_MAX plus INT_MIN is
// exactly -1, so opposite extremes must add up without clamping.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaturatingCoins,
    testing::Values(Sum{0, 500, 500}, Sum{1500, -1200, 300}, Sum{INT_MAX - 499, 500, INT_MAX},
                    Sum{INT_MAX - 100, 500, INT_MAX}, Sum{INT_MAX, INT_MAX, INT_MAX},
                    Sum{INT_MIN + 10, -100, INT_MIN}, Sum{INT_MIN, INT_MIN, INT_MIN},
                    Sum{INT_MAX, INT_MIN, -1}));

TEST(Coins, AbsentBalanceStartsAtZero) {
  eng::MemoryPrefs prefs;
  EXPECT_EQ(game::addCoins(prefs, 500), 500);
  EXPECT_EQ(prefs.getInt("score"), 500);
}

static_assert(game::saturatingAdd(INT_MAX, 1) == INT_MAX);
static_assert(game::saturatingAdd(INT_MIN, -1) == INT_MIN);

}  // namespace
