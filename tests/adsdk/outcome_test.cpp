// Load answers: which outcome a load gets, and on which update it arrives.

#include <optional>
#include <string>
#include <vector>

#include "SandboxFixture.h"

using namespace adsdk;

namespace {

// The answer of one interstitial load: "fill" or the error text; empty while unanswered.
struct Answer {
  // Either "fill" or the message of the load error, so a test can compare every kind of answer as
  // one string.
  std::string text;
  ResponseInfo info;
};

// Starts a load and returns at once. The callback writes through a reference to out, so the
// caller's optional has to live until the update that delivers the answer.
void loadInto(const std::string& unit, std::optional<Answer>& out) {
  InterstitialAd::load(
      unit, {},
      [&out](std::shared_ptr<InterstitialAd> ad, const std::optional<LoadAdError>& error) {
        // A null ad is taken to mean that error is set, as it is dereferenced here without a
        // check.
        out = ad ? Answer{"fill", ad->responseInfo()} : Answer{error->message, error->responseInfo};
      });
}

}  // namespace

using OutcomeTest = SandboxTest;

TEST_F(OutcomeTest, UnitListIsConsumedOneLoadAtATimeAndItsLastEntryRepeats) {
  configure(R"({"units": {"u": [{"fill": false, "error": "A", "after": 0},
                                {"fill": true, "after": 0},
                                {"fill": false, "error": "C", "after": 0}]}})");
  std::vector<std::string> got;
  // Each load is answered before the next one starts, so the list is used in order: loads 0 to 2
  // take A, fill and C, and loads 3 and 4 get C again.
  for (int i = 0; i < 5; ++i) {
    std::optional<Answer> answer;
    loadInto("u", answer);
    sandbox().update(0.01);
    ASSERT_TRUE(answer) << "load " << i;
    got.push_back(answer->text);
  }
  EXPECT_EQ(got, (std::vector<std::string>{"A", "fill", "C", "C", "C"}));
}

TEST_F(OutcomeTest, EveryKindOfLoadDrawsFromTheSameUnitList) {
  // The banner loads first and takes the failure, which leaves the fill for the rewarded ad. With
  // a separate position for each kind of ad, the rewarded load would take the failure too.
  configure(R"({"units": {"u": [{"fill": false, "after": 0}, {"fill": true, "after": 0}]}})");
  auto banner = BannerView::create("u", AdSize::banner(), AdPosition::Top);
  bool bannerFailed = false;
  banner->onFailedToLoad.add([&](const LoadAdError&) { bannerFailed = true; });
  banner->load({});
  std::shared_ptr<RewardedAd> rewarded;
  RewardedAd::load("u", {}, [&](auto ad, const auto&) { rewarded = ad; });
  sandbox().update(0.01);
  EXPECT_TRUE(bannerFailed);
  EXPECT_TRUE(rewarded);
}

TEST_F(OutcomeTest, UnitsWithoutAListUseTheDefaultOutcome) {
  // The two failures differ in their error text, so the answer shows that it came from the default
  // and not from the list of another unit.
  configure(R"({"units": {"listed": [{"fill": false, "after": 0}]},
               "default": {"fill": false, "error": "Default said no.", "after": 0}})");
  std::optional<Answer> answer;
  loadInto("other", answer);
  sandbox().update(0.01);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->text, "Default said no.");
}

struct TimingCase {
  // GoogleTest makes this part of the test's name, so it has to be unique in the suite and hold
  // only letters, digits and underscores.
  const char* name;
  const char* settings;
  double dt;
  // Counted from 1: with 3, updates 1 and 2 must leave the load unanswered and update 3 must
  // answer it.
  int updatesUntilAnswer;
  const char* answer;
};

class OutcomeTiming : public SandboxTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(OutcomeTiming, AnswerArrivesOnTheFirstUpdateAtOrPastItsDelay) {
  const TimingCase& c = GetParam();
  configure(c.settings);
  std::optional<Answer> answer;
  loadInto("u", answer);
  EXPECT_FALSE(answer) << "answered inside the load call";
  for (int i = 1; i < c.updatesUntilAnswer; ++i) {
    sandbox().update(c.dt);
    ASSERT_FALSE(answer) << "answered early, at update " << i;
  }
  sandbox().update(c.dt);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->text, c.answer);
  EXPECT_EQ(answer->info.unitId, "u");
  EXPECT_FALSE(answer->info.responseId.empty());
}

