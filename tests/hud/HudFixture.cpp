/*
 * Builds the scene the HUD tests run in and supplies the helpers that step it. SetUp installs the
 * audio, prefs and ad services and the build list, then loads the splash, so nothing of the HUD
 * exists until startLevel has stored a mode and level and loaded the gameplay scene. Each gameplay
 * load runs buildGameplay, which refills the shared struct s with handles to the new objects and
 * binds them to the HUD's fields. Tests then call the HUD, run frames and read the results through
 * s, the ad recorder and the audio backend.
 */
#include "HudFixture.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Toast.h"
#include "game/hud/DoubleRewardButton.h"
#include "game/sound/ClipNames.h"
#include "game/state/PrefsKeys.h"
#include "game/state/SceneVocabulary.h"

namespace hudtest {

// Matches the whole string, argument included, so "Show_Interstitial(true)" and
// "Show_Interstitial(false)" are counted apart.
int RecordingAds::count(const std::string& call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void RecordingAds::finishVideo(bool completed) {
  // The callback is taken out and pending cleared before the call, so a callback that asks for
  // another video can store its own without losing it. A second finishVideo with nothing pending
  // does nothing.
  auto done = std::move(pending);
  pending = nullptr;
  if (done) done(completed);
}

namespace {

// A null parent makes a root object of the scene. The active state is set before the caller adds
// components, so those of a hidden object are added while it is inactive.
GO object(eng::Scene& scene, const std::string& name, const GO& parent, bool active) {
  GO o = parent ? parent->CreateChild(name) : scene.CreateObject(name);
  o->SetActive(active);
  return o;
}

TextPtr text(eng::Scene& scene, const std::string& name, const GO& parent) {
  return object(scene, name, parent, true)->AddComponent<eng::Text>();
}

SourcePtr source(eng::Scene& scene, const std::string& name, const GO& parent,
                 const std::string& clip, bool loop) {
  auto src = object(scene, name, parent, true)->AddComponent<eng::AudioSource>();
  src->clip = clip;
  src->loop = loop;
  // Nothing may play by itself, or the tests could not tell which sounds the HUD started.
  src->playOnAwake = false;
  return src;
}

}  // namespace

void HudTest::SetUp() {
  eng::Log::setEcho(false);
  // Log lines and toasts are static state that outlives a test; a leftover error line would fail
  // this test's TearDown.
  eng::Log::clear();
  eng::Toast::clear();
  audio = eng::Audio::useNullBackend();
  rt.setService<eng::Prefs>(prefs);
  rt.setService<game::HudAds>(ads);
  // The order here fixes the scene indexes: splash 0, main menu 1, gameplay 2. It has to agree
  // with kMainMenu and kGameplay.
  rt.scenes().setBuildList({
      {game::scene::Splash, [](eng::Scene&) {}},
      {game::scene::MainMenu, [this](eng::Scene&) { ++mainMenuBuilds; }},
      {game::scene::gp, [this](eng::Scene& scene) { buildGameplay(scene); }},
  });
  rt.scenes().loadNow(0);
}

void HudTest::TearDown() {
  // The fixture binds every field, so any error line is the HUD's own doing.
  for (const auto& line : eng::Log::lines()) EXPECT_FALSE(line.error) << line.text;
  // Done here, while the fixture's members still exist: rt is declared first and so destroyed
  // last, after s, prefs and ads.
  rt.scenes().unloadAll();
}

void HudTest::buildGameplay(eng::Scene& scene) {
  ++gameplayBuilds;
  // Starts from an empty struct, since stars is filled with push_back and a second build would
  // otherwise append to the old scene's stars.
  s = HudScene{};
  s.canvas = object(scene, game::names::DriveCanvas, nullptr, true);
  // Added early because the double reward button below is bound to it; its fields are filled at
  // the end of the build.
  s.hud = s.canvas->AddComponent<game::UIControler>();
  auto& h = *s.hud;
  const GO& c = s.canvas;

  s.Animalmode = object(scene, "AnimalHud", c, false);
  s.MilkMode = object(scene, "MilkHud", c, false);
  s.animalModeEnv = object(scene, "AnimalEnv", nullptr, false);
  s.milkModeEnv = object(scene, "MilkEnv", nullptr, false);

  s.completePanel = object(scene, "CompletePanel", c, false);
  s.overPanel = object(scene, "FailPanel", c, false);
  s.timeOverPanel = object(scene, "TimeOverPanel", c, false);
  s.pausePanel = object(scene, "PausePanel", c, false);
  s.ratePanel = object(scene, "RatePanel", c, false);
  s.nextBtn = object(scene, "NextButton", s.completePanel, false);
  s.starObjP = object(scene, "Stars", s.completePanel, true);
  for (int i = 0; i < 3; ++i) {
    s.stars.push_back(
        source(scene, "Star" + std::to_string(i), s.starObjP, game::clips::kStar, false));
  }
  s.stars.back()->gameObject().SetActive(false);  // a star the panel does not show

  s.scoreText = text(scene, "ScoreText", c);
  s.timeComplete = text(scene, "TimeComplete", s.completePanel);
  s.timeFail = text(scene, "TimeFail", s.overPanel);
  s.timeOver = text(scene, "TimeOver", s.timeOverPanel);
  s.cashCom = text(scene, "CashComplete", s.completePanel);
  s.cashFail = text(scene, "CashFail", s.overPanel);
  s.cashTime = text(scene, "CashTime", s.timeOverPanel);
  s.notifyTxt = text(scene, "NotifyTxt", c);
  s.levelNoTxt = text(scene, "LevelNo", c);

  // This source has no clip of its own; the click sound reaches the HUD separately as
  // click_audio_clip.
  s.click = source(scene, "Click", c, "", false);
  s.typing = source(scene, "Typing", c, game::clips::kTyping, true);
  s.counting = source(scene, "Counting", c, game::clips::kCounting, true);
  s.complete = source(scene, "Complete", c, game::clips::kComplete, false);
  s.music = source(scene, "Music", c, game::clips::kGameplayMusic, true);
  s.chkPoint = source(scene, "Checkpoint", c, game::clips::kCheckpoint, false);
  s.gate = source(scene, "Gate", c, game::clips::kGate, false);

  s.notifyImg = object(scene, "NotifyImg", c, false);
  s.blackImage = object(scene, "BlackImage", c, false);
  // The scene opens set up for walking, with joystick and walker on and vehicle controls and
  // camera off, so a level that starts in the truck shows that the HUD switched them.
  s.joystic = object(scene, "Joystick", c, true);
  s.vehicleControls = object(scene, "VehicleControls", c, false);
  s.vehicleCam = object(scene, "DriveCamera", nullptr, false);
  s.chractercam = object(scene, "ChracterCam", nullptr, true);
  s.chracter = object(scene, "Farmer", nullptr, true);
  s.camera = s.vehicleCam->AddComponent<eng::Camera>();
  // 1000 and the hard shadows below differ from what the quality step picks on phones, so a test
  // can tell whether the step touched them.
  s.camera->farClipPlane = 1000.0f;
  s.light = object(scene, "Sun", nullptr, true)->AddComponent<eng::Light>();
  s.light->shadows = eng::LightShadows::Hard;

  auto buttonObject = object(scene, "DoubleReward", s.completePanel, true);
  s.doubleReward = buttonObject->AddComponent<eng::Button>();
  game::bindDoubleRewardButton(s.doubleReward, s.hud);

  auto timerObject = object(scene, "Timer", nullptr, true);
  s.timer = timerObject->AddComponent<game::TimeManagment>();
  auto timerTextObject = object(scene, "TimerText", c, true);
  s.timerText = timerTextObject->AddComponent<eng::Text>();
  // The timer takes the object, not its Text component, unlike the text fields of the HUD.
  s.timer->Timetext = timerTextObject;

  h.Animalmode = s.Animalmode;
  h.MilkMode = s.MilkMode;
  h.game_complete_panel = s.completePanel;
  h.game_over_panel = s.overPanel;
  h.time_over_Panel = s.timeOverPanel;
  h.game_pause_Panel = s.pausePanel;
  h.game_rateus_panel = s.ratePanel;
  h.nextBtn = s.nextBtn;
  h.starObjP = s.starObjP;
  h.game_Score_text = s.scoreText;
  h.game_total_time_complete = s.timeComplete;
  h.game_total_time_fail = s.timeFail;
  h.game_total__time_over = s.timeOver;
  h.total_cash_com = s.cashCom;
  h.total_cash_fail = s.cashFail;
  h.total_cash_time = s.cashTime;
  h.notifyTxt = s.notifyTxt;
  h.levelNoTxt = s.levelNoTxt;
  h.click_audio_source = s.click;
  h.typingSound = s.typing;
  h.countingSound = s.counting;
  h.completeSound = s.complete;
  h.gp = s.music;
  h.chkPointSound = s.chkPoint;
  h.gateSound = s.gate;
  h.click_audio_clip = game::clips::kClick;
  h.notify_clip = game::clips::kNotify;
  h.notifyImg = s.notifyImg;
  h.blackImage = s.blackImage;
  h.joystic = s.joystic;
  h.vehicleControls = s.vehicleControls;
  h.vehicleCam = s.vehicleCam;
  h.chractercam = s.chractercam;
  h.chracter = s.chracter;
  h.animalModeEnv = s.animalModeEnv;
  h.milkModeEnv = s.milkModeEnv;
  h.starsSound = {s.stars.begin(), s.stars.end()};
  h.vehicleCamObj = s.camera;
  h.envDirectionalLight = s.light;
}

void HudTest::startLevel(int mode, int level) {
  // Both values must be stored before the load, because the HUD shows them from its first frame.
  // Handles copied out of s before this call belong to the previous scene.
  prefs->setInt(game::keys::Mode, mode);
  prefs->setInt(game::keys::levelno, level);
  rt.scenes().loadNow(kGameplay);
  rt.frame(0.0);
}

void HudTest::settle() {
  // The first frame carries out the requested load and the second lets the new scene run; a zero
  // step keeps the countdown where it starts.
  rt.frame(0.0);
  rt.frame(0.0);
}

int HudTest::runUntil(const std::function<bool()>& pred, int maxFrames, double dt) {
  int frames = 0;
  // The predicate is tested before each frame, so one that already holds returns 0. A result of
  // maxFrames doesn't tell whether it held at the end; the caller has to check.
  while (!pred() && frames < maxFrames) {
    rt.frame(dt);
    ++frames;
  }
  return frames;
}

}  // namespace hudtest
