/*
 * Works out a new coin balance and stores it, for a finished level in one batch with the
 * progression step.
 */
#include "game/hud/LevelPay.h"

#include "game/state/Coins.h"
#include "game/state/PrefsKeys.h"
#include "game/state/Progression.h"

namespace game {

int payLevelCompletion(eng::Prefs& prefs, int balance, int reward, int mode, int level) {
  // The stored score is overwritten unread, so the balance passed in must be current.
  const int paid = saturatingAdd(balance, reward);
  prefs.batch([&] {
    prefs.setInt(keys::score, paid);
    progressionStep(prefs, mode, level);
  });
  return paid;
}

int payReward(eng::Prefs& prefs, int balance, int amount) {
  const int paid = saturatingAdd(balance, amount);
  prefs.batch([&] { prefs.setInt(keys::score, paid); });
  return paid;
}

}  // namespace game
