#pragma once
// Coin arithmetic. The balance is a 32-bit integer and rewards can be doubled and earned
// without end, so sums clamp at the 32-bit limits instead of wrapping to a negative balance.

#include <climits>

#include "engine/prefs/Prefs.h"

namespace game {

constexpr int saturatingAdd(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}

// Adds amount (negative to spend) to "score" and returns the new balance.
int addCoins(eng::Prefs& prefs, int amount);

}  // namespace game
