#pragma once
// The two game modes as stored under "Mode", with what progression needs of each.

#include <optional>

#include "game/state/PrefsKeys.h"

namespace game {

inline constexpr int kMilkMode = 1;
inline constexpr int kAnimalMode = 2;

inline constexpr int kMilkLevelCount = 10;
inline constexpr int kAnimalLevelCount = 5;

struct ModeRules {
  int levelCount;
  int lastLevel;
  const char* unlockKey;    // highest unlocked level of the mode
  const char* workingLine;  // debug line when a completion raises the unlock
};

// nullopt for any value that selects no mode (0 on a fresh install, or stray data).
constexpr std::optional<ModeRules> modeRules(int mode) {
  if (mode == kMilkMode) {
    return ModeRules{kMilkLevelCount, kMilkLevelCount - 1, keys::unlockmode1, "Working Mode1"};
  }
  if (mode == kAnimalMode) {
    return ModeRules{kAnimalLevelCount, kAnimalLevelCount - 1, keys::unlockmode2, "Working Mode2"};
  }
  return std::nullopt;
}

}  // namespace game
