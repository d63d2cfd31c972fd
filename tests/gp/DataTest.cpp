// The level, truck and farm files: the installed ones load clean and make levels that grow;
// broken ones cost error lines naming the file and the field, never the scene.

#include <filesystem>
#include <fstream>

#include "GpFixture.h"
#include "scenes/BuildList.h"
#include "scenes/gp/data/LevelData.h"
#include "scenes/gp/data/TruckData.h"
#include "scenes/gp/world/FarmData.h"

namespace gptest {

using namespace scenes::gp;

// Loaders report trouble through the log, which is shared by the whole process, so SetUp empties
// it and a test sees just the lines it caused. The helpers below read that log; the tests pair
// them with checks on the returned data.
class LevelFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::setEcho(false);
    eng::Log::clear();
  }
  // Matches any part of an error line's text, so a caller may give only the beginning of a
  // message, such as "levels/animal_0.json: first.size". A line not flagged as an error doesn't
  // count, even when its text matches.
  static bool errorLine(const std::string& part) {
    for (const auto& l : eng::Log::lines())
      if (l.error && l.text.find(part) != std::string::npos) return true;
    return false;
  }
  static int errorCount() {
    int n = 0;
    for (const auto& l : eng::Log::lines()) n += l.error ? 1 : 0;
    return n;
  }
};

// The truck and farm results are dropped because their check is the log alone. The levels also
// carry fromFile, which is false on a level that fell back to the plain layout.
TEST_F(LevelFiles, TheInstalledFilesLoadWithoutComplaint) {
  const LevelData d = loadLevelData(scenes::assetPath("levels"));
  // The first argument is the path to open, the second the name that error lines give the file.
  // They differ so that messages read the same wherever the file lies.
  loadTruckData(scenes::assetPath("trucks/trucks.json"), "trucks/trucks.json");
  loadFarmData(scenes::assetPath("levels/farm.json"), "levels/farm.json");
  for (const auto& l : eng::Log::lines()) EXPECT_FALSE(l.error) << l.text;
  for (const auto& m : d.milk) EXPECT_TRUE(m.fromFile) << m.title;
  for (const auto& a : d.animal) EXPECT_TRUE(a.fromFile) << a.title;
}

// Level 0 is a short first drive; each later level of a mode drives further, with more
// checkpoints and tighter bays, and none asks more than a few minutes of the budget.
TEST_F(LevelFiles, RoutesGrowWithTheLevel) {
  const LevelData d = loadLevelData(scenes::assetPath("levels"));
  EXPECT_LT(routeLength(d.milk[0]), 150.0f);
  // Counts both routes, so a level with only a first route can be compared with one that has two.
  auto markers = [](const MilkLevel& l) { return l.route1.size() + l.route2.size(); };
  // The bay where the level ends: the last marker of route 2, or of route 1 when there is no
  // second route. Needs a route 1 that isn't empty.
  auto lastBay = [](const MilkLevel& l) {
    return l.route2.empty() ? l.route1.back() : l.route2.back();
  };
  // Starts at 1 because each level is compared with the one before it. The length must grow
  // strictly, while the marker count and bay size may stay the same.
  for (size_t l = 1; l < d.milk.size(); ++l) {
    EXPECT_GT(routeLength(d.milk[l]), routeLength(d.milk[l - 1])) << "Milk " << l;
    EXPECT_GE(markers(d.milk[l]), markers(d.milk[l - 1])) << "Milk " << l;
    // Compares areas, not sides: a core of 3 by 8 may follow one of 4 by 6, since both cover 24.
    EXPECT_LE(lastBay(d.milk[l]).core.x * lastBay(d.milk[l]).core.y,
              lastBay(d.milk[l - 1]).core.x * lastBay(d.milk[l - 1]).core.y)
        << "Milk " << l;
  }
  for (size_t l = 1; l < d.animal.size(); ++l) {
    EXPECT_GT(routeLength(d.animal[l]), routeLength(d.animal[l - 1])) << "Animal " << l;
    EXPECT_GE(d.animal[l].route1.size(), d.animal[l - 1].route1.size()) << "Animal " << l;
  }
  // About 4 minutes at a steady 30 km/h, against a budget of 18.
  for (const auto& m : d.milk) EXPECT_LT(routeLength(m), 2000.0f) << m.title;
  // 30 km/h is about 8.33 m/s, so 2000 m takes 240 s.
  for (const auto& a : d.animal) EXPECT_LT(routeLength(a), 2000.0f) << a.title;
}

