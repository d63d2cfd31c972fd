/*
 * Feeds hand-made pointer frames and back presses to the ad overlay and checks whether the ad or
 * the game gets them. The two results read in opposite ways: true from routePointer leaves the
 * pointer to the game, while true from back means that the ad used the key. Ads are set up in the
 * shared Sandbox and not handed to the overlay. After a load, a show or a close, the tests run a
 * sandbox update before they check its effect.
 */
#include <gtest/gtest.h>

#include <memory>

#include "adsdk/AdSdk.h"
#include "app/ui/AdOverlay.h"

namespace {

using adsdk::Sandbox;

// A press and lift within a single frame: the button is not down at the end, yet both changes are
// flagged. Compared with the helpers below, the flags read as held, went down and went up.
app::PointerState tapAt(glm::vec2 p) {
  app::PointerState s;
  s.position = p;
  s.button = {false, true, true};
  return s;
}

app::PointerState pressAt(glm::vec2 p) {
  app::PointerState s;
  s.position = p;
  s.button = {true, true, false};
  return s;
}

app::PointerState holdAt(glm::vec2 p) {
  app::PointerState s;
  s.position = p;
  s.button = {true, false, false};
  return s;
}

app::PointerState liftAt(glm::vec2 p) {
  app::PointerState s;
  s.position = p;
  s.button = {false, false, true};
  return s;
}

// Sandbox is a single instance shared by all tests, so it is reset before and after each one. The
// overlay is a member, and GoogleTest builds a new fixture for each test, so no press carries
// over.
class AdOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sandbox().reset();
    sandbox().configure(adsdk::SandboxSettings::fromText(
        R"({"default": {"fill": true, "after": 0}})", "test.json"));
    // The same size as display, so ad rectangles and pointer positions share one set of
    // coordinates.
    sandbox().setScreen({1280, 720, 1.0f});
  }
  void TearDown() override { sandbox().reset(); }
  static Sandbox& sandbox() { return Sandbox::instance(); }

  // Takes two updates, one to deliver the loaded ad and one after show(). A failed ASSERT here
  // leaves only this helper, not the test that called it.
  void showInterstitial() {
    adsdk::InterstitialAd::load("unit", {}, [this](auto ad, const auto&) { ad_ = ad; });
    sandbox().update(0.01);
    ASSERT_TRUE(ad_);
    ad_->show();
    sandbox().update(0.01);
    ASSERT_TRUE(sandbox().fullScreen());
  }

  const glm::vec2 display{1280, 720};
  app::ui::AdOverlay overlay{{}};
  std::shared_ptr<adsdk::InterstitialAd> ad_;
};

glm::vec2 centre(const app::ui::Box& b) { return (b.min + b.max) * 0.5f; }

}  // namespace

TEST_F(AdOverlayTest, OnlyAFullScreenAdCoversTheScreen) {
  EXPECT_FALSE(app::ui::AdOverlay::coversScreen());
  showInterstitial();
  EXPECT_TRUE(app::ui::AdOverlay::coversScreen());
  sandbox().close();
  sandbox().update(0.01);
  EXPECT_FALSE(app::ui::AdOverlay::coversScreen());
}

TEST_F(AdOverlayTest, WithNoAdTheGameHasThePointer) {
  EXPECT_TRUE(overlay.routePointer(pressAt({640, 360}), display));
  EXPECT_TRUE(overlay.routePointer(holdAt({640, 360}), display));
}

TEST_F(AdOverlayTest, AFullScreenAdTakesEveryPressAndATapOnCloseClosesIt) {
  showInterstitial();
  EXPECT_FALSE(overlay.routePointer(tapAt({640, 360}), display));
  sandbox().update(0.01);
  EXPECT_TRUE(sandbox().fullScreen()) << "a tap beside the close button does nothing";

  // The tap that closes the ad is still kept from the game, so it cannot also press something
  // underneath.
  EXPECT_FALSE(
      overlay.routePointer(tapAt(centre(app::ui::AdOverlay::closeButton(display))), display));
  sandbox().update(0.01);
  EXPECT_FALSE(sandbox().fullScreen());
  EXPECT_TRUE(overlay.routePointer(holdAt({640, 360}), display)) << "the game has it back";
}

TEST_F(AdOverlayTest, TheBackButtonClosesTheAdAndOnlyThen) {
  EXPECT_FALSE(overlay.back()) << "no ad: the key is the game's";
  showInterstitial();
  EXPECT_TRUE(app::ui::AdOverlay::holdsDevices());
  EXPECT_TRUE(overlay.back());
  sandbox().update(0.01);
  EXPECT_FALSE(sandbox().fullScreen());
  EXPECT_FALSE(app::ui::AdOverlay::holdsDevices());
}

TEST_F(AdOverlayTest, SlidingOffTheCloseButtonBeforeLiftingKeepsTheAd) {
  // Pressing on the button is not enough to close the ad: here the press lands on it but the lift
  // does not, and the ad stays.
  showInterstitial();
  glm::vec2 close = centre(app::ui::AdOverlay::closeButton(display));
  overlay.routePointer(pressAt(close), display);
  overlay.routePointer(holdAt({640, 360}), display);
  overlay.routePointer(liftAt({640, 360}), display);
  sandbox().update(0.01);
  EXPECT_TRUE(sandbox().fullScreen());
}

TEST_F(AdOverlayTest, APressThatBeginsOnABannerStaysWithTheBannerUntilItLifts) {
  auto banner =
      adsdk::BannerView::create("banner", adsdk::AdSize::banner(), adsdk::AdPosition::Bottom);
  banner->load({});
  sandbox().update(0.01);
  auto shown = sandbox().visibleBanners();
  ASSERT_EQ(shown.size(), 1u);
  // The middle of the rectangle that the sandbox reports, so the test does not depend on how the
  // banner is placed.
  glm::vec2 on(shown[0].rect.x + shown[0].rect.width / 2,
               shown[0].rect.y + shown[0].rect.height / 2);
  EXPECT_FALSE(overlay.routePointer(pressAt(on), display));
  EXPECT_FALSE(overlay.routePointer(holdAt({640, 100}), display)) << "dragged off, still the ad's";
  // The frame of the lift still belongs to the banner; the pointer is free again from the next
  // press.
  EXPECT_FALSE(overlay.routePointer(liftAt({640, 100}), display));
  EXPECT_TRUE(overlay.routePointer(pressAt({640, 100}), display)) << "a new press off the banner";
}
