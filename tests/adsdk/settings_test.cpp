// Reading the sandbox settings: good files as written, bad fields named with their file and
// replaced by defaults, and a broken file leaving the network on its defaults.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "SandboxFixture.h"

using namespace adsdk;

using SettingsTest = SandboxTest;

TEST_F(SettingsTest, GoodSettingsAreReadWhole) {
  // The _note key must pass without an error, while an unknown name such as autclose in the bad
  // cases is reported.
  const auto s = SandboxSettings::fromText(R"({
    "_note": "notes are skipped",
    "units": {"a": [{"fill": false, "error": "Timeout", "after": 2}, {"fill": true}]},
    "default": {"fill": false, "after": 0.25},
    "reward": false,
    "autoClose": 3
  })",
                                           "good.json");
  EXPECT_EQ(errorLines(), 0);
  ASSERT_EQ(s.units.count("a"), 1u);
  // The second entry gives only fill, so it gets the default error text and the delay of 0.1 s.
  // The error text is there even though the outcome is a fill.
  EXPECT_EQ(s.units.at("a"),
            (std::vector<Outcome>{{false, "Timeout", 2.0}, {true, "No fill.", 0.1}}));
  EXPECT_EQ(s.defaultOutcome, (Outcome{false, "No fill.", 0.25}));
  EXPECT_FALSE(s.reward);
  EXPECT_EQ(s.autoClose, 3.0);
}

TEST_F(SettingsTest, ShippedSettingsFileReadsWithoutErrors) {
  // ADSDK_TEST_ASSETS has to be defined by the build as the folder that holds sandbox.json.
  const auto s = SandboxSettings::fromFile(std::string(ADSDK_TEST_ASSETS) + "/sandbox.json");
  EXPECT_EQ(errorLines(), 0) << (eng::Log::lines().empty() ? "" : eng::Log::lines()[0].text);
  EXPECT_TRUE(s.defaultOutcome.fill);
  EXPECT_FALSE(s.autoClose) << "the player closes test ads in the window";
}

// One faulty settings text with the error it must log and a check of what was read. The checks are
// plain function pointers, so the lambdas in the table cannot capture anything.
struct BadCase {
  const char* name;
  const char* text;
  const char* errorLine;  // part of the expected error line
  // What the bad field fell back to, checked on the result.
  bool (*fallback)(const SandboxSettings&);
};

class BadSettings : public SandboxTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadSettings, BadFieldGetsAnErrorLineNamingFileAndFieldAndFallsBack) {
  const BadCase& c = GetParam();
  const auto s = SandboxSettings::fromText(c.text, "bad.json");
  // Stops the test when nothing was logged, because the messages below read the first log line.
  ASSERT_GE(errorLines(), 1);
  // Looks for a part of a line, so a case may leave out the end of the message, as
  // autoCloseNegative does.
  EXPECT_TRUE(eng::Log::contains(c.errorLine)) << eng::Log::lines()[0].text;
  EXPECT_TRUE(eng::Log::contains("bad.json: ")) << eng::Log::lines()[0].text;
  EXPECT_TRUE(c.fallback(s));
}

namespace {
// For files that give nothing usable: no unit lists, the default outcome untouched, rewards on and
// no automatic closing.
bool allDefaults(const SandboxSettings& s) {
  return s.units.empty() && s.defaultOutcome == Outcome{} && s.reward && !s.autoClose;
}
}  // namespace