// Delay and step meet exactly on paper: 2 x 0.05 = 0.1, 10 x 0.1 = 1 and 3 x 0.1 = 0.3. In
// doubles, adding 0.1 ten times from zero gives slightly less than 1, so a plain sum compared with
// >= would answer failAfterOneSecond one update late.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutcomeTiming,
    ::testing::Values(
        TimingCase{"defaultFillsAfterATenth", R"({})", 0.05, 2, "fill"},
        TimingCase{"fillAfterZeroWaitsForThePump", R"({"default": {"fill": true, "after": 0}})",
                   0.0, 1, "fill"},
        TimingCase{"failAfterOneSecond",
                   R"({"units": {"u": [{"fill": false, "error": "No ad to show.", "after": 1}]}})",
                   0.1, 10, "No ad to show."},
        TimingCase{"fillAfterThreeTenths", R"({"units": {"u": [{"fill": true, "after": 0.3}]}})",
                   0.1, 3, "fill"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OutcomeTest, AnswerGivenDuringAnUpdateWaitsForTheNextUpdate) {
  // A completion that loads again at once must not be answered in the same pump, or a unit
  // failing after 0 s would spin for ever.
  configure(R"({"default": {"fill": false, "after": 0}})");
  int answers = 0;
  // A named std::function, captured by reference, because the completion has to call the very
  // function that started its load.
  std::function<void()> again = [&] {
    InterstitialAd::load("u", {}, [&](auto, const auto&) {
      ++answers;
      again();
    });
  };
  again();
  sandbox().update(0.1);
  sandbox().update(0.1);
  // The first update answers the first load, whose completion starts a second; the second update
  // answers that one. A larger count would mean that a load was answered in the update that
  // started it.
  EXPECT_EQ(answers, 2);
}

TEST_F(OutcomeTest, EmptyUnitIdIsRefusedWithoutUsingUpAnOutcome) {
  // The list under the empty id would fill, so the error text can only come from a refusal that
  // ignores the list.
  configure(R"({"units": {"": [{"fill": true, "after": 0}]}})");
  std::optional<Answer> answer;
  loadInto("", answer);
  sandbox().update(0);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->text, "Invalid ad unit id.");
}

TEST_F(OutcomeTest, JournalCountsLoadsAndKeepsTheExtrasOfTheLastRequest) {
  AdRequest first;
  // The first request has an extra key, rdp, that the second lacks. Its absence from lastExtras
  // shows that the extras are replaced and not merged.
  first.addExtra("npa", "0").addExtra("rdp", "0");
  AdRequest second;
  second.addExtra("npa", "1");
  RewardedAd::load("r", first, {});
  RewardedAd::load("r", second, {});
  // Longer than the default delay of 0.1 s, so both loads are answered before the journal is read.
  pump(0.2);
  EXPECT_EQ(sandbox().journal().loads("r"), 2);
  EXPECT_EQ(sandbox().journal().count(Action::Loaded, "r"), 2);
  EXPECT_EQ(sandbox().journal().lastExtras("r"),
            (std::map<std::string, std::string>{{"npa", "1"}}));
  EXPECT_TRUE(sandbox().journal().lastExtras("never").empty());
}

TEST_F(OutcomeTest, InitializeReportsTheAdapterStatesFromThePump) {
  std::optional<InitializationStatus> status;
  MobileAds::initialize([&](const InitializationStatus& s) { status = s; });
  EXPECT_FALSE(status);
  sandbox().update(0.016);
  ASSERT_TRUE(status);
  // Without this check an empty adapter list would pass, since the loop below would have nothing
  // to test.
  ASSERT_FALSE(status->adapters.empty());
  for (const auto& [name, adapter] : status->adapters)
    EXPECT_EQ(adapter.state, AdapterStatus::State::Ready) << name;
}

TEST_F(OutcomeTest, RequestConfigurationIsKeptAndRecorded) {
  RequestConfiguration config;
  config.tagForChildDirectedTreatment = Tag::True;
  config.tagForUnderAgeOfConsent = Tag::True;
  config.maxAdContentRating = MaxAdContentRating::G;
  MobileAds::setRequestConfiguration(config);
  EXPECT_EQ(MobileAds::requestConfiguration(), config);
  ASSERT_FALSE(sandbox().journal().entries().empty());
  // Compares the whole text, so the order and spelling of the three fields count as well as their
  // values.
  EXPECT_EQ(sandbox().journal().entries().back().detail,
            "childDirected=true underAgeOfConsent=true maxAdContentRating=G");
}

TEST_F(OutcomeTest, ResetLeavesOlderAdsInert) {
  std::shared_ptr<InterstitialAd> ad;
  InterstitialAd::load("u", {}, [&](auto a, const auto&) { ad = a; });
  pump(0.2);
  ASSERT_TRUE(ad);
  bool opened = false;
  // The handler is attached before the reset and the test still owns the ad, so a show that worked
  // would be noticed.
  ad->onOpened.add([&] { opened = true; });
  sandbox().reset();
  ad->show();
  // Gives a wrongly accepted show the time to open; checking straight after show() would prove
  // less.
  pump(0.2);
  EXPECT_FALSE(opened);
  EXPECT_FALSE(sandbox().fullScreen());
}
