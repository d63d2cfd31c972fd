// Level selection on the shipped scene: which grid shows, which locks go, the clamping of
// stored progress, choosing a level and playing a locked one after a video.
#include <optional>

#include "MenuFixture.h"
#include "game/menus/LevelSelection.h"

namespace {

// Drives the level selection scene, build index 4, through stored preferences and button clicks,
// then reads back preferences, visible objects and recorded ad calls. A test writes its
// preferences before enter(), because that call stores the mode, loads the scene and runs the
// first frame, in which the screen starts. Video tests click a lock and later let RecordingAds
// deliver the result, so the state between request and result can be checked too. The last test
// replaces the build list with a small hand-made scene.
class Levels : public test::MenuTest {
 protected:
  void enter(int mode) {
    prefs->setInt("Mode", mode);
    open(4);
  }
  std::shared_ptr<game::LevelSelection> screen() { return on<game::LevelSelection>("LevelCanvas"); }
};

struct Progress {
  const char* name;
  int mode;
  // Mode 1 reads the first value and shows the milk grid, mode 2 the second value and the animal
  // grid.
  std::optional<int> unlock1, unlock2;  // stored before entry; nullopt = absent
  bool milkShown, animalShown;
  // An empty value here means the key must still be absent after entry, which differs from a
  // stored 0.
  std::optional<int> unlock1After, unlock2After;
  // Progress p opens indices 0 to p, so 3 leaves 10 - 4 = 6 milk locks, and an absent value, taken
  // as 0, leaves 9.
  int milkLocksUp, animalLocksUp;  // among 10 and 5
};

class LockGrid : public Levels, public ::testing::WithParamInterface<Progress> {};

TEST_P(LockGrid, OpensLevelsUpToTheStoredProgressOfTheCurrentModeOnly) {
  const Progress p = GetParam();
  // Written only when the row gives a value, so that the fresh rows really start without the key.
  if (p.unlock1) prefs->setInt("unlockmode1", *p.unlock1);
  if (p.unlock2) prefs->setInt("unlockmode2", *p.unlock2);
  enter(p.mode);
  EXPECT_EQ(active("MilkLevel"), p.milkShown);
  EXPECT_EQ(active("AnimalLevel"), p.animalShown);
  auto stored = [&](const char* key) -> std::optional<int> {
    // The key is looked up first because getInt() gives 0 for an absent key, which would hide
    // whether the screen created it.
    if (!prefs->hasKey(key)) return std::nullopt;
    return prefs->getInt(key);
  };
  EXPECT_EQ(stored("unlockmode1"), p.unlock1After);
  EXPECT_EQ(stored("unlockmode2"), p.unlock2After);
  // Locks of a hidden grid read as inactive; count them through the screen's own lists.
  auto up = [](const std::vector<eng::Ref<eng::GameObject>>& locks) {
    int n = 0;
    // An empty reference counts as no lock and is not dereferenced.
    for (auto& l : locks)
      if (l && l->activeSelf()) ++n;
    return n;
  };
  EXPECT_EQ(up(screen()->Levels_lock_button_mode1), p.milkLocksUp);
  EXPECT_EQ(up(screen()->Levels_lock_button_mode2), p.animalLocksUp);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, LockGrid,
    ::testing::Values(
        Progress{"FreshMilkCreatesTheKeyWithZero", 1, {}, {}, true, false, 0, {}, 9, 5},
        Progress{"FreshAnimal", 2, {}, {}, false, true, {}, 0, 10, 4},
        Progress{"BoundIsInclusive", 1, 3, {}, true, false, 3, {}, 6, 5},
        Progress{"MilkTwelveClampsToNineOtherModeUntouched", 1, 12, 7, true, false, 9, 7, 0, 5},
        Progress{"AnimalSevenClampsToFourOtherModeUntouched", 2, 12, 7, false, true, 12, 4, 10, 0},
        Progress{"MilkNineStays", 1, 9, {}, true, false, 9, {}, 0, 5},
        Progress{"AnimalFourStays", 2, {}, 4, false, true, {}, 4, 10, 0},
        Progress{"NoModeShowsNeitherAndOpensNothing", 0, 5, 2, false, false, 5, 2, 10, 5},
        Progress{"NegativeProgressOpensNothing", 1, -3, {}, true, false, -3, {}, 10, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Levels, EntryClearsTheModeFlagAndAsksForTheBanner) {
  // Set to true beforehand because RecordingAds starts with false, and the check below would then
  // pass without the screen doing anything.
  ads->modeSelectio = true;
  enter(1);
  EXPECT_FALSE(ads->modeSelectio);
  EXPECT_EQ(ads->count("ShowBanner"), 1);
  EXPECT_EQ(screen()->currentMode(), 1);
  EXPECT_EQ(game::LevelSelection::instance.get(), screen().get());
}

TEST_F(Levels, ChoosingAnOpenLevelStoresItAndShowsTheLoadingScreen) {
  // Progress 5 opens indices 0 to 5, so level 3 is free to choose; the number stored is the
  // button's own index, counted from 0.
  prefs->setInt("unlockmode1", 5);
  enter(1);
  EXPECT_FALSE(active("loading_img"));
  ASSERT_TRUE(click("MilkLevelBtn3"));
  EXPECT_EQ(clicks(), 1);
  EXPECT_TRUE(eng::Log::contains("CurrentLevel3"));
  EXPECT_EQ(prefs->getInt("levelno"), 3);
  EXPECT_TRUE(active("loading_img"));
}

TEST_F(Levels, ALockedLevelWithoutAVideoShowsTheToastOnly) {
  // RecordingAds has no video ready by default. The stored 1 would turn into 4 if the locked click
  // chose the level anyway.
  prefs->setInt("levelno", 1);
  enter(1);
  ASSERT_TRUE(click("MilkLock4"));
  ASSERT_FALSE(eng::Toast::history().empty());
  EXPECT_EQ(eng::Toast::history().back().text, "Connection Error");
  EXPECT_DOUBLE_EQ(eng::Toast::history().back().seconds, 2.2);
  EXPECT_EQ(prefs->getInt("levelno"), 1);
  EXPECT_EQ(clicks(), 0);
  EXPECT_EQ(ads->count("ShowRewardedVideo"), 0);
}

TEST_F(Levels, ACompletedVideoPlaysTheLockedAnimalLevelOnceWithoutUnlockingIt) {
  ads->videoReady = true;
  enter(2);
  ASSERT_TRUE(click("AnimalLock3"));
  // The level is stored at the click, before the video has a result; the flag, the vanished lock
  // and the loading screen come only with completion.
  EXPECT_EQ(prefs->getInt("levelno"), 3);
  EXPECT_FALSE(active("loading_img"));
  ads->finishVideo(true);
  EXPECT_EQ(prefs->getString("PlayWithvideo"), "true");
  EXPECT_FALSE(active("AnimalLock3"));
  EXPECT_TRUE(active("AnimalLock2"));
  EXPECT_TRUE(active("loading_img"));
  // Only the lock on screen goes away. The stored progress stays 0, so the video opens this level
  // without raising what later visits unlock.
  EXPECT_EQ(prefs->getInt("unlockmode2"), 0);
}

TEST_F(Levels, AnUnfinishedVideoStartsNothing) {
  ads->videoReady = true;
  enter(1);
  ASSERT_TRUE(click("MilkLock6"));
  ads->finishVideo(false);
  EXPECT_FALSE(active("loading_img"));
  EXPECT_TRUE(active("MilkLock6"));
  EXPECT_FALSE(prefs->hasKey("PlayWithvideo"));
  EXPECT_EQ(prefs->getInt("levelno"), 6);  // the next choice overwrites it
}

// A video that reports back after the player left must not mark the next level played as
// opened by video: that would keep its completion from raising the progress.
TEST_F(Levels, AVideoEndingAfterTheScreenIsGoneMarksNothing) {
  ads->videoReady = true;
  enter(1);
  ASSERT_TRUE(click("MilkLock6"));
  // The scene changes while RecordingAds still holds the callback, so the result arrives with the
  // requesting screen gone.
  open(3);
  ads->finishVideo(true);
  EXPECT_FALSE(prefs->hasKey("PlayWithvideo"));
}

TEST_F(Levels, BackClicksAndReturnsToModeSelectionWithoutAnAd) {
  enter(1);
  ASSERT_TRUE(click("Back_Button"));
  EXPECT_EQ(clicks(), 1);
  // The click only requests the load; the next frame carries it out.
  frame();
  EXPECT_EQ(scene(), 3);
  EXPECT_EQ(ads->count("Show_Interstitial(false)") + ads->count("Show_Interstitial(true)"), 0);
}

// A scene whose lock list is shorter than the stored progress: the loop stops at the end
// of the list with an error line instead of reading past it.
TEST_F(Levels, AShortLockListEndsTheLoopWithAnErrorLine) {
  prefs->setInt("unlockmode1", 9);
  // Four empty scenes come first so that the short one sits at index 4, the index a level
  // selection is opened with.
  rt.scenes().setBuildList({{"a", [](eng::Scene&) {}},
                            {"b", [](eng::Scene&) {}},
                            {"c", [](eng::Scene&) {}},
                            {"d", [](eng::Scene&) {}},
                            {"short", [](eng::Scene& s) {
                               auto root = s.CreateObject("Root");
                               auto screen = root->AddComponent<game::LevelSelection>();
                               screen->MilkLevel = root->CreateChild("Milk");
                               screen->AnimalLevel = root->CreateChild("Animal");
                               // The locks have indices 0 to 2, while progress 9 asks for 0 to 9,
                               // so index 3 is the first one missing and the one the error line
                               // names.
                               for (int i = 0; i < 3; ++i)
                                 screen->Levels_lock_button_mode1.push_back(
                                     root->CreateChild("Lock" + std::to_string(i)));
                             }}});
  prefs->setInt("Mode", 1);
  open(4);
  EXPECT_TRUE(eng::Log::contains("Levels_lock_button_mode1[3]"));
  // The last real lock is opened before the loop stops, so a short list still gets all the
  // unlocking it has room for.
  EXPECT_FALSE(active("Lock2"));
}

}  // namespace
