/*
 * Asks for ads on arrival, stores the chosen mode and moves one scene forward or back. Both mode
 * buttons end in choose, which writes the mode before it asks for the scene change, so the next
 * scene can read it as it starts.
 */
#include "game/menus/Modeselection.h"

#include "game/menus/MenuAds.h"
#include "game/menus/MenuAudio.h"
#include "game/menus/SceneMoves.h"
#include "game/state/Modes.h"
#include "game/state/PrefsAccess.h"
#include "game/state/PrefsKeys.h"

namespace game {

void Modeselection::Start() {
  SoundAndMusicWork();
  MenuAds& ads = menuAds();
  // This screen only reads the flag: TruckSelection clears it in its Start and sets it in
  // Play_Button, just before the move to here.
  if (ads.modeSelectioAD()) ads.LoadingPanelWithMREC3S();
  ads.Show_Interstitial(false);
  ads.ShowBanner();
}

void Modeselection::OnApplicationPause(bool paused) { appOpenOnResume(paused); }

void Modeselection::SoundAndMusicWork() { applySoundSwitches({click_audio_source}, mmSound); }

void Modeselection::click() { playClick(click_audio_source, click_audio_clip, "Modeselection"); }

void Modeselection::choose(int mode) {
  click();
  prefs().setInt(keys::Mode, mode);
  loadRelative(+1);
}

void Modeselection::MilkMode() { choose(kMilkMode); }

void Modeselection::Animalmode() { choose(kAnimalMode); }

void Modeselection::Back() {
  click();
  menuAds().Show_Interstitial(false);
  loadRelative(-1);
}

void Modeselection::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("click_audio_source", click_audio_source);
  r.field("click_audio_clip", click_audio_clip);
  r.field("mmSound", mmSound);
  r.op("MilkMode", [this] { MilkMode(); });
  r.op("Animalmode", [this] { Animalmode(); });
  r.op("Back", [this] { Back(); });
  r.op("SoundAndMusicWork", [this] { SoundAndMusicWork(); });
}

}  // namespace game