// One broken text, the parser it goes to and the error expected from it. `what` serves only the
// failure message.
struct BrokenCase {
  const char* what;
  const char* kind;  // milk2, milk1, animal0, trucks, farm
  const char* text;
  const char* errorNames;  // the error line names file and field
};

// A complete file by the rules of level 2: route 1 is its bay alone, since checkpoints before that
// bay are an error there, route 2 ends at a bay, and there are three arrows.
const char* kMilkOk = R"({"truckStart": {"at": [60, -150], "yaw": 90},
  "walkerStart": {"at": [56, -137], "yaw": 150},
  "arrows": [{"at": [0, 0], "yaw": 0}, {"at": [0, 0], "yaw": 0}, {"at": [0, 0], "yaw": 0}],
  "route1": [{"bay": [120, -132], "yaw": 180}],
  "route2": [{"checkpoint": [120, -150], "yaw": 90}, {"bay": [60, -140], "yaw": 0}],
  "tanker": {"at": [120, -128], "yaw": 180},
  "cutScene": {"route": [[100, -150], [120, -136]], "camera": [140, 10, -160]}})";

// LevelFiles already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BrokenFile : public LevelFiles, public ::testing::WithParamInterface<BrokenCase> {};

// Each case must both log its error and, for the Milk 2, animal and truck kinds, still give back
// data that can be used.
TEST_P(BrokenFile, IsReportedByFileAndField) {
  const BrokenCase c = GetParam();
  // Held as a std::string so that == compares the characters and not the pointers.
  const std::string kind = c.kind;
  if (kind == "milk2") {
    // The level number matters as well as the text: level 2 takes a second route, while level 1
    // reports one as an error.
    const MilkLevel l = parseMilkLevel(2, c.text, "levels/milk_2.json");
    // Even when route 1 is missing or refused, the level gets one that ends at a bay.
    EXPECT_FALSE(l.route1.empty());
    EXPECT_EQ(l.route1.back().kind, RouteMarker::Kind::Bay);
  } else if (kind == "milk1") {
    parseMilkLevel(1, c.text, "levels/milk_1.json");
  } else if (kind == "animal0") {
    const AnimalLevel l = parseAnimalLevel(0, c.text, "levels/animal_0.json");
    EXPECT_FALSE(l.route1.empty());
  } else if (kind == "trucks") {
    const TruckData d = parseTruckData(c.text, "trucks/trucks.json");
    // The truck cases list one or three entries, so the parser has to fill the remaining slots
    // itself.
    EXPECT_EQ(d.trucks.size(), 4u) << "every truck slot is filled";
  } else {
    // Every kind not named above ends up here, so a new kind needs its own branch before this one.
    parseFarmData(c.text, "levels/farm.json");
  }
  EXPECT_TRUE(errorLine(c.errorNames))
      << c.what << ": no error line with \"" << c.errorNames << "\"";
}

