// The settings panel of the main menu and the stored switches that every screen applies.
#include <optional>

#include "MenuFixture.h"

namespace {

// Works the settings panel and checks that its switches reach the stored preferences, the audio
// sources and the later screens. Sound and music take effect differently: switching sound off sets
// the click source's volume to 0, while switching music off stops its source. Preferences outlive
// scene changes within a test, so opening another scene shows whether that screen applies them at
// its start. The audio backend's play history tells at what volume a click was started.
class Settings : public test::MenuTest {
 protected:
  void openPanel() {
    open(1);
    ASSERT_TRUE(click("SettingBtn"));
  }
  std::string graphicsShown() {
    auto button = object("GraphicsBtn");
    // The label is looked up as a child of this button; a missing button, label or text gives a
    // marker string that no expected level matches.
    auto label = button ? button->findChild("Label") : nullptr;
    auto t = label ? label->GetComponent<eng::Text>() : nullptr;
    return t ? t->text : "<none>";
  }
  std::shared_ptr<eng::AudioSource> menuClick() { return on<eng::AudioSource>("ClickSound"); }
  std::shared_ptr<eng::AudioSource> menuMusic() { return on<eng::AudioSource>("MenuMusic"); }
  // The volume the latest click was started at.
  float lastClickVolume() {
    // Searches from the newest entry backwards, because other clips may have been started since
    // the click.
    for (auto it = audio->history().rbegin(); it != audio->history().rend(); ++it)
      if (it->clip == "click") return it->volume;
    // No click is started at a negative volume, so this cannot be mistaken for a real one.
    return -1.0f;
  }
};

struct Stored {
  std::optional<int> value;
  // The off control is the one that turns the switch off, so it shows while the switch is on: for
  // an absent value, 0 or 2, but not for 1.
  bool offControlShown;
};

class PanelState : public Settings, public ::testing::WithParamInterface<Stored> {};

TEST_P(PanelState, OpeningThePanelShowsTheStoredSwitches) {
  if (GetParam().value) {
    prefs->setInt("SoundState", *GetParam().value);
    prefs->setInt("MusicState", *GetParam().value);
  }
  openPanel();
  EXPECT_EQ(active("soundOFFBtn"), GetParam().offControlShown);
  EXPECT_EQ(active("musicOFFBtn"), GetParam().offControlShown);
  EXPECT_TRUE(active("soundONBtn"));  // beneath, uncovered when the other is hidden
}

INSTANTIATE_TEST_SUITE_P(Values, PanelState,
                         ::testing::Values(Stored{std::nullopt, true}, Stored{0, true},
                                           Stored{1, false}, Stored{2, true}));

TEST_F(Settings, SoundOffClicksFirstThenSilencesTheMenuClick) {
  openPanel();
  ASSERT_TRUE(click("soundOFFBtn"));
  // The click is played before the switch takes effect, so switching off is still heard at 1 and
  // switching on again is silent.
  EXPECT_FLOAT_EQ(lastClickVolume(), 1.0f);
  EXPECT_EQ(prefs->getInt("SoundState"), 1);
  EXPECT_FLOAT_EQ(menuClick()->volume, 0.0f);
  EXPECT_FALSE(active("soundOFFBtn"));
  ASSERT_TRUE(click("soundONBtn"));
  EXPECT_FLOAT_EQ(lastClickVolume(), 0.0f);  // the click came before the volume
  EXPECT_EQ(prefs->getInt("SoundState"), 0);
  EXPECT_FLOAT_EQ(menuClick()->volume, 1.0f);
  EXPECT_TRUE(active("soundOFFBtn"));
}

TEST_F(Settings, MusicSwitchesActOnTheMenuMusicAtOnce) {
  openPanel();
  ASSERT_TRUE(menuMusic()->isPlaying());
  const int before = audio->playCount("click");
  ASSERT_TRUE(click("musicOFFBtn"));
  EXPECT_EQ(prefs->getInt("MusicState"), 1);
  EXPECT_FALSE(menuMusic()->isPlaying());
  EXPECT_FALSE(active("musicOFFBtn"));
  ASSERT_TRUE(click("musicONBtn"));
  EXPECT_EQ(prefs->getInt("MusicState"), 0);
  EXPECT_TRUE(menuMusic()->isPlaying());
  EXPECT_TRUE(active("musicOFFBtn"));
  // Both buttons click, since the music switch leaves the click sound alone.
  EXPECT_EQ(audio->playCount("click") - before, 2);
}

TEST_F(Settings, MusicSwitchedOffStaysOffOnEveryLaterScreen) {
  openPanel();
  ASSERT_TRUE(click("musicOFFBtn"));
  // The main menu comes last, to show that returning to it does not start the music again.
  for (int index : {2, 3, 4, 1}) {
    open(index);
    EXPECT_FALSE(on<eng::AudioSource>("MenuMusic")->isPlaying()) << "scene " << index;
  }
}

// The quality button names the stored level, steps low, medium, high and round again with a
// click each time, and the level is stored at once (the app draws the next frame with it).
TEST_F(Settings, GraphicsButtonStepsThroughTheQualityLevelsAndStoresEach) {
  prefs->setInt("farmtruckGraphicsQuality", 2);
  openPanel();
  EXPECT_EQ(graphicsShown(), "MEDIUM");
  const int before = audio->playCount("click");
  const struct {
    const char* shown;
    int stored;
  } steps[] = {{"HIGH", 3}, {"LOW", 1}, {"MEDIUM", 2}};
  for (const auto& step : steps) {
    ASSERT_TRUE(click("GraphicsBtn"));
    EXPECT_EQ(graphicsShown(), step.shown);
    EXPECT_EQ(prefs->getInt("farmtruckGraphicsQuality"), step.stored);
  }
  EXPECT_EQ(audio->playCount("click") - before, 3);
  // The sound and music rows are untouched by it.
  EXPECT_FALSE(prefs->hasKey("SoundState"));
  EXPECT_FALSE(prefs->hasKey("MusicState"));
}

TEST_F(Settings, WithNothingStoredThePanelShowsAndStoresTheDevicePick) {
  // The device is described before the scene opens, because the level is picked and stored by the
  // time the panel shows.
  rt.device().setMobile(true);
  rt.device().setMemoryMB(2048);
  openPanel();
  EXPECT_EQ(graphicsShown(), "LOW");
  // The pick is stored as well as shown, so a later visit finds a level and need not pick again.
  EXPECT_EQ(prefs->getInt("farmtruckGraphicsQuality"), 1);
}

struct Switches {
  std::optional<int> sound, music;
  // Sound off shows as volume 0 on the click source, music off as a source that is not playing.
  float clickVolume;
  bool musicPlays;
};

class EveryScreen : public Settings,
                    public ::testing::WithParamInterface<std::tuple<int, Switches>> {};

// A screen applies the stored switches when it starts (1 = off, anything else on).
TEST_P(EveryScreen, AppliesTheStoredSwitchesAtStart) {
  const auto [index, s] = GetParam();
  if (s.sound) prefs->setInt("SoundState", *s.sound);
  if (s.music) prefs->setInt("MusicState", *s.music);
  open(index);
  EXPECT_FLOAT_EQ(on<eng::AudioSource>("ClickSound")->volume, s.clickVolume);
  EXPECT_EQ(on<eng::AudioSource>("MenuMusic")->isPlaying(), s.musicPlays);
}

// Four screens times four switch pairs give sixteen cases. The last pair turns only the sound off,
// which shows that the switches do not affect each other.
INSTANTIATE_TEST_SUITE_P(
    Screens, EveryScreen,
    ::testing::Combine(::testing::Values(1, 2, 3, 4),
                       ::testing::Values(Switches{std::nullopt, std::nullopt, 1.0f, true},
                                         Switches{1, 1, 0.0f, false}, Switches{2, 2, 1.0f, true},
                                         Switches{1, 0, 0.0f, true})));

}  // namespace
