#pragma once
// The level HUD on DriveCanvas: start-up of the gameplay scene's interface, sound switches,
// quality by device memory, the elapsed level time, the three steering schemes, pause and
// resume, the way out of the level, the rate prompt, the three result panels with the
// reward count, typed notices and timed object toggles. The level rules reach it through
// `instance` (set when it starts) or through the DriveCanvas object.
//
// Sections of the implementation:
//   UIControler.cpp          start-up, sound, quality, elapsed time, schemes, pause,
//                            navigation, rate prompt, return from the background
//   UIControler_Results.cpp  complete / failed / time-over panels, reward count, double reward
//   UIControler_Notices.cpp  typed notices and timed toggles

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Widgets.h"

namespace game {

class UIControler : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> Animalmode;  // Animal-mode HUD group
  eng::Ref<eng::GameObject> MilkMode;    // Milk-mode HUD group
  eng::Ref<eng::GameObject> game_complete_panel;
  eng::Ref<eng::GameObject> game_over_panel;
  eng::Ref<eng::GameObject> time_over_Panel;
  eng::Ref<eng::GameObject> game_pause_Panel;  // also holds the three scheme buttons
  eng::Ref<eng::GameObject> game_rateus_panel;
  eng::Ref<eng::GameObject> nextBtn;    // shown when the reward count ends
  eng::Ref<eng::GameObject> starObjP;   // parent of the complete panel's star sounds
  eng::Ref<eng::Text> game_Score_text;  // balance at level start; not refreshed later
  eng::Ref<eng::Text> game_total_time_complete;
  eng::Ref<eng::Text> game_total_time_fail;
  eng::Ref<eng::Text> game_total__time_over;
  eng::Ref<eng::Text> total_cash_com;
  eng::Ref<eng::Text> total_cash_fail;
  eng::Ref<eng::Text> total_cash_time;
  eng::Ref<eng::Text> notifyTxt;
  eng::Ref<eng::Text> levelNoTxt;

 private:
  int mode = 0;         // "Mode" as read at start
  int total_score = 0;  // the balance held in memory, read from "score" at start
  int level = 0;        // "levelno" as read at start, zero-based

 public:
  eng::Ref<eng::AudioSource> click_audio_source;  // clicks and one-shot effects
  eng::Ref<eng::AudioSource> typingSound;
  eng::Ref<eng::AudioSource> countingSound;
  eng::Ref<eng::AudioSource> completeSound;  // played by the finish sequence
  eng::Ref<eng::AudioSource> gp;             // gameplay music
  eng::Ref<eng::AudioSource> chkPointSound;  // played by the checkpoint sequence
  eng::Ref<eng::AudioSource> gateSound;      // played by the animal gates
  std::string click_audio_clip;              // clip names in the clip library
  std::string notify_clip;

 private:
  // Once-per-scene guards; true from the start so a result that somehow comes before Start
  // still gets its effects exactly once.
  bool comp = true;
  bool fail = true;
  float total_time = 0.0f;  // seconds of scaled game time since the scene started

 public:
  eng::Ref<eng::GameObject> notifyImg;
  eng::Ref<eng::GameObject> blackImage;  // covers camera cuts
  eng::Ref<eng::GameObject> partilcesMilkAndMan;
  eng::Ref<eng::GameObject> joystic;          // the walking character's joystick
  eng::Ref<eng::GameObject> vehicleControls;  // the vehicle package's driving controls
  eng::Ref<eng::GameObject> vehicleCam;
  eng::Ref<eng::GameObject> chractercam;
  eng::Ref<eng::GameObject> chracter;
  eng::Ref<eng::GameObject> animalModeEnv;
  eng::Ref<eng::GameObject> milkModeEnv;
  std::vector<eng::Ref<eng::AudioSource>> starsSound;
  static inline eng::Ref<UIControler> instance;
  eng::Ref<eng::Camera> vehicleCamObj;       // far clip set by RamCheck
  eng::Ref<eng::Light> envDirectionalLight;  // shadows set by RamCheck

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void SoundAndMusicWork();
  // Its first half: the effect volumes by "SoundState", leaving the music as it plays.
  void SoundEffectsWork();
  void RamCheck();

  void Pause_Button();
  void Resume_Button();
  void Tile();
  void Steering();
  void Arrow();

  void Next_Button();
  void Restart_Button();
  void Back_To_Mainmenu();

  void Like_It();
  void Maybe_Lattet();

  void Level_complet();
  void Level_Fail();
  void Time_Over();
  void CompleteSoundAndMusicWork();
  void WatchVideo2x();

  void AlertNotifyFunc(std::string notifyStr);
  void ObjectOnOffFunc(eng::Ref<eng::GameObject> objName, float timeInSec);

  void reflect(eng::Reflector& r) override;

 private:
  void Click();
  void chooseScheme(bool tiltSteering, bool wheelSteering);
  void failPanel(const eng::Ref<eng::GameObject>& panel, const char* panelName,
                 const eng::Ref<eng::Text>& cashText, const char* cashName,
                 const eng::Ref<eng::Text>& timeText, const char* timeName);
  eng::Co RewardCharbyChar();
  void CompleteMethod(bool completed);
  eng::Co NotifyTxtCharByChar(std::string notifyStr);
  eng::Co ObjectOnOff(eng::Ref<eng::GameObject> objName, float timeInSec);
};

}  // namespace game
