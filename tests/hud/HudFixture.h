#pragma once
// A small gameplay scene with only what the HUD touches: DriveCanvas with UIControler and
// every panel, text and sound of its table, the steering groups, a camera and a light for
// the quality step, and the countdown with its text. The build list is a stand-in splash, a
// stand-in main menu (index 1, where Back goes) and this scene as "gp". Ads go to a recorder.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Widgets.h"
#include "game/hud/HudAds.h"
#include "game/hud/TimeManagment.h"
#include "game/hud/UIControler.h"

namespace hudtest {

using GO = std::shared_ptr<eng::GameObject>;
using TextPtr = std::shared_ptr<eng::Text>;
using SourcePtr = std::shared_ptr<eng::AudioSource>;

// Records what the HUD asks of the ad side; a rewarded video is "ready" when the test says.
class RecordingAds : public game::HudAds {
 public:
  void ShowBanner() override { calls.push_back("ShowBanner"); }
  void Show_Interstitial(bool mrec) override {
    calls.push_back(mrec ? "Show_Interstitial(true)" : "Show_Interstitial(false)");
  }
  void LoadingPanelWithMREC3S() override { calls.push_back("LoadingPanelWithMREC3S"); }
  void HideBannerMRECT() override { calls.push_back("HideBannerMRECT"); }
  bool otherADClick() override { return adClick; }
  void ShowOpenAppAdIfAvailable() override { calls.push_back("ShowOpenAppAdIfAvailable"); }
  bool IsRewardVideoAvailable() override { return rewardReady; }
  void ShowRewardedVideo(std::function<void(bool)> done) override {
    calls.push_back("ShowRewardedVideo");
    pending = std::move(done);
  }

  int count(const std::string& call) const;
  // Delivers the rewarded video's result, as the ad side does after the video closes.
  void finishVideo(bool completed);

  std::vector<std::string> calls;
  bool rewardReady = false;
  bool adClick = false;
  std::function<void(bool)> pending;
};

// The objects of the gameplay scene as last built.
struct HudScene {
  GO canvas;
  std::shared_ptr<game::UIControler> hud;
  GO Animalmode, MilkMode, animalModeEnv, milkModeEnv;
  GO completePanel, overPanel, timeOverPanel, pausePanel, ratePanel, nextBtn, starObjP;
  std::vector<SourcePtr> stars;  // the last one sits on an inactive object
  TextPtr scoreText, timeComplete, timeFail, timeOver, cashCom, cashFail, cashTime, notifyTxt,
      levelNoTxt;
  SourcePtr click, typing, counting, complete, music, chkPoint, gate;
  GO notifyImg, blackImage, joystic, vehicleControls, vehicleCam, chractercam, chracter;
  std::shared_ptr<eng::Camera> camera;
  std::shared_ptr<eng::Light> light;
  std::shared_ptr<eng::Button> doubleReward;
  std::shared_ptr<game::TimeManagment> timer;
  TextPtr timerText;
};

class HudTest : public ::testing::Test {
 protected:
  static constexpr int kMainMenu = 1;
  static constexpr int kGameplay = 2;

  void SetUp() override;
  void TearDown() override;

  // Stores the mode and level, loads "gp" and runs its first frame with no time passing.
  void startLevel(int mode, int level);
  // Lets a requested scene load happen and the new scene start.
  void settle();
  // Frames of dt until pred holds (at most maxFrames); the number of frames run.
  int runUntil(const std::function<bool()>& pred, int maxFrames, double dt = 1.0 / 60.0);

  eng::Runtime rt;
  std::shared_ptr<eng::MemoryPrefs> prefs = std::make_shared<eng::MemoryPrefs>();
  std::shared_ptr<RecordingAds> ads = std::make_shared<RecordingAds>();
  std::shared_ptr<eng::NullAudioBackend> audio;
  HudScene s;
  int gameplayBuilds = 0;
  int mainMenuBuilds = 0;

 private:
  void buildGameplay(eng::Scene& scene);
};

}  // namespace hudtest
