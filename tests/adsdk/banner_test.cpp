// Banner views: appearing when loaded, show/hide/destroy, silence after destroy, and where
// they land on the screen.

#include <memory>
#include <string>
#include <vector>

#include "SandboxFixture.h"

using namespace adsdk;

namespace {

// Handlers push into the fixture's trace through this, so a test can compare both which events
// came and in what order.
class BannerTest : public SandboxTest {
 protected:
  // Every event of the view goes into the trace.
  void watch(BannerView& view) {
    view.onLoaded.add([this] { trace.push_back("loaded"); });
    view.onFailedToLoad.add([this](const LoadAdError& e) {
      trace.push_back("failed: " + e.message + " unit=" + e.responseInfo.unitId);
    });
    view.onImpression.add([this] { trace.push_back("impression"); });
    view.onPaid.add([this](const AdValue&) { trace.push_back("paid"); });
  }
  std::vector<std::string> trace;
};

using Trace = std::vector<std::string>;

}  // namespace

TEST_F(BannerTest, LoadedViewShowsItselfAndHideShowNeedsNoNewLoad) {
  auto view = BannerView::create("b", AdSize::banner(), AdPosition::TopRight);
  watch(*view);
  view->load({});
  // load() answers on a later update, so straight after the call the unit has no state yet.
  EXPECT_EQ(sandbox().bannerState("b"), BannerState::None) << "still loading";
  pump(0.2);
  EXPECT_EQ(trace, (Trace{"loaded", "impression", "paid"}));
  EXPECT_EQ(sandbox().bannerState("b"), BannerState::Shown);
  ASSERT_EQ(sandbox().visibleBanners().size(), 1u);
  EXPECT_EQ(sandbox().visibleBanners()[0].rect, view->rect());

  view->hide();
  EXPECT_EQ(sandbox().bannerState("b"), BannerState::Hidden);
  EXPECT_TRUE(sandbox().visibleBanners().empty());
  view->show();
  EXPECT_EQ(sandbox().bannerState("b"), BannerState::Shown);
  // Gives a second impression the time to arrive, so that its absence means something.
  pump(0.2);
  EXPECT_EQ(trace.size(), 3u) << "the same ad shown again is no new impression";
  EXPECT_EQ(sandbox().journal().loads("b"), 1);
  // The view appearing by itself after the load counts as the first show, the explicit show() as
  // the second.
  EXPECT_EQ(sandbox().journal().shows("b"), 2);

  view->destroy();
  EXPECT_EQ(sandbox().bannerState("b"), BannerState::None);
  EXPECT_TRUE(sandbox().visibleBanners().empty());
}

// The failure is due after 0.3 s. Five frames of 0.05 s reach 0.25 s and must stay silent; the
// sixth delivers the error.
TEST_F(BannerTest, FailedLoadCarriesTheErrorTextAndResponseInfo) {
  configure(
      R"({"units": {"b": [{"fill": false, "error": "Request Error: No ad to show.", "after": 0.3}]}})");
  auto view = BannerView::create("b", AdSize::mediumRectangle(), AdPosition::BottomLeft);
  watch(*view);
  view->load({});
  pump(0.25);
  EXPECT_TRUE(trace.empty());
  pump(0.05);
  EXPECT_EQ(trace, (Trace{"failed: Request Error: No ad to show. unit=b"}));
  EXPECT_EQ(sandbox().bannerState("b"), BannerState::None);
}

// Covers three moments: a destroy while a load that would fill is pending, the same with one that
// would fail, and a destroy between show() and the impression it would have brought.
TEST_F(BannerTest, DestroyedViewNeverRaisesEvents) {
  configure(R"({"units": {"fail": [{"fill": false, "after": 0.5}]}})");
  for (const char* unit : {"fill", "fail"}) {
    auto view = BannerView::create(unit, AdSize::banner(), AdPosition::Top);
    watch(*view);
    view->load({});
    view->destroy();
    // Calls on a destroyed view have to be accepted and ignored, since the owner may still hold
    // the pointer.
    view->load({});
    view->show();
    pump(1.0);
    EXPECT_TRUE(trace.empty()) << unit;
  }
  // Destroyed after loading but before its impression was due.
  auto view = BannerView::create("late", AdSize::banner(), AdPosition::Top);
  // Hidden first, so that loading does not bring the impression yet and it is still owed when
  // show() is called.
  view->hide();
  view->load({});
  pump(0.2);
  // Attached after the load, so "loaded" is not in the trace and an empty trace proves that the
  // impression was dropped.
  watch(*view);
  view->show();
  view->destroy();
  pump(0.2);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(sandbox().bannerState("late"), BannerState::None);
}

