#include "game/hud/UIControler.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "game/hud/HudAds.h"
#include "game/hud/HudOps.h"
#include "game/state/Coins.h"
#include "game/state/Modes.h"
#include "game/state/PrefsAccess.h"
#include "game/state/PrefsKeys.h"
#include "game/state/SceneVocabulary.h"
#include "game/state/Switches.h"
#include "vehicle/ControlScheme.h"

// The store page the rate prompt opens. The application id is a setting of the build.
#ifndef FARMTRUCK_APPLICATION_ID
#define FARMTRUCK_APPLICATION_ID "com.farmtruck.game"
#endif

namespace game {

namespace {

static const eng::StaticField regInstance("UIControler", "instance", UIControler::instance);

constexpr char kStorePagePrefix[] = "market://details?id=";

// Above this much device memory a phone gets the far view and soft shadows.
constexpr int kHighMemoryMB = 3096;
constexpr float kFarClipHighMemory = 450.0f;
constexpr float kFarClipLowMemory = 200.0f;

constexpr float kEffectsVolume = 1.0f;
constexpr float kCheckpointVolume = 0.5f;
constexpr float kStarVolume = 0.7f;

}  // namespace

void UIControler::Start() {
  eng::Time::setTimeScale(1.0);
  instance = std::static_pointer_cast<UIControler>(shared_from_this());

  mode = prefs().getInt(keys::Mode);
  level = prefs().getInt(keys::levelno);

  if (mode == kMilkMode) {
    hud::setActive(milkModeEnv, true, "UIControler.milkModeEnv");
  } else if (mode == kAnimalMode) {
    hud::setActive(animalModeEnv, true, "UIControler.animalModeEnv");
  }

  hud::setText(levelNoTxt, std::to_string(saturatingAdd(level, 1)), "UIControler.levelNoTxt");
  eng::Audio::setMasterVolume(1.0f);

  if (mode == kAnimalMode) {
    hud::setActive(Animalmode, true, "UIControler.Animalmode");
  } else if (mode == kMilkMode) {
    hud::setActive(MilkMode, true, "UIControler.MilkMode");
    // The second Milk level starts with the driver already in the truck.
    if (level == 1) {
      hud::setActive(joystic, false, "UIControler.joystic");
      hud::setActive(vehicleControls, true, "UIControler.vehicleControls");
      hud::setActive(vehicleCam, true, "UIControler.vehicleCam");
      hud::setActive(chractercam, false, "UIControler.chractercam");
      hud::setActive(chracter, false, "UIControler.chracter");
    }
  }

  total_score = prefs().getInt(keys::score);
  hud::setText(game_Score_text, std::to_string(total_score), "UIControler.game_Score_text");

  comp = true;
  fail = true;

  SoundAndMusicWork();
  RamCheck();

  hudAds().ShowBanner();
}

void UIControler::Update() {
  total_time += static_cast<float>(eng::Time::deltaTime());
  // Esc (a phone's back key) works the pause button while the level runs, and resume while
  // the pause panel shows; behind a result panel the time scale is 0 and it does nothing.
  if (!eng::Runtime::current().input().keyDown(eng::Key::Escape)) return;
  auto panel = game_pause_Panel.lock();
  if (panel && panel->activeInHierarchy()) {
    Resume_Button();
  } else if (panel && eng::Time::timeScale() > 0.0) {
    Pause_Button();
  }
}

void UIControler::SoundAndMusicWork() {
  SoundEffectsWork();
  if (musicOn(prefs())) {
    hud::play(gp, "UIControler.gp");
  } else {
    hud::stop(gp, "UIControler.gp");
  }
}

void UIControler::SoundEffectsWork() {
  const bool on = soundOn(prefs());
  const float effects = on ? kEffectsVolume : 0.0f;
  hud::setVolume(click_audio_source, effects, "UIControler.click_audio_source");
  hud::setVolume(typingSound, effects, "UIControler.typingSound");
  hud::setVolume(countingSound, effects, "UIControler.countingSound");
  hud::setVolume(completeSound, effects, "UIControler.completeSound");
  hud::setVolume(gateSound, effects, "UIControler.gateSound");
  hud::setVolume(chkPointSound, on ? kCheckpointVolume : 0.0f, "UIControler.chkPointSound");
  for (const auto& star : starsSound) {
    hud::setVolume(star, on ? kStarVolume : 0.0f, "UIControler.starsSound entry");
  }
}

void UIControler::RamCheck() {
  auto& device = eng::Runtime::current().device();
  if (!device.isMobile()) return;  // desktop builds keep the scene's own settings
  const bool highMemory = device.memoryMB() > kHighMemoryMB;
  if (auto cam = hud::live(vehicleCamObj, "UIControler.vehicleCamObj")) {
    cam->farClipPlane = highMemory ? kFarClipHighMemory : kFarClipLowMemory;
  }
  if (auto light = hud::live(envDirectionalLight, "UIControler.envDirectionalLight")) {
    light->shadows = highMemory ? eng::LightShadows::Soft : eng::LightShadows::None;
  }
}

void UIControler::Click() {
  hud::playOneShot(click_audio_source, click_audio_clip, "UIControler.click_audio_source");
}

void UIControler::chooseScheme(bool tiltSteering, bool wheelSteering) {
  // A scheme button sits on the pause panel, so choosing one also resumes the game. The
  // choice lives in the vehicle package for the rest of the run and is never stored.
  eng::Time::setTimeScale(1.0);
  veh::ControlScheme::current().set(tiltSteering, wheelSteering);
  hud::setActive(game_pause_Panel, false, "UIControler.game_pause_Panel");
  Click();
  eng::Audio::setMasterVolume(1.0f);
  hudAds().HideBannerMRECT();
}

void UIControler::Tile() { chooseScheme(true, false); }

void UIControler::Steering() { chooseScheme(false, true); }

void UIControler::Arrow() { chooseScheme(false, false); }

void UIControler::Pause_Button() {
  Click();
  hud::setActive(game_pause_Panel, true, "UIControler.game_pause_Panel");
  eng::Audio::setMasterVolume(0.0f);
  hudAds().Show_Interstitial(true);
  eng::Time::setTimeScale(0.0);
}

void UIControler::Resume_Button() {
  eng::Time::setTimeScale(1.0);
  Click();
  hud::setActive(game_pause_Panel, false, "UIControler.game_pause_Panel");
  eng::Audio::setMasterVolume(1.0f);
  hudAds().HideBannerMRECT();
}

// The master volume stays where it is on the way out; the next scene's start-up sets it.
void UIControler::Next_Button() {
  Click();
  eng::Time::setTimeScale(1.0);
  hudAds().HideBannerMRECT();
  hudAds().LoadingPanelWithMREC3S();
  auto& scenes = eng::Runtime::current().scenes();
  scenes.LoadScene(scenes.activeIndex());  // starts whatever level "levelno" now holds
}

void UIControler::Restart_Button() {
  Click();
  eng::Time::setTimeScale(1.0);
  hudAds().HideBannerMRECT();
  auto& scenes = eng::Runtime::current().scenes();
  scenes.LoadScene(scenes.activeIndex());
}

void UIControler::Back_To_Mainmenu() {
  Click();
  eng::Time::setTimeScale(1.0);
  hudAds().HideBannerMRECT();
  eng::Runtime::current().scenes().LoadScene(scene::MainMenuIndex);
}

void UIControler::Like_It() {
  Click();
  prefs().setInt(keys::like, 1);
  hud::setActive(game_rateus_panel, false, "UIControler.game_rateus_panel");
  eng::Runtime::current().device().openURL(std::string(kStorePagePrefix) +
                                           FARMTRUCK_APPLICATION_ID);
}

void UIControler::Maybe_Lattet() {
  Click();
  hud::setActive(game_rateus_panel, false, "UIControler.game_rateus_panel");
}

// Coming back to the game brings the app-open ad, unless an ad was just requested: the
// player would otherwise get a second ad straight after the one they closed.
void UIControler::OnApplicationPause(bool paused) {
  if (paused) return;
  if (!hudAds().otherADClick()) hudAds().ShowOpenAppAdIfAvailable();
}

void UIControler::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("Animalmode", Animalmode);
  r.field("MilkMode", MilkMode);
  r.field("game_complete_panel", game_complete_panel);
  r.field("game_over_panel", game_over_panel);
  r.field("time_over_Panel", time_over_Panel);
  r.field("game_pause_Panel", game_pause_Panel);
  r.field("game_rateus_panel", game_rateus_panel);
  r.field("nextBtn", nextBtn);
  r.field("starObjP", starObjP);
  r.field("game_Score_text", game_Score_text);
  r.field("game_total_time_complete", game_total_time_complete);
  r.field("game_total_time_fail", game_total_time_fail);
  r.field("game_total__time_over", game_total__time_over);
  r.field("total_cash_com", total_cash_com);
  r.field("total_cash_fail", total_cash_fail);
  r.field("total_cash_time", total_cash_time);
  r.field("notifyTxt", notifyTxt);
  r.field("levelNoTxt", levelNoTxt);
  r.field("click_audio_source", click_audio_source);
  r.field("typingSound", typingSound);
  r.field("countingSound", countingSound);
  r.field("completeSound", completeSound);
  r.field("gp", gp);
  r.field("chkPointSound", chkPointSound);
  r.field("gateSound", gateSound);
  r.field("click_audio_clip", click_audio_clip);
  r.field("notify_clip", notify_clip);
  r.field("notifyImg", notifyImg);
  r.field("blackImage", blackImage);
  r.field("partilcesMilkAndMan", partilcesMilkAndMan);
  r.field("joystic", joystic);
  r.field("vehicleControls", vehicleControls);
  r.field("vehicleCam", vehicleCam);
  r.field("chractercam", chractercam);
  r.field("chracter", chracter);
  r.field("animalModeEnv", animalModeEnv);
  r.field("milkModeEnv", milkModeEnv);
  r.field("starsSound", starsSound);
  r.field("vehicleCamObj", vehicleCamObj);
  r.field("envDirectionalLight", envDirectionalLight);

