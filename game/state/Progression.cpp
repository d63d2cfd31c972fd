#include "game/state/Progression.h"

#include "engine/core/Log.h"
#include "game/state/Coins.h"
#include "game/state/Modes.h"
#include "game/state/PrefsKeys.h"

namespace game {

void progressionStep(eng::Prefs& prefs, int mode, int level) {
  const auto rules = modeRules(mode);
  if (!rules) return;

  if (level == rules->lastLevel) {
    // The flag of a video-opened last level survives on purpose: the next completion,
    // unless the main menu starts first, still counts as opened by video.
    prefs.setInt(keys::levelno, 0);
    return;
  }

  if (prefs.getString(keys::PlayWithvideo) != "true") {
    // A stray stored value may be anything; saturate rather than overflow.
    const int next = saturatingAdd(prefs.getInt(keys::levelno), 1);
    prefs.setInt(keys::levelno, next);
    if (next >= prefs.getInt(rules->unlockKey)) {
      prefs.setInt(rules->unlockKey, next);
      eng::Log::info(rules->workingLine);
    }
    return;
  }

  prefs.setInt(keys::levelno, prefs.getInt(rules->unlockKey));
  prefs.setString(keys::PlayWithvideo, "false");
}

}  // namespace game