// The inner block ends while the load is still pending and lets go of the last pointer. The
// sandbox must not keep the view alive or answer it; the flag lives outside the block so that it
// can be read afterwards.
TEST_F(BannerTest, ViewWhoseLastReferenceIsGoneAnswersNobody) {
  bool heard = false;
  {
    auto view = BannerView::create("b", AdSize::banner(), AdPosition::Top);
    view->onLoaded.add([&] { heard = true; });
    view->load({});
  }
  pump(0.2);
  EXPECT_FALSE(heard);
  EXPECT_TRUE(sandbox().visibleBanners().empty());
}

// An impression means the ad was on screen, so loading while hidden brings "loaded" alone. The
// impression and its payment follow on the first update after show().
TEST_F(BannerTest, HiddenBeforeLoadingStaysHiddenAndCountsItsImpressionWhenShown) {
  auto view = BannerView::create("b", AdSize::banner(), AdPosition::Bottom);
  watch(*view);
  view->hide();
  view->load({});
  pump(0.2);
  EXPECT_EQ(trace, (Trace{"loaded"}));
  EXPECT_EQ(sandbox().bannerState("b"), BannerState::Hidden);
  view->show();
  EXPECT_EQ(trace.size(), 1u) << "impression raised inside show()";
  sandbox().update(0.016);
  EXPECT_EQ(trace, (Trace{"loaded", "impression", "paid"}));
}

// Settings in the list go to successive loads: the first would fill at 1.0 s, the second fails at
// 0.1 s. The 2 s pump passes both times, yet only the newer load may answer. The journal still
// counts both requests.
TEST_F(BannerTest, NewerLoadOnTheSameViewSupersedesTheOlderOne) {
  configure(
      R"({"units": {"b": [{"fill": true, "after": 1.0}, {"fill": false, "error": "late", "after": 0.1}]}})");
  auto view = BannerView::create("b", AdSize::banner(), AdPosition::Top);
  watch(*view);
  view->load({});
  view->load({});
  pump(2.0);
  EXPECT_EQ(trace, (Trace{"failed: late unit=b"}));
  EXPECT_EQ(sandbox().journal().loads("b"), 2);
}

struct PlaceCase {
  const char* name;
  AdSize size;
  AdPosition position;
  // Expected x, y, width and height in pixels, with y counted from the top of the screen.
  Rect rect;
};

class BannerPlacement : public SandboxTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(BannerPlacement, RectIsInPixelsOnTheCurrentScreen) {
  // 1280 x 720 pixels at two pixels per dp: a 640 x 360 dp landscape phone.
  sandbox().setScreen({1280, 720, 2.0f});
  const PlaceCase& c = GetParam();
  auto view = BannerView::create("b", c.size, c.position);
  EXPECT_EQ(view->rect(), c.rect);
}

// At two pixels per dp the standard 320 x 50 dp banner is 640 x 100 pixels. Right-aligned it
// starts at 1280 - 640 = 640, centred at (1280 - 640) / 2 = 320, and at the bottom at 720 - 100 =
// 620. The rectangle is 600 x 500, so its top is 720 - 500 = 220. The portrait adaptive banner
// takes the short side of the screen, 720, as its width.
INSTANTIATE_TEST_SUITE_P(
    Cases, BannerPlacement,
    ::testing::Values(
        PlaceCase{"standardTopRight", AdSize::banner(), AdPosition::TopRight, {640, 0, 640, 100}},
        PlaceCase{"standardTopCentre", AdSize::banner(), AdPosition::Top, {320, 0, 640, 100}},
        PlaceCase{
            "standardBottomCentre", AdSize::banner(), AdPosition::Bottom, {320, 620, 640, 100}},
        PlaceCase{"rectangleBottomLeft",
                  AdSize::mediumRectangle(),
                  AdPosition::BottomLeft,
                  {0, 220, 600, 500}},
        PlaceCase{"smartIsFullWidthAndSlimOnAShortScreen",
                  AdSize::smartBanner(),
                  AdPosition::Bottom,
                  {0, 656, 1280, 64}},
        PlaceCase{"adaptiveIsFullWidth",
                  AdSize::anchoredAdaptiveFullWidth(),
                  AdPosition::Top,
                  {0, 0, 1280, 180}},
        PlaceCase{"adaptivePortraitWidth",
                  AdSize::anchoredAdaptiveFullWidth(Orientation::Portrait),
                  AdPosition::TopLeft,
                  {0, 0, 720, 112}}),
    [](const auto& info) { return std::string(info.param.name); });