  // The private state, read-only, for scenario checks and the debug view.
  r.prop("mode", [this] { return eng::Value(mode); });
  r.prop("total_score", [this] { return eng::Value(total_score); });
  r.prop("level", [this] { return eng::Value(level); });
  r.prop("comp", [this] { return eng::Value(comp); });
  r.prop("fail", [this] { return eng::Value(fail); });
  r.prop("total_time", [this] { return eng::Value(static_cast<double>(total_time)); });

  r.op("SoundAndMusicWork", [this] { SoundAndMusicWork(); });
  r.op("RamCheck", [this] { RamCheck(); });
  r.op("Pause_Button", [this] { Pause_Button(); });
  r.op("Resume_Button", [this] { Resume_Button(); });
  r.op("Tile", [this] { Tile(); });
  r.op("Steering", [this] { Steering(); });
  r.op("Arrow", [this] { Arrow(); });
  r.op("Next_Button", [this] { Next_Button(); });
  r.op("Restart_Button", [this] { Restart_Button(); });
  r.op("Back_To_Mainmenu", [this] { Back_To_Mainmenu(); });
  r.op("Like_It", [this] { Like_It(); });
  r.op("Maybe_Lattet", [this] { Maybe_Lattet(); });
  r.op("Level_complet", [this] { Level_complet(); });
  r.op("Level_Fail", [this] { Level_Fail(); });
  r.op("Time_Over", [this] { Time_Over(); });
  r.op("CompleteSoundAndMusicWork", [this] { CompleteSoundAndMusicWork(); });
  r.op("WatchVideo2x", [this] { WatchVideo2x(); });
  r.opArg("AlertNotifyFunc", [this](const eng::Value& v) { AlertNotifyFunc(eng::toString(v)); });
  // By name: the object (it may be inactive, as the black image usually is) and seconds.
  r.opArgs("ObjectOnOffFunc", 2, [this](const std::vector<eng::Value>& args) {
    auto* scene = gameObject().scene();
    const std::string name = eng::toString(args[0]);
    auto obj = scene ? scene->find(name, false) : nullptr;
    if (!obj) {
      eng::Log::error("UIControler.ObjectOnOffFunc: no object named \"" + name + "\"");
      return;
    }
    // Clamped so a wild number is a long wait, never a float overflow.
    ObjectOnOffFunc(obj, static_cast<float>(std::clamp(eng::toDouble(args[1]), 0.0, 1e6)));
  });
}

}  // namespace game
