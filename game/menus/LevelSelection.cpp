/*
 * Shows the level panel and locks of the stored mode and records which level the player picks.
 * Start reads the mode first, because the panels, the progress limit and the choice of lock list
 * depend on it. Both ways into a level, a direct pick and a completed rewarded video, write
 * levelno to the preferences and then activate the loading screen. The video route passes through
 * CompleteMethod, which hides the lock on screen and leaves the stored progress alone.
 */
#include "game/menus/LevelSelection.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/ui/Toast.h"
#include "game/menus/MenuAds.h"
#include "game/menus/MenuAudio.h"
#include "game/menus/SceneMoves.h"
#include "game/state/Checked.h"
#include "game/state/Modes.h"
#include "game/state/PrefsAccess.h"
#include "game/state/PrefsKeys.h"

namespace game {

static const eng::StaticField regInstance("LevelSelection", "instance", LevelSelection::instance);

void LevelSelection::Start() {
  instance = std::static_pointer_cast<LevelSelection>(shared_from_this());
  mode = prefs().getInt(keys::Mode);
  // Only the current mode's progress is clamped, to its last level.
  if (mode == kAnimalMode) {
    MilkLevel->SetActive(false);
    AnimalLevel->SetActive(true);
    // Progress is the index of the highest open level, so a stored 7 becomes 4, the last of five
    // entries. This has to precede SetLevelLocks, which uses the value as an index into the lock
    // list.
    if (prefs().getInt(keys::unlockmode2) > 3) prefs().setInt(keys::unlockmode2, 4);
  }
  if (mode == kMilkMode) {
    MilkLevel->SetActive(true);
    AnimalLevel->SetActive(false);
    if (prefs().getInt(keys::unlockmode1) > 8) prefs().setInt(keys::unlockmode1, 9);
  }
  SetLevelLocks();
  SoundAndMusicWork();
  menuAds().setModeSelectioAD(false);
  menuAds().ShowBanner();
}

void LevelSelection::OnApplicationPause(bool paused) { appOpenOnResume(paused); }

void LevelSelection::SoundAndMusicWork() { applySoundSwitches({click_audio_source}, mmSound); }

void LevelSelection::click() { playClick(click_audio_source, click_audio_clip, "LevelSelection"); }

// The name is written only when a list is returned, so callers start it as an empty string. It
// serves the error text of the index checks.
std::vector<eng::Ref<eng::GameObject>>* LevelSelection::locks(const char*& name) {
  if (mode == kMilkMode) {
    name = "Levels_lock_button_mode1";
    return &Levels_lock_button_mode1;
  }
  if (mode == kAnimalMode) {
    name = "Levels_lock_button_mode2";
    return &Levels_lock_button_mode2;
  }
  return nullptr;
}

// The end of the loop is inclusive: progress 0 opens level 0, and progress 3 opens levels 0 to 3.
// A mode without rules or a list leaves the locks untouched, and a missing key is created as 0.
// Locks are only ever hidden here, not shown again.
void LevelSelection::SetLevelLocks() {
  const auto rules = modeRules(mode);
  const char* listName = "";
  auto* list = locks(listName);
  if (!rules || !list) return;
  if (!prefs().hasKey(rules->unlockKey)) prefs().setInt(rules->unlockKey, 0);
  // The key is read again before each step; a lock list shorter than the progress ends the
  // loop with an error line instead of running past it.
  for (int i = 0; i <= prefs().getInt(rules->unlockKey); ++i) {
    if (!inRange(*list, i, listName)) break;
    if (auto* lock = (*list)[static_cast<size_t>(i)].get()) lock->SetActive(false);
  }
}

void LevelSelection::Level(int levelnum) {
  click();
  eng::Log::info("CurrentLevel" + std::to_string(levelnum));
  // Stored before the loading screen goes active, since level scripts such as
  // LeftJoystickPlayerController read the number in their Start.
  prefs().setInt(keys::levelno, levelnum);
  PlayButton();
}

void LevelSelection::PlayButton() { loading_img->SetActive(true); }

void LevelSelection::WatchVideoToPlay(int playLevelNo) {
  MenuAds& ads = menuAds();
  if (!ads.IsRewardVideoAvailable()) {
    eng::Toast::show("Connection Error", 2.2);
    return;
  }
  // Must be written before the video is shown, because CompleteMethod finds the lock to hide
  // through this key.
  prefs().setInt(keys::levelno, playLevelNo);
  eng::Ref<LevelSelection> self = std::static_pointer_cast<LevelSelection>(shared_from_this());
  ads.ShowRewardedVideo([self](bool completed) {
    // The screen may be gone when the video reports back; the result is then dropped.
    if (auto* screen = self.get()) screen->CompleteMethod(completed);
  });
}

void LevelSelection::CompleteMethod(bool completed) {
  if (!completed) return;
  // Kept as text; MainMenu sets it back to "false" whenever it starts.
  prefs().setString(keys::PlayWithvideo, "true");
  const char* listName = "";
  if (auto* list = locks(listName)) {
    auto lock = at(*list, prefs().getInt(keys::levelno), listName);
    if (auto* l = lock.get()) l->SetActive(false);
  }
  loading_img->SetActive(true);
}

void LevelSelection::Back_Button() {
  click();
  loadRelative(-1);
}

void LevelSelection::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("MilkLevel", MilkLevel);
  r.field("AnimalLevel", AnimalLevel);
  r.field("Levels_lock_button_mode1", Levels_lock_button_mode1);
  r.field("Levels_lock_button_mode2", Levels_lock_button_mode2);
  r.field("loading_img", loading_img);
  r.field("click_audio_source", click_audio_source);
  r.field("click_audio_clip", click_audio_clip);
  r.field("mmSound", mmSound);
  r.field("mode", mode);
  r.opArg("Level", [this](const eng::Value& v) { Level(eng::toInt(v)); });
  r.opArg("WatchVideoToPlay", [this](const eng::Value& v) { WatchVideoToPlay(eng::toInt(v)); });
  r.op("Back_Button", [this] { Back_Button(); });
  r.op("PlayButton", [this] { PlayButton(); });
  r.op("SetLevelLocks", [this] { SetLevelLocks(); });
  r.op("SoundAndMusicWork", [this] { SoundAndMusicWork(); });
  r.opArg("CompleteMethod", [this](const eng::Value& v) { CompleteMethod(eng::toBool(v)); });
}

}  // namespace game
