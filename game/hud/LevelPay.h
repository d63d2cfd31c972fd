#pragma once
// What a finished level and a watched reward video leave in the store, each as one
// transaction: a crash in the middle never pays a level without advancing it, nor the other way.

#include "engine/prefs/Prefs.h"

namespace game {

// Pays `reward` on top of `balance` (the HUD's balance since the scene started) and runs the
// progression step for `mode` and `level`; returns the new balance.
int payLevelCompletion(eng::Prefs& prefs, int balance, int reward, int mode, int level);

// Adds `amount` to `balance` and stores it; returns the new balance.
int payReward(eng::Prefs& prefs, int balance, int amount);

}  // namespace game