// Several cases put a good field beside the bad one to show that only the bad one is replaced:
// rewardNotABool still reads autoClose as 1, and unitNotAList drops u but keeps v. A bad outcome
// keeps its place in the list as Outcome{}, whereas a unit with an empty list or no list is left
// out of units.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSettings,
    ::testing::Values(
        BadCase{"brokenJson", R"({"units": {)", "is not valid JSON", allDefaults},
        BadCase{"notAnObject", R"([1, 2])", "must be a JSON object", allDefaults},
        BadCase{"negativeAfter", R"({"units": {"u": [{"fill": false, "after": -1}]}})",
                R"(bad.json: units.u[0].after: must be a number of seconds >= 0; using 0.1)",
                [](const SandboxSettings& s) {
                  // The fill of false survives; only the delay of -1 is replaced, by 0.1.
                  return s.units.at("u")[0] == Outcome{false, "No fill.", 0.1};
                }},
        BadCase{"fillNotABool", R"({"units": {"u": [{"fill": "yes"}, {"fill": false}]}})",
                R"(bad.json: units.u[0].fill: must be true or false; using true)",
                [](const SandboxSettings& s) {
                  // The second outcome is there to show that reading goes on after a bad entry: it
                  // must still be false.
                  return s.units.at("u")[0].fill && !s.units.at("u")[1].fill;
                }},
        BadCase{"fillMissing", R"({"default": {"after": 1}})",
                R"(bad.json: default.fill: is missing)",
                [](const SandboxSettings& s) {
                  // The missing fill becomes true, while the delay of 1 beside it is kept.
                  return s.defaultOutcome == Outcome{true, "No fill.", 1.0};
                }},
        BadCase{"errorNotAText", R"({"default": {"fill": false, "error": 5}})",
                R"(bad.json: default.error: must be a text)",
                [](const SandboxSettings& s) { return s.defaultOutcome.error == "No fill."; }},
        BadCase{"outcomeNotAnObject", R"({"units": {"u": [3]}})",
                R"(bad.json: units.u[0]: must be an object)",
                [](const SandboxSettings& s) { return s.units.at("u")[0] == Outcome{}; }},
        BadCase{"unitNotAList", R"({"units": {"u": {"fill": false}, "v": [{"fill": false}]}})",
                R"(bad.json: units.u: must be a list of outcomes)",
                [](const SandboxSettings& s) { return !s.units.count("u") && s.units.count("v"); }},
        BadCase{"emptyList", R"({"units": {"u": []}})", R"(bad.json: units.u: is an empty list)",
                [](const SandboxSettings& s) { return s.units.empty(); }},
        BadCase{"rewardNotABool", R"({"reward": "no", "autoClose": 1})",
                R"(bad.json: reward: must be true or false; using true)",
                [](const SandboxSettings& s) { return s.reward && s.autoClose == 1.0; }},
        BadCase{"autoCloseNegative", R"({"autoClose": -2})",
                R"(bad.json: autoClose: must be a number)",
                [](const SandboxSettings& s) { return !s.autoClose; }},
        BadCase{"unknownField", R"({"autclose": 2})",
                R"(bad.json: autclose: is not an ad settings field)", allDefaults}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, FieldsInsideALargerFileCarryItsPrefix) {
  const nlohmann::json scenario = nlohmann::json::parse(R"({"ads": {"reward": 1}})");
  // The reader gets only the inner object and cannot tell where it sat, so the caller passes the
  // path, with its final dot. As scenario is const, operator[] adds no missing key, and "ads" must
  // exist.
  SandboxSettings::fromJson(scenario["ads"], "level3.json", "ads.");
  EXPECT_TRUE(eng::Log::contains(R"(level3.json: ads.reward: must be true or false)"));
}

TEST_F(SettingsTest, BadSettingsFileLeavesTheNetworkOnItsDefaults) {
  const auto dir =
      std::filesystem::temp_directory_path() /
      ("adsdk_settings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(dir);
  const std::string broken = (dir / "broken.json").string();
  // The outer closing brace is left out on purpose. The temporary stream closes at the end of this
  // statement, so the text is on disk before it is loaded.
  std::ofstream(broken) << R"({"default": {"fill": false, "after": 0})";
  const std::string missing = (dir / "missing.json").string();

  for (const std::string& path : {broken, missing}) {
    // Both paths share one log; without this the second would also count the error of the first.
    eng::Log::clear();
    // Sets a network that never fills, so the fill expected below shows that the failed load went
    // back to the defaults and did not keep the settings in force.
    configure(R"({"default": {"fill": false, "after": 0}})");
    sandbox().loadSettingsFile(path);
    EXPECT_EQ(errorLines(), 1) << path;
    EXPECT_TRUE(eng::Log::contains(path + ": ")) << path;

    bool filled = false;
    InterstitialAd::load("u", {}, [&](auto ad, const auto&) { filled = ad != nullptr; });
    // Exactly the default delay, so a longer one left in place would fail the test.
    pump(0.1);
    EXPECT_TRUE(filled) << path << ": not back on the default fill after 0.1 s";
  }
  // The loop uses EXPECT, which does not leave the test on failure, so the folder is removed then
  // too.
  std::filesystem::remove_all(dir);
}
