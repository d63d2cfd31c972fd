// The showroom and the coin economy, on the shipped truck-selection scene (prices 0, 1500,
// 3000, 5000; videos 0, 3, 5, 8).
#include <string>

#include "MenuFixture.h"
#include "game/menus/TruckSelection.h"
#include "game/state/PrefsKeys.h"
#include "scenes/gp/data/TruckStats.h"
#include "scenes/menus/ShowroomTrucks.h"

namespace {

using game::keys::vehicleLockKey;
using game::keys::videosWatchedKey;

// The helpers share one open scene, and values a test wants found on entry must be stored before
// enter(). screen() looks the component up at each call, so it can't serve once another scene is
// open.
class Showroom : public test::MenuTest {
 protected:
  void enter() { open(2); }
  std::shared_ptr<game::TruckSelection> screen() { return on<game::TruckSelection>("TruckCanvas"); }
  // Steps n trucks on from the one on show, so it reaches truck n only straight after enter(). The
  // ASSERT leaves this helper alone: after a failed click the calling test still runs on.
  void showTruck(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(click("Next_Truck_Button"));
    frame();
  }
};

// The seeds differ from what entry must leave behind: a stored vehicle of 2 has to become 0, and a
// raised mode flag has to drop. With matching seeds those checks would pass even if entry did
// nothing.
TEST_F(Showroom, EntryOwnsTruckZeroStartsOnItAndShowsTheCoins) {
  prefs->setInt("vehicle", 2);
  prefs->setInt("score", 1234);
  ads->modeSelectio = true;
  enter();
  EXPECT_EQ(prefs->getInt(vehicleLockKey(0)), 1);
  EXPECT_EQ(prefs->getInt("vehicle"), 0);
  EXPECT_EQ(screen()->truckOnShow(), 0);
  EXPECT_EQ(text("total_cash_text"), "1234");
  EXPECT_FALSE(ads->modeSelectio);
  EXPECT_EQ(ads->count("ShowBanner"), 1);
  EXPECT_TRUE(active("Play_Button"));
  EXPECT_FALSE(active("Buy_Truck"));
  EXPECT_FALSE(active("Pre_Truck_Button"));
  EXPECT_TRUE(active("Next_Truck_Button"));
  EXPECT_TRUE(active("Truck0"));
  EXPECT_FALSE(active("Truck1"));
}

// The showroom reads each truck from the same record the level does: its name, price and
// videos, the level's model, and a data sheet worked out from its handling.
TEST_F(Showroom, EachTruckIsShownFromItsOneRecord) {
  const auto records = scenes::showroomTrucks();
  ASSERT_EQ(records.size(), 4u);
  enter();
  for (size_t i = 0; i < records.size(); ++i) {
    const auto& r = records[i];
    const std::string n = std::to_string(i);
    // Truck 0 is already on show after enter(), so each later round needs a single step;
    // showTruck(i) would overshoot.
    if (i > 0) showTruck(1);
    auto sheet = object("Spec" + n);
    ASSERT_TRUE(sheet) << "truck " << n;
    auto shown = [&](const char* label) {
      auto t = sheet->findChild(label);
      return t && t->GetComponent<eng::Text>() ? t->GetComponent<eng::Text>()->text : "<none>";
    };
    EXPECT_EQ(shown("Name"), r.name);
    const auto stats = scenes::gp::truckStats(r.tuning);
    // std::stod reads the leading number and ignores a unit after it. The tolerance of half a unit
    // leaves room for a figure rounded to whole numbers; 0.05 does the same for one decimal.
    EXPECT_NEAR(std::stod(shown("SpeedValue")), stats.topSpeedKmh, 0.5) << shown("SpeedValue");
    EXPECT_EQ(shown("PowerValue"), std::to_string(stats.powerHp) + " hp");
    EXPECT_NEAR(std::stod(shown("LoadValue")), stats.loadTonnes, 0.05) << shown("LoadValue");
    const std::string sprint = shown("SprintValue");
    // Needed before the substr below: npos + 4 wraps round to 3, and the parse would start at a
    // meaningless place.
    ASSERT_NE(sprint.find(" in "), std::string::npos) << sprint;
    // The time follows " in ", four characters long: in a text such as "0-50 in 7.3" the match is
    // at 4, so the number is read from 8.
    EXPECT_NEAR(std::stod(sprint.substr(sprint.find(" in ") + 4)), stats.zeroTo50Seconds, 0.05)
        << sprint;
    EXPECT_EQ(screen()->vehicleprices.at(i), r.price);
    EXPECT_EQ(screen()->watchVideoCount.at(i), r.videos);
    auto body = object("Truck" + n) ? object("Truck" + n)->findChild("Body") : nullptr;
    ASSERT_TRUE(body) << "truck " << n << " stands as the level builds it";
    for (size_t p = 0; p < r.parts.size(); ++p)
      EXPECT_TRUE(body->findChild(r.parts[p].name))
          << "truck " << n << " lacks " << r.parts[p].name;
  }
}

TEST_F(Showroom, BrowsingWritesTheTruckShowsItsPanelAndLockedLook) {
  enter();
  ASSERT_TRUE(click("Next_Truck_Button"));
  frame();
  EXPECT_EQ(prefs->getInt("vehicle"), 1);
  EXPECT_TRUE(active("Truck1"));
  EXPECT_FALSE(active("Truck0"));
  EXPECT_TRUE(active("Spec1"));
  EXPECT_FALSE(active("Spec0"));
  EXPECT_TRUE(active("Buy_Truck"));
  EXPECT_TRUE(active("truck_lock"));
  EXPECT_FALSE(active("Play_Button"));
  EXPECT_EQ(text("truck_price"), "1500");
  EXPECT_EQ(text("watchedVideoText"), "0/3");
  EXPECT_EQ(audio->playCount("truck_change"), 1);
  EXPECT_EQ(clicks(), 0);  // browsing plays the truck-change sound instead of the click

  // Truck 1 is on show here, so two steps reach truck 3, the last; one step back then stores 2.
  showTruck(2);
  EXPECT_FALSE(active("Next_Truck_Button"));  // last truck
  EXPECT_TRUE(active("Pre_Truck_Button"));
  ASSERT_TRUE(click("Pre_Truck_Button"));
  EXPECT_EQ(prefs->getInt("vehicle"), 2);
}

// Calls the handlers directly, because the screen hides the button that would step past an end.
// Back from 0 gives 3, and on from 3 gives 0.
TEST_F(Showroom, BrowseStepsWrapPastEitherEnd) {
  enter();
  auto s = screen();
  s->Pre_Truck_Button();
  EXPECT_EQ(s->truckOnShow(), 3);
  s->Next_Truck_Button();
  EXPECT_EQ(s->truckOnShow(), 0);
  EXPECT_EQ(prefs->getInt("vehicle"), 0);
}

// One case: the coins held before the click, whether the truck is sold, and the coins left. A
// refused sale must leave the coins unchanged.
struct Purchase {
  int score;
  bool bought;
  int scoreAfter;
};

class Buying : public Showroom, public ::testing::WithParamInterface<Purchase> {};

// Truck 1 costs 1500.
TEST_P(Buying, AtThePriceBuysOneBelowShowsThePanel) {
  const Purchase p = GetParam();
  prefs->setInt("score", p.score);
  enter();
  showTruck(1);
  ASSERT_TRUE(click("Buy_Truck"));
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(prefs->getInt("score"), p.scoreAfter);
  EXPECT_EQ(text("total_cash_text"), std::to_string(p.scoreAfter));
  // Comparing the lock state with p.bought checks both outcomes in one line: 1 after a sale,
  // anything else after a refusal.
  EXPECT_EQ(prefs->getInt(vehicleLockKey(1)) == 1, p.bought);
  EXPECT_EQ(active("NotCash_panel"), !p.bought);
  EXPECT_EQ(ads->count("ShowBannerMRECT"), p.bought ? 0 : 1);
  EXPECT_EQ(active("Play_Button"), p.bought);  // at once, without waiting a frame
  EXPECT_EQ(active("Buy_Truck"), !p.bought);
  EXPECT_EQ(active("confettiParticles"), p.bought);
}

// The first two cases sit on either side of the price: 1500 buys and leaves 0, 1499 is one coin
// short. 9000 leaves 7500, which shows that the price is taken off rather than the balance
// cleared.
INSTANTIATE_TEST_SUITE_P(Coins, Buying,
                         ::testing::Values(Purchase{1500, true, 0}, Purchase{1499, false, 1499},
                                           Purchase{9000, true, 7500}, Purchase{0, false, 0}));

TEST_F(Showroom, ConfettiPlaysForOnePointTwoSecondsOfGameTime) {
  // Exactly the price of truck 2, so the sale goes through and starts the confetti.
  prefs->setInt("score", 3000);
  enter();
  showTruck(2);
  ASSERT_TRUE(click("Buy_Truck"));
  EXPECT_EQ(prefs->getInt(vehicleLockKey(2)), 1);
  EXPECT_EQ(audio->playCount("confetti"), 1);
  // The two runs bracket the limit: still playing at 1.0 s, gone by 1.3 s.
  runFor(1.0);
  EXPECT_TRUE(active("confettiParticles"));
  runFor(0.3);
  EXPECT_FALSE(active("confettiParticles"));
}

// No coins are stored, so truck 3 at 5000 can't be bought and the panel opens. The two clicks
// counted are Buy_Truck and No.
TEST_F(Showroom, NoClosesThePanelAndTheRectangle) {
  enter();
  showTruck(3);
  ASSERT_TRUE(click("Buy_Truck"));
  ASSERT_TRUE(click("No"));
  EXPECT_FALSE(active("NotCash_panel"));
  EXPECT_EQ(ads->count("HideBannerMRECT"), 1);
  EXPECT_EQ(clicks(), 2);
}

TEST_F(Showroom, VideosCountPerTruckAndUnlockAtTheRequirement) {
  ads->videoReady = true;
  enter();
  showTruck(1);  // needs 3
  for (int i = 0; i < 3; ++i) {
    // Checked before each video, so the counter must still be there after 0, 1 and 2 of them; only
    // the third unlocks the truck.
    EXPECT_TRUE(active("watchedVideoText"));
    ASSERT_TRUE(click("WatchVideoVehicle"));
    ads->finishVideo(true);
    frame();
  }
  EXPECT_EQ(prefs->getInt(videosWatchedKey(1)), 3);
  EXPECT_EQ(prefs->getInt(videosWatchedKey(2)), 0);
  EXPECT_EQ(prefs->getInt(vehicleLockKey(1)), 1);
  EXPECT_TRUE(active("Play_Button"));
  EXPECT_FALSE(active("WatchVideoVehicle"));
  EXPECT_FALSE(active("truck_lock"));
  EXPECT_EQ(clicks(), 0);  // the video button plays no click
  EXPECT_EQ(ads->count("ShowRewardedVideo(advertiser callback)"), 3);
}

TEST_F(Showroom, AnUnfinishedVideoCountsNothing) {
  ads->videoReady = true;
  enter();
  showTruck(1);
  ASSERT_TRUE(click("WatchVideoVehicle"));
  ads->finishVideo(false);
  frame();
  EXPECT_EQ(prefs->getInt(videosWatchedKey(1)), 0);
  EXPECT_EQ(text("watchedVideoText"), "0/3");
}

// The scene changes while the video is still running, so the reward must not depend on the
// showroom object being alive, and it must remember which truck was on show at the click.
TEST_F(Showroom, AVideoEndingAfterTheShowroomIsGoneStillCountsForItsTruck) {
  ads->videoReady = true;
  enter();
  showTruck(2);
  ASSERT_TRUE(click("WatchVideoVehicle"));
  open(1);
  ads->finishVideo(true);
  EXPECT_EQ(prefs->getInt(videosWatchedKey(2)), 1);
}

TEST_F(Showroom, NoVideoReadyShowsTheToastAndAsksNothing) {
  enter();
  showTruck(1);
  ASSERT_TRUE(click("WatchVideoVehicle"));
  // Guards the back() calls below, which are undefined on an empty history.
  ASSERT_FALSE(eng::Toast::history().empty());
  EXPECT_EQ(eng::Toast::history().back().text, "Connection Error...");
  EXPECT_DOUBLE_EQ(eng::Toast::history().back().seconds, 1.5);
  EXPECT_EQ(ads->count("ShowRewardedVideo(advertiser callback)"), 0);
}

TEST_F(Showroom, ATruckWithNoVideoRequirementIsOwnedWhenShown) {
  enter();
  // Replaces the shipped requirement of 3 for truck 1 with 0. It has to happen before the truck is
  // shown, since showing it is what grants ownership, with no coins or video spent.
  screen()->watchVideoCount = {0, 0, 5, 8};
  showTruck(1);
  EXPECT_EQ(prefs->getInt(vehicleLockKey(1)), 1);
  EXPECT_TRUE(active("Play_Button"));
}

TEST_F(Showroom, PlayLogsTheTruckRaisesTheModeFlagAndMovesOn) {
  enter();
  ASSERT_TRUE(click("Play_Button"));
  // The number at the end is the truck on show. The log and the flag are checked before the frame,
  // the new scene only after it.
  EXPECT_TRUE(eng::Log::contains("vehicle no next 0"));
  EXPECT_TRUE(ads->modeSelectio);
  frame();
  EXPECT_EQ(scene(), 3);
}

TEST_F(Showroom, BackAsksForAnInterstitialAndReturnsToTheMainMenu) {
  enter();
  ASSERT_TRUE(click("Back_To_MainMenu"));
  EXPECT_EQ(ads->count("Show_Interstitial(false)"), 1);
  frame();
  EXPECT_EQ(scene(), 1);
}

// A stored 1 means off for both switches. Effects are muted by a volume of 0, while the music must
// not be playing at all.
TEST_F(Showroom, StoredSwitchesSilenceEveryEffectSourceAndTheMusic) {
  prefs->setInt("SoundState", 1);
  prefs->setInt("MusicState", 1);
  enter();
  for (const char* name : {"ClickSound", "TruckChangeSound", "ConfettiSound"})
    EXPECT_FLOAT_EQ(on<eng::AudioSource>(name)->volume, 0.0f) << name;
  EXPECT_FALSE(on<eng::AudioSource>("MenuMusic")->isPlaying());
}

}  // namespace
