/*
 * Runs the truck showroom: browsing, buying with coins, unlocking by rewarded videos and moving on
 * with the chosen truck. vehiclecount is the index on show and ties the rest together, picking the
 * model, spec panel, price, video target and store keys. browseTo changes and stores it, then
 * Set_Lock sets the buy and play controls from the store. Update checks the video count each
 * frame, so a video counted by a callback takes effect on a later frame without the callback
 * touching the controls.
 */
#include "game/menus/TruckSelection.h"

#include "engine/core/Log.h"
#include "engine/ui/Toast.h"
#include "game/menus/MenuAds.h"
#include "game/menus/MenuAudio.h"
#include "game/menus/SceneMoves.h"
#include "game/menus/TruckPurchase.h"
#include "game/state/Checked.h"
#include "game/state/Coins.h"
#include "game/state/PrefsAccess.h"
#include "game/state/PrefsKeys.h"
#include "game/state/Switches.h"

namespace game {

namespace {
// Writes only the count; the unlocking is left to UnlockVehicleOnWatchVideo.
void countVideo(int truck) {
  const std::string key = keys::videosWatchedKey(truck);
  prefs().setInt(key, saturatingAdd(prefs().getInt(key), 1));
}
}  // namespace

void TruckSelection::Start() {
  // Truck 0 is given to the player, and this must come before Set_Lock reads the stored locks.
  prefs().setInt(keys::vehicleLockKey(0), 1);
  setcash();
  Set_Lock();
  SoundAndMusicWork();
  prefs().setInt(keys::vehicle, vehiclecount);
  // Modeselection reads this flag when it starts; Play_Button sets it again on the way there.
  menuAds().setModeSelectioAD(false);
  menuAds().ShowBanner();
}

void TruckSelection::Update() {
  // Each button hides at its end of the row: with 4 trucks, the previous one at index 0 and the
  // next one at index 3.
  if (prevBtn) prevBtn->SetActive(vehiclecount != 0);
  if (nextBtn) nextBtn->SetActive(vehiclecount < truckCount() - 1);
  UnlockVehicleOnWatchVideo();
}

void TruckSelection::OnApplicationPause(bool paused) { appOpenOnResume(paused); }

int TruckSelection::truckCount() const {
  // A missing Trucks object counts as no trucks, and both browse buttons then do nothing.
  return Trucks ? static_cast<int>(Trucks->childCount()) : 0;
}

void TruckSelection::click() { playClick(click_audio_source, click_audio_clip, "TruckSelection"); }

void TruckSelection::SoundAndMusicWork() {
  applySoundSwitches({click_audio_source, truck_change_sorce, confettiSound}, mmSound);
}

void TruckSelection::setcash() {
  total_cash_text->text = std::to_string(prefs().getInt(keys::score));
}

void TruckSelection::Set_Lock() {
  if (!Trucks) return;
  const auto& children = Trucks->children();
  for (size_t i = 0; i < children.size(); ++i) {
    // The truck is found by its active model while the price below is taken by vehiclecount, so
    // exactly one model should be active, the one at that index.
    if (!children[i]->activeSelf()) continue;
    if (truckOwned(prefs(), static_cast<int>(i))) {
      truck_priceimage->SetActive(false);
      buy_button->SetActive(false);
      truck_lock->SetActive(false);
      play_button->SetActive(true);
    } else {
      buy_button->SetActive(true);
      truck_lock->SetActive(true);
      play_button->SetActive(false);
      truck_priceimage->SetActive(true);
      // With no price listed for this truck, the label keeps its earlier text.
      if (inRange(vehicleprices, vehiclecount, "vehicleprices"))
        truck_price->text = std::to_string(vehicleprices[static_cast<size_t>(vehiclecount)]);
    }
  }
}

// Gives the video target of the truck on show, or false when the list has no entry for it. The
// range is tested here first because this runs every frame: inRange is called on the first miss
// only, and reportedVideoCount_ stops it from being called again. The flag is kept for the life of
// the screen, whichever truck caused the miss.
bool TruckSelection::videosNeeded(int& needed) {
  if (vehiclecount >= 0 && static_cast<size_t>(vehiclecount) < watchVideoCount.size()) {
    needed = watchVideoCount[static_cast<size_t>(vehiclecount)];
    return true;
  }
  if (!reportedVideoCount_) inRange(watchVideoCount, vehiclecount, "watchVideoCount");
  reportedVideoCount_ = true;
  return false;
}

// Shows the progress of the truck on show, or unlocks it once enough videos are counted. With a
// target of 3, a count of 2 shows "2/3"; at 3 the play button takes the place of the price, buy
// button and lock, and the unlock is stored. A target of 0 is met at once. A truck without a
// target is left as Set_Lock drew it.
void TruckSelection::UnlockVehicleOnWatchVideo() {
  int needed = 0;
  if (!videosNeeded(needed)) return;
  const int watched = prefs().getInt(keys::videosWatchedKey(vehiclecount));
  // The label's parent is switched as a whole, so the label has to sit directly under the object
  // that makes up the counter.
  eng::GameObject* counter = watchedVideoText ? watchedVideoText->gameObject().parent() : nullptr;
  if (watched < needed) {
    watchedVideoText->text = std::to_string(watched) + "/" + std::to_string(needed);
    if (counter) counter->SetActive(true);
    return;
  }
  truck_priceimage->SetActive(false);
  buy_button->SetActive(false);
  truck_lock->SetActive(false);
  play_button->SetActive(true);
  if (counter) counter->SetActive(false);
  prefs().setInt(keys::vehicleLockKey(vehiclecount), 1);
}

// One index serves both lists, so the children of spec must be in the same order as those of
// Trucks. A truck without a spec panel still shows its model.
void TruckSelection::show(int truck, bool visible) {
  if (!Trucks) return;
  if (auto model = Trucks->childAt(static_cast<size_t>(truck))) model->SetActive(visible);
  if (spec)
    if (auto panel = spec->childAt(static_cast<size_t>(truck))) panel->SetActive(visible);
}

// The order matters: the old truck is hidden while vehiclecount still points at it, and the new
// model is active before Set_Lock runs, because Set_Lock looks for the active child.
void TruckSelection::browseTo(int truck) {
  show(vehiclecount, false);
  vehiclecount = truck;
  if (truck_change_sorce) truck_change_sorce->PlayOneShot(truck_change_clip);
  show(vehiclecount, true);
  prefs().setInt(keys::vehicle, vehiclecount);
  Set_Lock();
}

void TruckSelection::Next_Truck_Button() {
  const int count = truckCount();
  if (count == 0) return;
  // Wraps round at the end: with 4 trucks, index 3 goes on to 0.
  browseTo(vehiclecount + 1 >= count ? 0 : vehiclecount + 1);
}

void TruckSelection::Pre_Truck_Button() {
  const int count = truckCount();
  if (count == 0) return;
  // Wraps the other way: with 4 trucks, index 0 goes back to 3.
  browseTo(vehiclecount - 1 < 0 ? count - 1 : vehiclecount - 1);
}

void TruckSelection::Buy_Truck() {
  click();
  if (inRange(vehicleprices, vehiclecount, "vehicleprices")) {
    if (buyTruck(prefs(), vehiclecount, vehicleprices[static_cast<size_t>(vehiclecount)])) {
      StartCoroutine(ConfettiWithSound());
    } else {
      NotCash_panel->SetActive(true);
      menuAds().ShowBannerMRECT();
    }
  }
  // Both read the store, so they come after the purchase; a refused one wrote nothing and leaves
  // the balance as it was.
  setcash();
  Set_Lock();
}

eng::Co TruckSelection::ConfettiWithSound() {
  if (confettiSound) confettiSound->Play();
  if (confettiParticles) confettiParticles->SetActive(true);
  // Only the particles are timed; the sound is left to run out by itself.
  co_await eng::Wait(1.2);
  if (confettiParticles) confettiParticles->SetActive(false);
}

void TruckSelection::No() {
  click();
  NotCash_panel->SetActive(false);
  // Takes down the rectangle that Buy_Truck put up together with this panel.
  menuAds().HideBannerMRECT();
}

void TruckSelection::WatchVideoVehicle() {
  MenuAds& ads = menuAds();
  if (!ads.IsRewardVideoAvailable()) {
    eng::Toast::show("Connection Error...", 1.5);
    return;
  }
  // The count lives in the store alone: a video that reports back after the showroom is
  // gone still counts, for the truck that was on show when it was asked for.
  eng::Ref<TruckSelection> self = std::static_pointer_cast<TruckSelection>(shared_from_this());
  const int truck = vehiclecount;
  // The two parameters select the overload that also reports the advertiser.
  ads.ShowRewardedVideo([self, truck](bool completed, std::string advertiser) {
    if (auto* screen = self.get())
      screen->CompleteMethodVehicle(completed, std::move(advertiser));
    else if (completed)
      countVideo(truck);
  });
}

void TruckSelection::CompleteMethodVehicle(bool completed, std::string advertiser) {
  (void)advertiser;
  if (completed) countVideo(vehiclecount);
}

void TruckSelection::Play_Button() {
  click();
  eng::Log::info("vehicle no next " + std::to_string(prefs().getInt(keys::vehicle)));
  // Set before the scene change so that Modeselection finds it on arrival. The truck needs no
  // handing over, since Start and browseTo have already stored its index.
  menuAds().setModeSelectioAD(true);
  loadRelative(+1);
}

void TruckSelection::Back_To_MainMenu() {
  click();
  menuAds().Show_Interstitial(false);
  loadRelative(-1);
}

void TruckSelection::Rewarded_Video_Button() { setcash(); }

void TruckSelection::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("Trucks", Trucks);
  r.field("spec", spec);
  r.field("buy_button", buy_button);
  r.field("truck_priceimage", truck_priceimage);
  r.field("truck_lock", truck_lock);
  r.field("play_button", play_button);
  r.field("NotCash_panel", NotCash_panel);
  r.field("nextBtn", nextBtn);
  r.field("prevBtn", prevBtn);
  r.field("confettiParticles", confettiParticles);
  r.field("total_cash_text", total_cash_text);
  r.field("truck_price", truck_price);
  r.field("watchedVideoText", watchedVideoText);
  r.field("click_audio_source", click_audio_source);
  r.field("click_audio_clip", click_audio_clip);
  r.field("truck_change_sorce", truck_change_sorce);
  r.field("truck_change_clip", truck_change_clip);
  r.field("confettiSound", confettiSound);
  r.field("mmSound", mmSound);
  r.field("vehicleprices", vehicleprices);
  r.field("watchVideoCount", watchVideoCount);
  r.field("vehiclecount", vehiclecount);
  r.op("Next_Truck_Button", [this] { Next_Truck_Button(); });
  r.op("Pre_Truck_Button", [this] { Pre_Truck_Button(); });
  r.op("Buy_Truck", [this] { Buy_Truck(); });
  r.op("No", [this] { No(); });
  r.op("WatchVideoVehicle", [this] { WatchVideoVehicle(); });
  r.op("Play_Button", [this] { Play_Button(); });
  r.op("Back_To_MainMenu", [this] { Back_To_MainMenu(); });
  r.op("Rewarded_Video_Button", [this] { Rewarded_Video_Button(); });
  r.op("setcash", [this] { setcash(); });
  r.op("Set_Lock", [this] { Set_Lock(); });
  r.op("UnlockVehicleOnWatchVideo", [this] { UnlockVehicleOnWatchVideo(); });
  r.op("SoundAndMusicWork", [this] { SoundAndMusicWork(); });
  // CompleteMethodVehicle makes no use of the advertiser, so the operation takes the outcome
  // alone.
  r.opArg("CompleteMethodVehicle",
          [this](const eng::Value& v) { CompleteMethodVehicle(eng::toBool(v), ""); });
  // Goes through StartCoroutine as Buy_Truck does, so the effect can be run without a purchase.
  r.op("ConfettiWithSoundFunc", [this] { StartCoroutine(ConfettiWithSound()); });
}

}  // namespace game
