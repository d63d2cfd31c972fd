/*
 * Checks how app::parseOptions reads a command line and what it refuses. The helper parse builds
 * an argv from plain strings, and each test looks either at the Options that come back or at the
 * error text left when none do. Some rules join several options, such as a level's range depending
 * on the mode, so the tests also try combinations and different orders.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/host/Options.h"

namespace {

std::optional<app::Options> parse(std::vector<std::string> args, std::string& error) {
  // Fills the slot argv[0] has in a real start, so the first argument of a test is not taken for
  // the program name.
  args.insert(args.begin(), "farmtruck");
  std::vector<char*> argv;
  // The pointers lead into the strings of args, so args must not grow or change from here until
  // the parser has returned.
  for (auto& a : args) argv.push_back(a.data());
  return app::parseOptions(static_cast<int>(argv.size()), argv.data(), error);
}

}  // namespace

TEST(Options, ReadsEveryKindOfValue) {
  std::string error;
  auto o = parse({"--screenshot", "a.png",     "--at",        "2.5",     "--size",   "640x360",
                  "--seed",       "7",         "--memory-mb", "512",     "--mobile", "--scene",
                  "MainMenu",     "--prefs",   "p.db",        "--stats", "--frames", "30",
                  "--verbose",    "--quality", "medium"},
                 error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(*o->screenshot, "a.png");
  EXPECT_DOUBLE_EQ(o->screenshotAt, 2.5);
  EXPECT_EQ(o->width, 640);
  EXPECT_EQ(o->height, 360);
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->memoryMB, 512);
  EXPECT_TRUE(o->mobile);
  EXPECT_EQ(*o->scene, "MainMenu");
  EXPECT_EQ(*o->prefsPath, "p.db");
  EXPECT_TRUE(o->stats);
  EXPECT_EQ(o->frames, 30);
  EXPECT_EQ(o->quality, game::GraphicsQuality::Medium);
  // None of the options above asks for headless, so reading the others must leave it off.
  EXPECT_FALSE(o->headless);
  EXPECT_TRUE(o->verbose);
}

TEST(Options, AutoplayPlanAndScenarioImplyWhatTheyNeed) {
  std::string error;
  auto o = parse({"--autoplay", "--mode", "animal", "--level", "3", "--truck", "1"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->autoplay);
  EXPECT_EQ(o->repeat, 1) << "one play unless asked for more";
  // The name animal is stored as its number, 2.
  EXPECT_EQ(o->mode, 2);
  EXPECT_EQ(o->level, 3);
  EXPECT_EQ(o->truck, 1);
  EXPECT_FALSE(o->seed) << "no --seed: the data files keep their own seeds";

  auto again = parse({"--autoplay", "--repeat", "3"}, error);
  ASSERT_TRUE(again) << error;
  EXPECT_EQ(again->repeat, 3);

  // The upper edge of both ranges: level 9 and truck 3 pass, and the refusal test shows 99 and 4
  // failing.
  auto last = parse({"--mode", "milk", "--level", "9", "--truck", "3"}, error);
  ASSERT_TRUE(last) << "the last level and truck are in range: " << error;
  auto anyMode = parse({"--level", "9"}, error);
  ASSERT_TRUE(anyMode) << "without --mode the stored mode decides, later: " << error;

  auto s = parse({"--scenario", "x.json"}, error);
  ASSERT_TRUE(s) << error;
  EXPECT_TRUE(s->headless) << "a scenario never opens a window";
}

TEST(Options, RefusesBadInputNamingTheOption) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  // The texts are the start or a part of the message. The row with --level before --mode shows
  // that the range can be judged only once all arguments are read: 5 is fine for milk but above
  // animal's last level, 4.
  const Case cases[] = {
      {{"--frames"}, "--frames needs"},
      {{"--frames", "-1"}, "--frames: '-1'"},
      {{"--frames", "12x"}, "--frames: '12x'"},
      {{"--repeat", "0"}, "--repeat: '0'"},
      {{"--memory-mb", "0"}, "--memory-mb: '0'"},
      {{"--at", "soon"}, "--at: 'soon'"},
      {{"--at", "-1"}, "--at: '-1'"},
      {{"--size", "10x10"}, "--size: '10x10'"},
      {{"--size", "1280"}, "--size: '1280'"},
      {{"--mode", "cows"}, "--mode: 'cows'"},
      {{"--seed", "99999999999"}, "--seed"},
      {{"--quality", "ultra"}, "--quality: 'ultra'"},
      {{"--quality"}, "--quality needs"},
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--mode", "milk", "--level", "99"}, "--level: 99 is not 0 to 9 for Milk"},
      {{"--level", "5", "--mode", "animal"}, "--level: 5 is not 0 to 4 for Animal"},
      {{"--mode", "1", "--truck", "4"}, "--truck: 4 is not 0 to 3"},
      {{"--truck", "99999999999"}, "--truck"},
      {{"--scenario", "x.json", "--autoplay"}, "--scenario and --autoplay do not go together"},
      {{"--repeat", "2"}, "--repeat goes with --autoplay"},
  };
  for (const auto& c : cases) {
    std::string error;
    // A refusal is an empty optional, and the reason is in error.
    EXPECT_FALSE(parse(c.args, error)) << c.args[0];
    EXPECT_NE(error.find(c.says), std::string::npos) << "got: " << error;
  }
}

TEST(Options, HelpListsEveryOption) {
  // A new option must be added to the list below by hand, or its absence from the help text goes
  // unnoticed.
  const std::string help = app::usageText();
  for (const char* o :
       {"--headless", "--scene",  "--prefs", "--memory-mb", "--mobile",     "--screenshot",
        "--at",       "--frames", "--stats", "--seed",      "--scenario",   "--autoplay",
        "--mode",     "--level",  "--truck", "--size",      "--fullscreen", "--verbose",
        "--quality",  "--help",   "--repeat"})
    EXPECT_NE(help.find(o), std::string::npos) << o;
}