// The numbers after a file name are line and column: the first text is 13 characters long and
// stops inside its array, so the error is at 1:14, one past the end. Indexes count from 0, so
// parts[0][1] is the second entry of the first part, "Teapot". The bay case fails because its core
// is 8 where the size is 6. A case may log further lines, as the text with the marker off the farm
// also lacks route1; only the named line is looked for.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenFile,
    ::testing::Values(
        BrokenCase{"not JSON", "milk2", "{ \"route1\": [",
                   "levels/milk_2.json: 1:14: is not valid JSON"},
        BrokenCase{"no route", "milk2", R"({"truckStart": {"at": [0, 0]}})",
                   "levels/milk_2.json: route1: missing"},
        BrokenCase{"a route not ending at a bay", "milk2",
                   R"({"route1": [{"checkpoint": [0, 0], "yaw": 0}]})",
                   "levels/milk_2.json: route1[0]: the last marker of a route must be its bay"},
        BrokenCase{"a checkpoint the level would skip", "milk2",
                   R"({"route1": [{"checkpoint": [0, 0], "yaw": 0}, {"bay": [10, 0], "yaw": 0}]})",
                   "levels/milk_2.json: route1: holds checkpoints before its bay"},
        BrokenCase{"a marker off the farm", "milk2",
                   R"({"truckStart": {"at": [900, 0], "yaw": 0}})",
                   "levels/milk_2.json: truckStart.at: lies off the farm"},
        BrokenCase{"a text for a number", "milk2",
                   R"({"truckStart": {"at": [0, 0], "yaw": "north"}})",
                   "levels/milk_2.json: truckStart.yaw: expected a number"},
        BrokenCase{"a bay volume bigger than the bay", "milk2",
                   R"({"route2": [{"bay": [0, 0], "yaw": 0, "size": [6, 12], "core": [8, 3]}]})",
                   "levels/milk_2.json: route2[0].core"},
        BrokenCase{"two arrows", "milk2",
                   R"({"arrows": [{"at": [0, 0], "yaw": 0}, {"at": [0, 0], "yaw": 0}]})",
                   "levels/milk_2.json: arrows: has 2 entries"},
        BrokenCase{"a cut scene without waypoints", "milk2",
                   R"({"cutScene": {"route": [], "camera": [0, 5, 0]}})",
                   "levels/milk_2.json: cutScene.route: has 0 entries"},
        BrokenCase{"a second route where the level ends at its first bay", "milk1",
                   R"({"route2": [{"bay": [0, 0], "yaw": 0}]})",
                   "levels/milk_1.json: route2: this level ends"},
        BrokenCase{"an animal spot of no size", "animal0",
                   R"({"first": {"at": [0, 0], "size": [0, 3]}})",
                   "levels/animal_0.json: first.size"},
        BrokenCase{"three trucks", "trucks", R"({"trucks": [{}, {}, {}]})",
                   "trucks/trucks.json: trucks: has 3 entries"},
        BrokenCase{"an unknown mesh", "trucks",
                   R"({"trucks": [{"name": "A", "paint": "#ff0000", "door": [0,1,0], "bed": [0,1,0],
                      "hitch": [0,1,0], "collider": {"size": [2,1,5]},
                      "parts": [["Body", "Teapot", "paint", [0,1,0], [1,1,1]]]}]})",
                   "trucks/trucks.json: trucks[0].parts[0][1]: unknown mesh \"Teapot\""},
        BrokenCase{"a tuning out of range", "trucks", R"({"trucks": [{"tuning": {"mass": -5}}]})",
                   "trucks/trucks.json: trucks[0].tuning.mass: out of range"},
        BrokenCase{"a pond of no size", "farm",
                   R"({"water": {"ponds": [{"at": [0, 0], "radius": 0}]}})",
                   "levels/farm.json: water.ponds[0].radius: out of range"},
        BrokenCase{"a backwards range", "farm", R"({"pads": [{"x": [10, 0], "z": [0, 5]}]})",
                   "levels/farm.json: pads[0].x: a range runs from a smaller"},
        BrokenCase{"an unknown crop", "farm",
                   R"({"fields": [{"x": [0, 10], "z": [0, 5], "crop": "cactus"}]})",
                   "levels/farm.json: fields[0].crop: unknown name \"cactus\""}));

// Truck 1 has a negative price and a text for its videos, and the fourth truck is absent. A
// fallback of 0 for either field of truck 1 would hand it out for nothing.
TEST_F(LevelFiles, ATruckWhosePriceCannotBeReadIsNotGivenAway) {
  const TruckData d = parseTruckData(R"({"trucks": [{}, {"price": -5, "videos": "many"}, {}]})",
                                     "trucks/trucks.json");
  EXPECT_TRUE(errorLine("trucks/trucks.json: trucks[1].price: out of range"));
  EXPECT_TRUE(errorLine("trucks/trucks.json: trucks[1].videos: expected"));
  // Stops the test here on a wrong count, because the lines below index into the list.
  ASSERT_EQ(d.trucks.size(), 4u);
  EXPECT_EQ(d.trucks[0].price, 0) << "truck 0 is always owned";
  // With truck 0 at price 0, a strict rise also proves that every later price is above 0.
  for (size_t i = 1; i < d.trucks.size(); ++i) {
    EXPECT_GT(d.trucks[i].price, d.trucks[i - 1].price) << "truck " << i;
    EXPECT_GT(d.trucks[i].videos, d.trucks[i - 1].videos) << "truck " << i;
  }
}

