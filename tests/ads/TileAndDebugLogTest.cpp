// The cross-promotion tile and the on-screen debug log.

#include <set>

#include "AdsFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Widgets.h"
#include "game/ads/Advertisements.h"
#include "game/ads/RandomAdsManagment.h"
#include "game/ads/ScreenWriter.h"

namespace {

using game::RandomAdsManagment;

class PromotionTile : public AdsFixture {
 protected:
  // Builds a tile on its own canvas and swaps in the test's lists before a frame has run. Links
  // are made in picture order, so the link at index i belongs to the picture at index i.
  std::shared_ptr<RandomAdsManagment> tile(std::vector<std::string> pictures) {
    auto canvas = rt->scenes().activeScene().CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    auto obj = game::ads::addPromotionTile(*canvas);
    auto t = obj->GetComponent<RandomAdsManagment>();
    t->promImages = pictures;
    t->strLinks.clear();
    for (auto& p : pictures) t->strLinks.push_back("https://example.com/" + p);
    return t;
  }
};

TEST_F(PromotionTile, WithOnePictureItAlwaysOpensTheFirstLink) {
  start();
  auto t = tile({"truck"});
  for (int i = 0; i < 5; ++i) {
    // Long enough for the tile to have left its opening second and picked a picture before each
    // click.
    run(1.8);
    EXPECT_TRUE(eng::clickButton("RandomAdsTile"));
  }
  const auto& opened = rt->device().openedURLs();
  ASSERT_EQ(opened.size(), 5u);
  for (auto& u : opened) EXPECT_EQ(u, "https://example.com/truck");
}

TEST_F(PromotionTile, TheLinkFollowsThePictureAndAPausedGameStopsTheRotation) {
  start();
  auto t = tile({"a", "b", "c", "d"});
  auto image = t->gameObject().GetComponent<eng::Image>();
  run(0.9);
  EXPECT_EQ(t->linkNo, 0);  // the first second keeps the editor picture and the first link
  // The tests ask for more than one distinct index in twenty rounds, not for all four, so they do
  // not depend on the order of the rotation.
  std::set<int> seen;
  for (int i = 0; i < 20; ++i) {
    run(1.8);
    seen.insert(t->linkNo);
    // Picture and link must share one index at every check; otherwise a tap would open the link of
    // another picture.
    EXPECT_EQ(image->icon, t->promImages[static_cast<size_t>(t->linkNo)]);
  }
  EXPECT_GT(seen.size(), 1u);
  eng::Time::setTimeScale(0);
  // A copy, not a reference, since a reference would follow the picture and make the comparison
  // below meaningless.
  const std::string frozen = image->icon;
  const int frozenLink = t->linkNo;
  run(20);
  EXPECT_EQ(image->icon, frozen);
  EXPECT_EQ(t->linkNo, frozenLink);
}

// Both the rotation and the click meet an empty list. Each has to log a line naming the list and
// carry on, and the click must not open a URL.
TEST_F(PromotionTile, NoPicturesIsAnErrorLineNotACrash) {
  start();
  auto t = tile({});
  run(1.5);
  EXPECT_TRUE(eng::Log::contains("promImages is empty"));
  t->linkButtonClick();
  EXPECT_TRUE(eng::Log::contains("strLinks[0]"));
  EXPECT_TRUE(rt->device().openedURLs().empty());
}

class DebugLog : public AdsFixture {
 protected:
  // Starts from the defaults and switches debug on, so these tests differ from the rest in that
  // one setting.
  game::AdSettings settings() override {
    auto s = game::AdSettings::defaults();
    s.debug = true;
    return s;
  }
};

TEST_F(DebugLog, DebugModeWritesOnScreenAndClearEmptiesIt) {
  start();
  run(0.5);
  auto holder = eng::GameObject::Find("DebugMessagesHolder");
  ASSERT_TRUE(holder);
  auto writer = holder->GetComponent<game::ScreenWriter>();
  // Matches whole messages, unlike Log::contains, so the texts below have to be exact.
  auto has = [&](const std::string& m) {
    return std::find(writer->messages.begin(), writer->messages.end(), m) != writer->messages.end();
  };
  EXPECT_TRUE(has("User GDPR consent is set to: Unset"));
  EXPECT_TRUE(has("Admob Start Initialization"));
  EXPECT_TRUE(eng::Log::contains("Admob Interstitial ID: sandbox-interstitial-high"));
  // The writer was fetched before the scene change. Clear has to empty that same object, so the
  // message holder and its button must both outlive the scene.
  rt->scenes().LoadScene(1);
  frames(2);
  EXPECT_TRUE(eng::clickButton("Clear"));
  EXPECT_TRUE(writer->messages.empty());
  // Clearing must leave the writer working: a message sent afterwards has to appear in the list
  // again.
  game::Advertisements::Instance().HideBanner();
  EXPECT_TRUE(has("Hide banners"));
}

// The same call as in debug mode, but here there must be no holder object and no log line.
TEST_F(AdsFixture, OutsideDebugModeNothingIsWrittenOnScreen) {
  start();
  run(0.5);
  game::Advertisements::Instance().HideBanner();
  EXPECT_FALSE(eng::GameObject::Find("DebugMessagesHolder"));
  EXPECT_FALSE(eng::Log::contains("Hide Banners"));
}

}  // namespace
