#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/scenario/ScenarioRunner.h"
#include "engine/core/Log.h"

namespace {

struct Outcome {
  int code;
  std::string out;
};

Outcome run(const std::string& script) {
  eng::Log::setEcho(false);
  std::ostringstream out;
  app::ScenarioRunner runner(out);
  int code = runner.run(nlohmann::json::parse(script), app::Options{});
  return {code, out.str()};
}

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

TEST(ScenarioRunner, MalformedAdStepsAndExpectationsAreRefusedBeforeAnythingRuns) {
  struct Case {
    const char* script;
    const char* says;
  };
  const Case cases[] = {
      {R"({"steps": [{"wait": 0}, {"ad": "open"}]})", "step 1: 'ad' knows only \"close\""},
      {R"({"steps": [{"ad": "close", "reward": "yes"}]})",
       "step 0: 'reward' must be true or false"},
      {R"({"steps": [{"expect": {"ad": "banner"}}]})", "step 0: what is on screen is"},
      {R"({"steps": [{"expect": {"ads": {"loads": {"u": "two"}}}}]})",
       "step 0: ads.loads must map ad units to whole numbers"},
      {R"({"steps": [{"expect": {"ads": {"banner": {"u": "up"}}}}]})", "step 0: ads.banner"},
      {R"({"steps": [{"expect": {"ads": {"clicks": {}}}}]})",
       "unknown ad expectation 'ads.clicks'"},
      {R"({"ads": [], "steps": []})", "'ads' must be an object"},
      {R"({"device": {"memoryMB": "lots"}, "steps": []})", "device.memoryMB"},
      {R"({"device": {"mobile": 1}, "steps": []})", "device.mobile"},
      {R"({"prefs": {"score": 99999999999}, "steps": []})", "prefs.score must be a 32-bit"},
      {R"({"scene": 4294967297, "steps": []})", "'scene' must be a name or a build index"},
  };
  for (const auto& c : cases) {
    Outcome r = run(c.script);
    EXPECT_EQ(r.code, 2) << c.script;
    EXPECT_TRUE(has(r.out, c.says)) << "for " << c.script << " got: " << r.out;
  }
}

TEST(ScenarioRunner, ClosingAnAdWhenNoneIsUpFailsTheStep) {
  Outcome r = run(R"({"scene": "MainMenu", "steps": [{"wait": 0.1}, {"ad": "close"}]})");
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(has(r.out, "step 1 ad: FAIL: no full-screen ad is on screen")) << r.out;
  EXPECT_TRUE(has(r.out, "1 passed, 1 failed")) << r.out;
}

TEST(ScenarioRunner, AScriptWithoutAdsPlaysOfflineAndAClickUnderAnAdFails) {
  Outcome offline = run(R"({"scene": "MainMenu", "steps": [
      {"wait": 3},
      {"expect": {"ad": "none", "ads": {"banner": {"sandbox-banner-high": "none"}}}},
      {"click": "#ShopBtn"}]})");
  EXPECT_EQ(offline.code, 0) << offline.out;

  // The app-open ad never fills here: it shows once per process, and this test may not
  // be the first game of its process.
  Outcome filled = run(R"({"scene": "MainMenu",
      "ads": {"default": {"fill": true, "after": 0.1},
              "units": {"sandbox-app-open-test": [{"fill": false}]}},
      "steps": [{"wait": 2}, {"click": "#ShopBtn"}, {"click": "#WatchVideoShopBtn"},
                {"waitUntil": {"ad": "rewarded"}, "timeout": 2}, {"click": "#ShopBackBtn"},
                {"ad": "close"}, {"wait": 0.5}, {"click": "#ShopBackBtn"}]})");
  EXPECT_EQ(filled.code, 1);
  EXPECT_TRUE(
      has(filled.out, "step 4 click: FAIL: #ShopBackBtn is covered by the rewarded test ad "))
      << filled.out;
  EXPECT_TRUE(has(filled.out, "step 7 click: ok")) << filled.out;
}