// Uses the same level number and file name as the "milk2" cases, which shows that their errors
// come from the broken texts and not from the parser's setup.
TEST_F(LevelFiles, AGoodMilkFileNeedsNoFallback) {
  const MilkLevel l = parseMilkLevel(2, kMilkOk, "levels/milk_2.json");
  EXPECT_EQ(errorCount(), 0);
  EXPECT_EQ(l.route2.size(), 2u);
  EXPECT_EQ(l.cutRoute.size(), 2u);
}

// A folder without level files: every level falls back to a plain layout and still plays.
TEST_F(LevelFiles, MissingFilesStillBuildEveryLevel) {
  const auto dir = std::filesystem::temp_directory_path() / "gp_no_levels";
  std::filesystem::create_directories(dir);
  const LevelData d = loadLevelData(dir.string());
  // The message says "levels/" although the folder has another name: the label is fixed and
  // doesn't follow the path. One file of each mode is checked.
  EXPECT_TRUE(errorLine("levels/milk_0.json: cannot be read"));
  EXPECT_TRUE(errorLine("levels/animal_4.json: cannot be read"));
  for (const auto& m : d.milk) {
    EXPECT_FALSE(m.fromFile);
    EXPECT_FALSE(m.route1.empty());
  }
}

// Each load takes what an earlier load read from a file while its bytes stay the same; a file
// that changed is read again, and a file with errors reports them on every load.
TEST_F(LevelFiles, AFileIsReadAgainWhenItChangesAndReportsItsErrorsEveryTime) {
  const auto dir = std::filesystem::temp_directory_path() / "gp_changing_levels";
  std::filesystem::create_directories(dir);
  const auto file = dir / "milk_0.json";
  auto install = [&] {
    // Overwriting is needed for the second install, which replaces the broken file; copy_file
    // would otherwise fail on an existing target.
    std::filesystem::copy_file(scenes::assetPath("levels/milk_0.json"), file,
                               std::filesystem::copy_options::overwrite_existing);
  };
  auto load = [&] {
    // Cleared before every load, so an error found afterwards was reported by that load and not
    // left from an earlier one.
    eng::Log::clear();
    return loadLevelData(dir.string());
  };
  install();
  // The second pass meets unchanged bytes: the good file must still count as read from a file, and
  // the missing milk_1.json must be reported again.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_TRUE(load().milk[0].fromFile) << pass;
    EXPECT_FALSE(errorLine("levels/milk_0.json")) << pass;
    EXPECT_TRUE(errorLine("levels/milk_1.json: cannot be read")) << pass;
  }
  // The unnamed stream is closed at the end of this statement, so the new bytes are in the file
  // before the next load.
  std::ofstream(file) << "{ this is not json";
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_FALSE(load().milk[0].fromFile) << pass;
    EXPECT_TRUE(errorLine("levels/milk_0.json: 1:4: is not valid JSON")) << pass;
  }
  // Going back to the good bytes must bring back the file's level; the fallback must not stick.
  install();
  EXPECT_TRUE(load().milk[0].fromFile);
  std::filesystem::remove_all(dir);
}

// Builds on GpTest, not LevelFiles, because it needs the whole scene and its runtime.
class BrokenScene : public GpTest {};

TEST_F(BrokenScene, BuildsAndPlaysWithBrokenFiles) {
  const auto dir = std::filesystem::temp_directory_path() / "gp_broken_levels";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "milk_2.json") << "{ this is not json";
  // These paths must be set before start(), since the scene's builder reads `files` when the scene
  // loads. The truck and farm files named here are not created.
  files.levelsDir = dir.string();
  files.trucks = (dir / "no_trucks.json").string();
  files.farm = (dir / "no_farm.json").string();
  // Milk level 2 is the one with the broken file, and truck 3 is the last of the slots that have
  // to be filled without a truck file.
  start(1, 2, 3);
  EXPECT_TRUE(eng::Log::contains("levels/milk_2.json: 1:4: is not valid JSON"));
  EXPECT_TRUE(eng::Log::contains("trucks/trucks.json: cannot be read"));
  EXPECT_TRUE(eng::Log::contains("levels/farm.json: cannot be read"));
  EXPECT_EQ(parts.trucks.size(), 4u);
  EXPECT_TRUE(active(parts.milk[2].root));
  EXPECT_TRUE(active(parts.trucks[3].root));
  // One second is 50 frames of 0.02 s.
  run(1.0);
  EXPECT_FALSE(eng::Log::contains("Exception in"));
}

}  // namespace gptest
