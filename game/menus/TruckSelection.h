#pragma once
// The truck showroom, and the only place coins are spent. The player browses the trucks
// one at a time (children of `Trucks`, with their data sheets under `spec`),
// buys a locked truck with coins or unlocks it with a number of rewarded videos, and goes
// on to mode selection with an owned truck.
//
// Per truck: locked (price, lock, Buy; the video counter while below its requirement) or
// owned (Play). Nothing locks a truck again. A visit always starts on truck 0.

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"

namespace game {

class TruckSelection : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> Trucks;  // children: the truck models, in truck-number order
  eng::Ref<eng::GameObject> spec;    // children: the data sheets, one per truck
  eng::Ref<eng::GameObject> buy_button;
  eng::Ref<eng::GameObject> truck_priceimage;
  eng::Ref<eng::GameObject> truck_lock;
  eng::Ref<eng::GameObject> play_button;
  eng::Ref<eng::GameObject> NotCash_panel;  // inactive at first
  eng::Ref<eng::GameObject> nextBtn;
  eng::Ref<eng::GameObject> prevBtn;
  eng::Ref<eng::GameObject> confettiParticles;  // inactive at first
  eng::Ref<eng::Text> total_cash_text;
  eng::Ref<eng::Text> truck_price;
  // "watched/needed"; its parent is the video-unlock control.
  eng::Ref<eng::Text> watchedVideoText;
  eng::Ref<eng::AudioSource> click_audio_source;
  std::string click_audio_clip;
  eng::Ref<eng::AudioSource> truck_change_sorce;
  std::string truck_change_clip;
  eng::Ref<eng::AudioSource> confettiSound;
  eng::Ref<eng::AudioSource> mmSound;
  std::vector<int> vehicleprices;    // coins, by truck
  std::vector<int> watchVideoCount;  // completed videos that unlock the truck, by truck

  void Next_Truck_Button();
  void Pre_Truck_Button();
  void Buy_Truck();
  void No();
  void WatchVideoVehicle();
  void Play_Button();
  void Back_To_MainMenu();
  void Rewarded_Video_Button();

  void setcash();
  void Set_Lock();
  void UnlockVehicleOnWatchVideo();
  void SoundAndMusicWork();
  void CompleteMethodVehicle(bool completed, std::string advertiser);
  eng::Co ConfettiWithSound();

  int truckOnShow() const { return vehiclecount; }

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void reflect(eng::Reflector& r) override;

 private:
  int truckCount() const;
  void show(int truck, bool visible);
  void browseTo(int truck);
  void click();
  // The requirement of the truck on show; a bad scene array is reported once, not per frame.
  bool videosNeeded(int& needed);

  int vehiclecount = 0;
  bool reportedVideoCount_ = false;
};

}  // namespace game
