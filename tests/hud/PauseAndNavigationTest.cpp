// Start-up, sound switches, quality by memory, pause and resume, the steering schemes, the
// way out of the level and the return from the background.

#include <gtest/gtest.h>

#include <string>

#include "HudFixture.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "game/sound/ClipNames.h"
#include "game/state/PrefsKeys.h"
#include "vehicle/ControlScheme.h"

namespace hudtest {
namespace {

namespace keys = game::keys;

struct StartCase {
  int mode;
  int level;
  // The level as the player reads it, one more than the stored index.
  const char* levelText;
  bool milkGroups, animalGroups;
  bool inTruck;  // the second Milk level starts behind the wheel
};

class HudStartUp : public HudTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(HudStartUp, ShowsTheModesGroupsAndTheLevel) {
  const auto& c = GetParam();
  // An arbitrary stored score, to show that the score text comes from the prefs and not from a
  // default.
  prefs->setInt(keys::score, 1234);
  eng::Time::setTimeScale(0.0);  // as a paused level left it
  eng::Audio::setMasterVolume(0.0f);
  startLevel(c.mode, c.level);

  // A mode without a timer budget is over at once (time scale 0, muted), so only the others
  // show the start-up values.
  if (c.mode == 1 || c.mode == 2) {
    EXPECT_EQ(eng::Time::timeScale(), 1.0);
    EXPECT_EQ(eng::Audio::masterVolume(), 1.0f);
  }
  // The static instance must point at the HUD of the scene just built, not at one from an earlier
  // load.
  EXPECT_EQ(game::UIControler::instance.get(), s.hud.get());
  EXPECT_EQ(s.levelNoTxt->text, c.levelText);
  EXPECT_EQ(s.scoreText->text, "1234");
  EXPECT_EQ(s.MilkMode->activeSelf(), c.milkGroups);
  EXPECT_EQ(s.milkModeEnv->activeSelf(), c.milkGroups);
  EXPECT_EQ(s.Animalmode->activeSelf(), c.animalGroups);
  EXPECT_EQ(s.animalModeEnv->activeSelf(), c.animalGroups);
  // Walking and driving are exclusive: joystick, walker and walker camera go off together when the
  // vehicle controls and drive camera come on.
  EXPECT_EQ(s.joystic->activeSelf(), !c.inTruck);
  EXPECT_EQ(s.vehicleControls->activeSelf(), c.inTruck);
  EXPECT_EQ(s.vehicleCam->activeSelf(), c.inTruck);
  EXPECT_EQ(s.chractercam->activeSelf(), !c.inTruck);
  EXPECT_EQ(s.chracter->activeSelf(), !c.inTruck);
  EXPECT_EQ(ads->count("ShowBanner"), 1);
}

// The last row uses mode 0, which turns on neither group. Its level index is 1, as in the in-truck
// row, yet it opens on foot, so starting behind the wheel depends on the mode as well as the
// level.
INSTANTIATE_TEST_SUITE_P(Table, HudStartUp,
                         ::testing::Values(StartCase{1, 0, "1", true, false, false},
                                           StartCase{1, 1, "2", true, false, true},
                                           StartCase{1, 9, "10", true, false, false},
                                           StartCase{2, 1, "2", false, true, false},
                                           StartCase{0, 1, "2", false, false, false}));

struct SoundCase {
  int soundState, musicState;
  // The checkpoint and star sounds have their own levels, 0.5 and 0.7, when effects are on; the
  // other effects play at 1.
  float effects, checkpoint, star;
  bool music;
};

class HudSound : public HudTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(HudSound, SwitchesSetEffectVolumesAndMusic) {
  const auto& c = GetParam();
  // Both switches are stored before the level loads, since the volumes and the music are checked
  // right after start-up.
  prefs->setInt(keys::SoundState, c.soundState);
  prefs->setInt(keys::MusicState, c.musicState);
  startLevel(1, 0);
  for (const auto& src : {s.click, s.typing, s.counting, s.complete, s.gate}) {
    EXPECT_EQ(src->volume, c.effects) << src->gameObject().name();
  }
  EXPECT_EQ(s.chkPoint->volume, c.checkpoint);
  for (const auto& star : s.stars) EXPECT_EQ(star->volume, c.star);
  EXPECT_EQ(s.music->isPlaying(), c.music);
}

// The stored value 1 means off. 0 leaves the sound on, and so does 2, as the last row shows, so
// the switch isn't a plain zero or non-zero test. The middle rows show that effects and music
// don't affect each other.
INSTANTIATE_TEST_SUITE_P(Table, HudSound,
                         ::testing::Values(SoundCase{0, 0, 1.0f, 0.5f, 0.7f, true},
                                           SoundCase{1, 0, 0.0f, 0.0f, 0.0f, true},
                                           SoundCase{0, 1, 1.0f, 0.5f, 0.7f, false},
                                           SoundCase{2, 2, 1.0f, 0.5f, 0.7f, true}));

struct RamCase {
  bool mobile;
  int memoryMB;
  float farClip;
  eng::LightShadows shadows;
};

class HudRamCheck : public HudTest, public ::testing::WithParamInterface<RamCase> {};

TEST_P(HudRamCheck, PicksViewDistanceAndShadowsByMemoryOnPhones) {
  const auto& c = GetParam();
  // The device is described before the level loads because the quality step runs during start-up.
  rt.device().setMobile(c.mobile);
  rt.device().setMemoryMB(c.memoryMB);
  startLevel(1, 0);
  EXPECT_EQ(s.camera->farClipPlane, c.farClip);
  EXPECT_EQ(s.light->shadows, c.shadows);
}

// 3096 MB is the largest size that still gets the short view and no shadows; at 3097 the view
// grows to 450 with soft shadows.
INSTANTIATE_TEST_SUITE_P(Table, HudRamCheck,
                         ::testing::Values(RamCase{true, 3096, 200.0f, eng::LightShadows::None},
                                           RamCase{true, 3097, 450.0f, eng::LightShadows::Soft},
                                           RamCase{true, 1024, 200.0f, eng::LightShadows::None},
                                           // elsewhere the scene's own settings stay
                                           RamCase{false, 1024, 1000.0f, eng::LightShadows::Hard}));

TEST_F(HudTest, EscapePausesAndResumesButNotBehindAResultPanel) {
  startLevel(1, 0);
  // Holds the key for one frame and then releases it, so the next call counts as a new press.
  auto escape = [&] {
    rt.input().setKey(eng::Key::Escape, true);
    rt.frame(1.0 / 60);
    rt.input().setKey(eng::Key::Escape, false);
  };
  escape();
  EXPECT_TRUE(s.pausePanel->activeSelf());
  EXPECT_EQ(eng::Time::timeScale(), 0.0);
  escape();
  EXPECT_FALSE(s.pausePanel->activeSelf());
  EXPECT_EQ(eng::Time::timeScale(), 1.0);
  // Time is stopped but the pause panel is hidden. Escape must not open the panel here, or the
  // player could pause and resume out of a finished level.
  eng::Time::setTimeScale(0.0);  // as behind the failure panel
  escape();
  EXPECT_FALSE(s.pausePanel->activeSelf());
}

TEST_F(HudTest, PauseStopsAndMutesResumeRestores) {
  startLevel(1, 0);
  s.hud->Pause_Button();
  EXPECT_TRUE(s.pausePanel->activeSelf());
  EXPECT_EQ(eng::Time::timeScale(), 0.0);
  EXPECT_EQ(eng::Audio::masterVolume(), 0.0f);
  // The true argument is the mrec flag. Resuming has to take that banner down again, which is why
  // HideBannerMRECT is counted below.
  EXPECT_EQ(ads->count("Show_Interstitial(true)"), 1);
  EXPECT_EQ(audio->playCount(game::clips::kClick), 1);

  s.hud->Resume_Button();
  EXPECT_FALSE(s.pausePanel->activeSelf());
  EXPECT_EQ(eng::Time::timeScale(), 1.0);
  EXPECT_EQ(eng::Audio::masterVolume(), 1.0f);
  EXPECT_EQ(ads->count("HideBannerMRECT"), 1);
  EXPECT_EQ(audio->playCount(game::clips::kClick), 2);
}

struct SchemeCase {
  // The name handed to the HUD's call(), as a button would name its operation; it also serves as
  // the test name.
  const char* op;
  bool tilt, wheel;
};

class HudScheme : public HudTest, public ::testing::WithParamInterface<SchemeCase> {};

TEST_P(HudScheme, SchemeButtonSetsTheSwitchesAndResumesForTheRun) {
  const auto& c = GetParam();
  // Starts from the opposite of both expected switches, so a button that set only one of them
  // would fail. For "Arrow" both begin as true and must end as false.
  veh::ControlScheme::current().set(!c.tilt, !c.wheel);
  startLevel(1, 0);
  s.hud->Pause_Button();
  ASSERT_TRUE(s.hud->call(c.op));
  EXPECT_EQ(veh::ControlScheme::current().tiltSteering, c.tilt);
  EXPECT_EQ(veh::ControlScheme::current().wheelSteering, c.wheel);
  EXPECT_FALSE(s.pausePanel->activeSelf());
  EXPECT_EQ(eng::Time::timeScale(), 1.0);
  EXPECT_EQ(eng::Audio::masterVolume(), 1.0f);
  EXPECT_EQ(ads->count("HideBannerMRECT"), 1);
  // One click from Pause_Button and one from the scheme button.
  EXPECT_EQ(audio->playCount(game::clips::kClick), 2);

  // The choice outlives the level; nothing of it is stored.
  s.hud->Restart_Button();
  settle();
  EXPECT_EQ(veh::ControlScheme::current().tiltSteering, c.tilt);
  EXPECT_EQ(veh::ControlScheme::current().wheelSteering, c.wheel);
  EXPECT_EQ(prefs->keys(), (std::vector<std::string>{keys::Mode, keys::levelno}));
}

INSTANTIATE_TEST_SUITE_P(Table, HudScheme,
                         ::testing::Values(SchemeCase{"Tile", true, false},
                                           SchemeCase{"Steering", false, true},
                                           SchemeCase{"Arrow", false, false}),
                         [](const auto& info) { return std::string(info.param.op); });

struct NavCase {
  const char* op;
  bool toMainMenu;
  // True just for Next_Button, the one way out here that asks for the loading panel.
  bool loadingPanel;
};

class HudNavigation : public HudTest, public ::testing::WithParamInterface<NavCase> {};

TEST_P(HudNavigation, LeavesTheLevelWithTimeRunningAndVolumeUntouched) {
  const auto& c = GetParam();
  startLevel(1, 0);
  s.hud->Pause_Button();  // time stopped, sound muted
  // Drops what the pause recorded, so the counts below belong to the tested operation alone.
  ads->calls.clear();
  ASSERT_TRUE(s.hud->call(c.op));
  // Time has to run again before the next scene opens, or that scene would start frozen by the
  // pause.
  EXPECT_EQ(eng::Time::timeScale(), 1.0);
  EXPECT_EQ(eng::Audio::masterVolume(), 0.0f);  // the next scene's start-up sets it
  EXPECT_EQ(ads->count("HideBannerMRECT"), 1);
  EXPECT_EQ(ads->count("LoadingPanelWithMREC3S"), c.loadingPanel ? 1 : 0);

  // The operations only request a load; this frame carries it out.
  rt.frame(0.0);
  EXPECT_EQ(rt.scenes().activeIndex(), c.toMainMenu ? kMainMenu : kGameplay);
  // startLevel accounts for the first gameplay build. Next and Restart build the scene a second
  // time, while going back builds the menu once and leaves this count at 1.
  EXPECT_EQ(gameplayBuilds, c.toMainMenu ? 1 : 2);
  EXPECT_EQ(mainMenuBuilds, c.toMainMenu ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, HudNavigation,
                         ::testing::Values(NavCase{"Next_Button", false, true},
                                           NavCase{"Restart_Button", false, false},
                                           NavCase{"Back_To_Mainmenu", true, false}),
                         [](const auto& info) { return std::string(info.param.op); });

TEST_F(HudTest, NextAfterCompletionStartsTheStoredLevel) {
  prefs->setInt(keys::unlockmode1, 6);
  startLevel(1, 5);
  // Together these two calls take the stored level from index 5 to 6, which the HUD shows as "7".
  s.hud->Level_complet();
  s.hud->Next_Button();
  // The reload refills s, so the texts read below are those of the new scene. No time passes in
  // settle, so the countdown still shows its opening value.
  settle();
  EXPECT_EQ(s.levelNoTxt->text, "7");
  EXPECT_EQ(s.timerText->text, "18 : 58");  // Milk level index 6
}

struct ResumeCase {
  // The value handed to applicationPause: true on going to the background, false on coming back.
  bool paused;
  // What otherADClick() answers. True suppresses the app open ad, so a player returning from an ad
  // isn't shown another at once.
  bool adClick;
  bool appOpen;
};

class HudBackground : public HudTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(HudBackground, ComingBackShowsTheAppOpenAdUnlessAnAdWasJustAskedFor) {
  const auto& c = GetParam();
  startLevel(1, 0);
  // Set after the level has started, so only the pause event below is tested with this answer.
  ads->adClick = c.adClick;
  rt.applicationPause(c.paused);
  EXPECT_EQ(ads->count("ShowOpenAppAdIfAvailable"), c.appOpen ? 1 : 0);
}

// Of the three rows only a return with no ad click shows the ad; going to the background doesn't
// show it even without a click.
INSTANTIATE_TEST_SUITE_P(Table, HudBackground,
                         ::testing::Values(ResumeCase{false, false, true},
                                           ResumeCase{false, true, false},
                                           ResumeCase{true, false, false}));

}  // namespace
}  // namespace hudtest
